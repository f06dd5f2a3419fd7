/*
 * Checks that each Comparison converts to its Chinese word and back, and that it holds for the
 * right pairs of numbers. One table row carries the relation, its word and three expected
 * outcomes; a second table lists texts that must convert to no relation. The word test also ties
 * the order of words() to that of kAll.
 */
#include "core/Comparison.h"

#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

// Makes the enum known to Qt's meta-type system, through which QTest stores the cells of a data
// column.
Q_DECLARE_METATYPE(Comparison)

// The relation words as schemes store them, and what each relation holds for.
class TestComparison : public QObject
{
    Q_OBJECT

private slots:
    void words_data();
    void words();
    void otherTextsNameNoRelation_data();
    void otherTextsNameNoRelation();
};

void TestComparison::words_data()
{
    QTest::addColumn<Comparison>("comparison");
    QTest::addColumn<QString>("word");
    // Whether 3 ? 5, 5 ? 5 and 5 ? 3 hold.
    QTest::addColumn<bool>("less");
    QTest::addColumn<bool>("same");
    QTest::addColumn<bool>("greater");
    // Read the three flags as below, equal, above: 3 > 5 and 5 > 5 fail, 5 > 3 holds.
    QTest::newRow("大于") << Comparison::Greater << u"大于"_s << false << false << true;
    QTest::newRow("小于") << Comparison::Less << u"小于"_s << true << false << false;
    QTest::newRow("大于等于") << Comparison::GreaterOrEqual << u"大于等于"_s << false << true << true;
    QTest::newRow("小于等于") << Comparison::LessOrEqual << u"小于等于"_s << true << true << false;
    QTest::newRow("等于") << Comparison::Equal << u"等于"_s << false << true << false;
    QTest::newRow("不等于") << Comparison::NotEqual << u"不等于"_s << true << false << true;
}

void TestComparison::words()
{
    QFETCH(Comparison, comparison);
    QFETCH(QString, word);
    QFETCH(bool, less);
    QFETCH(bool, same);
    QFETCH(bool, greater);
    QCOMPARE(Comparisons::word(comparison), word);
    QCOMPARE(Comparisons::fromWord(word), std::optional<Comparison>(comparison));
    // Both lists must agree in order, since an index into one is expected to fit the other. A
    // relation absent from kAll yields the end position, which the -1 of an absent word cannot
    // equal.
    QCOMPARE(Comparisons::words().indexOf(word),
             qsizetype(std::find(Comparisons::kAll.begin(), Comparisons::kAll.end(), comparison) -
                       Comparisons::kAll.begin()));
    QCOMPARE(Comparisons::holds(comparison, 3, 5), less);
    QCOMPARE(Comparisons::holds(comparison, 5, 5), same);
    QCOMPARE(Comparisons::holds(comparison, 5, 3), greater);
}

void TestComparison::otherTextsNameNoRelation_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("no restriction") << u"无限制"_s;
    QTest::newRow("blank before") << u" 大于"_s;
    // The text begins with the valid word 大于, so matching by prefix would wrongly accept it.
    QTest::newRow("part of a word") << u"大于等"_s;
    QTest::newRow("symbol") << u">"_s;
}

void TestComparison::otherTextsNameNoRelation()
{
    QFETCH(QString, text);
    QCOMPARE(Comparisons::fromWord(text), std::nullopt);
}

QTEST_APPLESS_MAIN(TestComparison)
#include "TestComparison.moc"
