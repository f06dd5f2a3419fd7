/*
 * Checks the rules for sets of four-digit numbers: reading and writing the text, cutting a result
 * into blocks, intersecting and uniting stored sets, the win message and the size limits for
 * pasted text. Most checks come in pairs, where Qt Test runs the slot ending in _data first and
 * then calls its partner once per row, and QFETCH picks up that row's columns by name. NumberSet
 * links the parts, because SetText::read makes one from text, BaseSetGroup combines several, and
 * SetText::write turns the outcome back into text that can be compared. The cases share no state,
 * since the stateful classes are created anew inside each test function.
 */
#include "setwork/BaseSetGroup.h"
#include "setwork/BaseSetWork.h"
#include "setwork/ResultBlocks.h"
#include "setwork/SetText.h"
#include "setwork/TextLimit.h"
#include "setwork/WinCheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Drops the skipped count of the read, so it suits only texts made up wholly of numbers.
NumberSet setOf(const QString& text)
{
    return SetText::read(text).set;
}
} // namespace

class TestSetWork : public QObject
{
    Q_OBJECT
private slots:
    void pasteBound_data();
    void pasteBound();
    void readSkipsNonNumbers_data();
    void readSkipsNonNumbers();
    void complementOfEmptyAndFull();
    void countItems_data();
    void countItems();
    void blocks_data();
    void blocks();
    void panelCut();
    void groupIntersection_data();
    void groupIntersection();
    void groupNeedsTwoSetsAndRefusesTheHundredAndFirst();
    void temporaryBases_data();
    void temporaryBases();
    void groupSourceAndClearing();
    void formatKeepsRepeatsAndSkipsWords();
    void automaticWinCheck_data();
    void automaticWinCheck();
};

// Each row gives the raw text, the sorted text without repeats expected after a round trip, and
// how many pieces were refused. A repeat is not a refused piece: the second 0001 disappears while
// skipped stays 0.
void TestSetWork::readSkipsNonNumbers_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    QTest::addColumn<int>("skipped");
    QTest::newRow("spaces") << u"0003 0001 0002"_s << u"0001 0002 0003"_s << 0;
    QTest::newRow("line breaks, commas, duplicates")
        << u"9999\r\n0001,0001;0500."_s << u"0001 0500 9999"_s << 0;
    // Both abcd and the two-digit tail 12 are refused, which makes 2; the tail is not padded to
    // 0012.
    QTest::newRow("word and short tail") << u"1234 abcd 5678 12"_s << u"1234 5678"_s << 2;
    // Full-width digits are digits in Unicode too, so a reader relying on QChar::isDigit would
    // accept them. Here the group counts as one refused piece.
    QTest::newRow("full-width digits") << u"１２３４ 0007"_s << u"0007"_s << 1;
    QTest::newRow("empty") << QString() << QString() << 0;
}

void TestSetWork::readSkipsNonNumbers()
{
    QFETCH(QString, text);
    QFETCH(QString, written);
    QFETCH(int, skipped);
    const SetText::Read read = SetText::read(text);
    QCOMPARE(SetText::write(read.set), written);
    QCOMPARE(read.skipped, skipped);
}

void TestSetWork::complementOfEmptyAndFull()
{
    const QString all = SetText::complement(QString());
    // 10000 numbers of four digits plus 9999 single blanks between them give 49999 characters, so
    // no blank follows the last number.
    QCOMPARE(all.size(), 10000 * 5 - 1);
    QVERIFY(all.startsWith(u"0000 0001 0002 "_s));
    QVERIFY(all.endsWith(u" 9998 9999"_s));
    QCOMPARE(SetText::complement(all), QString());
    // Taking out 0000 to 0009 moves the start to 0010. The first nine characters hold two numbers
    // and the blank between them.
    QCOMPARE(SetText::complement(u"0000 0001 0002 0003 0004 0005 0006 0007 0008 0009"_s).left(9),
             u"0010 0011"_s);
}

// Items are runs of text between separators, whether or not they are numbers. Thus "1234 abcd"
// counts 2 here, while SetText::read would refuse abcd.
void TestSetWork::countItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("separators only") << u" \t\r\n "_s << 0;
    QTest::newRow("result text") << u"1234 5678 9012"_s << 3;
    QTest::newRow("trailing blank") << u"1234 5678 "_s << 2;
    QTest::newRow("formatted pair") << u"0001 0002 "_s << 2;
    QTest::newRow("blanks around and between") << u" 1234  5678\n"_s << 2;
    QTest::newRow("one per line") << u"1234\r\n5678\r\n"_s << 2;
    QTest::newRow("commas and semicolons") << u"1234,5678;9012"_s << 3;
    QTest::newRow("words count as items") << u"1234 abcd"_s << 2;
    QString file;
    // n * 7 runs from 0 to 2793, so the padded numbers stay four digits wide and none repeats. The
    // blank after the last one must not count as item 401.
    for (int n = 0; n < 400; ++n)
        file += u"%1 "_s.arg(n * 7, 4, 10, QLatin1Char('0'));
    QTest::newRow("400-number file ending in a blank") << file << 400;
}

void TestSetWork::countItems()
{
    QFETCH(QString, text);
    QFETCH(int, count);
    QCOMPARE(SetText::countItems(text), count);
    // The blocks of the copy menu take exactly the counted items.
    const ResultBlocks::Block block = ResultBlocks::first(text, 10000);
    QCOMPARE(block.count, count);
    QCOMPARE(SetText::countItems(block.text), count);
}

// The first block holds at most size items and the second holds all the rest, however many. With
// five numbers and size 2 the first takes 0001 0002 and the second takes the other three. A
// block's text has one blank after each number, whatever separators the source used.
void TestSetWork::blocks_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("first");
    QTest::addColumn<int>("taken");
    QTest::addColumn<QString>("second"); // "-" when the second block does nothing
    // taken is the number of items really copied, here 3 and not the 7000 asked for.
    QTest::newRow("fewer than N") << u"0001 0002 0003"_s << 7000 << u"0001 0002 0003 "_s << 3 << u"-"_s;
    QTest::newRow("exactly N") << u"0001 0002 0003"_s << 3 << u"0001 0002 0003 "_s << 3 << u"-"_s;
    QTest::newRow("N + 1") << u"0001 0002 0003 0004"_s << 3 << u"0001 0002 0003 "_s << 3 << u"0004 "_s;
    QTest::newRow("N + 2") << u"0001 0002 0003 0004 0005"_s << 2 << u"0001 0002 "_s << 2
                           << u"0003 0004 0005 "_s;
    QTest::newRow("empty") << QString() << 5 << QString() << 0 << u"-"_s;
    QTest::newRow("pasted with blanks and line ends")
        << u" 0001  0002\r\n0003 \r\n"_s << 2 << u"0001 0002 "_s << 2 << u"0003 "_s;
    QTest::newRow("trailing blank, N = count") << u"0001 0002 "_s << 2 << u"0001 0002 "_s << 2 << u"-"_s;
}

void TestSetWork::blocks()
{
    QFETCH(QString, result);
    QFETCH(int, size);
    QFETCH(QString, first);
    QFETCH(int, taken);
    QFETCH(QString, second);
    const ResultBlocks::Block block = ResultBlocks::first(result, size);
    QCOMPARE(block.text, first);
    QCOMPARE(block.count, taken);
    // The second block starts from the count really taken, not from the size asked for. It is
    // nullopt when nothing remains, and value_or turns that into the "-" of the table.
    const std::optional<QString> rest = ResultBlocks::second(result, block.count);
    QCOMPARE(rest.value_or(u"-"_s), second);
}

void TestSetWork::panelCut()
{
    // Unlike first and second, cut goes on in equal steps: five numbers at size 2 give pieces of
    // 2, 2 and 1. The line end acts as a plain separator, and an empty result gives an empty list
    // rather than one empty piece.
    QCOMPARE(ResultBlocks::cut(u"0001 0002\r\n0003 0004 0005"_s, 2),
             QStringList({u"0001 0002 "_s, u"0003 0004 "_s, u"0005 "_s}));
    QCOMPARE(ResultBlocks::cut(QString(), 2), QStringList());
}

// A number is kept when the count of sets lacking it lies between minMisses and maxMisses, both
// included. For 2-2 only 0001 and 0005 remain, as each is in one set of three and so misses two.
void TestSetWork::groupIntersection_data()
{
    QTest::addColumn<int>("minMisses");
    QTest::addColumn<int>("maxMisses");
    QTest::addColumn<QString>("kept");
    // Sets: {1 2 3}, {2 3 4}, {3 4 5}: 3 is in all, 2 and 4 in two, 1 and 5 in one.
    QTest::newRow("0-0") << 0 << 0 << u"0003"_s;
    QTest::newRow("0-1") << 0 << 1 << u"0002 0003 0004"_s;
    QTest::newRow("2-2") << 2 << 2 << u"0001 0005"_s;
}

void TestSetWork::groupIntersection()
{
    QFETCH(int, minMisses);
    QFETCH(int, maxMisses);
    QFETCH(QString, kept);
    BaseSetGroup group;
    for (const QString& text : {u"0001 0002 0003"_s, u"0002 0003 0004"_s, u"0003 0004 0005"_s})
        QCOMPARE(group.add(text, 3, setOf(text)), BaseSetGroup::AddResult::Added);
    const std::optional<NumberSet> result = group.intersection(minMisses, maxMisses);
    // Must come before the result is dereferenced, because QVERIFY leaves the function when the
    // optional is empty.
    QVERIFY(result);
    QCOMPARE(SetText::write(*result), kept);
    QCOMPARE(SetText::write(*group.unite()), u"0001 0002 0003 0004 0005"_s);
}

void TestSetWork::groupNeedsTwoSetsAndRefusesTheHundredAndFirst()
{
    BaseSetGroup group;
    // A text of blanks with a count of 0 is turned away as Empty and takes no place, which the
    // size of 100 checked below relies on.
    QCOMPARE(group.add(u"  "_s, 0, NumberSet()), BaseSetGroup::AddResult::Empty);
    group.add(u"0001"_s, 1, setOf(u"0001"_s));
    // With one set stored, both operations give nullopt rather than that set or an empty one.
    QVERIFY(!group.intersection(0, 0));
    QVERIFY(!group.unite());
    // Starts at 1 because one set is already stored, so 99 more fill the group to its limit of
    // 100.
    for (int k = 1; k < BaseSetGroup::kMaxSets; ++k)
        group.add(u"0001 0002"_s, 2, setOf(u"0001 0002"_s));
    QCOMPARE(group.size(), 100);
    QCOMPARE(group.add(u"0003"_s, 1, setOf(u"0003"_s)), BaseSetGroup::AddResult::Full);
    QCOMPARE(group.size(), 100);
    // The refused set must not push out an older one: the first entry is still the text stored
    // first.
    QCOMPARE(group.at(0).text, u"0001"_s);
    // 0001 is in all 100 sets, 0002 misses one: the counters reach 100 without overflow.
    QCOMPARE(SetText::write(*group.intersection(0, 0)), u"0001"_s);
    QCOMPARE(SetText::write(*group.intersection(0, 1)), u"0001 0002"_s);
}

void TestSetWork::temporaryBases_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");
    // A = {1 2 3 x}, B = {2 3 4}; "abcd" in A is no number.
    QTest::newRow("intersection") << u"and"_s << u"0002 0003"_s << 2;
    QTest::newRow("union") << u"or"_s << u"0001 0002 0003 0004"_s << 4;
    QTest::newRow("A-B") << u"a-b"_s << u"0001"_s << 1;
    QTest::newRow("B-A") << u"b-a"_s << u"0004"_s << 1;
}

void TestSetWork::temporaryBases()
{
    QFETCH(QString, operation);
    QFETCH(QString, text);
    QFETCH(int, count);
    const QString a = u"0003\r\n0001 abcd 0002"_s;
    const QString b = u"0004 0002 0003"_s;
    BaseSetWork work;
    // A new BaseSetWork works on the two texts passed in, the one source for which this test
    // expects a difference to be allowed.
    QVERIFY(work.differenceAllowed());
    BaseSetWork::Output out;
    if (operation == u"and"_s)
        out = *work.intersect(a, b);
    else if (operation == u"or"_s)
        out = *work.unite(a, b);
    else
        out = BaseSetWork::difference(a, b, operation == u"a-b"_s);
    QCOMPARE(out.text, text);
    QCOMPARE(out.count, count);
    // The refused word in A is reported for B-A as well, so skipped covers both inputs and not
    // just the one that supplies the result.
    QCOMPARE(out.skipped, 1);
}

// With a group as source the stored sets are used, so the text arguments can be empty. The order
// of steps matters, as each check builds on the sets, source and range left by the lines before
// it.
void TestSetWork::groupSourceAndClearing()
{
    BaseSetWork work;
    work.setSource(BaseSetWork::Source::GroupA);
    QVERIFY(!work.differenceAllowed());
    QVERIFY(!work.intersect(QString(), QString())); // fewer than two sets: nothing
    work.store(0, u"0001 0002"_s, 2);
    work.store(0, u"0002 0003"_s, 2);
    work.store(1, u"0005 0006"_s, 2);
    work.store(1, u"0006 0007"_s, 2);
    QCOMPARE(work.intersect(QString(), QString())->text, u"0002"_s);
    // Allowing one miss between two sets keeps whatever is in either, so the intersection grows
    // from 0002 to 0001 0002 0003.
    work.setRange(0, {0, 1});
    QCOMPARE(work.intersect(QString(), QString())->text, u"0001 0002 0003"_s);
    work.group(0).clear();
    QCOMPARE(work.group(0).size(), 0);
    work.setSource(BaseSetWork::Source::GroupB);
    // Group B still has both its sets after group A was cleared. It also keeps its own range of no
    // misses, otherwise 0005 and 0007 would appear here.
    QCOMPARE(work.intersect(QString(), QString())->text, u"0006"_s);
    QCOMPARE(work.unite(QString(), QString())->text, u"0005 0006 0007"_s);
    // Clearing the whole work resets more than the sets: the source returns to Temporary and the
    // widened range of group A to a maximum of 0.
    work.clear();
    QCOMPARE(work.group(1).size(), 0);
    QCOMPARE(work.source(), BaseSetWork::Source::Temporary);
    QCOMPARE(work.range(0).maximum, 0);
}

// format sorts but does not go through a set, so 0500 given twice stays twice and counts twice.
// Its text ends in a blank, unlike that of the set operations.
void TestSetWork::formatKeepsRepeatsAndSkipsWords()
{
    const BaseSetWork::Output out = BaseSetWork::format(u"0500,0001\r\n0500 zz12"_s);
    QCOMPARE(out.text, u"0001 0500 0500 "_s);
    QCOMPARE(out.count, 3);
    QCOMPARE(out.skipped, 1);
    QCOMPARE(BaseSetWork::format(QString()).count, 0);
    QCOMPARE(BaseSetWork::complement(u"0000"_s).count, 9999);
}

// The draw is 33552. Its first four digits are 3355 and its last four 3552, so the flag alone
// decides whether the same result text wins.
void TestSetWork::automaticWinCheck_data()
{
    QTest::addColumn<bool>("P4L4");
    QTest::addColumn<QString>("result");
    QTest::addColumn<bool>("hit");
    QTest::newRow("后四 finds 3552") << false << u"3552 4000"_s << true;
    QTest::newRow("前四 looks for 3355") << true << u"3552 4000"_s << false;
    QTest::newRow("empty result") << false << QString() << false;
}

void TestSetWork::automaticWinCheck()
{
    QFETCH(bool, P4L4);
    QFETCH(QString, result);
    QFETCH(bool, hit);
    // The count is passed in as text and printed as given: the message says 2 even for the row
    // with an empty result.
    const QString count = u"2"_s;
    const QString expected =
        (hit ? u"恭喜您！\r\n本期开奖号为： 33552\r\n您的大底号码共2注 【命中】开奖号！"_s
             : u"很遗憾！\r\n本期开奖号为： 33552\r\n您的大底号码共2注 【未命中】开奖号！"_s) +
        u"\r\n\r\nLumora科技-Velaro系列彩票软件 祝您玩彩愉快！"_s;
    QCOMPARE(WinCheck::automaticMessage(u"33552"_s, P4L4, result, count), expected);
}

// The limits are lengths in characters and the paste limit is inclusive: 262144 passes and 262145
// does not. The casts are needed because Qt Test requires a value streamed into a row to have
// exactly the column's type.
void TestSetWork::pasteBound_data()
{
    QTest::addColumn<qsizetype>("chars");
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<bool>("imported");
    QTest::newRow("a whole result") << qsizetype(49999) << true << true;
    QTest::newRow("five whole results") << qsizetype(250000) << true << true;
    QTest::newRow("at the paste bound") << qsizetype(256 * 1024) << true << true;
    QTest::newRow("just beyond it") << qsizetype(256 * 1024 + 1) << false << true;
    QTest::newRow("1 MB") << qsizetype(1000 * 1000) << false << true;
    QTest::newRow("beyond the import bound") << qsizetype(1024 * 1024 + 1) << false << false;
}

// A paste is laid out in a field, so it stops far below what the import parses.
void TestSetWork::pasteBound()
{
    QFETCH(qsizetype, chars);
    QFETCH(bool, pasted);
    QFETCH(bool, imported);
    QCOMPARE(TextLimit::fits(chars), pasted);
    QCOMPARE(TextLimit::fitsImport(chars), imported);
    QVERIFY(TextLimit::pasteTooLargeMessage().contains(u"256 KB"));
}

// Runs the slots under a QCoreApplication, so no display is needed. The moc include that follows
// is required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSetWork)
#include "tst_quadrel_setwork.moc"
