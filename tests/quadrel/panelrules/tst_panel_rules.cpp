/*
 * Checks the text and number rules behind the condition panels, with no window involved. Batch
 * text goes through BatchLines, which gives rows and, where a line is refused, its number and a
 * message. GroupHits is followed from the typed entry through a number's digit groups to the
 * numbers one row keeps and the combination of several row results. RelationRows is checked for
 * its matches, its sample number, its row text and the complement of a number list. The tests
 * share no state, so they can run in any order.
 */
#include "panelrules/BatchLines.h"
#include "panelrules/GroupHits.h"
#include "panelrules/RelationRows.h"
#include "setwork/SetText.h"

#include <QTest>

using namespace Qt::StringLiterals;

using Rows = ConditionRows;

class TstPanelRules : public QObject
{
    Q_OBJECT

private slots:
    void positionTolerance_data();
    void positionTolerance();
    void splitGroups_data();
    void splitGroups();
    void positionDigits_data();
    void positionDigits();
    void bankers();
    void fixedLinesNumberedAsShown();
    void batchOfTenThousandLines();

    void normalise_data();
    void normalise();
    void groupsOfANumber_data();
    void groupsOfANumber();
    void pairRowKeeps_data();
    void pairRowKeeps();
    void combineWithinTolerance();

    void relationSample_data();
    void relationSample();
    void relationRowTextRoundTrip();
    void complementTwiceGivesNormalisedStart();
};

// A "d" line names the digits to keep and is stored as a remove row holding the other digits of
// each position, so 123 becomes 0456789. An "s" line already names the digits to remove and is
// stored as typed. The "*" is left alone in both.
void TstPanelRules::positionTolerance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("refusedLine");
    const QString del = QStringLiteral("删除");
    QTest::newRow("capital D, full-width colons")
        << QStringLiteral("D：123/123/123/*：0-1")
        << Rows{{QStringLiteral("0456789/0456789/0456789/*"), QStringLiteral("0-1"), del}} << 0;
    QTest::newRow("two keep lines, each from its own parts")
        << QStringLiteral("d:1/2/3/4:0-0\r\nd:5/6/7/8:1-1")
        << Rows{{QStringLiteral("023456789/013456789/012456789/012356789"), QStringLiteral("0-0"), del},
                {QStringLiteral("012346789/012345789/012345689/012345679"), QStringLiteral("1-1"), del}}
        << 0;
    QTest::newRow("remove line kept as typed")
        << QStringLiteral("s:12/*/3/*:0-1") << Rows{{QStringLiteral("12/*/3/*"), QStringLiteral("0-1"), del}}
        << 0;
    // An empty part names no digit to keep, so its complement is all ten digits. This differs from
    // "*", which stays "*".
    QTest::newRow("empty position part allows no digit")
        << QStringLiteral("d://1/*:0-1")
        << Rows{{QStringLiteral("0123456789/0123456789/023456789/*"), QStringLiteral("0-1"), del}} << 0;
    // A refused line ends the reading but does not discard the rows before it.
    QTest::newRow("second line lacks the tolerance")
        << QStringLiteral("s:1/2/3/4:0-1\r\ns:1/2/3/4")
        << Rows{{QStringLiteral("1/2/3/4"), QStringLiteral("0-1"), del}} << 2;
    // The blank first line gives no row and is not refused, yet it counts, so the refused line is
    // number 2.
    QTest::newRow("no d or s") << QStringLiteral("\r\nx:1/2/3/4:0-1") << Rows{} << 2;
    QTest::newRow("three positions") << QStringLiteral("d:1/2/3:0-1") << Rows{} << 1;
    QTest::newRow("tolerance without dash") << QStringLiteral("d:1/2/3/4:01") << Rows{} << 1;
    QTest::newRow("blank lines passed over")
        << QStringLiteral("\n  \r\ns:1/2/3/4:0-1\n\n")
        << Rows{{QStringLiteral("1/2/3/4"), QStringLiteral("0-1"), del}} << 0;
}

void TstPanelRules::positionTolerance()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QFETCH(int, refusedLine);
    const BatchLines::Outcome outcome = BatchLines::positionTolerance(text);
    QCOMPARE(outcome.rows, rows);
    QCOMPARE(outcome.refusedLine, refusedLine);
    // Line numbers start at 1, which leaves 0 free to mean that nothing was refused; the message
    // must be empty in just that case.
    QCOMPARE(outcome.refusal, refusedLine ? QStringLiteral("条件输入有误，请按照要求的格式书写") : QString());
}

// The third cell is the number of groups between the slashes, worked out from the line:
// 0123/456/789 gives "3".
void TstPanelRules::splitGroups_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<int>("refusedLine");
    QTest::newRow("three groups") << QStringLiteral("0123/456/789:01")
                                  << Rows{{QStringLiteral("0123/456/789"), QStringLiteral("01"),
                                           QStringLiteral("3")}}
                                  << 0;
    QTest::newRow("ending with a line break")
        << QStringLiteral("12/34:0\r\n56/78/90/1:12\r\n")
        << Rows{{QStringLiteral("12/34"), QStringLiteral("0"), QStringLiteral("2")},
                {QStringLiteral("56/78/90/1"), QStringLiteral("12"), QStringLiteral("4")}}
        << 0;
    QTest::newRow("full-width digits and colon")
        << QStringLiteral("１２／３４：０")
        << Rows{{QStringLiteral("12/34"), QStringLiteral("0"), QStringLiteral("2")}} << 0;
    QTest::newRow("two colons on line 2")
        << QStringLiteral("12/34:0\r\n1:2:3")
        << Rows{{QStringLiteral("12/34"), QStringLiteral("0"), QStringLiteral("2")}} << 2;
}

void TstPanelRules::splitGroups()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QFETCH(int, refusedLine);
    const BatchLines::Outcome outcome = BatchLines::splitGroups(text);
    QCOMPARE(outcome.rows, rows);
    QCOMPARE(outcome.refusedLine, refusedLine);
}

// The digits 1 to 4 before the colon select 千, 百, 十 and 个, so 24 becomes 百个有码. In the fixed form a
// line holds digits only and the caller supplies the name.
void TstPanelRules::positionDigits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("refusal");
    const QString keep = QStringLiteral("保留");
    const QString fixedName = QStringLiteral("千个有码");
    QTest::newRow("positions 24") << QStringLiteral("24:5") << false
                                  << Rows{{QStringLiteral("百个有码"), QStringLiteral("5"), keep}}
                                  << QString();
    // The x has no position name of its own, so the 千 of the 1 before it appears a second time.
    QTest::newRow("other character repeats the name")
        << QStringLiteral("1x3：012") << false
        << Rows{{QStringLiteral("千千十有码"), QStringLiteral("012"), keep}} << QString();
    QTest::newRow("line without colon refused, earlier rows kept")
        << QStringLiteral("12:3\r\n45") << false
        << Rows{{QStringLiteral("千百有码"), QStringLiteral("3"), keep}}
        << QStringLiteral("第2行格式不正确，请重新检查");
    QTest::newRow("fixed lines") << QStringLiteral("05\r\n7\r\n") << true
                                 << Rows{{fixedName, QStringLiteral("05"), keep},
                                         {fixedName, QStringLiteral("7"), keep}}
                                 << QString();
    // A colon anywhere refuses the whole text, so even the good first line gives no row. A letter,
    // in the next case, leaves the earlier row in place.
    QTest::newRow("fixed with colon")
        << QStringLiteral("05\r\n1:7") << true << Rows{} << QStringLiteral("格式不正确，请重新检查");
    QTest::newRow("fixed with a letter")
        << QStringLiteral("05\r\n7a") << true << Rows{{fixedName, QStringLiteral("05"), keep}}
        << QStringLiteral("胆码有内容不正确——有非法字符，请检查");
}

void TstPanelRules::positionDigits()
{
    QFETCH(QString, text);
    QFETCH(bool, fixed);
    QFETCH(Rows, rows);
    QFETCH(QString, refusal);
    const BatchLines::Outcome outcome =
        fixed ? BatchLines::fixedPositionDigits(text, QStringLiteral("千个有码"))
              : BatchLines::positionDigits(text);
    QCOMPARE(outcome.rows, rows);
    QCOMPARE(outcome.refusal, refusal);
}

// Malformed lines are passed over here instead of stopping the batch: letters before the equals
// sign, nothing before it, or a letter after it. The last line still gives its row, and stopped()
// stays false.
void TstPanelRules::bankers()
{
    const BatchLines::Outcome outcome =
        BatchLines::bankers(QStringLiteral("3579=12\r\nabc=1\r\n=5\r\n12=x\r\n0=0"), true);
    // The counts "12" are split into single digits joined by commas. The parentheses around Rows
    // are needed because the preprocessor would otherwise take the commas inside the braces as
    // macro argument separators.
    QCOMPARE(outcome.rows, (Rows{{QStringLiteral("3579"), QStringLiteral("1,2"), QStringLiteral("1")},
                                 {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("1")}}));
    QVERIFY(!outcome.stopped());
    // The bool argument ends up as "1" or "0" in the third cell. QList::value returns a default
    // value for a missing index, so an absent row fails the comparison instead of reading out of
    // range.
    QCOMPARE(BatchLines::bankers(QStringLiteral("12=3"), false).rows.value(0).value(2), QStringLiteral("0"));
}

// Blank lines before the first number still count, so the refusal names the line the user sees.
void TstPanelRules::fixedLinesNumberedAsShown()
{
    const BatchLines::Outcome outcome =
        BatchLines::fixedPositionDigits(QStringLiteral("\r\n  \r\n05\r\n7a"), QStringLiteral("千个有码"));
    QCOMPARE(outcome.rows.size(), 1);
    QCOMPARE(outcome.refusedLine, 4);
}

void TstPanelRules::batchOfTenThousandLines()
{
    QStringList lines;
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("s:%1/*/3/*:0-1").arg(i % 10);
    lines[9999] = QStringLiteral("s:1/2:0-1");
    const BatchLines::Outcome outcome = BatchLines::positionTolerance(lines.join(QStringLiteral("\r\n")));
    QCOMPARE(outcome.rows.size(), 9999);
    QCOMPARE(outcome.refusedLine, 10000);
}

// Normalising sorts the groups, puts one space after each and accepts commas, semicolons, spaces
// and line breaks as separators. The trailing space belongs to the expected text.
void TstPanelRules::normalise_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<int>("groups");
    QTest::newRow("pairs") << 2 << QStringLiteral("34,12;56") << QStringLiteral("12 34 56 ") << 3;
    // Sorting moves whole groups only. 21 is not turned into 12, which matters later because a
    // descending pair never hits.
    QTest::newRow("digits inside a group kept")
        << 2 << QStringLiteral("21 10") << QStringLiteral("10 21 ") << 2;
    QTest::newRow("triples") << 3 << QStringLiteral("456\r\n123") << QStringLiteral("123 456 ") << 2;
    QTest::newRow("blank") << 2 << QStringLiteral("  ") << QString() << 0;
}

void TstPanelRules::normalise()
{
    QFETCH(int, width);
    QFETCH(QString, entry);
    QFETCH(QString, normalised);
    QFETCH(int, groups);
    const QString out = GroupHits(width).normalised(entry);
    // The trimmed comparison lets a blank entry come back with or without white space. The exact
    // text, trailing space included, is required only where groups are expected.
    QCOMPARE(out.trimmed(), normalised.trimmed());
    if (!normalised.isEmpty())
        QCOMPARE(out, normalised);
    QCOMPARE(GroupHits::groupCount(out), groups);
}

// Groups are picked by place from the sorted digits. The four places of 1123 give six pairs, and
// 12 and 13 each occur twice because of the two 1s; without repeats each group is listed once, at
// its first occurrence.
void TstPanelRules::groupsOfANumber_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QStringList>("groups");
    QTest::newRow("pairs of 1123, distinct") << 2 << false << QStringList{u"11"_s, u"12"_s, u"13"_s, u"23"_s};
    QTest::newRow("pairs of 1123, repeated")
        << 2 << true << QStringList{u"11"_s, u"12"_s, u"13"_s, u"12"_s, u"13"_s, u"23"_s};
    QTest::newRow("triples of 1123, distinct") << 3 << false << QStringList{u"112"_s, u"113"_s, u"123"_s};
    QTest::newRow("triples of 1123, repeated")
        << 3 << true << QStringList{u"112"_s, u"113"_s, u"123"_s, u"123"_s};
}

void TstPanelRules::groupsOfANumber()
{
    QFETCH(int, width);
    QFETCH(bool, repeats);
    QFETCH(QStringList, groups);
    // 3121 sorts to 1123 as well: groups come from the sorted digits.
    QCOMPARE(GroupHits(width).groupsOf(1123, repeats), groups);
    QCOMPARE(GroupHits(width).groupsOf(3121, repeats), groups);
}

void TstPanelRules::pairRowKeeps_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("counts");
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<int>("kept");
    QTest::addColumn<bool>("keeps1123");
    // Two distinct hits need a 1, a 2 and a 3 in the number. By inclusion and exclusion that is
    // 10000 - 3*6561 + 3*4096 - 2401 = 204 numbers.
    QTest::newRow("12 23, 2, distinct")
        << 2 << QStringLiteral("12 23 ") << QStringLiteral("2,") << false << 204 << true;
    // With repeats the hits are the number of 2s times the number of 1s and 3s together. A total
    // of 2 comes from one 2 with two of the others (336 numbers) or two 2s with one of the others
    // (168), which makes 504. 1123 has 12 twice and 23 once, so its 3 hits drop it.
    QTest::newRow("12 23, 2, repeated")
        << 2 << QStringLiteral("12 23 ") << QStringLiteral("2,") << true << 504 << false;
    // Groups come from sorted digits, so 21 cannot occur; every number has 0 hits and the count 0
    // keeps all 10000.
    QTest::newRow("descending pair never hits")
        << 2 << QStringLiteral("21 ") << QStringLiteral("0,") << false << 10000 << true;
    QTest::newRow("triple 123, one hit distinct")
        << 3 << QStringLiteral("123 ") << QStringLiteral("1,") << false << 204 << true;
}

void TstPanelRules::pairRowKeeps()
{
    QFETCH(int, width);
    QFETCH(QString, entry);
    QFETCH(QString, counts);
    QFETCH(bool, repeats);
    QFETCH(int, kept);
    QFETCH(bool, keeps1123);
    const NumberSet result = GroupHits(width).rowResult(NumberSet::all(), entry, counts, repeats);
    QCOMPARE(result.count(), kept);
    QCOMPARE(result.test(1123), keeps1123);
}

// The last two arguments are the least and the most row results a number may be missing from. Here
// 3 is in all of a, b and c, 2 is missing from c alone, and 1 is missing from both b and c.
void TstPanelRules::combineWithinTolerance()
{
    NumberSet a, b, c;
    a.set(1);
    a.set(2);
    a.set(3);
    b.set(2);
    b.set(3);
    c.set(3);
    const NumberSet full = NumberSet::all();
    // 0 … 0: in every row's result.
    QCOMPARE(SetText::write(GroupHits::combine(full, {a, b, c}, 0, 0)), QStringLiteral("0003"));
    QCOMPARE(SetText::write(GroupHits::combine(full, {a, b, c}, 1, 1)), QStringLiteral("0002"));
    // Missing from all three results are the 10000 numbers other than 1, 2 and 3.
    QCOMPARE(GroupHits::combine(full, {a, b, c}, 3, 3).count(), 9997);
    // A lower bound above the upper one leaves no number that can satisfy both.
    QCOMPARE(GroupHits::combine(full, {a, b, c}, 2, 1).count(), 0);
}

// The six relations stand in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4, where 1 is 千 and 4 is 个. The
// expected sample is the lowest matching number.
void TstPanelRules::relationSample_data()
{
    using R = RelationRows::Relation;
    QTest::addColumn<QList<int>>("relations");
    QTest::addColumn<int>("sample");
    QTest::addColumn<int>("matched");
    auto l = [](std::initializer_list<R> rs) {
        QList<int> out;
        for (R r : rs)
            out << int(r);
        return out;
    };
    // Six free relations state no condition: matches gives the empty set, not all numbers, while
    // the sample is still 0.
    QTest::newRow("all free") << l({R::Any, R::Any, R::Any, R::Any, R::Any, R::Any}) << 0 << 0;
    QTest::newRow("千>百") << l({R::Greater, R::Any, R::Any, R::Any, R::Any, R::Any}) << 1000 << 4500;
    // Each choice of 4 different digits out of 10 has one strictly falling order, which gives 210
    // numbers, and 3210 is the lowest.
    QTest::newRow("千>百>十>个") << l({R::Greater, R::Any, R::Any, R::Greater, R::Any, R::Greater}) << 3210
                                 << 210;
    QTest::newRow("all different") << l({R::NotEqual, R::NotEqual, R::NotEqual, R::NotEqual, R::NotEqual,
                                         R::NotEqual})
                                   << 123 << 5040;
    // This asks for 千>百 and 百>十 but also 千<十, which no number meets. The sample is then -1, since
    // 0 is the valid number 0000.
    QTest::newRow("contradictory") << l({R::Greater, R::Less, R::Any, R::Greater, R::Any, R::Any}) << -1 << 0;
}

void TstPanelRules::relationSample()
{
    QFETCH(QList<int>, relations);
    QFETCH(int, sample);
    QFETCH(int, matched);
    RelationRows::Relations r{};
    for (int i = 0; i < 6; ++i)
        r[std::size_t(i)] = RelationRows::Relation(relations[i]);
    QCOMPARE(RelationRows::sample(r, NumberSet::all()), sample);
    QCOMPARE(RelationRows::matches(r).count(), matched);
}

void TstPanelRules::relationRowTextRoundTrip()
{
    using R = RelationRows::Relation;
    const RelationRows::Relations r{R::Greater, R::Any, R::Any, R::Any, R::Any, R::NotEqual};
    const QString text = RelationRows::rowText(r);
    // The text names all six pairs, the free ones included, always in the same order.
    QCOMPARE(text, QStringLiteral("1-大于-2;1-无限制-3;1-无限制-4;2-无限制-3;2-无限制-4;3-不等于-4"));
    QVERIFY(RelationRows::fromRowText(text) == r);
}

void TstPanelRules::complementTwiceGivesNormalisedStart()
{
    // Starting at -1 makes a count that was never written show up as a failure.
    int count = -1;
    const QString all = RelationRows::complementText(QString(), &count);
    QCOMPARE(count, 10000);
    QVERIFY(all.startsWith(QStringLiteral("0000 0001 ")));
    QVERIFY(all.endsWith(QStringLiteral("9999 ")));
    // Only 12, 9999 and 0007 count as numbers here; abc and -5 are ignored, leaving 10000 - 3 =
    // 9997. The second complement returns the three in ascending order, padded to four digits.
    const QString rest = RelationRows::complementText(QStringLiteral("12 9999 abc -5 0007\r\n\r\n"), &count);
    QCOMPARE(count, 9997);
    QCOMPARE(RelationRows::complementText(rest, &count), QStringLiteral("0007 0012 9999 "));
    QCOMPARE(count, 3);
}

QTEST_GUILESS_MAIN(TstPanelRules)
#include "tst_panel_rules.moc"
