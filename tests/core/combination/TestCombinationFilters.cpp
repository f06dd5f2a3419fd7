/*
 * Checks the number filters by running each operation on a table of candidate numbers and
 * comparing the slot it leaves with an independent reference predicate. Data functions supply rows
 * holding an input and a few hand-picked numbers that should pass or fail. The test functions
 * build a set through runOnAllNumbers, check those examples, and then compare the whole range
 * through firstMismatch. A message handler installed before the first test records what the
 * operations report, and the decomposition tests read that record. The contract test runs on a
 * partly filled table instead, to show what an operation must leave alone.
 */
#include "CombinationReference.h"
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "util/MessageSink.h"

#include <QTest>
#include <cstdlib>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Tells how an operation writes its result. Tick sets bits in a slot that starts empty, Strike
// clears bits in a slot that starts full. The starting state must match, because ticking a full
// slot or striking an empty one changes nothing and would hide the result.
enum class Style
{
    Tick,
    Strike
};
using Operation = std::function<void(CandidateTable&, int)>;
using Predicate = std::function<bool(const QString&)>;

// One instance serves all the tests. It is const, so the operations called through it must be
// const members, and their effect is read from the table or the return value.
const NumClass_4 filters;

// Runs an operation on a table holding every number; the slot starts empty for tick and full
// for strike, so afterwards it holds exactly the passing numbers.
NumberSet runOnAllNumbers(Style style, const Operation& op)
{
    // The operation writes to slot 1, because slot 0 holds the candidates it reads.
    CandidateTable table = CandidateTable::withAllNumbers(3);
    if (style == Style::Strike)
        table.fillAll(1);
    op(table, 1);
    return table.slot(1);
}

// Returns an empty string when both sides agree on the whole range, otherwise a text for the
// lowest number where they differ. Callers therefore treat an empty result as success and pass the
// text to QVERIFY2.
QString firstMismatch(const NumberSet& actual, const Predicate& reference)
{
    // The row index is the number itself, so row 55 is judged by the reference as the text that
    // numberText gives for 55.
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const bool expected = reference(numberText(r));
        if (actual.test(r) != expected)
            return u"number %1: operation says %2, reference says %3"_s.arg(
                numberText(r), actual.test(r) ? u"pass"_s : u"fail"_s, expected ? u"pass"_s : u"fail"_s);
    }
    return QString();
}

// Judges the result without the reference, so an error shared by the operation and the reference
// can still show up. An empty list checks nothing on that side, which suits rows where no number,
// or no number of interest, falls there.
QString exampleMismatch(const NumberSet& actual, const QStringList& passing, const QStringList& failing)
{
    // toInt reads base 10, so leading zeros are harmless: 0055 tests row 55. Text that is not a
    // number would become 0 and silently test row 0, so the examples must be plain digits.
    for (const QString& n : passing)
        if (!actual.test(n.toInt()))
            return n + u" should pass"_s;
    for (const QString& n : failing)
        if (actual.test(n.toInt()))
            return n + u" should fail"_s;
    return QString();
}

// Suits only operations that tick when flag is 0 and strike otherwise, here op_LiangMaX and
// op_SanMaA. The other tests fix the style themselves, because their operations keep one style
// whatever the flag.
Style styleOf(int flag)
{
    return flag != 0 ? Style::Strike : Style::Tick;
}

// One call of the message handler, with its arguments stored so that a test can inspect them after
// the operation has returned.
struct RecordedMessage
{
    QString title;
    QString text;
    MessageSink::Icon icon;
};

} // namespace

// QTest needs both types known to the meta type system before they can serve as columns in
// contract_data. The macro specialises a Qt template, so it has to stand at global scope, outside
// the unnamed namespace.
Q_DECLARE_METATYPE(Operation)
Q_DECLARE_METATYPE(Style)

class TestCombinationFilters : public QObject
{
    Q_OBJECT

private slots:
    // QTest recognises these three by name: initTestCase runs once before the tests, init before
    // each test function and each of its data rows, cleanupTestCase once at the end.
    void initTestCase();
    void init();
    void cleanupTestCase();

    // QTest pairs a test with its rows by the _data suffix, and runs the test once per row.
    // Renaming one slot of a pair without the other breaks the link, and QFETCH then finds no
    // data.
    void twoDigitCodes_data();
    void twoDigitCodes();
    void threeDigitCodes_data();
    void threeDigitCodes();
    void hitCounts_data();
    void hitCounts();
    void bankerDigits_data();
    void bankerDigits();
    void splitGroups_data();
    void splitGroups();
    void decomposition_data();
    void decomposition();
    void decompositionIgnoresKillMode();
    void decompositionFormatError_data();
    void decompositionFormatError();
    void compoundBets_data();
    void compoundBets();
    void betCoverage_data();
    void betCoverage();
    void contract_data();
    void contract();

private:
    // Appended to by the handler from initTestCase and emptied by init, so during a test it holds
    // just the messages of the current row.
    QList<RecordedMessage> m_messages;
};

void TestCombinationFilters::initTestCase()
{
    // The handler captures this, so it must not stay installed longer than the test object lives;
    // cleanupTestCase replaces it.
    MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon icon) {
        m_messages.append({title, text, icon});
    });
}

void TestCombinationFilters::init()
{
    // Without this, messages from an earlier row would add up and break the checks for an empty
    // list or for exactly one message.
    m_messages.clear();
}

void TestCombinationFilters::cleanupTestCase()
{
    MessageSink::setHandler({});
}

void TestCombinationFilters::twoDigitCodes_data()
{
    QTest::addColumn<QString>("lm");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    // In these tables passing means still in the slot after the operation. With a kill flag these
    // are the numbers the code does not match: 3012 has a single 3 and survives code 33, while
    // 3033 has more than one and is struck.
    QTest::newRow("pair code kill") << u"33"_s << -1 << QStringList{u"3012"_s, u"0000"_s}
                                    << QStringList{u"3300"_s, u"3033"_s, u"3333"_s};
    QTest::newRow("two digits kill") << u"12"_s << -1 << QStringList{u"1000"_s, u"3456"_s}
                                     << QStringList{u"1200"_s, u"2221"_s};
    // Both digits must come from the same code. 5301 contains 3 and 5 and passes, while 1300 takes
    // 1 from the first code and 3 from the second and fails.
    QTest::newRow("comma separator keep") << u"12,35"_s << 0 << QStringList{u"1200"_s, u"5301"_s}
                                          << QStringList{u"1300"_s, u"2500"_s, u"0000"_s};
    // A code of two equal digits needs that digit twice: 4141 passes through 44 although it has no
    // 2, and 4000 fails with a single 4.
    QTest::newRow("space list with pair keep")
        << u"12 44"_s << 0 << QStringList{u"4400"_s, u"2001"_s, u"4141"_s}
        << QStringList{u"4000"_s, u"1000"_s};
    QTest::newRow("one code without separator")
        << u"78"_s << 0 << QStringList{u"7008"_s} << QStringList{u"7000"_s};
    // A single character is both the first and the last of its code, so 5 acts like 55: 5500
    // passes and 5000 does not.
    QTest::newRow("one digit is a pair code")
        << u"5"_s << 0 << QStringList{u"5500"_s} << QStringList{u"5000"_s};
    // The empty piece after the separator must not count as a code that matches everything, so
    // 0000 still fails.
    QTest::newRow("trailing separator") << u"12 "_s << 0 << QStringList{u"1200"_s} << QStringList{u"0000"_s};
    // Just the outer characters count: 123 acts like 13, so 1300 passes, and 1200 fails although
    // it holds 1 and 2.
    QTest::newRow("first and last character of a long code")
        << u"123"_s << 0 << QStringList{u"1300"_s} << QStringList{u"1200"_s};
    QTest::newRow("semicolon list kill") << u"09;77;18"_s << -1 << QStringList{u"0123"_s, u"7000"_s}
                                         << QStringList{u"9000"_s, u"7707"_s, u"8881"_s};
    QTest::newRow("empty list keep ticks nothing")
        << QString() << 0 << QStringList{} << QStringList{u"1234"_s, u"0000"_s};
    QTest::newRow("empty list kill strikes nothing")
        << QString() << -1 << QStringList{u"3333"_s, u"1200"_s} << QStringList{};
}

void TestCombinationFilters::twoDigitCodes()
{
    QFETCH(QString, lm);
    QFETCH(int, flag);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // The flag goes both to the operation and, through styleOf, into the starting state of the
    // slot, so the two cannot disagree.
    const NumberSet actual = runOnAllNumbers(
        styleOf(flag), [&](CandidateTable& t, int slot) { filters.op_LiangMaX(t, lm, slot, flag); });
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    // The reference only answers whether a code matches. For a kill flag the answer is inverted,
    // since the slot then holds the numbers that were not struck.
    const QString mismatch = firstMismatch(actual, [&](const QString& n) {
        const bool matches = Reference::matchesTwoDigitCodes(n, lm);
        return flag != 0 ? !matches : matches;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::threeDigitCodes_data()
{
    QTest::addColumn<QString>("codes");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    // Repeated digits in a code must be present as often in the number, in any order. 1000 and
    // 0011 hold two zeros and a 1 and pass, while 1110 has just one zero and fails.
    QTest::newRow("001 keep") << u"001"_s << 0
                              << QStringList{u"0001"_s, u"0010"_s, u"0011"_s, u"0012"_s, u"1000"_s, u"0100"_s}
                              << QStringList{u"0200"_s, u"1110"_s, u"1234"_s};
    QTest::newRow("001 kill") << u"001"_s << -1 << QStringList{u"0200"_s, u"1110"_s}
                              << QStringList{u"0001"_s};
    QTest::newRow("two codes keep") << u"012 789"_s << 0 << QStringList{u"0123"_s, u"9870"_s, u"2011"_s}
                                    << QStringList{u"0134"_s, u"7788"_s};
    QTest::newRow("extra spaces") << u"  999  "_s << 0 << QStringList{u"0999"_s, u"9999"_s}
                                  << QStringList{u"0099"_s};
    // The digits of a code must be in ascending order to have an effect. 2100 contains 2, 1 and 0
    // but is not selected by 210, and the next row expects that the same code strikes nothing.
    QTest::newRow("descending code selects nothing")
        << u"210"_s << 0 << QStringList{} << QStringList{u"0123"_s, u"2100"_s};
    QTest::newRow("descending code kills nothing")
        << u"210"_s << -1 << QStringList{u"0123"_s, u"2100"_s} << QStringList{};
    QTest::newRow("four digits select nothing") << u"1234"_s << 0 << QStringList{} << QStringList{u"1234"_s};
    // A faulty entry is skipped without discarding the rest of the list: 1a2 selects nothing, not
    // even 1200, while 345 still selects 5432.
    QTest::newRow("not a number selects nothing")
        << u"1a2 345"_s << 0 << QStringList{u"5432"_s} << QStringList{u"1200"_s};
    QTest::newRow("empty keep") << QString() << 0 << QStringList{} << QStringList{u"0000"_s};
    QTest::newRow("empty kill") << QString() << -1 << QStringList{u"0000"_s} << QStringList{};
}

void TestCombinationFilters::threeDigitCodes()
{
    QFETCH(QString, codes);
    QFETCH(int, flag);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const NumberSet actual = runOnAllNumbers(
        styleOf(flag), [&](CandidateTable& t, int slot) { filters.op_SanMaA(t, codes, slot, flag); });
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    const QString mismatch = firstMismatch(actual, [&](const QString& n) {
        const bool matches = Reference::matchesThreeDigitCodes(n, codes);
        return flag != 0 ? !matches : matches;
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::hitCounts_data()
{
    // The kind travels as a plain int, which QTest can store without registration, and hitCounts
    // casts it back to Reference::Kind.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("values");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("chushu");
    QTest::addColumn<int>("cf");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    using namespace Reference;
    // 0055 has four digit pairs that add up to 5, each joining a 0 with a 5. With cf 0 these count
    // as four hits, with cf -1 as one distinct value, so neither setting satisfies a list holding
    // just 2.
    QTest::newRow("lmh four hits not two")
        << int(LMH) << u"5"_s << 0 << u"2"_s << 0 << QStringList{} << QStringList{u"0055"_s};
    QTest::newRow("lmh distinct one hit not two")
        << int(LMH) << u"5"_s << 0 << u"2"_s << -1 << QStringList{} << QStringList{u"0055"_s};
    QTest::newRow("lmh distinct one hit")
        << int(LMH) << u"5"_s << 0 << u"1"_s << -1 << QStringList{u"0055"_s} << QStringList{u"0000"_s};
    QTest::newRow("lmh four hits") << int(LMH) << u"5"_s << 0 << u"4"_s << 0
                                   << QStringList{u"0055"_s, u"0505"_s} << QStringList{u"0500"_s, u"1234"_s};
    QTest::newRow("lmh zero hits listed")
        << int(LMH) << u"9"_s << 0 << u"0"_s << 0 << QStringList{u"0000"_s} << QStringList{u"0009"_s};
    // With a kill flag these operations are expected to write nothing, and because the slot starts
    // empty, no number passes.
    QTest::newRow("lmh kill mode does nothing")
        << int(LMH) << u"5"_s << -1 << u"1"_s << -1 << QStringList{} << QStringList{u"0055"_s, u"0505"_s};
    QTest::newRow("lmh empty hit list")
        << int(LMH) << u"5"_s << 0 << QString() << 0 << QStringList{} << QStringList{u"0055"_s};
    QTest::newRow("lmh default list") << int(LMH) << u"0246"_s << 0 << u"123456789"_s << 0
                                      << QStringList{u"0000"_s, u"1357"_s, u"1111"_s} << QStringList{};
    QTest::newRow("lmh separators in lists")
        << int(LMH) << u"1,2"_s << 0 << u"1,2"_s << 0 << QStringList{u"1055"_s} << QStringList{u"0055"_s};
    QTest::newRow("lmc one zero difference")
        << int(LMC) << u"0"_s << 0 << u"1"_s << 0 << QStringList{u"1123"_s} << QStringList{u"0000"_s};
    QTest::newRow("lmc distinct") << int(LMC) << u"0123"_s << 0 << u"3"_s << -1 << QStringList{u"0123"_s}
                                  << QStringList{u"0000"_s};
    // Ten listed values make all twelve results of a number a hit. The expectations fit a count
    // looked up as text: 12 is found inside 123456789, but not inside the 1 of the next row.
    QTest::newRow("lmhc twelve hits listed by default")
        << int(LMHC) << u"0123456789"_s << 0 << u"123456789"_s << 0
        << QStringList{u"0000"_s, u"1234"_s, u"9999"_s} << QStringList{};
    QTest::newRow("lmhc twelve hits not in 1") << int(LMHC) << u"0123456789"_s << 0 << u"1"_s << 0
                                               << QStringList{} << QStringList{u"0000"_s, u"1234"_s};
    QTest::newRow("lmhc distinct") << int(LMHC) << u"01"_s << 0 << u"2"_s << -1 << QStringList{u"0001"_s}
                                   << QStringList{u"0000"_s};
    // 0000 has four ways to pick three digits, each with sum 0. In 0001 just one pick avoids the
    // 1, which gives one hit instead of four.
    QTest::newRow("smh four zero sums")
        << int(SMH) << u"0"_s << 0 << u"4"_s << 0 << QStringList{u"0000"_s} << QStringList{u"0001"_s};
    QTest::newRow("smhc six hits") << int(SMHC) << u"8"_s << 0 << u"6"_s << 0 << QStringList{u"0999"_s}
                                   << QStringList{u"0000"_s};
    QTest::newRow("smhc distinct one hit")
        << int(SMHC) << u"8"_s << 0 << u"1"_s << -1 << QStringList{u"0999"_s} << QStringList{u"0000"_s};
    QTest::newRow("smhc distinct not six")
        << int(SMHC) << u"8"_s << 0 << u"6"_s << -1 << QStringList{} << QStringList{u"0999"_s};
    // This kind does not compare the exact count in these rows: 0999 passes here with 2 listed and
    // further down with 5 listed. Once 0 is listed, numbers without a hit, such as 1234, pass as
    // well.
    QTest::newRow("smc any hit") << int(SMC) << u"9"_s << 0 << u"2"_s << 0
                                 << QStringList{u"9000"_s, u"0999"_s} << QStringList{u"0000"_s, u"1234"_s};
    QTest::newRow("smc zero listed ticks all")
        << int(SMC) << u"9"_s << 0 << u"0"_s << 0 << QStringList{u"9000"_s, u"0000"_s, u"1234"_s}
        << QStringList{};
    QTest::newRow("smc counted once")
        << int(SMC) << u"89"_s << 0 << u"5"_s << -1 << QStringList{u"0999"_s} << QStringList{u"0000"_s};
    QTest::newRow("smc kill mode does nothing")
        << int(SMC) << u"9"_s << -1 << u"0"_s << 0 << QStringList{} << QStringList{u"9000"_s, u"0000"_s};
    QTest::newRow("smc empty values")
        << int(SMC) << QString() << 0 << u"123"_s << 0 << QStringList{} << QStringList{u"9000"_s};
}

void TestCombinationFilters::hitCounts()
{
    QFETCH(int, kind);
    QFETCH(QString, values);
    QFETCH(int, flag);
    QFETCH(QString, chushu);
    QFETCH(int, cf);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // The style stays Tick even for rows with a kill flag, because these operations do not strike.
    // A full slot would make an operation that does nothing look as if every number had passed.
    const NumberSet actual = runOnAllNumbers(Style::Tick, [&](CandidateTable& t, int slot) {
        switch (Reference::Kind(kind)) {
        case Reference::LMH:
            filters.op_LMH(t, values, slot, flag, chushu, cf);
            break;
        case Reference::LMC:
            filters.op_LMC(t, values, slot, flag, chushu, cf);
            break;
        case Reference::LMHC:
            filters.op_LMHC(t, values, slot, flag, chushu, cf);
            break;
        case Reference::SMH:
            filters.op_SMH(t, values, slot, flag, chushu, cf);
            break;
        case Reference::SMC:
            filters.op_SMC(t, values, slot, flag, chushu, cf);
            break;
        case Reference::SMHC:
            filters.op_SMHC(t, values, slot, flag, chushu, cf);
            break;
        }
    });
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    const QString mismatch = firstMismatch(actual, [&](const QString& n) {
        return Reference::hitCountPasses(n, Reference::Kind(kind), values, flag, chushu, cf);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::bankerDigits_data()
{
    QTest::addColumn<QString>("dan");
    QTest::addColumn<QString>("chushu");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    // Here flag selects the way of counting, not keep or kill. With 0 each position holding a
    // banker counts, so 1100 gives 2 and 1110 gives 3; with -1 each listed banker counts once if
    // it is present, so 1100 gives 1.
    QTest::newRow("positions counted")
        << u"1"_s << u"2"_s << 0 << QStringList{u"1100"_s, u"0101"_s} << QStringList{u"1110"_s, u"1000"_s};
    QTest::newRow("distinct digits counted")
        << u"1"_s << u"2"_s << -1 << QStringList{} << QStringList{u"1100"_s, u"1000"_s};
    QTest::newRow("distinct two bankers")
        << u"12"_s << u"2"_s << -1 << QStringList{u"1122"_s, u"1200"_s} << QStringList{u"1100"_s};
    // Each character of the banker list is checked on its own, so 11 counts the one digit 1 of
    // 1000 twice and reaches 2.
    QTest::newRow("repeated banker counts twice")
        << u"11"_s << u"2"_s << -1 << QStringList{u"1000"_s} << QStringList{u"0000"_s};
    QTest::newRow("every digit by default")
        << u"0123456789"_s << u"123456789"_s << 0 << QStringList{u"0000"_s, u"9876"_s} << QStringList{};
    QTest::newRow("zero hits listed")
        << u"9"_s << u"0"_s << 0 << QStringList{u"1234"_s} << QStringList{u"9000"_s};
    QTest::newRow("lists with commas") << u"0,5"_s << u"1,3"_s << 0 << QStringList{u"0123"_s, u"0535"_s}
                                       << QStringList{u"0500"_s, u"1234"_s};
    QTest::newRow("empty bankers") << QString() << u"0"_s << -1 << QStringList{u"1234"_s} << QStringList{};
    // 1200 hits all ten characters and 3456 none, and both pass: 10 and 0 can each be found in the
    // text 10. 1100 hits five and fails.
    QTest::newRow("long banker list")
        << u"1111122222"_s << u"10"_s << -1 << QStringList{u"1200"_s, u"3456"_s} << QStringList{u"1100"_s};
}

void TestCombinationFilters::bankerDigits()
{
    QFETCH(QString, dan);
    QFETCH(QString, chushu);
    QFETCH(int, flag);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const NumberSet actual = runOnAllNumbers(
        Style::Strike, [&](CandidateTable& t, int slot) { filters.op_DanMaA(t, dan, chushu, slot, flag); });
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    const QString mismatch = firstMismatch(
        actual, [&](const QString& n) { return Reference::bankerPasses(n, dan, chushu, flag); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::splitGroups_data()
{
    QTest::addColumn<QString>("zhibiao");
    QTest::addColumn<QString>("geshu");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    // A group is broken when the number has no digit from it. 0456 touches the first two groups
    // and leaves 89 broken, which gives 1; 0459 touches all three, which gives 0.
    QTest::newRow("one broken") << u"0123/4567/89"_s << u"1"_s << QStringList{u"0456"_s}
                                << QStringList{u"0459"_s};
    QTest::newRow("none broken") << u"0123/4567/89"_s << u"0"_s << QStringList{u"0459"_s}
                                 << QStringList{u"0456"_s};
    // An empty group can never be touched and so always adds one. 0456 reaches 1 through it alone,
    // while 0123 also misses 4567 and reaches 2.
    QTest::newRow("empty group always broken")
        << u"0123//4567"_s << u"1"_s << QStringList{u"0456"_s} << QStringList{u"0123"_s};
    QTest::newRow("trailing slash") << u"01234/"_s << u"1"_s << QStringList{u"0123"_s}
                                    << QStringList{u"5678"_s};
    QTest::newRow("group of letters")
        << u"01234/ab/56789"_s << u"1"_s << QStringList{u"0567"_s} << QStringList{u"0123"_s};
    QTest::newRow("ten groups") << u"0/1/2/3/4/5/6/7/8/9"_s << u"6"_s << QStringList{u"1234"_s}
                                << QStringList{u"1123"_s, u"0000"_s};
    // 0000 touches one of the ten groups and leaves nine broken. 1123 touches three and leaves
    // seven, which is not in the list.
    QTest::newRow("ten groups, counts 9 and 10")
        << u"0/1/2/3/4/5/6/7/8/9"_s << u"910"_s << QStringList{u"0000"_s} << QStringList{u"1123"_s};
    // Empty text counts as no groups at all, unlike the empty group after a trailing slash, so the
    // number of broken groups is 0.
    QTest::newRow("empty text") << QString() << u"0"_s << QStringList{u"1234"_s} << QStringList{};
    QTest::newRow("empty text, count 1") << QString() << u"1"_s << QStringList{} << QStringList{u"1234"_s};
}

void TestCombinationFilters::splitGroups()
{
    QFETCH(QString, zhibiao);
    QFETCH(QString, geshu);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // duanzu and flag are not read: other values must not change the outcome.
    const NumberSet actual = runOnAllNumbers(Style::Strike, [&](CandidateTable& t, int slot) {
        filters.op_DuanZu(zhibiao, u"断组"_s, -1, t, slot, geshu);
    });
    const NumberSet other = runOnAllNumbers(Style::Strike, [&](CandidateTable& t, int slot) {
        filters.op_DuanZu(zhibiao, QString(), 0, t, slot, geshu);
    });
    QVERIFY(actual == other);
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    const QString mismatch = firstMismatch(
        actual, [&](const QString& n) { return Reference::splitGroupsPass(n, zhibiao, geshu); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::decomposition_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    // Numbers with four equal digits are expected to survive although their one digit cannot lie
    // in two separate groups: 1111 touches 01234 but not 56789 and still passes.
    const QStringList equalDigits{u"1111"_s, u"0000"_s, u"9999"_s};
    QTest::newRow("one line") << u"01234/56789"_s << false << QStringList{u"0567"_s, u"4445"_s} + equalDigits
                              << QStringList{u"0123"_s, u"5678"_s};
    QTest::newRow("one line, single") << u"01234/56789"_s << true << QStringList{u"0567"_s} + equalDigits
                                      << QStringList{u"0123"_s, u"5678"_s};
    QTest::newRow("trailing line breaks")
        << u"01234/56789\r\n\r\n"_s << false << QStringList{u"0567"_s} << QStringList{u"0123"_s};
    // A number has to satisfy each line. 0246 passes the first through 6 but has no odd digit for
    // the second, and 5678 already fails the first.
    QTest::newRow("two lines") << u"01234/56789\r\n02468/13579"_s << false
                               << QStringList{u"0567"_s} + equalDigits << QStringList{u"0246"_s, u"5678"_s};
    QTest::newRow("empty line skipped")
        << u"01234/56789\r\n\r\n02468/13579"_s << false << QStringList{u"0567"_s} << QStringList{u"0246"_s};
    // Only the first two groups are judged. 0450 touches 01 and 45678 but has no digit from 23, so
    // it is struck.
    QTest::newRow("third group ignored")
        << u"01/23/45678"_s << false << QStringList{u"0200"_s} << QStringList{u"0450"_s};
    QTest::newRow("empty group strikes all but equal digits")
        << u"/0123456789"_s << true << equalDigits << QStringList{u"0123"_s, u"0001"_s};
    QTest::newRow("empty text") << QString() << false << QStringList{u"0123"_s} << QStringList{};
    QTest::newRow("empty text, single") << QString() << true << QStringList{u"0123"_s} << QStringList{};
}

void TestCombinationFilters::decomposition()
{
    QFETCH(QString, lines);
    QFETCH(bool, single);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    // Starts as the opposite of the expected result, so the check below cannot pass unless the
    // operation really reported success.
    bool accepted = false;
    const NumberSet actual = runOnAllNumbers(Style::Strike, [&](CandidateTable& t, int slot) {
        accepted =
            single ? filters.op_FenJieShi_single(lines, t, slot, 0) : filters.op_FenJieShi(lines, t, slot, 0);
    });
    QVERIFY(accepted);
    QVERIFY(m_messages.isEmpty());
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    const QString mismatch =
        firstMismatch(actual, [&](const QString& n) { return Reference::decompositionPasses(n, lines); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::decompositionIgnoresKillMode()
{
    for (bool single : {false, true}) {
        bool accepted = false;
        const NumberSet actual = runOnAllNumbers(Style::Strike, [&](CandidateTable& t, int slot) {
            // Both inputs are malformed on purpose: one has no slash, the other has a bad second
            // line. With flag -1 they must still be accepted, strike nothing and raise no message.
            accepted = single ? filters.op_FenJieShi_single(u"0123"_s, t, slot, -1)
                              : filters.op_FenJieShi(u"01234/56789\r\nbad"_s, t, slot, -1);
        });
        QVERIFY(accepted);
        QVERIFY(actual == NumberSet::all());
    }
    QVERIFY(m_messages.isEmpty());
}

void TestCombinationFilters::decompositionFormatError_data()
{
    QTest::addColumn<QString>("lines");
    QTest::addColumn<bool>("single");
    // Holds the lines whose effect must remain after the refusal. Empty means that nothing may
    // have been struck.
    QTest::addColumn<QString>("appliedBefore");

    // The last line shows that work stops at the fault: 0567 satisfies the first line but has no 8
    // or 9, so it would be lost if 89/01 were applied.
    QTest::newRow("second of three lines")
        << u"01234/56789\r\n0123456789\r\n89/01"_s << false << u"01234/56789"_s;
    QTest::newRow("first line") << u"0123456789\r\n01234/56789"_s << false << QString();
    QTest::newRow("single line") << u"0123456789"_s << true << QString();
    QTest::newRow("one line without break") << u"56789"_s << false << QString();
}

void TestCombinationFilters::decompositionFormatError()
{
    QFETCH(QString, lines);
    QFETCH(bool, single);
    QFETCH(QString, appliedBefore);

    bool accepted = true;
    const NumberSet actual = runOnAllNumbers(Style::Strike, [&](CandidateTable& t, int slot) {
        accepted =
            single ? filters.op_FenJieShi_single(lines, t, slot, 0) : filters.op_FenJieShi(lines, t, slot, 0);
    });
    QVERIFY(!accepted);
    // A refused text must raise exactly one message, so repeating it for each line would fail
    // here.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, u"操作提示"_s);
    QCOMPARE(m_messages.first().text, u"分解式格式不对，请检查\r\n正确的格式为：01234/56789 以斜线分割"_s);
    QVERIFY(m_messages.first().icon == MessageSink::Icon::Information);

    // Lines before the faulty one stay applied, lines after it are not.
    const QString mismatch = firstMismatch(
        actual, [&](const QString& n) { return Reference::decompositionPasses(n, appliedBefore); });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

void TestCombinationFilters::compoundBets_data()
{
    QTest::addColumn<QString>("lj");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("single");
    QTest::addColumn<QStringList>("passing");
    QTest::addColumn<QStringList>("failing");

    // Each group lists the digits allowed at its own position. 0480 fits, with 0 in 0123, 4 in
    // 4567, 8 in 89 and 0 in 0, while 4480 fails on its first digit.
    QTest::newRow("kill covered") << u"0123/4567/89/0"_s << -1 << true << QStringList{u"0481"_s, u"4480"_s}
                                  << QStringList{u"0480"_s, u"3790"_s};
    QTest::newRow("keep covered") << u"0123/4567/89/0"_s << 0 << true << QStringList{u"0480"_s, u"3790"_s}
                                  << QStringList{u"0481"_s, u"4480"_s};
    QTest::newRow("star separator") << u"0123*4567*89*0"_s << -1 << true << QStringList{u"0481"_s}
                                    << QStringList{u"0480"_s};
    QTest::newRow("mixed separators")
        << u"0123*4567/89*0"_s << 0 << false << QStringList{u"0480"_s} << QStringList{u"0481"_s};
    // A bet without exactly four groups covers no number. Killing then strikes nothing, while
    // keeping, in the next row, strikes everything.
    QTest::newRow("three groups kill nothing")
        << u"0/1/2"_s << -1 << true << QStringList{u"0120"_s} << QStringList{};
    QTest::newRow("three groups keep nothing")
        << u"0/1/2"_s << 0 << true << QStringList{} << QStringList{u"0120"_s};
    QTest::newRow("five groups keep nothing")
        << u"0/1/2/3/4"_s << 0 << true << QStringList{} << QStringList{u"0123"_s};
    QTest::newRow("empty group covers nothing")
        << u"0//2/3"_s << -1 << true << QStringList{u"0023"_s} << QStringList{};
    // With a kill flag one covering line is enough to strike: 0005 falls to the first line and
    // 9999 to the second. 0090 fits neither, because its 9 stands where the first line allows just
    // 0.
    QTest::newRow("lines kill any") << u"0/0/0/0123456789\r\n9/9/9/9"_s << -1 << false
                                    << QStringList{u"0090"_s} << QStringList{u"0005"_s, u"9999"_s};
    // With a keep flag a number must be covered by each line. 1011 fits both, 1100 fails the
    // second because its second digit is not 0, and 2000 fails the first.
    QTest::newRow("lines keep every")
        << u"01/01/01/01\r\n0123456789/0/0123456789/0123456789\r\n"_s << 0 << false
        << QStringList{u"0000"_s, u"1011"_s} << QStringList{u"1100"_s, u"2000"_s};
    QTest::newRow("empty lines skipped")
        << u"\r\n0/0/0/0\r\n\r\n"_s << -1 << false << QStringList{u"0001"_s} << QStringList{u"0000"_s};
    QTest::newRow("no lines keep") << QString() << 0 << false << QStringList{u"1234"_s} << QStringList{};
}

void TestCombinationFilters::compoundBets()
{
    QFETCH(QString, lj);
    QFETCH(int, flag);
    QFETCH(bool, single);
    QFETCH(QStringList, passing);
    QFETCH(QStringList, failing);

    const NumberSet actual = runOnAllNumbers(Style::Strike, [&](CandidateTable& t, int slot) {
        if (single)
            filters.op_LJA_single(lj, t, slot, flag);
        else
            filters.op_LJA(lj, t, slot, flag);
    });
    const QString example = exampleMismatch(actual, passing, failing);
    QVERIFY2(example.isEmpty(), qPrintable(example));
    // betCovers knows nothing of the flag, so the single form inverts it here for kill, whereas
    // betsPass takes the flag and combines the lines itself.
    const QString mismatch = firstMismatch(actual, [&](const QString& n) {
        return single ? (flag != 0 ? !Reference::betCovers(n, lj) : Reference::betCovers(n, lj))
                      : Reference::betsPass(n, lj, flag);
    });
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));

    // The one-number test agrees with the table operation line by line.
    for (const QString& line : lj.split(u"\r\n"_s, Qt::SkipEmptyParts)) {
        // pd_lj is asked about each number in turn and the answers gathered into a set, so that
        // firstMismatch can be reused. In a failure text from here, the operation is pd_lj.
        const QString disagreement =
            firstMismatch(NumberSet::fromPredicate([&](int r) { return filters.pd_lj(numberText(r), line); }),
                          [&](const QString& n) { return Reference::betCovers(n, line); });
        QVERIFY2(disagreement.isEmpty(), qPrintable(disagreement));
    }
}

void TestCombinationFilters::betCoverage_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("lj");
    QTest::addColumn<bool>("covered");

    QTest::newRow("covered") << u"0480"_s << u"0123/4567/89/0"_s << true;
    QTest::newRow("last digit outside") << u"0481"_s << u"0123/4567/89/0"_s << false;
    QTest::newRow("star") << u"0480"_s << u"0123*4567*89*0"_s << true;
    QTest::newRow("three groups") << u"0480"_s << u"0123/4567/89"_s << false;
    // The trailing slash opens a fifth, empty group, and that alone makes the bet invalid although
    // the first four would cover the number.
    QTest::newRow("five groups") << u"0480"_s << u"0123/4567/89/0/"_s << false;
    // Position matters: 4 appears in the second group but not in the first, where this number has
    // it.
    QTest::newRow("digit in another group") << u"4080"_s << u"0123/4567/89/0"_s << false;
    QTest::newRow("short number") << u"048"_s << u"0123/4567/89/0"_s << false;
    QTest::newRow("empty bet") << u"0480"_s << QString() << false;
}

void TestCombinationFilters::betCoverage()
{
    QFETCH(QString, number);
    QFETCH(QString, lj);
    QFETCH(bool, covered);

    QCOMPARE(filters.pd_lj(number, lj), covered);
}

void TestCombinationFilters::contract_data()
{
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<Style>("style");

    // The operations are stored in the rows and run after this function has returned. That works
    // because f refers to an object at namespace scope, which outlives them.
    const NumClass_4& f = filters;
    // The style beside each operation must match the way it writes, because contract derives both
    // the starting slot and the expected result from it. The inputs must let some numbers pass and
    // some fail.
    QTest::newRow("op_LiangMaX kill")
        << Operation([&f](CandidateTable& t, int s) { f.op_LiangMaX(t, u"12 33"_s, s, -1); })
        << Style::Strike;
    QTest::newRow("op_LiangMaX keep")
        << Operation([&f](CandidateTable& t, int s) { f.op_LiangMaX(t, u"12 33"_s, s, 0); }) << Style::Tick;
    QTest::newRow("op_SanMaA kill") << Operation([&f](CandidateTable& t, int s) {
        f.op_SanMaA(t, u"001 129"_s, s, -1);
    }) << Style::Strike;
    QTest::newRow("op_SanMaA keep") << Operation([&f](CandidateTable& t, int s) {
        f.op_SanMaA(t, u"001 129"_s, s, 0);
    }) << Style::Tick;
    QTest::newRow("op_LMH") << Operation([&f](CandidateTable& t, int s) {
        f.op_LMH(t, u"135"_s, s, 0, u"23"_s, 0);
    }) << Style::Tick;
    QTest::newRow("op_LMC") << Operation([&f](CandidateTable& t, int s) {
        f.op_LMC(t, u"02"_s, s, 0, u"2"_s, -1);
    }) << Style::Tick;
    QTest::newRow("op_LMHC") << Operation([&f](CandidateTable& t, int s) {
        f.op_LMHC(t, u"47"_s, s, 0, u"0,3,5"_s, 0);
    }) << Style::Tick;
    QTest::newRow("op_SMH") << Operation([&f](CandidateTable& t, int s) {
        f.op_SMH(t, u"36"_s, s, 0, u"12"_s, 0);
    }) << Style::Tick;
    QTest::newRow("op_SMC") << Operation([&f](CandidateTable& t, int s) {
        f.op_SMC(t, u"5"_s, s, 0, u"1"_s, 0);
    }) << Style::Tick;
    QTest::newRow("op_SMHC") << Operation([&f](CandidateTable& t, int s) {
        f.op_SMHC(t, u"0258"_s, s, 0, u"234"_s, -1);
    }) << Style::Tick;
    QTest::newRow("op_DanMaA") << Operation([&f](CandidateTable& t, int s) {
        f.op_DanMaA(t, u"357"_s, u"12"_s, s, 0);
    }) << Style::Strike;
    QTest::newRow("op_DuanZu") << Operation([&f](CandidateTable& t, int s) {
        f.op_DuanZu(u"012/345/6789"_s, QString(), 0, t, s, u"1"_s);
    }) << Style::Strike;
    QTest::newRow("op_FenJieShi") << Operation([&f](CandidateTable& t, int s) {
        f.op_FenJieShi(u"02468/13579\r\n01234/56789"_s, t, s, 0);
    }) << Style::Strike;
    QTest::newRow("op_FenJieShi_single")
        << Operation([&f](CandidateTable& t, int s) { f.op_FenJieShi_single(u"012/3456789"_s, t, s, 0); })
        << Style::Strike;
    QTest::newRow("op_LJA kill") << Operation([&f](CandidateTable& t, int s) {
        f.op_LJA(u"01234/0123/56789/0123456789\r\n9/9/9/9"_s, t, s, -1);
    }) << Style::Strike;
    // This stays Strike even with a keep flag: the operation starts from a full slot and removes
    // the numbers that are not covered.
    QTest::newRow("op_LJA keep") << Operation([&f](CandidateTable& t, int s) {
        f.op_LJA(u"01234/0123/56789/0123456789\r\n0123456789/0123/0123456789/13579"_s, t, s, 0);
    }) << Style::Strike;
    QTest::newRow("op_LJA_single") << Operation([&f](CandidateTable& t, int s) {
        f.op_LJA_single(u"01234*0123*56789*0123456789"_s, t, s, 0);
    }) << Style::Strike;
}

// Only rows with a candidate are judged, numbers come from slot 0 alone, and no other slot or
// flag changes.
void TestCombinationFilters::contract()
{
    QFETCH(Operation, operation);
    QFETCH(Style, style);

    const NumberSet fullRun = runOnAllNumbers(style, operation);
    // A condition that passes everything or nothing could not show whether the operation judged
    // the numbers or merely left the slot untouched.
    QVERIFY2(fullRun.any() && !(fullRun == NumberSet::all()), "the condition should split the numbers");

    const int target = 2;
    // Five slots put the target in the middle, with other slots on both sides. Their differing
    // patterns make stray writes visible, and the full last slot would reveal a strike.
    CandidateTable table(5);
    table.slot(0) = NumberSet::fromPredicate([](int r) { return r % 3 != 0; });
    table.slot(1) = NumberSet::fromPredicate([](int r) { return r % 5 == 0; });
    table.slot(3) = NumberSet::fromPredicate([](int r) { return r % 7 == 1; });
    table.slot(4) = NumberSet::all();
    if (style == Style::Strike)
        table.fillAll(target);
    // Alternating flags let an exchange between neighbouring slots or a uniform overwrite show up
    // below.
    for (int s = 0; s < table.slotCount(); ++s)
        table.setFlag(s, s % 2 ? u"R"_s : u"N"_s);
    // The snapshot must be taken after the whole setup and before the operation, since it is the
    // measure for what may not change.
    const CandidateTable before = table;

    operation(table, target);

    for (int s = 0; s < table.slotCount(); ++s) {
        // The flag is compared for the target as well; only the contents of the target slot may
        // differ.
        QCOMPARE(table.flag(s), before.flag(s));
        if (s != target)
            QVERIFY2(table.slot(s) == before.slot(s), qPrintable(u"slot %1 changed"_s.arg(s)));
    }
    const NumberSet& candidates = table.candidates();
    const NumberSet& result = table.slot(target);
    // Rows without a candidate must keep their starting bit. Row 3 is not a candidate, so it stays
    // clear when ticking and set when striking, even if the full run says otherwise; candidate
    // rows follow the full run.
    if (style == Style::Tick)
        QVERIFY(result == (candidates & fullRun));
    else
        QVERIFY(result == (~candidates | fullRun));
}

// The guiless main creates a core application without a GUI. The moc include has to follow the
// class definition, because Q_OBJECT is used in a source file and the generated code needs the
// complete class.
QTEST_GUILESS_MAIN(TestCombinationFilters)
#include "TestCombinationFilters.moc"
