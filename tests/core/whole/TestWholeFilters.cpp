/*
 * Checks the table operations of NumClass_4 on four-digit numbers against fixed expectations and
 * against a per-number reference. A hash maps each operation name to a callable that runs it and a
 * predicate that judges one number text. Data rows carry only name, list and flag, so one test
 * body drives both kinds of operation. Slot 0 of a table holds the candidates and slot 2 receives
 * the result: tick operations start with it empty, strike operations with it filled. The point
 * cases hold both library and reference to literal answers, and the cross-check then relies on
 * that reference for whole tables.
 */
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"

#include <QHash>
#include <QTest>
#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

// Reference evaluation of the whole-number conditions, written straight from their text
// definitions: one number text at a time, values as decimal texts from the text calculators,
// lists searched as texts.
namespace Reference {

// Supplies the per-number text calculators for the reference side. The table operations run on the
// separate `library` object below.
const NumClass_4 calculators;

// A plain substring search, with no separators needed: "05" lists both 0 and 5. It suits values of
// one digit; a two-digit value would need its digits side by side in the list.
bool inDigitList(const QString& list, const QString& value)
{
    return list.contains(value);
}

// The spaces belong to the match, so 1 is not found inside " 10 11 12 ". An entry at either end
// counts only if the list has a space there: "1 2 3" lists just 2.
bool inSpacedList(const QString& list, const QString& value)
{
    return list.contains(u' ' + value + u' ');
}

const QHash<QString, QString>& classDigits()
{
    // Each pair of rows splits the ten digits in two. Note that 1 sits with 2, 3, 5 and 7, and 0
    // with 4, 6, 8 and 9; the expected sums below depend on it.
    static const QHash<QString, QString> classes{
        {u"奇"_s, u"13579"_s}, {u"偶"_s, u"02468"_s}, {u"质"_s, u"12357"_s},
        {u"合"_s, u"04689"_s}, {u"大"_s, u"56789"_s}, {u"小"_s, u"01234"_s},
    };
    return classes;
}

// Digit-class sum condition; class letter as in the shape vocabulary.
bool classSumPasses(const QString& number, const QString& classLetter, const QString& list, bool tailForm,
                    int flag)
{
    // An unknown class letter yields an empty member text, so no digit is counted and `any` stays
    // false.
    const QString members = classDigits().value(classLetter);
    int total = 0;
    // Separates a sum of 0 from having no digit of the class. 0000 has the small-digit sum 0,
    // while 9999 has no small digit and so no sum at all.
    bool any = false;
    for (QChar c : number)
        if (members.contains(c)) {
            total += c.digitValue();
            any = true;
        }
    // For 5600 and the class 56789 the total is 11: the tail form looks for the digit 1, the sum
    // form for " 11 ". Only the sum form trims and pads the list, so its first and last entries
    // match too.
    const bool listed = tailForm ? inDigitList(list, QString::number(total % 10))
                                 : inSpacedList(u' ' + list.trimmed() + u' ', QString::number(total));
    // Kill mode negates the whole condition, so a number without a digit of the class survives
    // kill and fails keep, whatever the list says.
    if (flag == -1)
        return !(any && listed);
    return any && listed;
}

// Position i of the number must be in set i. A missing or empty set contains no digit, so nothing
// fits then. Callers pass a number of at least four characters.
bool fitsSets(const QString& number, const QStringList& sets)
{
    for (int i = 0; i < 4; ++i)
        if (!sets.value(i).contains(number.at(i)))
            return false;
    return true;
}

// The draw context the shape tests pass to op_SXTAA.
struct ShapeContext
{
    // With `frontFour` set, positions 1 to 4 are judged against 3, 1, 7 and 9; the final 0 is used
    // only when it is false.
    QString previousDraw = u"31790"_s;
    bool frontFour = true;
    QString fu = u"317"_s, ge = u"9"_s, zhong = u"024568"_s;
    QString re = u"13"_s, wen = u"79"_s, leng = u"024568"_s;
    QString lin = u"0268"_s, gu = u"45"_s, chuan = u"1379"_s;
};

// Lists `count` consecutive digits on the circle 0 to 9, starting at `from`.
QString ring(int from, int count)
{
    QString digits;
    // Adding 10 before the second remainder handles a negative start, since % keeps the sign in
    // C++. ring(-1, 5) gives 90123.
    for (int i = 0; i < count; ++i)
        digits += QChar(u'0' + ((from + i) % 10 + 10) % 10);
    return digits;
}

// Translates one shape letter into the digits it allows at a position. Fixed sets come first, then
// the digit classes, then the letters that depend on the previous draw, then the sets handed in by
// the context. An unknown or empty letter gives an empty text, which no digit fits.
QString shapeDigits(const QString& letter, int position, const ShapeContext& c)
{
    static const QHash<QString, QString> fixed{
        {u"0"_s, u"0369"_s}, {u"1"_s, u"147"_s},  {u"2"_s, u"258"_s},
        {u"D"_s, u"789"_s},  {u"Z"_s, u"3456"_s}, {u"X"_s, u"012"_s},
    };
    if (fixed.contains(letter))
        return fixed.value(letter);
    if (classDigits().contains(letter))
        return classDigits().value(letter);
    const QString view = c.frontFour ? c.previousDraw.left(4) : c.previousDraw.right(4);
    // `position` counts from 1. The digit is read before the letter is examined, so the previous
    // draw must hold at least four digits even for letters that don't use it.
    const int d = view.at(position - 1).digitValue();
    // The digit itself and two neighbours on each side: 3 gives 12345, 9 gives 78901.
    if (letter == u"亲")
        return ring(d - 2, 5);
    // The complement of the 亲 ring, in ascending order: 3 gives 06789.
    if (letter == u"疏") {
        QString other;
        for (QChar ch : u"0123456789"_s)
            if (!ring(d - 2, 5).contains(ch))
                other += ch;
        return other;
    }
    // The five digits after d, without d itself: 3 gives 45678.
    if (letter == u"加")
        return ring(d + 1, 5);
    // The four digits before d and d itself: 3 gives 90123. Together with 加 this covers all ten
    // digits once.
    if (letter == u"减")
        return ring(d - 4, 5);
    const QHash<QString, QString> drawn{
        {u"复"_s, c.fu},   {u"隔"_s, c.ge},  {u"中"_s, c.zhong}, {u"热"_s, c.re},    {u"温"_s, c.wen},
        {u"冷"_s, c.leng}, {u"邻"_s, c.lin}, {u"孤"_s, c.gu},    {u"传"_s, c.chuan},
    };
    return drawn.value(letter);
}

// A number fails the shape list when it fits any of its patterns; the fourth position takes
// the pattern's last letter.
bool shapePasses(const QString& number, const QString& xt, const ShapeContext& c)
{
    for (const QString& pattern : xt.split(u',')) {
        // A trailing or doubled comma produces an empty pattern, which is skipped and so strikes
        // nothing.
        if (pattern.isEmpty())
            continue;
        // Using right(1) for position 4 means a five-letter pattern ignores its fourth letter, and
        // a three-letter one uses its third letter twice. With one or two letters mid(2, 1) is
        // empty, so position 3 allows no digit and the pattern fits nothing.
        const QStringList sets{shapeDigits(pattern.mid(0, 1), 1, c), shapeDigits(pattern.mid(1, 1), 2, c),
                               shapeDigits(pattern.mid(2, 1), 3, c), shapeDigits(pattern.right(1), 4, c)};
        if (fitsSets(number, sets))
            return false;
    }
    return true;
}

} // namespace Reference

namespace {

// Decides how a table is prepared and read. Tick operations add passing rows to an empty slot;
// strike operations remove failing rows from a filled one. Either way a non-empty cell afterwards
// means the number passed.
enum class Style
{
    Tick,
    Strike
};

// One whole-number operation as the tests drive it, with its reference evaluation.
struct Operation
{
    // `passes` answers for one number, without a table, whether it should survive. It knows
    // nothing of candidates or earlier slot contents; crossCheck adds those.
    Style style;
    std::function<void(CandidateTable&, int slot, const QString& list, int flag)> apply;
    std::function<bool(const QString& number, const QString& list, int flag)> passes;
};

// The object whose table operations are under test.
const NumClass_4 library;

using TickMember = void (NumClass_4::*)(const QString&, CandidateTable&, int, int) const;
using ClassMember = void (NumClass_4::*)(QString&, CandidateTable&, int, int, int) const;
using Calculator = std::function<QString(const QString&)>;

// Wraps the operations that share the TickMember signature and look up a one-digit value. A flag
// of -1 kills listed values and the reference treats any other flag as keep.
Operation digitListTick(TickMember member, Calculator value)
{
    return {Style::Tick,
            [member](CandidateTable& t, int slot, const QString& list, int flag) {
                (library.*member)(list, t, slot, flag);
            },
            [value](const QString& n, const QString& list, int flag) {
                const bool listed = Reference::inDigitList(list, value(n));
                return flag == -1 ? !listed : listed;
            }};
}

// Takes a ready callable instead of a member pointer so that op_hezhi_p3l3A can bind its extra
// "p3" or "l3" argument. The list goes to the reference unpadded, unlike the class-sum lists.
Operation spacedListTick(std::function<void(CandidateTable&, int, const QString&, int)> apply,
                         Calculator value)
{
    return {Style::Tick, std::move(apply), [value](const QString& n, const QString& list, int flag) {
                const bool listed = Reference::inSpacedList(list, value(n));
                return flag == -1 ? !listed : listed;
            }};
}

Operation classSum(ClassMember member, const QString& classLetter, bool tailForm)
{
    return {Style::Strike,
            [member, tailForm](CandidateTable& t, int slot, const QString& list, int flag) {
                // The operation takes its list by non-const reference and may rewrite it, so it
                // gets a copy. The reference then sees the list as the test gave it.
                QString zhibiao = list;
                (library.*member)(zhibiao, t, slot, tailForm ? -1 : 0, flag);
            },
            [classLetter, tailForm](const QString& n, const QString& list, int flag) {
                return Reference::classSumPasses(n, classLetter, list, tailForm, flag);
            }};
}

const QHash<QString, Operation>& operations()
{
    using Reference::calculators;
    // The text calculators, one number text at a time.
    auto calc = [](QString (NumClass_4::*member)(const QString&) const) -> Calculator {
        // The returned lambda holds the member pointer by value, so it stays valid inside the
        // static table after `calc` is gone. `calculators` needs no capture because it has static
        // storage.
        return [member](const QString& n) { return (calculators.*member)(n); };
    };
    // Built once, on first use. The keys are test names, not always member names: one member
    // appears twice when it has two forms, such as "op_JSHZ sum" and "op_JSHZ tail".
    static const QHash<QString, Operation> table{
        {u"op_hwA"_s, digitListTick(&NumClass_4::op_hwA, calc(&NumClass_4::Js_HW))},
        {u"op_kdA"_s, digitListTick(&NumClass_4::op_kdA, calc(&NumClass_4::Js_KuaDu))},
        {u"op_JZA"_s,
         digitListTick(&NumClass_4::op_JZA, [](const QString& n) { return calculators.Js_JunZhi(n, 4); })},
        {u"op_zdz"_s, digitListTick(&NumClass_4::op_zdz, calc(&NumClass_4::js_ZuiDaZhi))},
        {u"op_zxz"_s, digitListTick(&NumClass_4::op_zxz, calc(&NumClass_4::js_ZuiXiaoZhi))},
        {u"op_ZWJW"_s, digitListTick(&NumClass_4::op_ZWJW, calc(&NumClass_4::js_zhengweijiW))},
        {u"op_FWJW"_s, digitListTick(&NumClass_4::op_FWJW, calc(&NumClass_4::js_fanweijiW))},
        {u"op_HKhw"_s, digitListTick(&NumClass_4::op_HKhw, calc(&NumClass_4::js_HKhw))},
        {u"op_HKc"_s, digitListTick(&NumClass_4::op_HKc, calc(&NumClass_4::js_HKc))},
        {u"op_HKzh"_s, digitListTick(&NumClass_4::op_HKzh, calc(&NumClass_4::js_HKZH))},
        {u"op_HKzc"_s, digitListTick(&NumClass_4::op_HKzc, calc(&NumClass_4::js_HKZC))},
        {u"op_HeZhiA"_s, spacedListTick([](CandidateTable& t, int slot, const QString& list,
                                           int flag) { library.op_HeZhiA(list, t, slot, flag); },
                                        calc(&NumClass_4::Js_HeZhi))},
        {u"op_hezhi_p3l3A p3"_s,
         spacedListTick([](CandidateTable& t, int slot, const QString& list,
                           int flag) { library.op_hezhi_p3l3A(list, t, u"p3"_s, slot, flag); },
                        [](const QString& n) { return calculators.Js_HeZhi(n.left(3)); })},
        {u"op_hezhi_p3l3A l3"_s,
         spacedListTick([](CandidateTable& t, int slot, const QString& list,
                           int flag) { library.op_hezhi_p3l3A(list, t, u"l3"_s, slot, flag); },
                        [](const QString& n) { return calculators.Js_HeZhi(n.mid(1)); })},
        {u"op_AC"_s,
         {Style::Strike,
          [](CandidateTable& t, int slot, const QString& list, int flag) {
              library.op_AC(list, t, slot, flag);
          },
          [](const QString& n, const QString& list, int) {
              // Listed counts are struck in both modes, which is why the flag is ignored here: "1"
              // strikes 7777 with flag 0 as well as -1.
              return !Reference::inDigitList(list, QString::number(calculators.js_AC_count(n)));
          }}},
        {u"op_JSHZ sum"_s, classSum(&NumClass_4::op_JSHZ, u"奇"_s, false)},
        {u"op_JSHZ tail"_s, classSum(&NumClass_4::op_JSHZ, u"奇"_s, true)},
        {u"op_OSHZ sum"_s, classSum(&NumClass_4::op_OSHZ, u"偶"_s, false)},
        {u"op_OSHZ tail"_s, classSum(&NumClass_4::op_OSHZ, u"偶"_s, true)},
        {u"op_ZSHZ sum"_s, classSum(&NumClass_4::op_ZSHZ, u"质"_s, false)},
        {u"op_ZSHZ tail"_s, classSum(&NumClass_4::op_ZSHZ, u"质"_s, true)},
        {u"op_HSHZ sum"_s, classSum(&NumClass_4::op_HSHZ, u"合"_s, false)},
        {u"op_HSHZ tail"_s, classSum(&NumClass_4::op_HSHZ, u"合"_s, true)},
        {u"op_DSHZ sum"_s, classSum(&NumClass_4::op_DSHZ, u"大"_s, false)},
        {u"op_DSHZ tail"_s, classSum(&NumClass_4::op_DSHZ, u"大"_s, true)},
        {u"op_XSHZ sum"_s, classSum(&NumClass_4::op_XSHZ, u"小"_s, false)},
        {u"op_XSHZ tail"_s, classSum(&NumClass_4::op_XSHZ, u"小"_s, true)},
        // The four digit sets travel in one text, separated by "/".
        {u"op_zhixuan_FuShi_SingleA"_s,
         {Style::Strike,
          [](CandidateTable& t, int slot, const QString& list, int flag) {
              // value(i) returns an empty text for a missing piece, so a list with fewer than
              // three slashes leaves the later positions without allowed digits.
              const QStringList sets = list.split(u'/');
              library.op_zhixuan_FuShi_SingleA(t, sets.value(0), sets.value(1), sets.value(2), sets.value(3),
                                               slot, flag);
          },
          [](const QString& n, const QString& list, int flag) {
              const bool fits = Reference::fitsSets(n, list.split(u'/'));
              return flag == -1 ? !fits : fits;
          }}},
        // Kill mode only: the mode argument must make no difference.
        {u"op_SXTAA"_s,
         {Style::Strike,
          [](CandidateTable& t, int slot, const QString& xt, int flag) {
              const Reference::ShapeContext c;
              library.op_SXTAA(xt, t, slot, flag, c.frontFour, c.previousDraw, c.fu, c.ge, c.zhong, c.re,
                               c.wen, c.leng, c.lin, c.gu, c.chuan);
          },
          [](const QString& n, const QString& xt, int) {
              return Reference::shapePasses(n, xt, Reference::ShapeContext{});
          }}},
    };
    return table;
}

// Stops the run on an unknown name, so a mistyped data row can't pass unnoticed. The reference
// returned points into the static table and stays valid for the whole run.
const Operation& operation(const QString& name)
{
    const auto it = operations().constFind(name);
    if (it == operations().cend())
        qFatal("unknown operation");
    return *it;
}

// Slot 2 lies between two others, so a four-slot table has neighbours on both sides that can show
// a stray write.
constexpr int kTarget = 2;

// The slot an operation gets: empty for tick, filled with all numbers for strike.
CandidateTable tableFor(Style style, const NumberSet& candidates)
{
    CandidateTable table(4);
    table.slot(0) = candidates;
    if (style == Style::Strike)
        table.fillAll(kTarget);
    return table;
}

// Runs one operation with every number as a candidate and reports whether the given one survived.
// Works for both styles because tableFor prepares the slot to suit.
bool passesAfter(const QString& name, const QString& list, int flag, const QString& number)
{
    const Operation& op = operation(name);
    CandidateTable table = tableFor(op.style, NumberSet::all());
    op.apply(table, kTarget, list, flag);
    return !table.cell(number.toInt(), kTarget).isEmpty();
}

// Covers nothing listed, everything listed, a two-digit run and a character that is no digit.
QStringList digitListCases()
{
    return {QString(), u"0"_s, u"05"_s, u"13579"_s, u"0123456789"_s, u"9"_s, u"12"_s, u"x7"_s};
}

// Entries are compared as text, not as numbers: "01" and "+2" must not match 1 and 2, and the 3
// followed by a tab has no closing space. 100 is above the largest possible sum, 36. The unpadded
// "1 2 3" checks that the ends are not matched.
QStringList spacedListCases()
{
    return {QString(),
            u" 1 "_s,
            u" 10 11 12 "_s,
            u" 0 36 "_s,
            u" 18 19 20 21 "_s,
            u"1 2 3"_s,
            u" 27 "_s,
            u" 01 +2  5  3\t 7 100 "_s,
            u"  "_s,
            u" 9  13 x 22 -4 "_s};
}

} // namespace

// Qt Test runs the private slots in declaration order and feeds each test from the slot of the
// same name ending in _data, so the two names must stay paired.
class TestWholeFilters : public QObject
{
    Q_OBJECT

private slots:
    void pointCases_data();
    void pointCases();
    void p3l3OtherTextDoesNothing();
    void classSumNormalisesList_data();
    void classSumNormalisesList();
    void exactSets_data();
    void exactSets();
    void quickTest_data();
    void quickTest();
    void rowMissingFromCandidatesIsNeverTicked();
    void strikeLeavesNonCandidatesAsTheyAre();
    void unknownSlotChangesNothing();
    void crossCheck_data();
    void crossCheck();
};

// Each row names an operation, its list and flag, one number, and whether that number must pass.
// The expected values are written by hand and so don't depend on the reference.
void TestWholeFilters::pointCases_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("number");
    QTest::addColumn<bool>("passes");

    // 0014 sums to 5 and 5555 to 20, so the tails are 5 and 0 and both are in the list; 0001 has
    // tail 1.
    QTest::newRow("hw kill 05: tail 5") << u"op_hwA"_s << u"05"_s << -1 << u"0014"_s << false;
    QTest::newRow("hw kill 05: tail 0") << u"op_hwA"_s << u"05"_s << -1 << u"5555"_s << false;
    QTest::newRow("hw kill 05: tail 1") << u"op_hwA"_s << u"05"_s << -1 << u"0001"_s << true;
    QTest::newRow("hw keep 05: tail 5") << u"op_hwA"_s << u"05"_s << 0 << u"0014"_s << true;
    QTest::newRow("kd keep 3: 1234") << u"op_kdA"_s << u"3"_s << 0 << u"1234"_s << true;
    QTest::newRow("kd keep 3: 1294") << u"op_kdA"_s << u"3"_s << 0 << u"1294"_s << false;
    // These four rows fix the rounding of sum / 4. 10 / 4 = 2.5 goes to 2 but 14 / 4 = 3.5 goes to
    // 4, so halves go to the even neighbour; 11 / 4 = 2.75 goes to 3.
    QTest::newRow("jz keep 2: 0235 sum 10") << u"op_JZA"_s << u"2"_s << 0 << u"0235"_s << true;
    QTest::newRow("jz keep 2: 2234 sum 11") << u"op_JZA"_s << u"2"_s << 0 << u"2234"_s << false;
    QTest::newRow("jz keep 4: 2345 sum 14") << u"op_JZA"_s << u"4"_s << 0 << u"2345"_s << true;
    QTest::newRow("jz keep 3: 2345 sum 14") << u"op_JZA"_s << u"3"_s << 0 << u"2345"_s << false;
    QTest::newRow("zdz keep 9: 0009") << u"op_zdz"_s << u"9"_s << 0 << u"0009"_s << true;
    QTest::newRow("zxz kill 0: 0009") << u"op_zxz"_s << u"0"_s << -1 << u"0009"_s << false;
    // Weights 1 to 4 give 1 + 4 + 9 + 16 = 30, and weights 4 to 1 give 4 + 6 + 6 + 4 = 20. Both
    // tails are 0, so this number can't tell the two directions apart; 1000 below can.
    QTest::newRow("zwjw keep 0: 1234") << u"op_ZWJW"_s << u"0"_s << 0 << u"1234"_s << true;
    QTest::newRow("fwjw keep 0: 1234") << u"op_FWJW"_s << u"0"_s << 0 << u"1234"_s << true;
    // 1000: forward weight 1, backward weight 4 on the thousands digit.
    QTest::newRow("zwjw keep 1: 1000") << u"op_ZWJW"_s << u"1"_s << 0 << u"1000"_s << true;
    QTest::newRow("fwjw keep 4: 1000") << u"op_FWJW"_s << u"4"_s << 0 << u"1000"_s << true;
    QTest::newRow("fwjw keep 1: 1000") << u"op_FWJW"_s << u"1"_s << 0 << u"1000"_s << false;
    // 1234: tail 0, span 3 -> sum-span tail 3, difference 3, total 6, total difference 0.
    QTest::newRow("hkhw keep 3") << u"op_HKhw"_s << u"3"_s << 0 << u"1234"_s << true;
    QTest::newRow("hkc keep 3") << u"op_HKc"_s << u"3"_s << 0 << u"1234"_s << true;
    QTest::newRow("hkzh keep 6") << u"op_HKzh"_s << u"6"_s << 0 << u"1234"_s << true;
    QTest::newRow("hkzc keep 0") << u"op_HKzc"_s << u"0"_s << 0 << u"1234"_s << true;
    QTest::newRow("hkzc kill 0") << u"op_HKzc"_s << u"0"_s << -1 << u"1234"_s << false;

    // Sums 10 and 11 contain the digit 1 but are not the entry " 1 ", so they must not match.
    QTest::newRow("hezhi keep ' 1 ': 1000") << u"op_HeZhiA"_s << u" 1 "_s << 0 << u"1000"_s << true;
    QTest::newRow("hezhi keep ' 1 ': sum 10") << u"op_HeZhiA"_s << u" 1 "_s << 0 << u"1009"_s << false;
    QTest::newRow("hezhi keep ' 1 ': sum 11") << u"op_HeZhiA"_s << u" 1 "_s << 0 << u"2009"_s << false;
    QTest::newRow("hezhi kill ' 36 ': 9999") << u"op_HeZhiA"_s << u" 36 "_s << -1 << u"9999"_s << false;
    QTest::newRow("hezhi no spaces never matches") << u"op_HeZhiA"_s << u"1"_s << 0 << u"1000"_s << false;
    // The last three digits of 9000 sum to 0 and the first three to 9, so the rows show which end
    // each form reads.
    QTest::newRow("l3 keep ' 0 ': 9000") << u"op_hezhi_p3l3A l3"_s << u" 0 "_s << 0 << u"9000"_s << true;
    QTest::newRow("p3 keep ' 0 ': 9000") << u"op_hezhi_p3l3A p3"_s << u" 0 "_s << 0 << u"9000"_s << false;
    QTest::newRow("p3 keep ' 9 ': 9000") << u"op_hezhi_p3l3A p3"_s << u" 9 "_s << 0 << u"9000"_s << true;

    QTest::newRow("ac '1' strikes 7777") << u"op_AC"_s << u"1"_s << 0 << u"7777"_s << false;
    QTest::newRow("ac '1' keeps 7778") << u"op_AC"_s << u"1"_s << 0 << u"7778"_s << true;
    QTest::newRow("ac '3' strikes 1234") << u"op_AC"_s << u"3"_s << -1 << u"1234"_s << false;

    // 0246 has no odd digit and therefore no odd sum: it fails keep and survives kill, even when 0
    // is listed.
    QTest::newRow("odd keep sum 1: 0246 has no odd digit")
        << u"op_JSHZ sum"_s << u"1"_s << 0 << u"0246"_s << false;
    QTest::newRow("odd keep sum 1: 1000") << u"op_JSHZ sum"_s << u"1"_s << 0 << u"1000"_s << true;
    QTest::newRow("odd kill sum 1: 1000") << u"op_JSHZ sum"_s << u"1"_s << -1 << u"1000"_s << false;
    QTest::newRow("odd kill sum 1: 0246") << u"op_JSHZ sum"_s << u"1"_s << -1 << u"0246"_s << true;
    QTest::newRow("odd kill sum 0: 0246 is not a zero sum")
        << u"op_JSHZ sum"_s << u"0"_s << -1 << u"0246"_s << true;
    QTest::newRow("odd keep sum 1: 1100 sums 2") << u"op_JSHZ sum"_s << u"1"_s << 0 << u"1100"_s << false;
    QTest::newRow("odd keep sum 11: 1000 not 1") << u"op_JSHZ sum"_s << u"11"_s << 0 << u"1000"_s << false;
    // The large digits 5 and 6 sum to 11. The tail form finds 1, while the sum form needs the
    // entry 11 and rejects 1.
    QTest::newRow("big keep tail 1: 5600") << u"op_DSHZ tail"_s << u"1"_s << 0 << u"5600"_s << true;
    QTest::newRow("big keep sum 1: 5600") << u"op_DSHZ sum"_s << u"1"_s << 0 << u"5600"_s << false;
    QTest::newRow("big keep sum 11: 5600") << u"op_DSHZ sum"_s << u"11"_s << 0 << u"5600"_s << true;
    QTest::newRow("small keep sum 0: 0000") << u"op_XSHZ sum"_s << u"0"_s << 0 << u"0000"_s << true;
    QTest::newRow("small keep sum 0: 9999") << u"op_XSHZ sum"_s << u"0"_s << 0 << u"9999"_s << false;
    QTest::newRow("composite keep tail 0: 0000") << u"op_HSHZ tail"_s << u"0"_s << 0 << u"0000"_s << true;
    QTest::newRow("even keep tail 0: 1357") << u"op_OSHZ tail"_s << u"0"_s << 0 << u"1357"_s << false;
    // All four digits count here, 1 included: 1 + 7 + 7 + 7 = 22, tail 2. In the tail form the
    // list "12" means the digits 1 and 2, so it matches.
    QTest::newRow("prime kill tail 2: 1777 sums 22")
        << u"op_ZSHZ tail"_s << u"2"_s << -1 << u"1777"_s << false;
    QTest::newRow("prime keep tail 12: 1777 sums 22")
        << u"op_ZSHZ tail"_s << u"12"_s << 0 << u"1777"_s << true;
    QTest::newRow("prime keep tail 1: 1777 sums 22")
        << u"op_ZSHZ tail"_s << u"1"_s << 0 << u"1777"_s << false;

    QTest::newRow("fushi kill fits") << u"op_zhixuan_FuShi_SingleA"_s << u"1/2/3/4"_s << -1 << u"1234"_s
                                     << false;
    QTest::newRow("fushi kill one digit off")
        << u"op_zhixuan_FuShi_SingleA"_s << u"1/2/3/4"_s << -1 << u"1235"_s << true;
    QTest::newRow("fushi keep fits") << u"op_zhixuan_FuShi_SingleA"_s << u"1/2/3/4"_s << 0 << u"1234"_s
                                     << true;
    QTest::newRow("fushi keep one digit off")
        << u"op_zhixuan_FuShi_SingleA"_s << u"1/2/3/4"_s << 0 << u"1235"_s << false;
    // No digit is in an empty set, so no number fits and kill mode strikes nothing.
    QTest::newRow("fushi empty set fits nothing")
        << u"op_zhixuan_FuShi_SingleA"_s << u"1//3/4"_s << -1 << u"1234"_s << true;

    QTest::newRow("shape 大大大大 strikes 5678")
        << u"op_SXTAA"_s << u"大大大大"_s << -1 << u"5678"_s << false;
    QTest::newRow("shape 大大大大 keeps 5674") << u"op_SXTAA"_s << u"大大大大"_s << -1 << u"5674"_s << true;
    QTest::newRow("shape keep mode is still kill")
        << u"op_SXTAA"_s << u"大大大大"_s << 0 << u"5678"_s << false;
    // 5274 does not fit the first pattern but does fit the second: odd, even, odd, even. One
    // fitting pattern is enough to strike it, and the trailing comma adds none.
    QTest::newRow("shape second pattern")
        << u"op_SXTAA"_s << u"小小小小,奇偶奇偶,"_s << -1 << u"5274"_s << false;
    QTest::newRow("shape unknown letter strikes nothing")
        << u"op_SXTAA"_s << u"大大?大"_s << -1 << u"5678"_s << true;
    // Five letters: the first three serve positions 1 to 3, the 小 is passed over and the last 大
    // serves position 4, so 8 fits.
    QTest::newRow("shape last letter is position 4")
        << u"op_SXTAA"_s << u"大大大小大"_s << -1 << u"5678"_s << false;
    // Previous draw 31790, front four 3179: close to 3 at position 1 is 12345.
    QTest::newRow("shape 亲 uses the previous digit")
        << u"op_SXTAA"_s << u"亲大大大"_s << -1 << u"5555"_s << false;
    QTest::newRow("shape 亲 outside the ring") << u"op_SXTAA"_s << u"亲大大大"_s << -1 << u"6555"_s << true;
    // Close to 9 at position 4 is 78901, round the ring.
    QTest::newRow("shape 亲 at position 4 wraps")
        << u"op_SXTAA"_s << u"大大大亲"_s << -1 << u"5550"_s << false;
    QTest::newRow("shape 亲 at position 4 fits")
        << u"op_SXTAA"_s << u"大大大亲"_s << -1 << u"5559"_s << false;
    QTest::newRow("shape 亲 at position 4 misses")
        << u"op_SXTAA"_s << u"大大大亲"_s << -1 << u"5556"_s << true;
}

void TestWholeFilters::pointCases()
{
    QFETCH(QString, op);
    QFETCH(QString, list);
    QFETCH(int, flag);
    QFETCH(QString, number);
    QFETCH(bool, passes);

    // Checks the library first, through a full table, then the reference on the same number.
    QCOMPARE(passesAfter(op, list, flag, number), passes);
    // The reference must agree, or the cross-check below proves nothing.
    QCOMPARE(operation(op).passes(number, list, flag), passes);
}

// The selector must be exactly "p3" or "l3": another case, another digit, a trailing space or an
// empty text leaves the target unticked in both modes.
void TestWholeFilters::p3l3OtherTextDoesNothing()
{
    for (const QString& p3l3 : {u"P3"_s, u"l4"_s, QString(), u"p3 "_s}) {
        for (int flag : {-1, 0}) {
            CandidateTable table = CandidateTable::withAllNumbers(4);
            // One marked row in a neighbouring slot shows that the call doesn't clear or fill it
            // either.
            table.slot(1).set(77);
            library.op_hezhi_p3l3A(u" 0 1 2 3 4 5 6 7 8 9 10 "_s, table, p3l3, kTarget, flag);
            QVERIFY2(table.slot(kTarget).none(), qPrintable(p3l3));
            QCOMPARE(table.slot(1).count(), 1);
        }
    }
}

// In the sum form the operation rewrites the caller's list in place: trimmed, then one space on
// each side. An empty list therefore ends as two spaces. With flagHW -1 the text stays exactly as
// given.
void TestWholeFilters::classSumNormalisesList_data()
{
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("flagHW");
    QTest::addColumn<QString>("after");

    QTest::newRow("bare") << u"1 2"_s << 0 << u" 1 2 "_s;
    QTest::newRow("padded") << u"   10  "_s << 0 << u" 10 "_s;
    QTest::newRow("already spaced") << u" 3 "_s << 0 << u" 3 "_s;
    QTest::newRow("empty") << QString() << 0 << u"  "_s;
    QTest::newRow("tail form untouched") << u" 1 2"_s << -1 << u" 1 2"_s;
}

void TestWholeFilters::classSumNormalisesList()
{
    QFETCH(QString, given);
    QFETCH(int, flagHW);
    QFETCH(QString, after);

    const std::array<ClassMember, 6> members{&NumClass_4::op_JSHZ, &NumClass_4::op_OSHZ,
                                             &NumClass_4::op_ZSHZ, &NumClass_4::op_HSHZ,
                                             &NumClass_4::op_DSHZ, &NumClass_4::op_XSHZ};
    for (auto member : members) {
        for (int flag : {-1, 0}) {
            // A fresh copy for each call, since the previous one may have rewritten its argument.
            QString zhibiao = given;
            CandidateTable table = CandidateTable::withAllNumbers(4);
            table.fillAll(kTarget);
            (library.*member)(zhibiao, table, kTarget, flagHW, flag);
            QCOMPARE(zhibiao, after);
        }
    }
}

// Conditions whose whole passing or failing set is small enough to name.
void TestWholeFilters::exactSets_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QStringList>("survivors"); // empty: see failures
    QTest::addColumn<QStringList>("failures");

    // A sum of 1 needs one digit 1 and three zeros, hence four numbers.
    QTest::newRow("hezhi ' 1 ' keeps four")
        << u"op_HeZhiA"_s << u" 1 "_s << 0 << QStringList{u"0001"_s, u"0010"_s, u"0100"_s, u"1000"_s}
        << QStringList();
    QTest::newRow("ac '1' strikes the ten all-equal")
        << u"op_AC"_s << u"1"_s << -1 << QStringList()
        << QStringList{u"0000"_s, u"1111"_s, u"2222"_s, u"3333"_s, u"4444"_s,
                       u"5555"_s, u"6666"_s, u"7777"_s, u"8888"_s, u"9999"_s};
    QTest::newRow("hezhi ' 36 ' keeps 9999")
        << u"op_HeZhiA"_s << u" 36 "_s << 0 << QStringList{u"9999"_s} << QStringList();
    // Three digits reach 27 only as 999, which leaves the first digit free.
    QTest::newRow("l3 ' 27 ' keeps x999")
        << u"op_hezhi_p3l3A l3"_s << u" 27 "_s << 0
        << QStringList{u"0999"_s, u"1999"_s, u"2999"_s, u"3999"_s, u"4999"_s,
                       u"5999"_s, u"6999"_s, u"7999"_s, u"8999"_s, u"9999"_s}
        << QStringList();
}

void TestWholeFilters::exactSets()
{
    QFETCH(QString, op);
    QFETCH(QString, list);
    QFETCH(int, flag);
    QFETCH(QStringList, survivors);
    QFETCH(QStringList, failures);

    const Operation& operationUnderTest = operation(op);
    CandidateTable table = tableFor(operationUnderTest.style, NumberSet::all());
    operationUnderTest.apply(table, kTarget, list, flag);
    QStringList passing;
    QStringList failing;
    // Rows are visited in ascending order and QCOMPARE on lists is order-sensitive, so the
    // expected lists must be ascending too.
    for (int r = 0; r < CandidateTable::kRows; ++r)
        (table.cell(r, kTarget).isEmpty() ? failing : passing).append(numberText(r));
    if (!survivors.isEmpty())
        QCOMPARE(passing, survivors);
    else
        QCOMPARE(failing, failures);
}

// The result is the number itself when it shares no digit with the list, and an empty text
// otherwise. One shared digit is enough, and repeats change nothing.
void TestWholeFilters::quickTest_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("result");

    QTest::newRow("no common digit") << u"59"_s << u"1234"_s << u"1234"_s;
    QTest::newRow("common digit") << u"59"_s << u"1294"_s << QString();
    QTest::newRow("empty kill list") << QString() << u"1294"_s << u"1294"_s;
    QTest::newRow("repeated digit") << u"0"_s << u"9000"_s << QString();
    QTest::newRow("every digit") << u"0123456789"_s << u"5555"_s << QString();
}

void TestWholeFilters::quickTest()
{
    QFETCH(QString, x);
    QFETCH(QString, number);
    QFETCH(QString, result);

    for (int flag : {-1, 0})
        QCOMPARE(library.op_TX_single(x, number, flag), result);
}

void TestWholeFilters::rowMissingFromCandidatesIsNeverTicked()
{
    // Every number passes these; 1234 must still not appear, as slot 0 lacks it.
    NumberSet candidates = NumberSet::all();
    candidates.reset(1234);
    // Listing all ten digits in keep mode accepts any one-digit value, so the candidate set alone
    // can hold a row back.
    for (const QString& name : {u"op_hwA"_s, u"op_kdA"_s, u"op_HKzc"_s}) {
        CandidateTable table = tableFor(Style::Tick, candidates);
        operation(name).apply(table, kTarget, u"0123456789"_s, 0);
        QVERIFY(table.cell(1234, kTarget).isEmpty());
        // Exactly one row is missing, which also shows that no other number was lost.
        QCOMPARE(table.slot(kTarget).count(), NumberSet::kSize - 1);
    }
    // 1234 and 1243 both sum to 10, so the only difference between them is membership of slot 0.
    CandidateTable table = tableFor(Style::Tick, candidates);
    library.op_HeZhiA(u" 10 "_s, table, kTarget, 0);
    QVERIFY(table.cell(1234, kTarget).isEmpty());
    QVERIFY(!table.cell(1243, kTarget).isEmpty());
}

void TestWholeFilters::strikeLeavesNonCandidatesAsTheyAre()
{
    // Every number fails these; rows outside slot 0 keep whatever the slot held.
    NumberSet candidates = NumberSet::all();
    candidates.reset(1234);
    candidates.reset(5678);
    // The lists are chosen to match everything: all digits at each position, and for the shapes
    // all sixteen arrangements of 大 and 小 over four positions. In kill mode each operation then
    // strikes every candidate.
    const QList<QPair<QString, QString>> strikeAll{
        {u"op_AC"_s, u"123456"_s},
        {u"op_zhixuan_FuShi_SingleA"_s, u"0123456789/0123456789/0123456789/0123456789"_s},
        {u"op_SXTAA"_s, u"大大大大,小大大大,大小大大,小小大大,大大小大,小大小大,大小小大,小小小大,"
                        u"大大大小,小大大小,大小大小,小小大小,大大小小,小大小小,大小小小,小小小小"_s}};
    for (const auto& [name, list] : strikeAll) {
        CandidateTable table = tableFor(Style::Strike, candidates);
        table.slot(kTarget).reset(5678); // a non-candidate row that starts empty stays empty
        operation(name).apply(table, kTarget, list, -1);
        QVERIFY2(!table.cell(1234, kTarget).isEmpty(), qPrintable(name));
        QVERIFY2(table.cell(5678, kTarget).isEmpty(), qPrintable(name));
        // Only 1234 is left: it is no candidate and started filled, 5678 is no candidate and
        // started empty, and all other rows were struck.
        QCOMPARE(table.slot(kTarget).count(), 1);
    }
}

void TestWholeFilters::unknownSlotChangesNothing()
{
    CandidateTable table = CandidateTable::withAllNumbers(3);
    const NumberSet before = table.slot(0);
    // One below the first slot, one past the last of three, and far beyond. Each call must return
    // without touching the table.
    for (int slot : {-1, 3, 100}) {
        library.op_hwA(u"0"_s, table, slot, -1);
        library.op_HeZhiA(u" 1 "_s, table, slot, 0);
        library.op_AC(u"1"_s, table, slot, 0);
        // op_JSHZ needs a modifiable list, so it can't be given a literal directly.
        QString zhibiao = u"1"_s;
        library.op_JSHZ(zhibiao, table, slot, 0, 0);
        library.op_zhixuan_FuShi_SingleA(table, u"1"_s, u"1"_s, u"1"_s, u"1"_s, slot, -1);
        library.op_SXTAA(u"大大大大"_s, table, slot, -1, true, u"12345"_s, {}, {}, {}, {}, {}, {}, {}, {},
                         {});
    }
    QVERIFY(table.slot(0) == before);
    QVERIFY(table.slot(1).none());
    QVERIFY(table.slot(2).none());
}

void TestWholeFilters::crossCheck_data()
{
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("flag");

    // Adds each list in both modes. The row name carries operation, list and flag, so a failure
    // can be traced to its input.
    auto add = [](const QString& name, const QStringList& lists) {
        for (const QString& list : lists)
            for (int flag : {-1, 0})
                QTest::addRow("%s [%s] %d", qPrintable(name), qPrintable(list), flag) << name << list << flag;
    };
    for (const char* name : {"op_hwA", "op_kdA", "op_JZA", "op_zdz", "op_zxz", "op_ZWJW", "op_FWJW",
                             "op_HKhw", "op_HKc", "op_HKzh", "op_HKzc"})
        add(QLatin1String(name), digitListCases());
    for (const char* name : {"op_HeZhiA", "op_hezhi_p3l3A p3", "op_hezhi_p3l3A l3"})
        add(QLatin1String(name), spacedListCases());
    add(u"op_AC"_s, {QString(), u"1"_s, u"36"_s, u"123456"_s, u"7"_s, u"2a5"_s});
    for (const char* name : {"op_JSHZ", "op_OSHZ", "op_ZSHZ", "op_HSHZ", "op_DSHZ", "op_XSHZ"}) {
        // Includes lists that need trimming, with tabs and line ends at the edges, and "02", which
        // must not match the sum 2.
        add(QLatin1String(name) + u" sum"_s,
            {QString(), u"0"_s, u"1"_s, u"1 2 3"_s, u" 10  "_s, u"5 15 25"_s, u"\t7 02 9\r\n"_s});
        add(QLatin1String(name) + u" tail"_s, {QString(), u"0"_s, u"19"_s, u"5"_s, u" 1 2 "_s});
    }
    // The third list has an empty first set and fits nothing. The last mixes in characters that
    // are no digits and a repeated 9, so only 9999 fits.
    add(u"op_zhixuan_FuShi_SingleA"_s, {u"13579/02468/0123456789/5"_s, u"0/0/0/0"_s,
                                        u"/0123456789/0123456789/0123456789"_s, u"大9/9a/99/9"_s});
    // Covers several patterns in one list, letters that depend on the previous draw, unknown
    // letters, empty patterns, and patterns shorter or longer than four letters.
    add(u"op_SXTAA"_s, {u"大大大大"_s, u"小奇偶质,012X"_s, u"DZX合,"_s, u"亲疏加减"_s, u"减加疏亲"_s,
                        u"邻孤传复,隔中热温,冷大大大"_s, u"大小"_s, u"大"_s, QString(), u",,"_s,
                        u"未知大大"_s, u"大大大大大"_s});
}

// Every number of the table against the reference; also checks that only the target slot
// changed and that rows outside slot 0 were not judged.
void TestWholeFilters::crossCheck()
{
    QFETCH(QString, op);
    QFETCH(QString, list);
    QFETCH(int, flag);

    const Operation& operationUnderTest = operation(op);
    // Leaves out rows 4, 13, 22 and so on, so about one row in nine must come through unjudged.
    const NumberSet candidates = NumberSet::fromPredicate([](int r) { return r % 9 != 4; });
    const NumberSet otherSlot = NumberSet::fromPredicate([](int r) { return r % 2 == 0; });
    CandidateTable table = tableFor(operationUnderTest.style, candidates);
    // Strike slots start with gaps at multiples of 13, to show that a strike doesn't refill a row.
    // Row 26 is a candidate that starts empty and must stay so; row 4 is no candidate and must
    // stay filled.
    if (operationUnderTest.style == Style::Strike)
        table.slot(kTarget) = NumberSet::fromPredicate([](int r) { return r % 13 != 0; });
    const NumberSet targetBefore = table.slot(kTarget);
    table.slot(1) = otherSlot;
    table.fillAll(3);
    // Alternating flag texts give each slot a known value, so a changed flag shows up at the end,
    // in the target slot too.
    for (int s = 0; s < table.slotCount(); ++s)
        table.setFlag(s, s % 2 ? u"R"_s : u"N"_s);

    operationUnderTest.apply(table, kTarget, list, flag);

    int mismatches = 0;
    // Stops after five mismatches, so a broken operation doesn't log thousands of lines.
    for (int r = 0; r < CandidateTable::kRows && mismatches < 5; ++r) {
        const QString& number = numberText(r);
        // A row outside the candidates is expected to keep its earlier state. For a candidate,
        // tick depends on the condition alone, while strike also needs the row to have been filled
        // before.
        bool expected = targetBefore.test(r);
        if (candidates.test(r)) {
            const bool passes = operationUnderTest.passes(number, list, flag);
            expected = operationUnderTest.style == Style::Tick ? passes : expected && passes;
        }
        // A cell is right when it is non-empty exactly if a pass is expected, so equality of these
        // two values is the mismatch.
        if (table.cell(r, kTarget).isEmpty() == expected) {
            ++mismatches;
            qWarning("%s: expected %s", qPrintable(number), expected ? "pass" : "fail");
        }
    }
    QCOMPARE(mismatches, 0);
    QVERIFY(table.slot(0) == candidates);
    QVERIFY(table.slot(1) == otherSlot);
    QVERIFY(table.slot(3) == NumberSet::all());
    for (int s = 0; s < table.slotCount(); ++s)
        QCOMPARE(table.cell(CandidateTable::kFlagRow, s), s % 2 ? u"R"_s : u"N"_s);
}

// Supplies a main without a GUI application, so the tests run without a display. The .moc include
// after it is needed because the Q_OBJECT class is defined in a source file, not a header.
QTEST_GUILESS_MAIN(TestWholeFilters)
#include "TestWholeFilters.moc"
