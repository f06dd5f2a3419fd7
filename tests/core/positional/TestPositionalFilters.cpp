/*
 * Checks the positional operations of NumClass_4 against PositionalReference for all numbers, and
 * against hand-counted totals and sample numbers. A data-driven slot fetches its row, wraps the
 * operation in one or two Variant objects and passes them on with a predicate built from the
 * reference. Each variant first runs on a partly filled table, where stray writes to other slots,
 * flag rows or the second table show up; verifyOperation then runs it again on a full table to
 * count the passing numbers. Separate slots pin the reference itself to worked examples and try
 * slot indexes outside the table.
 */
#include "PositionalReference.h"
#include "core/NumClass_4.h"

#include <QTest>
#include <functional>

using namespace PositionalReference;
using namespace Qt::Literals::StringLiterals;

namespace {

// The predicates below treat a flag as kill when it is non-zero, and one data row passes 1 to hold
// the operation to that. Only the shape test compares with kKeep by name.
constexpr int kKill = -1;
constexpr int kKeep = 0;
constexpr int kSlots = 6;
// The target lies between other slots, so a write that lands one slot too low or too high hits a
// neighbour with known contents. Slot 0 is not available as target because it holds the
// candidates.
constexpr int kTarget = 3;

enum class Style
{
    // The operation adds marks: a passing candidate becomes filled, and a mark that was there
    // before stays even if the number fails.
    Tick,
    // The operation removes marks: a failing candidate is cleared, and a passing one keeps what it
    // had but is not filled anew.
    Strike
};

// Calls one operation: numbers come from haoma, marks go into slot `col` of target (which may
// be haoma itself).
using Apply = std::function<void(CandidateTable& haoma, CandidateTable& target, int col)>;
using Passes = std::function<bool(const QString& number)>;

struct Variant
{
    Apply apply;
    bool sideTable; // true: target is a second table; false: the operation writes into haoma
};

// The texts are built once and then shared by all comparisons. The index is the number itself,
// padded to four digits, so row 7 reads "0007" and the reference can address its leading zeros by
// position.
const QStringList& numberTexts()
{
    static const QStringList texts = [] {
        QStringList t;
        for (int r = 0; r < NumberSet::kSize; ++r)
            t.append(QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')));
        return t;
    }();
    return texts;
}

NumberSet everyNth(int n, int remainder)
{
    return NumberSet::fromPredicate([=](int r) { return r % n == remainder; });
}

// Slot 0 is left out because it decides which numbers are candidates, and overwriting it would
// change the input of the operation. The flag rows alternate between R and N so that a changed or
// swapped flag can be noticed. The target slot is filled here too, so callers set its contents
// afterwards.
void fillNeighbours(CandidateTable& table)
{
    for (int s = 1; s < kSlots; ++s) {
        table.slot(s) = everyNth(5, s);
        table.setFlag(s, s % 2 ? QStringLiteral("R") : QStringLiteral("N"));
    }
}

// First row whose membership differs, as text for a failure message; empty when equal.
QString firstDifference(const NumberSet& actual, const NumberSet& expected)
{
    for (int r = 0; r < NumberSet::kSize; ++r)
        if (actual.test(r) != expected.test(r))
            return QStringLiteral("number %1: expected %2, got %3")
                .arg(numberTexts().at(r), expected.test(r) ? u"filled"_s : u"empty"_s,
                     actual.test(r) ? u"filled"_s : u"empty"_s);
    return QString();
}

// Returns the first deviation as text, or an empty string when the tables agree. A skipSlot of -1
// matches no slot and so compares everything.
QString tableDifference(const CandidateTable& actual, const CandidateTable& before, int skipSlot)
{
    for (int s = 0; s < kSlots; ++s) {
        // The flag is compared before the slot is skipped, so an operation may change the marks of
        // its target slot but not the flag that belongs to it.
        if (actual.flag(s) != before.flag(s))
            return QStringLiteral("flag row of slot %1 changed").arg(s);
        if (s == skipSlot)
            continue;
        const QString diff = firstDifference(actual.slot(s), before.slot(s));
        if (!diff.isEmpty())
            return QStringLiteral("slot %1 changed, %2").arg(s).arg(diff);
    }
    return QString();
}

// The passing numbers when every number is a candidate: a tick target starts empty, a strike
// target full. A side table's own slot 0 stays empty, so it cannot supply numbers.
NumberSet runOnFullTable(Style style, const Variant& variant)
{
    CandidateTable haoma = CandidateTable::withAllNumbers(kSlots);
    CandidateTable side(kSlots);
    CandidateTable& target = variant.sideTable ? side : haoma;
    // The starting contents make the result equal to the set of passing numbers in both styles:
    // ticks are added to nothing, and strikes leave only the passing numbers of a full set.
    target.slot(kTarget) = style == Style::Tick ? NumberSet() : NumberSet::all();
    variant.apply(haoma, target, kTarget);
    return target.slot(kTarget);
}

// Runs the operation on a table where only some numbers are candidates and the target and its
// neighbours hold known contents; the target must change exactly as the reference says for
// the candidates, and nothing else may change.
QString compareWithReference(Style style, const Variant& variant, const Passes& passes)
{
    CandidateTable haoma(kSlots);
    // Leaves out the numbers with remainder 3 modulo 7, such as 0003, 0010 and 0066, so that there
    // are rows the operation must not touch.
    haoma.slot(0) = NumberSet::fromPredicate([](int r) { return r % 7 != 3; });
    fillNeighbours(haoma);
    CandidateTable side(kSlots);
    side.slot(0) = everyNth(2, 0); // a decoy: numbers come from haoma only
    fillNeighbours(side);
    CandidateTable& target = variant.sideTable ? side : haoma;
    // Non-candidate rows hold marks too, so that touching them shows.
    const NumberSet before = style == Style::Tick ? everyNth(11, 0) : NumberSet::all();
    target.slot(kTarget) = before;
    // The snapshots come after the whole set-up, including the target contents, and before the
    // call. Taken earlier, they would report the set-up itself as a change.
    const CandidateTable haomaBefore = haoma;
    const CandidateTable sideBefore = side;

    variant.apply(haoma, target, kTarget);

    // The expectation reads candidates and old marks from the copies, not from the live tables, so
    // an operation that damaged slot 0 could not bend the expectation to match its own result.
    const NumberSet expected = NumberSet::fromPredicate([&](int r) {
        if (!haomaBefore.candidates().test(r))
            return before.test(r);
        const bool pass = passes(numberTexts().at(r));
        // A tick is the union of old marks and passing numbers, a strike their intersection;
        // outside the candidates the old mark counts alone.
        return style == Style::Tick ? before.test(r) || pass : before.test(r) && pass;
    });
    QString diff = firstDifference(target.slot(kTarget), expected);
    if (!diff.isEmpty())
        return QStringLiteral("target: ") + diff;
    // When the target is the side table, haoma is pure input and has to be unchanged in full,
    // which the -1 asks for. Otherwise only its target slot is exempt, as that has already been
    // compared.
    diff = tableDifference(haoma, haomaBefore, variant.sideTable ? -1 : kTarget);
    if (!diff.isEmpty())
        return QStringLiteral("haoma: ") + diff;
    // The mirror case: an operation that writes into haoma gets no exemption in the side table, so
    // even a single mark there is reported.
    diff = tableDifference(side, sideBefore, variant.sideTable ? kTarget : -1);
    if (!diff.isEmpty())
        return QStringLiteral("side table: ") + diff;
    return QString();
}

// Checks every variant of an operation: against the reference on a partial table, and on the
// full table against the hand-counted number of passing numbers (-1: not counted) and samples.
void verifyOperation(Style style, const QList<Variant>& variants, const Passes& passes, int expectedCount,
                     const QStringList& passing, const QStringList& failing)
{
    for (const Variant& variant : variants) {
        const QString diff = compareWithReference(style, variant, passes);
        // A failing QVERIFY2 returns from this helper only. That is enough as long as the calling
        // slot does nothing after verifyOperation, which holds for the callers below.
        QVERIFY2(diff.isEmpty(), qPrintable(diff));

        const NumberSet result = runOnFullTable(style, variant);
        // A negative count skips only the total; the samples that follow are still checked.
        if (expectedCount >= 0)
            QCOMPARE(result.count(), expectedCount);
        // toInt() reads base 10 despite leading zeros, so "0012" addresses row 12.
        for (const QString& number : passing)
            QVERIFY2(result.test(number.toInt()), qPrintable(number + QStringLiteral(" should pass")));
        for (const QString& number : failing)
            QVERIFY2(!result.test(number.toInt()), qPrintable(number + QStringLiteral(" should fail")));
    }
}

// Values are streamed into a row in the order of its columns. The data functions therefore add
// their own columns first and call this last, and their rows end with count, passing and failing
// numbers.
void addSampleColumns()
{
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");
}

} // namespace

// Qt Test runs the private slots as tests and calls a slot named with the suffix _data beforehand
// to supply the rows. A new test with rows needs both names to match, or it will find no data to
// fetch.
class TestPositionalFilters : public QObject
{
    Q_OBJECT

private slots:
    void dingwei_data();
    void dingwei();
    void toleranceRow_data();
    void toleranceRow();
    void hasCode_data();
    void hasCode();
    void previousDrawShape_data();
    void previousDrawShape();
    void tripleCodes_data();
    void tripleCodes();
    void pairCodes_data();
    void pairCodes();
    void pairSums_data();
    void pairSums();
    void pairDifferences_data();
    void pairDifferences();
    void relation_data();
    void relation();
    void relationAttributes_data();
    void relationAttributes();
    void referenceFollowsExamples();
    void slotOutsideTableIsIgnored();

private:
    // One const object serves all tests, so only operations callable on a const NumClass_4 can be
    // used here.
    const NumClass_4 m_lib;
};

// One position is constrained and the other three are free, so each accepted digit contributes
// 1000 numbers: units 1 or 3 give 2000 when kept and 8000 when killed.
void TestPositionalFilters::dingwei_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("flag");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("every digit, kill")
        << u"0123456789"_s << 1 << kKill << 0 << none << QStringList{u"0000"_s, u"9999"_s};
    QTest::addRow("every digit, keep")
        << u"0123456789"_s << 1 << kKeep << 10000 << QStringList{u"0000"_s, u"9999"_s} << none;
    // An empty list contains no digit. Killing then rejects nothing and all 10000 pass, while
    // keeping accepts nothing.
    QTest::addRow("empty list, kill") << QString() << 2 << kKill << 10000 << none << none;
    QTest::addRow("empty list, keep") << QString() << 2 << kKeep << 0 << none << none;
    QTest::addRow("units 1 or 3, keep") << u"13"_s << 4 << kKeep << 2000 << QStringList{u"0001"_s, u"9993"_s}
                                        << QStringList{u"0002"_s, u"3110"_s};
    QTest::addRow("units 1 or 3, kill")
        << u"13"_s << 4 << kKill << 8000 << QStringList{u"0002"_s} << QStringList{u"0001"_s, u"9993"_s};
    // The digit 5 appears twice among letters, a space and a comma, yet counts once: the 1000
    // numbers with tens digit 5.
    QTest::addRow("other characters ignored")
        << u"a5 5,"_s << 3 << kKeep << 1000 << QStringList{u"0050"_s, u"9959"_s} << QStringList{u"0005"_s};
    QTest::addRow("thousands 7, keep")
        << u"7"_s << 1 << kKeep << 1000 << QStringList{u"7000"_s} << QStringList{u"0007"_s};
    // The flag is 1 here, not kKill, so this row fails for an operation that tests for -1 alone.
    // It leaves the 9000 numbers without a 2 in the hundreds.
    QTest::addRow("any non-zero flag kills")
        << u"2"_s << 2 << 1 << 9000 << QStringList{u"0000"_s} << QStringList{u"0200"_s};
    // Both modes are covered for positions outside 1 to 4: keep at position 0 and kill at position
    // 5. Kill is the sharper case, since a digit that cannot be found must not be taken for one
    // that is not listed.
    QTest::addRow("position 0 marks nothing")
        << u"123"_s << 0 << kKeep << 0 << none << QStringList{u"1111"_s};
    QTest::addRow("position 5 marks nothing")
        << u"123"_s << 5 << kKill << 0 << none << QStringList{u"0000"_s};
}

void TestPositionalFilters::dingwei()
{
    QFETCH(QString, x);
    QFETCH(int, position);
    QFETCH(int, flag);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // The second table is left unnamed because this operation writes into haoma. Capturing by
    // reference is fine here, since verifyOperation calls the lambda before the fetched values go
    // out of scope.
    const Variant variant{[&](CandidateTable& haoma, CandidateTable&, int col) {
                              m_lib.op_dingweiA(x, position, haoma, col, flag);
                          },
                          false};
    verifyOperation(
        Style::Tick, {variant}, [&](const QString& n) { return dingweiPasses(n, x, position, flag != 0); },
        expectedCount, passing, failing);
}

// Counts come from multiplying the choices per position. A row states how many constrained
// positions may hold a forbidden digit, so "1-1" asks for exactly one and "0-0" for none.
void TestPositionalFilters::toleranceRow_data()
{
    QTest::addColumn<QString>("zhibiao");
    QTest::addColumn<QString>("rongcuo");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("all free, 0-0") << u"*/*/*/*"_s << u"0-0"_s << 10000 << QStringList{u"1234"_s} << none;
    QTest::addRow("thousands 1, exactly one")
        << u"1/*/*/*"_s << u"1-1"_s << 1000 << QStringList{u"1999"_s, u"1000"_s}
        << QStringList{u"2111"_s, u"0111"_s};
    QTest::addRow("thousands 1, none")
        << u"1/*/*/*"_s << u"0-0"_s << 9000 << QStringList{u"2111"_s} << QStringList{u"1999"_s};
    // No group may be hit: 8 thousands digits outside 01, 10 free hundreds, 7 tens outside 789 and
    // 9 units other than 5 make 5040 numbers.
    QTest::addRow("mixed groups, none")
        << u"01/*/789/5"_s << u"0-0"_s << 8 * 10 * 7 * 9 << QStringList{u"2000"_s, u"9664"_s}
        << QStringList{u"0000"_s, u"2070"_s, u"2005"_s};
    QTest::addRow("zeros, all four") << u"0/0/0/0"_s << u"4-4"_s << 1 << QStringList{u"0000"_s}
                                     << QStringList{u"0001"_s};
    // With 0 forbidden everywhere the count of broken positions is the count of zeros. No zero
    // gives 9^4 = 6561 numbers and exactly one zero 4 * 9^3 = 2916, together 9477.
    QTest::addRow("zeros, at most one") << u"0/0/0/0"_s << u"0-1"_s << 9 * 9 * 9 * 9 + 4 * 9 * 9 * 9
                                        << QStringList{u"1111"_s, u"0111"_s} << QStringList{u"0011"_s};
    // Two zeros can be placed in 6 ways with 81 fillings of the rest, three zeros in 4 ways with 9
    // fillings, which makes 486 + 36 = 522.
    QTest::addRow("zeros, two or three")
        << u"0/0/0/0"_s << u"2-3"_s << 6 * 81 + 4 * 9 << QStringList{u"0011"_s, u"0001"_s}
        << QStringList{u"0000"_s, u"0111"_s};
    QTest::addRow("reversed range") << u"0/0/0/0"_s << u"3-1"_s << 0 << none << QStringList{u"0001"_s};
    QTest::addRow("empty range reads 0-0")
        << u"0/0/0/0"_s << QString() << 9 * 9 * 9 * 9 << QStringList{u"1111"_s} << QStringList{u"0111"_s};
    QTest::addRow("unreadable range reads 0-0") << u"0/0/0/0"_s << u"a-b"_s << 9 * 9 * 9 * 9 << none << none;
    // The range becomes 2 to 0, which no count can meet, so even 0011 with its two zeros fails.
    QTest::addRow("missing high bound reads 0")
        << u"0/0/0/0"_s << u"2"_s << 0 << none << QStringList{u"0011"_s};
    // The range becomes 0 to 2. It drops the 36 numbers with three zeros and the single number
    // with four, leaving 9963.
    QTest::addRow("missing low bound reads 0")
        << u"0/0/0/0"_s << u"-2"_s << 10000 - 36 - 1 << QStringList{u"0011"_s} << QStringList{u"0001"_s};
    QTest::addRow("only the first group")
        << u"5"_s << u"1-1"_s << 1000 << QStringList{u"5123"_s} << QStringList{u"4123"_s};
    // Only the hundreds group has content, so the 1000 numbers with a 5 there fail and the empty
    // groups constrain nothing.
    QTest::addRow("empty groups are free")
        << u"/5//"_s << u"0-0"_s << 9000 << QStringList{u"0000"_s} << QStringList{u"0500"_s};
    QTest::addRow("every digit forbidden") << u"0123456789/*/*/*"_s << u"1-1"_s << 10000 << none << none;
    // Only a group that is exactly one star is free. Here the star is an ordinary character beside
    // the 5, so the 1000 numbers starting with 5 break the group.
    QTest::addRow("star with a digit is a group")
        << u"*5/*/*/*"_s << u"1-1"_s << 1000 << QStringList{u"5000"_s} << QStringList{u"4000"_s};
}

void TestPositionalFilters::toleranceRow()
{
    QFETCH(QString, zhibiao);
    QFETCH(QString, rongcuo);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // Single mode: the result must not depend on the flag.
    QList<Variant> variants;
    // Flag is captured by value because the lambdas are stored in a list and run after this loop
    // has ended; a reference to the loop variable would dangle by then.
    for (int flag : {kKill, kKeep})
        variants.append({[&, flag](CandidateTable&, CandidateTable& rx, int col) {
                             m_lib.op_DWRC(zhibiao, rongcuo, flag, rx, col);
                         },
                         false});
    verifyOperation(
        Style::Strike, variants, [&](const QString& n) { return toleranceRowPasses(n, zhibiao, rongcuo); },
        expectedCount, passing, failing);
}

void TestPositionalFilters::hasCode_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("position");
    addSampleColumns();

    const QStringList none;
    // The complement is easier to count: 9 * 9 leading pairs have no 0, each with 100 endings, so
    // 10000 - 8100 = 1900 pass. 9990 fails because its 0 stands at a position that is not named.
    QTest::addRow("千百有码 0") << u"0"_s << u"千百有码"_s << 10000 - 81 * 100
                                << QStringList{u"0000"_s, u"1099"_s, u"0999"_s}
                                << QStringList{u"1100"_s, u"9990"_s};
    QTest::addRow("no code digits") << QString() << u"千百有码"_s << 0 << none << QStringList{u"0000"_s};
    QTest::addRow("units only") << u"05"_s << u"个有码"_s << 2000 << QStringList{u"1230"_s, u"1235"_s}
                                << QStringList{u"1231"_s};
    QTest::addRow("no position named") << u"9"_s << u"有码"_s << 0 << none << QStringList{u"9999"_s};
    // Three positions without a 9 give 9 * 9 * 9 * 10 = 7290 numbers, so 2710 pass. The letter x
    // must neither match nor disturb the 9.
    QTest::addRow("three positions, stray letter")
        << u"x9"_s << u"百十个有码"_s << 10000 - 7290 << QStringList{u"0900"_s, u"0009"_s}
        << QStringList{u"9000"_s};
    QTest::addRow("every digit") << u"0123456789"_s << u"千有码"_s << 10000 << none << none;
    // The character 位 names no position and is passed over, so this means the same as naming 千 and
    // 百 alone: 1900 numbers with a 3 in front.
    QTest::addRow("long position names")
        << u"3"_s << u"千位百位"_s << 1900 << QStringList{u"3000"_s, u"0300"_s} << QStringList{u"0030"_s};
}

void TestPositionalFilters::hasCode()
{
    QFETCH(QString, str);
    QFETCH(QString, position);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // The result goes into the side table while the candidates come from haoma, so the argument
    // order matters; the decoy candidates in the side table expose a mix-up.
    const Variant variant{[&](CandidateTable& haoma, CandidateTable& r_DWSM, int col) {
                              m_lib.op_DWYM(str, haoma, r_DWSM, position, col);
                          },
                          true};
    verifyOperation(
        Style::Tick, {variant}, [&](const QString& n) { return hasCodePasses(n, str, position); },
        expectedCount, passing, failing);
}

// In kill mode the numbers that fit a pattern are removed, so the counts are 10000 minus the
// fitting numbers. The samples under passing are therefore numbers that do not fit.
void TestPositionalFilters::previousDrawShape_data()
{
    QTest::addColumn<QString>("zhibiao");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("previous");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("level everywhere")
        << u"||||"_s << kKill << u"5555"_s << 9999 << QStringList{u"5554"_s} << QStringList{u"5555"_s};
    // A slash wants a digit below the previous one. Under 5 there are five digits, 0 to 4, so 5^4
    // = 625 numbers are removed, while 5444 survives by its first digit.
    QTest::addRow("all below") << u"////"_s << kKill << u"5555"_s << 10000 - 625
                               << QStringList{u"5444"_s, u"9999"_s} << QStringList{u"4444"_s, u"0000"_s};
    QTest::addRow("keep mode marks nothing")
        << u"||||"_s << kKeep << u"5555"_s << 10000 << QStringList{u"5555"_s} << none;
    // The literal holds four backslashes after escaping, one for each position. Above 5 lie 6 to
    // 9, so 4^4 = 256 numbers are removed.
    QTest::addRow("all above") << u"\\\\\\\\"_s << kKill << u"5555"_s << 10000 - 256 << QStringList{u"5555"_s}
                               << QStringList{u"6666"_s, u"9999"_s};
    // A number is removed if it fits either pattern. The sets do not overlap, so 1 + 625 = 626
    // numbers go.
    QTest::addRow("two patterns") << u"||||;////"_s << kKill << u"5555"_s << 10000 - 626 << none
                                  << QStringList{u"5555"_s, u"4444"_s};
    // Without a pattern nothing can fit, so kill mode removes nothing. The next row checks that an
    // empty piece after the separator behaves the same way.
    QTest::addRow("no pattern") << QString() << kKill << u"5555"_s << 10000 << none << none;
    QTest::addRow("trailing separator")
        << u"||||;"_s << kKill << u"5555"_s << 9999 << QStringList{u"5556"_s} << QStringList{u"5555"_s};
    QTest::addRow("other symbols are free")
        << u"|***"_s << kKill << u"5555"_s << 9000 << QStringList{u"4555"_s} << QStringList{u"5000"_s};
    // Against 3333 the pattern asks for thousands below 3, hundreds 3, tens above 3 and units 3.
    // That is 3 * 1 * 6 * 1 = 18 numbers, among them 2343 and 0393.
    QTest::addRow("mixed symbols") << u"/|\\|"_s << kKill << u"3333"_s << 10000 - 3 * 6
                                   << QStringList{u"3333"_s} << QStringList{u"2343"_s, u"0393"_s};
    // The letter at the third place cannot be compared, so the pattern fits no number. In the
    // following row that place is free and the ten numbers 1204 to 1294 are removed.
    QTest::addRow("previous digit missing") << u"||||"_s << kKill << u"12a4"_s << 10000 << none << none;
    QTest::addRow("free where previous is missing")
        << u"||*|"_s << kKill << u"12a4"_s << 9990 << QStringList{u"1235"_s}
        << QStringList{u"1204"_s, u"1294"_s};
    // The previous draw ends after three digits, which is enough because the fourth symbol is
    // free: 5550 to 5559 are removed.
    QTest::addRow("short previous draw")
        << u"|||*"_s << kKill << u"555"_s << 9990 << none << QStringList{u"5550"_s, u"5559"_s};
    QTest::addRow("repeated pattern")
        << u"||||;||||"_s << kKill << u"5555"_s << 9999 << none << QStringList{u"5555"_s};
    // Positions beyond the end of the pattern are free, so a single bar removes all 1000 numbers
    // that start with 5.
    QTest::addRow("short pattern") << u"|"_s << kKill << u"5555"_s << 9000 << QStringList{u"4555"_s}
                                   << QStringList{u"5000"_s};
}

void TestPositionalFilters::previousDrawShape()
{
    QFETCH(QString, zhibiao);
    QFETCH(int, flag);
    QFETCH(QString, previous);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const Variant variant{[&](CandidateTable& haoma, CandidateTable&, int col) {
                              m_lib.op_dwxt(zhibiao, flag, haoma, col, previous);
                          },
                          false};
    verifyOperation(
        Style::Strike, {variant},
        [&](const QString& n) { return flag == kKeep || !fitsShape(n, zhibiao, previous); }, expectedCount,
        passing, failing);
}

// A code fixes three different positions and leaves one free, so each listed code covers 10
// numbers.
void TestPositionalFilters::tripleCodes_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("position");
    QTest::addColumn<int>("flag");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("kill one code") << u"123"_s << u"1,2,3"_s << kKill << 9990
                                   << QStringList{u"1240"_s, u"2130"_s} << QStringList{u"1230"_s, u"1239"_s};
    // The space separates the codes: 123 and 456 are found, but 234 is not, because no three
    // neighbouring characters of the list spell it.
    QTest::addRow("keep two codes") << u"123 456"_s << u"1,2,3"_s << kKeep << 20
                                    << QStringList{u"1230"_s, u"4569"_s} << QStringList{u"1240"_s, u"2340"_s};
    // A run of six digits holds four overlapping codes, 123, 234, 345 and 456. Each covers 10
    // numbers by its last three digits, so 40 are removed.
    QTest::addRow("codes inside a digit run")
        << u"123456"_s << u"2,3,4"_s << kKill << 10000 - 40 << QStringList{u"0124"_s}
        << QStringList{u"0123"_s, u"9234"_s, u"0345"_s, u"1456"_s};
    // The code is read from tens to thousands, so 3210 yields 123 and is removed, whereas 1230
    // yields 321 and stays.
    QTest::addRow("positions in reverse") << u"123"_s << u"3,2,1"_s << kKill << 9990 << QStringList{u"1230"_s}
                                          << QStringList{u"3210"_s, u"3211"_s};
    // One position read three times gives 111 exactly when the thousands digit is 1, so 1000
    // numbers are removed.
    QTest::addRow("repeated position")
        << u"111"_s << u"1,1,1"_s << kKill << 9000 << QStringList{u"2111"_s} << QStringList{u"1000"_s};
    // A malformed position list finds nothing in either mode. Killing therefore removes no number
    // and keeping removes all of them, as this row and the next show.
    QTest::addRow("two positions, kill") << u"123"_s << u"1,2"_s << kKill << 10000 << none << none;
    QTest::addRow("two positions, keep") << u"123"_s << u"1,2"_s << kKeep << 0 << none << none;
    QTest::addRow("four positions") << u"1234"_s << u"1,2,3,4"_s << kKill << 10000 << none << none;
    QTest::addRow("position out of range") << u"123"_s << u"1,2,5"_s << kKeep << 0 << none << none;
    QTest::addRow("spaces around positions")
        << u"123"_s << u" 1, 2 ,3 "_s << kKill << 9990 << none << QStringList{u"1234"_s};
    QTest::addRow("empty list, keep") << QString() << u"1,2,3"_s << kKeep << 0 << none << none;
    QTest::addRow("letter breaks the code") << u"12a3"_s << u"1,2,3"_s << kKill << 10000 << none << none;
}

void TestPositionalFilters::tripleCodes()
{
    QFETCH(QString, str);
    QFETCH(QString, position);
    QFETCH(int, flag);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // The two operations take the same condition but differ in where they write and in their
    // argument lists. Both are held to the same predicate and count, so they cannot drift apart
    // unnoticed.
    const Variant intoSideTable{[&](CandidateTable& haoma, CandidateTable& r_DWSM, int col) {
                                    m_lib.op_dw_3mA(str, haoma, r_DWSM, position, col, flag);
                                },
                                true};
    const Variant direct{[&](CandidateTable& haoma, CandidateTable&, int col) {
                             m_lib.op_dw_3m(str, haoma, position, col, flag);
                         },
                         false};
    verifyOperation(
        Style::Strike, {intoSideTable, direct},
        [&](const QString& n) { return tripleCodeFound(n, str, position) != (flag != 0); }, expectedCount,
        passing, failing);
}

// A pair fixes two positions, so each listed code covers 100 numbers. The pair is ordered, and the
// first name supplies the first digit of the code.
void TestPositionalFilters::pairCodes_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("lm");
    QTest::addColumn<int>("flag");
    addSampleColumns();

    const QStringList none;
    // Hundreds 2 followed by thousands 1 means that the numbers beginning with 12 are removed.
    // 2134 reads as 12 in this order and stays.
    QTest::addRow("百-千 kills code 21") << u"百-千"_s << u"21"_s << kKill << 9900 << QStringList{u"2134"_s}
                                         << QStringList{u"1234"_s, u"1299"_s};
    QTest::addRow("千-百 keeps two codes") << u"千-百"_s << u"12 34"_s << kKeep << 200
                                           << QStringList{u"1200"_s, u"3499"_s} << QStringList{u"2134"_s};
    // The hyphen is required, so "千百" is an unknown pair here although the sum and difference
    // tests use that very spelling.
    QTest::addRow("unknown pair, kill") << u"千百"_s << u"12"_s << kKill << 10000 << none << none;
    QTest::addRow("unknown pair, keep") << u"千百"_s << u"12"_s << kKeep << 0 << none << none;
    QTest::addRow("same position twice") << u"千-千"_s << u"11"_s << kKeep << 0 << none << none;
    // The run 1234 contains 12, 23 and 34, so three times 100 numbers are removed by their last
    // two digits.
    QTest::addRow("codes inside a digit run")
        << u"十-个"_s << u"1234"_s << kKill << 9700 << QStringList{u"0013"_s}
        << QStringList{u"0012"_s, u"0023"_s, u"0034"_s};
    QTest::addRow("个-十") << u"个-十"_s << u"05"_s << kKill << 9900 << QStringList{u"0005"_s}
                           << QStringList{u"0050"_s, u"9950"_s};
    // Spaces around the pair name are ignored. Units 4 and hundreds 2 then form 42, which removes
    // 1234.
    QTest::addRow("padded pair name")
        << u" 个-百 "_s << u"42"_s << kKill << 9900 << none << QStringList{u"1234"_s};
}

void TestPositionalFilters::pairCodes()
{
    QFETCH(QString, position);
    QFETCH(QString, lm);
    QFETCH(int, flag);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const Variant intoSideTable{[&](CandidateTable& haoma, CandidateTable& r_D_LM, int col) {
                                    m_lib.op_dingweiLMA(position, lm, haoma, r_D_LM, col, flag);
                                },
                                true};
    const Variant direct{[&](CandidateTable& haoma, CandidateTable&, int col) {
                             m_lib.op_dingweiLMA_X(position, lm, haoma, col, flag);
                         },
                         false};
    // Strike style suits both modes, since keeping is also done by clearing: the marks of numbers
    // without a listed code are taken away.
    verifyOperation(
        Style::Strike, {intoSideTable, direct},
        [&](const QString& n) { return pairCodeFound(n, position, lm) != (flag != 0); }, expectedCount,
        passing, failing);
}

// Counts are the digit pairs with a listed sum, times 100 for the two free positions. Sums need
// spaces around them in the list, while tails are single digits and need none.
void TestPositionalFilters::pairSums_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("mode");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("sum 18 kept") << u"十个"_s << u" 18 "_s << kKeep << u"和值"_s << 100
                                 << QStringList{u"0099"_s, u"1299"_s} << QStringList{u"0098"_s};
    // Without the surrounding spaces the sum 18 is not recognised, so even 0099 fails in keep
    // mode.
    QTest::addRow("sum list without spaces")
        << u"十个"_s << u"18"_s << kKeep << u"和值"_s << 0 << none << QStringList{u"0099"_s};
    // Tail 0 arises from 0 + 0 and from the nine pairs with sum 10, so ten pairs or 1000 numbers
    // are removed, among them 1900 and 5500.
    QTest::addRow("tail 0 killed") << u"千百"_s << u"0"_s << kKill << u"合值"_s << 9000
                                   << QStringList{u"1200"_s} << QStringList{u"0000"_s, u"1900"_s, u"5500"_s};
    QTest::addRow("sum 0 killed") << u"千百"_s << u" 0 "_s << kKill << u"和值"_s << 9900
                                  << QStringList{u"1900"_s} << QStringList{u"0012"_s};
    // Sum 1 has two digit pairs and sum 9 has ten, so 12 * 100 = 1200 numbers are removed.
    QTest::addRow("sums 1 and 9 killed")
        << u"千百"_s << u" 1 9 "_s << kKill << u"和值"_s << 10000 - 1200 << QStringList{u"0000"_s, u"5500"_s}
        << QStringList{u"1000"_s, u"0100"_s, u"4500"_s};
    // Nine digit pairs add up to 10, which removes 900 numbers. 1000 has the sum 1 and must stay,
    // although 1 is the first character of the listed 10.
    QTest::addRow("two-digit sum") << u"千个"_s << u" 10 "_s << kKill << u"和值"_s << 9100
                                   << QStringList{u"0000"_s, u"1000"_s} << QStringList{u"1009"_s, u"5005"_s};
    QTest::addRow("tails kept") << u"百十"_s << u"37"_s << kKeep << u"合值"_s << 2000
                                << QStringList{u"0120"_s, u"0980"_s} << QStringList{u"0130"_s};
    // An unknown mode word falls back to plain sums, for which the unspaced 5 is no valid entry,
    // so nothing is kept.
    QTest::addRow("other mode word reads sums")
        << u"百个"_s << u"5"_s << kKeep << u"xyz"_s << 0 << none << QStringList{u"0005"_s};
    QTest::addRow("unknown pair, kill") << u"千千"_s << u"0"_s << kKill << u"合值"_s << 10000 << none << none;
    QTest::addRow("unknown pair, keep") << u"千千"_s << u"0"_s << kKeep << u"合值"_s << 0 << none << none;
}

void TestPositionalFilters::pairSums()
{
    QFETCH(QString, position);
    QFETCH(QString, x);
    QFETCH(int, flag);
    QFETCH(QString, mode);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const Variant intoSideTable{[&](CandidateTable& haoma, CandidateTable& R_, int col) {
                                    m_lib.op_dingweiLMHW(x, haoma, R_, position, col, flag, mode);
                                },
                                true};
    const Variant direct{[&](CandidateTable& haoma, CandidateTable&, int col) {
                             m_lib.op_dingweiLMHW_X(x, haoma, position, col, flag, mode);
                         },
                         false};
    // An unknown pair makes pairSumFound false, so the inequality lets every number pass when
    // killing and none when keeping, which the last two rows expect.
    verifyOperation(
        Style::Strike, {intoSideTable, direct},
        [&](const QString& n) { return pairSumFound(n, x, position, mode) != (flag != 0); }, expectedCount,
        passing, failing);
}

// The absolute mode merges both directions of a pair, so its counts vary with the difference. The
// tail mode wraps below zero, and each tail belongs to exactly ten pairs or 1000 numbers.
void TestPositionalFilters::pairDifferences_data()
{
    QTest::addColumn<QString>("position");
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("ape");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("absolute 5 killed")
        << u"千百"_s << u"5"_s << kKill << u"绝对差"_s << 9000 << QStringList{u"2634"_s}
        << QStringList{u"2734"_s, u"7234"_s, u"0500"_s};
    // For difference 5 the two modes agree, because a distance of 5 wraps to 5 again: 2 - 7 + 10
    // and 7 - 2 are both 5. The next rows use 3, where they part.
    QTest::addRow("tail 5 killed") << u"千百"_s << u"5"_s << kKill << u"进位差"_s << 9000
                                   << QStringList{u"2634"_s} << QStringList{u"2734"_s, u"7234"_s};
    QTest::addRow("tail 3 killed") << u"千百"_s << u"3"_s << kKill << u"进位差"_s << 9000
                                   << QStringList{u"9234"_s} << QStringList{u"2934"_s, u"5200"_s};
    // Seven pairs lie 3 apart in each direction, so 14 * 100 = 1400 numbers are removed. 2934 has
    // the absolute difference 7 and stays, although its tail difference is 3.
    QTest::addRow("absolute 3 killed") << u"千百"_s << u"3"_s << kKill << u"绝对差"_s << 10000 - 1400
                                       << QStringList{u"2934"_s} << QStringList{u"5200"_s, u"2534"_s};
    QTest::addRow("equal tens and units kept") << u"十个"_s << u"0"_s << kKeep << u"绝对差"_s << 1000
                                               << QStringList{u"1233"_s, u"0000"_s} << QStringList{u"1234"_s};
    QTest::addRow("empty list, keep") << u"千个"_s << QString() << kKeep << u"进位差"_s << 0 << none << none;
    // Tail 9 comes from 9 - 0 directly and from a first digit one below the second, as in 1002
    // with 1 - 2 + 10.
    QTest::addRow("tail 9 killed") << u"千个"_s << u"9"_s << kKill << u"进位差"_s << 9000
                                   << QStringList{u"1001"_s} << QStringList{u"1002"_s, u"9000"_s};
    // Without a mode word the tail rule applies, so 0090 is removed as 0 - 9 + 10 = 1, where the
    // absolute difference would be 9.
    QTest::addRow("other mode word is tail")
        << u"百十"_s << u"1"_s << kKill << QString() << 9000 << none << QStringList{u"0100"_s, u"0090"_s};
    QTest::addRow("letters ignored") << u"千百"_s << u"a5"_s << kKill << u"绝对差"_s << 9000 << none
                                     << QStringList{u"0500"_s};
    // The names must run from thousands to units, so "个千" counts as unknown and finds nothing.
    QTest::addRow("unknown pair, kill")
        << u"个千"_s << u"1"_s << kKill << u"绝对差"_s << 10000 << none << none;
    QTest::addRow("unknown pair, keep") << u"个千"_s << u"1"_s << kKeep << u"绝对差"_s << 0 << none << none;
}

void TestPositionalFilters::pairDifferences()
{
    QFETCH(QString, position);
    QFETCH(QString, x);
    QFETCH(int, flag);
    QFETCH(QString, ape);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const Variant intoSideTable{[&](CandidateTable& haoma, CandidateTable& R_, int col) {
                                    m_lib.op_dingweiLMC(x, haoma, R_, position, col, flag, ape);
                                },
                                true};
    const Variant direct{[&](CandidateTable& haoma, CandidateTable&, int col) {
                             m_lib.op_dingweiLMC_X(x, haoma, position, col, flag, ape);
                         },
                         false};
    verifyOperation(
        Style::Strike, {intoSideTable, direct},
        [&](const QString& n) { return pairDifferenceFound(n, x, position, ape) != (flag != 0); },
        expectedCount, passing, failing);
}

// A count of -1 marks rows whose total is not worked out by hand; for them the comparison with the
// reference and the samples have to suffice.
void TestPositionalFilters::relation_data()
{
    QTest::addColumn<QString>("p1");
    QTest::addColumn<QString>("p2");
    QTest::addColumn<QString>("GX");
    addSampleColumns();

    const QStringList none;
    QTest::addRow("first equals last") << u"千位"_s << u"个位"_s << u"等于"_s << 1000
                                       << QStringList{u"1231"_s, u"0000"_s} << QStringList{u"1232"_s};
    QTest::addRow("first differs from last")
        << u"千位"_s << u"个位"_s << u"不等于"_s << 9000 << QStringList{u"1232"_s} << QStringList{u"1231"_s};
    // Of the 100 pairs of first and last digit, 10 are equal and 45 lie on each side. This gives
    // 4500 for the strict relations and 5500 once equality is included.
    QTest::addRow("greater") << u"千位"_s << u"个位"_s << u"大于"_s << 4500 << QStringList{u"2341"_s}
                             << QStringList{u"1234"_s, u"1231"_s};
    QTest::addRow("less") << u"千位"_s << u"个位"_s << u"小于"_s << 4500 << QStringList{u"1234"_s}
                          << QStringList{u"2341"_s, u"1231"_s};
    QTest::addRow("greater or equal") << u"千位"_s << u"个位"_s << u"大于等于"_s << 5500
                                      << QStringList{u"2341"_s, u"1231"_s} << QStringList{u"1234"_s};
    QTest::addRow("less or equal") << u"千位"_s << u"个位"_s << u"小于等于"_s << 5500
                                   << QStringList{u"1234"_s, u"1231"_s} << QStringList{u"2341"_s};
    QTest::addRow("attribute with itself") << u"跨度"_s << u"跨度"_s << u"等于"_s << 10000 << none << none;
    QTest::addRow("unknown relation")
        << u"千位"_s << u"个位"_s << u"相等"_s << 0 << none << QStringList{u"1231"_s};
    QTest::addRow("empty relation") << u"千位"_s << u"个位"_s << QString() << 0 << none << none;
    // An unknown attribute counts as 0 instead of blocking the relation, so the 1000 numbers
    // ending in 0 are equal to it. With two unknown names, 0 equals 0 and all numbers pass.
    QTest::addRow("unknown attribute is 0")
        << u"未知"_s << u"个位"_s << u"等于"_s << 1000 << QStringList{u"1230"_s} << QStringList{u"1231"_s};
    QTest::addRow("two unknown attributes") << u"未知"_s << QString() << u"等于"_s << 10000 << none << none;
    // If the first three digits equal the last three, each digit equals its neighbour, so only the
    // ten numbers with four equal digits pass.
    QTest::addRow("three-digit combinations equal") << u"千百十组合"_s << u"百十个组合"_s << u"等于"_s << 10
                                                    << QStringList{u"7777"_s} << QStringList{u"7776"_s};
    // The passing numbers are the squares of the pair counts per sum, added up: 1, 4, 9 and so on
    // up to 100 and back down again, which makes 670.
    QTest::addRow("pair sums equal") << u"千百和值"_s << u"十个和值"_s << u"等于"_s << 670
                                     << QStringList{u"1221"_s, u"0000"_s} << QStringList{u"1291"_s};
    QTest::addRow("pair tails equal") << u"千百合"_s << u"十个合"_s << u"等于"_s << 1000
                                      << QStringList{u"1955"_s} << QStringList{u"1956"_s};
    // The samples show that combinations are compared as numbers: for 0999 it is 999 against 99,
    // for 4321 it is 321 against 432.
    QTest::addRow("combinations above 99") << u"百十个组合"_s << u"千百十组合"_s << u"大于"_s << -1
                                           << QStringList{u"0999"_s, u"1234"_s} << QStringList{u"4321"_s};
    QTest::addRow("sum tail against span") << u"合值"_s << u"跨度"_s << u"等于"_s << -1
                                           << QStringList{u"0000"_s, u"0004"_s} << QStringList{u"1236"_s};
    // The difference runs through the digits in turn: 1232 gives 1, then |1 - 2| = 1, then |1 - 3|
    // = 2, which equals the units digit.
    QTest::addRow("chained difference") << u"千百十绝对差"_s << u"个位"_s << u"等于"_s << -1
                                        << QStringList{u"1232"_s} << QStringList{u"1233"_s};
}

void TestPositionalFilters::relation()
{
    QFETCH(QString, p1);
    QFETCH(QString, p2);
    QFETCH(QString, GX);
    QFETCH(int, expectedCount);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const Variant variant{
        [&](CandidateTable& haoma, CandidateTable&, int col) { m_lib.op_dingweiGXA(p1, p2, GX, haoma, col); },
        false};
    verifyOperation(
        Style::Tick, {variant}, [&](const QString& n) { return relationHolds(n, p1, p2, GX); }, expectedCount,
        passing, failing);
}

// Crosses the ten ascending groups of two or three positions with the four suffixes, next to the
// single digits, 合值 and 跨度. The extra names fail for different reasons: a group of four, a suffix
// that is not offered for groups, a wrong order and a bare position.
void TestPositionalFilters::relationAttributes_data()
{
    QTest::addColumn<QString>("name");

    QStringList names{u"千位"_s, u"百位"_s, u"十位"_s, u"个位"_s, u"合值"_s, u"跨度"_s};
    const QStringList groups{u"千百十"_s, u"千百个"_s, u"千十个"_s, u"百十个"_s, u"千百"_s,
                             u"千十"_s,   u"千个"_s,   u"百十"_s,   u"百个"_s,   u"十个"_s};
    for (const QString& group : groups)
        for (const QString& suffix : {u"合"_s, u"和值"_s, u"绝对差"_s, u"组合"_s})
            names.append(group + suffix);
    // Names outside the table have the value 0.
    names << u"千百十个合"_s << u"千百合值"_s << u"十百合"_s << u"千"_s;
    for (const QString& name : names)
        QTest::addRow("%s", qPrintable(name)) << name;
}

// Every attribute against others, so that each value column is compared over all numbers.
void TestPositionalFilters::relationAttributes()
{
    QFETCH(QString, name);

    // The name appears once on each side of the relation and once in an equality, so a value that
    // is wrong on just one side or only slightly off has a chance to show.
    const QList<std::array<QString, 3>> rows{
        {name, u"个位"_s, u"大于等于"_s},
        {u"百十个组合"_s, name, u"大于"_s},
        {name, u"十个和值"_s, u"等于"_s},
    };
    for (const auto& row : rows) {
        const Variant variant{[&](CandidateTable& haoma, CandidateTable&, int col) {
                                  m_lib.op_dingweiGXA(row[0], row[1], row[2], haoma, col);
                              },
                              false};
        // There are no hand-made counts for these combinations, so the comparison on the partial
        // table is called directly and the full-table run is left out.
        const QString diff = compareWithReference(
            Style::Tick, variant, [&](const QString& n) { return relationHolds(n, row[0], row[1], row[2]); });
        QVERIFY2(diff.isEmpty(), qPrintable(row[0] + u' ' + row[2] + u' ' + row[1] + u": " + diff));
    }
}

// The reference reads the attributes as the worked examples do.
void TestPositionalFilters::referenceFollowsExamples()
{
    QCOMPARE(attributeValue(u"1234"_s, u"百十个组合"_s), 234);
    QCOMPARE(attributeValue(u"0999"_s, u"千百十组合"_s), 99);
    // Shows that the difference is chained and not the largest minus the smallest by rule: 1, then
    // |1 - 2| = 1, then |1 - 3| = 2.
    QCOMPARE(attributeValue(u"1234"_s, u"千百十绝对差"_s), 2);
    QCOMPARE(attributeValue(u"9000"_s, u"千个绝对差"_s), 9);
    // 1 + 2 + 3 + 4 is 10, and only its last digit counts.
    QCOMPARE(attributeValue(u"1234"_s, u"合值"_s), 0);
    QCOMPARE(attributeValue(u"1294"_s, u"跨度"_s), 8);
    QCOMPARE(attributeValue(u"1294"_s, u"百十和值"_s), 11);
    QCOMPARE(attributeValue(u"1294"_s, u"百十合"_s), 1);
    QCOMPARE(attributeValue(u"1294"_s, u"十位"_s), 9);
    QVERIFY(pairDifferenceFound(u"2734"_s, u"5"_s, u"千百"_s, u"进位差"_s));
    QVERIFY(pairDifferenceFound(u"2934"_s, u"3"_s, u"千百"_s, u"进位差"_s));
    // The same pair and code are tried on two numbers with swapped leading digits, which fixes the
    // reading direction: 百 before 千 turns 1234 into 21 and 2134 into 12.
    QVERIFY(pairCodeFound(u"1234"_s, u"百-千"_s, u"21"_s));
    QVERIFY(!pairCodeFound(u"2134"_s, u"百-千"_s, u"21"_s));
}

// A slot index outside the table is not written, and nothing else changes.
void TestPositionalFilters::slotOutsideTableIsIgnored()
{
    // The calls use well-formed conditions, so that an unwritten slot is due to the index and not
    // to an unreadable argument. Operations without a side table ignore the second parameter. A
    // new operation that takes a slot index should be added here as well.
    const QList<Apply> calls{
        [&](CandidateTable& t, CandidateTable&, int c) { m_lib.op_dingweiA(u"1"_s, 1, t, c, kKeep); },
        [&](CandidateTable& t, CandidateTable&, int c) {
            m_lib.op_DWRC(u"1/*/*/*"_s, u"0-0"_s, kKill, t, c);
        },
        [&](CandidateTable& t, CandidateTable& s, int c) { m_lib.op_DWYM(u"1"_s, t, s, u"千有码"_s, c); },
        [&](CandidateTable& t, CandidateTable&, int c) { m_lib.op_dwxt(u"||||"_s, kKill, t, c, u"1234"_s); },
        [&](CandidateTable& t, CandidateTable& s, int c) {
            m_lib.op_dw_3mA(u"123"_s, t, s, u"1,2,3"_s, c, kKeep);
        },
        [&](CandidateTable& t, CandidateTable&, int c) { m_lib.op_dw_3m(u"123"_s, t, u"1,2,3"_s, c, kKeep); },
        [&](CandidateTable& t, CandidateTable& s, int c) {
            m_lib.op_dingweiLMA(u"千-百"_s, u"12"_s, t, s, c, kKeep);
        },
        [&](CandidateTable& t, CandidateTable&, int c) {
            m_lib.op_dingweiLMA_X(u"千-百"_s, u"12"_s, t, c, kKeep);
        },
        [&](CandidateTable& t, CandidateTable& s, int c) {
            m_lib.op_dingweiLMHW(u"1"_s, t, s, u"千百"_s, c, kKeep, u"合值"_s);
        },
        [&](CandidateTable& t, CandidateTable&, int c) {
            m_lib.op_dingweiLMHW_X(u"1"_s, t, u"千百"_s, c, kKeep, u"合值"_s);
        },
        [&](CandidateTable& t, CandidateTable& s, int c) {
            m_lib.op_dingweiLMC(u"1"_s, t, s, u"千百"_s, c, kKeep, u"绝对差"_s);
        },
        [&](CandidateTable& t, CandidateTable&, int c) {
            m_lib.op_dingweiLMC_X(u"1"_s, t, u"千百"_s, c, kKeep, u"绝对差"_s);
        },
        [&](CandidateTable& t, CandidateTable&, int c) {
            m_lib.op_dingweiGXA(u"千位"_s, u"个位"_s, u"等于"_s, t, c);
        },
    };
    // Tries the index just below the table, the first one behind its last slot and one far beyond
    // it.
    for (int index : {-1, kSlots, 1000}) {
        for (int i = 0; i < calls.size(); ++i) {
            // Fresh tables for each call keep a stray write of one operation from being blamed on
            // the next. All numbers are candidates, so a misplaced write has many rows in which it
            // can show.
            CandidateTable haoma = CandidateTable::withAllNumbers(kSlots);
            fillNeighbours(haoma);
            CandidateTable side(kSlots);
            fillNeighbours(side);
            const CandidateTable haomaBefore = haoma;
            const CandidateTable sideBefore = side;
            calls[i](haoma, side, index);
            // With -1 no slot is exempt, so both tables must match their copies in full. The
            // message is the position of the call in the list above, counted from 0.
            QVERIFY2(tableDifference(haoma, haomaBefore, -1).isEmpty(), qPrintable(QString::number(i)));
            QVERIFY2(tableDifference(side, sideBefore, -1).isEmpty(), qPrintable(QString::number(i)));
        }
    }
}

// The tests need no windows, so the generated main starts without a GUI application. The moc
// output is included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_GUILESS_MAIN(TestPositionalFilters)
#include "TestPositionalFilters.moc"
