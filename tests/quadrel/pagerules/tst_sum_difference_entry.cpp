// The text rules of the 和差 editor: a quick field as a list row, and the "计重" box's rewrite.
#include "pagerules/SumDifferenceEntry.h"

#include <QTest>

// Qt Test runs the private slots, and a slot whose name ends in _data first fills the table for
// the slot it is named after, which then runs once per table row. Columns are looked up by name at
// run time, so each QFETCH variable must have the name and type given in addColumn.
class TestSumDifferenceEntry : public QObject
{
    Q_OBJECT

private slots:
    void rowRules_data();
    void rowRules();
    void emptyFieldGivesNoRow();
    void kindFromLabel_data();
    void kindFromLabel();
    void repeatFlag_data();
    void repeatFlag();
};

// A field is taken apart only when it has an equals sign with a colon somewhere after it. The
// other fields here become the digits cell whole, with the counts 1 to 9 and the flag "1" filled
// in.
void TestSumDifferenceEntry::rowRules_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("row");
    const QString all = QStringLiteral("123456789");
    QTest::newRow("full form") << QStringLiteral("0123=12:0")
                               << QStringList{QStringLiteral("两码合"), QStringLiteral("0123"),
                                              QStringLiteral("12"), QStringLiteral("0")};
    QTest::newRow("plain values") << QStringLiteral("0123")
                                  << QStringList{QStringLiteral("两码合"), QStringLiteral("0123"), all,
                                                 QStringLiteral("1")};
    // Empty counts stay empty, because the defaults apply only to a field that was not taken
    // apart.
    QTest::newRow("no counts") << QStringLiteral("5=:1")
                               << QStringList{QStringLiteral("两码合"), QStringLiteral("5"), QString(),
                                              QStringLiteral("1")};
    QTest::newRow("no colon") << QStringLiteral("13=2")
                              << QStringList{QStringLiteral("两码合"), QStringLiteral("13=2"), all,
                                             QStringLiteral("1")};
    QTest::newRow("no equals") << QStringLiteral("13:0")
                               << QStringList{QStringLiteral("两码合"), QStringLiteral("13:0"), all,
                                              QStringLiteral("1")};
    QTest::newRow("colon before equals")
        << QStringLiteral("1:0=2")
        << QStringList{QStringLiteral("两码合"), QStringLiteral("1:0=2"), all, QStringLiteral("1")};
    // The cuts are at the first equals sign and the first colon after it, so later separators stay
    // in the cells: "01", "2=3" and "1:0".
    QTest::newRow("first equals, next colon") << QStringLiteral("01=2=3:1:0")
                                              << QStringList{QStringLiteral("两码合"), QStringLiteral("01"),
                                                             QStringLiteral("2=3"), QStringLiteral("1:0")};
}

void TestSumDifferenceEntry::rowRules()
{
    QFETCH(QString, field);
    QFETCH(QStringList, row);
    // Wrapping the expected row in std::optional makes a field that gives no row fail the
    // comparison.
    QCOMPARE(SumDifferenceEntry::row(QStringLiteral("两码合"), field), std::optional<QStringList>(row));
}

void TestSumDifferenceEntry::emptyFieldGivesNoRow()
{
    QCOMPARE(SumDifferenceEntry::row(QStringLiteral("两码合"), QString()), std::nullopt);
}

void TestSumDifferenceEntry::kindFromLabel_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("kind");
    QTest::newRow("full-width colon") << QStringLiteral("两码合：") << QStringLiteral("两码合");
    QTest::newRow("no colon") << QStringLiteral("三码差") << QStringLiteral("三码差");
    // Only the full-width colon a caption ends with is dropped.
    QTest::newRow("ASCII colon kept") << QStringLiteral("三码差:") << QStringLiteral("三码差:");
}

void TestSumDifferenceEntry::kindFromLabel()
{
    QFETCH(QString, caption);
    QFETCH(QString, kind);
    QCOMPARE(SumDifferenceEntry::kindFromLabel(caption), kind);
}

// A ticked box writes 1 after the colon and an unticked one writes 0, while digits and counts stay
// as they were.
void TestSumDifferenceEntry::repeatFlag_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("countOnce");
    QTest::addColumn<QString>("rewritten");
    QTest::newRow("ticked") << QStringLiteral("0123=12:0") << true << QStringLiteral("0123=12:1");
    QTest::newRow("unticked") << QStringLiteral("0123=12:1") << false << QStringLiteral("0123=12:0");
    QTest::newRow("ticked, already 1") << QStringLiteral("45=1:1") << true << QStringLiteral("45=1:1");
    // Without the separators there is no flag to replace, so the field comes back unchanged
    // although the box is ticked.
    QTest::newRow("plain values untouched") << QStringLiteral("0123") << true << QStringLiteral("0123");
}

void TestSumDifferenceEntry::repeatFlag()
{
    QFETCH(QString, field);
    QFETCH(bool, countOnce);
    QFETCH(QString, rewritten);
    QCOMPARE(SumDifferenceEntry::withRepeatFlag(field, countOnce), rewritten);
}

QTEST_APPLESS_MAIN(TestSumDifferenceEntry)
#include "tst_sum_difference_entry.moc"
