/*
 * Tests BitCounter, which counts per number how many added sets contain it, and CandidateTable,
 * which keeps one set of numbers per slot plus a row of flag texts. The counter is fed the same
 * sets as a plain vector of ints, and each range query is then compared with a scan of that
 * vector. The table tests write through the cell text view and read back through slots and flags,
 * or the other way round, to show that the views agree. Each slot builds its own objects, so the
 * slots do not depend on their order.
 */
#include "core/BitCounter.h"
#include "core/CandidateTable.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// A draw lies in 0 to 99, so percent 0 gives an empty set and 100 a full one. The generator is
// taken by reference so that successive sets differ.
NumberSet randomSet(QRandomGenerator& random, int percent)
{
    return NumberSet::fromPredicate([&](int) { return int(random.bounded(100)) < percent; });
}

// The slow reference for inRange and equalTo. Both ends are included, and low above high matches
// nothing.
NumberSet numbersWhere(const std::vector<int>& counts, int low, int high)
{
    return NumberSet::fromPredicate([&](int r) {
        const int c = counts[std::size_t(r)];
        return c >= low && c <= high;
    });
}

QByteArray describe(int low, int high)
{
    return u"range %1..%2"_s.arg(low).arg(high).toUtf8();
}

} // namespace

class TestBitCounter : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithPlainCounters_data();
    void agreesWithPlainCounters();
    void countsPastOneByte();
    void emptyAndInvertedRanges();
    void clearStartsOver();

    void cellTextView();
    void flagRowIsApartFromSlots();
    void outsideCellsAreIgnored();
    void resizeKeepsSlotsAndFlags();
    void tickAndStrikeJudgeCandidatesOnly();
};

void TestBitCounter::agreesWithPlainCounters_data()
{
    QTest::addColumn<int>("adds");
    QTest::addColumn<int>("percent");
    QTest::addColumn<quint32>("seed");
    QTest::newRow("nothing added") << 0 << 50 << 1u;
    QTest::newRow("one set") << 1 << 50 << 2u;
    QTest::newRow("seven sparse sets") << 7 << 10 << 3u;
    QTest::newRow("53 half sets") << 53 << 50 << 4u;
    // Of 300 adds 60 are empty and 60 full, so every count lies between 60 and 240 and fits in
    // eight bits.
    QTest::newRow("300 dense sets") << 300 << 90 << 5u;
    // Of 600 adds 120 are empty, 120 full and 360 random, so counts can lie anywhere from 120 to
    // 480, on both sides of 256.
    QTest::newRow("600 mixed sets") << 600 << 50 << 6u;
}

void TestBitCounter::agreesWithPlainCounters()
{
    QFETCH(int, adds);
    QFETCH(int, percent);
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    BitCounter counter;
    std::vector<int> counts(NumberSet::kSize, 0);
    for (int i = 0; i < adds; ++i) {
        // Every fifth set is empty or full, the cases that stop or extend the carry.
        const NumberSet s = i % 5 == 1   ? NumberSet()
                            : i % 5 == 3 ? NumberSet::all()
                                         : randomSet(random, percent);
        counter.add(s);
        // The plain tally must see the very set the counter saw, so the set is drawn once and used
        // for both.
        s.forEach([&](int r) { ++counts[std::size_t(r)]; });
    }
    for (int r = 0; r < NumberSet::kSize; ++r)
        QCOMPARE(counter.countOf(r), counts[std::size_t(r)]);

    const int top = *std::max_element(counts.begin(), counts.end());
    const int bottom = *std::min_element(counts.begin(), counts.end());
    const int middle = (top + bottom) / 2;
    // The ranges are built from the actual extremes so that they cut through the occupied values.
    // With nothing added, bottom + 1 to top - 1 becomes 1 to -1, an inverted range. Negative lows
    // and very large highs must act as if cut to the possible counts, and 0..255 and 256..511 meet
    // where a ninth bit is needed.
    const std::pair<int, int> ranges[] = {{0, 0},
                                          {bottom, bottom},
                                          {top, top},
                                          {middle, top},
                                          {0, middle},
                                          {middle, middle},
                                          {bottom + 1, top - 1},
                                          {-5, middle},
                                          {middle, 100000},
                                          {top + 1, top + 9},
                                          {0, 255},
                                          {256, 511}};
    for (const auto& [low, high] : ranges)
        QVERIFY2(counter.inRange(low, high) == numbersWhere(counts, low, high),
                 describe(low, high).constData());
    // Some values coincide for small inputs, which merely repeats a check. top + 1 must match no
    // number.
    for (int v : {0, 1, bottom, middle, top, top + 1, 255, 256})
        QVERIFY2(counter.equalTo(v) == numbersWhere(counts, v, v), describe(v, v).constData());
}

void TestBitCounter::countsPastOneByte()
{
    BitCounter counter;
    NumberSet first;
    first.set(0);
    first.set(9999);
    // 256 is the first count whose low eight bits are all zero, so a counter limited to one byte
    // would show 0 here.
    for (int i = 0; i < 256; ++i)
        counter.add(NumberSet::all());
    for (int i = 0; i < 300; ++i)
        counter.add(first);
    // 256 + 300 = 556 for the numbers 0 and 9999; the other 9998 numbers stay at 256.
    QCOMPARE(counter.countOf(0), 556);
    QCOMPARE(counter.countOf(5000), 256);
    QCOMPARE(counter.equalTo(256).count(), NumberSet::kSize - 2);
    QCOMPARE(counter.equalTo(556), first);
    QVERIFY(counter.equalTo(0).none());
    QVERIFY(counter.equalTo(255).none());
    // Kept to eight bits, 256 would read as 0 and 556 as 44, and both would wrongly fall into this
    // range.
    QVERIFY(counter.inRange(0, 255).none());
    QCOMPARE(counter.inRange(257, 1000), first);
    QCOMPARE(counter.inRange(0, 1000), NumberSet::all());
}

void TestBitCounter::emptyAndInvertedRanges()
{
    BitCounter counter;
    QCOMPARE(counter.equalTo(0), NumberSet::all());
    QVERIFY(counter.equalTo(1).none());
    // An inverted range yields the empty set, and so does one that lies wholly below zero.
    QVERIFY(counter.inRange(3, 2).none());
    QVERIFY(counter.inRange(-3, -1).none());
    // A negative low end is no obstacle: the count 0, which every number has here, lies inside.
    QCOMPARE(counter.inRange(-3, 0), NumberSet::all());
}

void TestBitCounter::clearStartsOver()
{
    BitCounter counter;
    counter.add(NumberSet::all());
    counter.add(NumberSet::all());
    counter.clear();
    QCOMPARE(counter.countOf(1234), 0);
    QCOMPARE(counter.equalTo(0), NumberSet::all());
    NumberSet one;
    one.set(42);
    counter.add(one);
    // A count left from before clear would put 42 at 3 and the other numbers at 2, so none would
    // equal 1.
    QCOMPARE(counter.equalTo(1), one);
}

void TestBitCounter::cellTextView()
{
    CandidateTable table;
    QCOMPARE(table.slotCount(), 54);
    QCOMPARE(table.cell(7, 0), QString());
    table.setCell(7, 0, u"0007"_s);
    QCOMPARE(table.cell(7, 0), u"0007"_s);
    QVERIFY(table.slot(0).test(7));
    // The cell holds its own number, whatever non-empty text put it there.
    table.setCell(9999, 3, u"x"_s);
    QCOMPARE(table.cell(9999, 3), u"9999"_s);
    QCOMPARE(table.cell(9999, 2), QString());
    // Empty text takes the number out of the slot again.
    table.setCell(9999, 3, QString());
    QCOMPARE(table.cell(9999, 3), QString());
    QVERIFY(table.slot(3).none());

    // The candidates are the numbers of slot 0, so slot 0 is full while slot 1 starts empty.
    const CandidateTable all = CandidateTable::withAllNumbers();
    QCOMPARE(all.candidates().count(), NumberSet::kSize);
    QCOMPARE(all.cell(0, 0), u"0000"_s);
    QCOMPARE(all.cell(4321, 0), u"4321"_s);
    QCOMPARE(all.cell(4321, 1), QString());
}

void TestBitCounter::flagRowIsApartFromSlots()
{
    CandidateTable table = CandidateTable::withAllNumbers();
    // A write to the flag row stores the text as given, unlike a number cell, and must not put a
    // number into the slot.
    table.setCell(CandidateTable::kFlagRow, 5, u"R"_s);
    QCOMPARE(table.cell(CandidateTable::kFlagRow, 5), u"R"_s);
    QCOMPARE(table.flag(5), u"R"_s);
    QVERIFY(table.slot(5).none());
    table.setFlag(0, u"N"_s);
    QCOMPARE(table.cell(CandidateTable::kFlagRow, 0), u"N"_s);
    QCOMPARE(table.candidates().count(), NumberSet::kSize);
    // Clearing or filling a slot changes its numbers and leaves the flag of that column alone.
    table.clearSlot(5);
    table.fillAll(6);
    QCOMPARE(table.flag(5), u"R"_s);
    QCOMPARE(table.slot(6).count(), NumberSet::kSize);
    QCOMPARE(table.flag(6), QString());
}

void TestBitCounter::outsideCellsAreIgnored()
{
    // Four slots make 0 to 3 the valid columns. Writes outside the valid rows or columns are
    // dropped, and reads there give an empty text.
    CandidateTable table(4);
    table.setCell(-1, 0, u"1"_s);
    table.setCell(10001, 0, u"1"_s);
    table.setCell(5, 4, u"1"_s);
    table.setCell(5, -1, u"1"_s);
    for (int s = 0; s < 4; ++s)
        QVERIFY(table.slot(s).none());
    QCOMPARE(table.cell(-1, 0), QString());
    QCOMPARE(table.cell(10001, 0), QString());
    QCOMPARE(table.cell(5, 4), QString());
    QCOMPARE(table.cell(CandidateTable::kFlagRow, 4), QString());
}

void TestBitCounter::resizeKeepsSlotsAndFlags()
{
    CandidateTable table;
    table.setCell(1234, 53, u"1234"_s);
    table.setFlag(53, u"N"_s);
    table.resize(150);
    QCOMPARE(table.slotCount(), 150);
    QCOMPARE(table.cell(1234, 53), u"1234"_s);
    QCOMPARE(table.flag(53), u"N"_s);
    QVERIFY(table.slot(149).none());
    QCOMPARE(table.flag(149), QString());
    table.setCell(8, 149, u"0008"_s);
    table.setCell(CandidateTable::kFlagRow, 149, u"R"_s);
    QCOMPARE(table.cell(8, 149), u"0008"_s);
    QCOMPARE(table.cell(CandidateTable::kFlagRow, 149), u"R"_s);

    // Shrinking discards the slots beyond the new count, so the cell written in column 149 reads
    // as empty.
    table.resize(10);
    QCOMPARE(table.slotCount(), 10);
    QCOMPARE(table.cell(8, 149), QString());
    // A table keeps at least one slot, so a request for 0 ends at 1.
    table.resize(0);
    QCOMPARE(table.slotCount(), 1);
}

void TestBitCounter::tickAndStrikeJudgeCandidatesOnly()
{
    CandidateTable table;
    for (int r : {1, 2, 3, 4})
        table.setCell(r, 0, u"x"_s);
    // Of these, 2 and 4 are candidates and 6 is not, while the candidates 1 and 3 do not pass.
    NumberSet passing;
    for (int r : {2, 4, 6})
        passing.set(r);

    // Tick adds the numbers that are both candidates and passing to the slot, here 2 and 4.
    Marking::tick(table.slot(1), table.candidates(), passing);
    QCOMPARE(table.cell(2, 1), u"0002"_s);
    QCOMPARE(table.cell(4, 1), u"0004"_s);
    QCOMPARE(table.slot(1).count(), 2); // 6 is no candidate

    // Strike takes those same numbers out of a slot, so it starts from a full one: 10000 - 2 =
    // 9998 remain.
    table.fillAll(2);
    Marking::strike(table.slot(2), table.candidates(), passing);
    QCOMPARE(table.cell(2, 2), QString());
    QCOMPARE(table.cell(4, 2), QString());
    QCOMPARE(table.cell(6, 2), u"0006"_s); // not judged, left as it was
    QCOMPARE(table.slot(2).count(), NumberSet::kSize - 2);
}

QTEST_APPLESS_MAIN(TestBitCounter)
#include "TestBitCounter.moc"
