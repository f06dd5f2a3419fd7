/*
 * Checks, through Qt Test, the results NumClass_4 gives for digit texts: sums, spans, counts, runs
 * and digit sets. For a table-driven test, the framework runs the _data slot first to fill the
 * rows, then calls the matching slot once per row, which fetches the columns by name and compares.
 * Calculators that take a single text share one table, whose rows name an entry in a map of
 * lambdas; those with further parameters have tables of their own. One calculator object serves
 * the whole run, so the rows rely on a call leaving nothing behind that alters a later result.
 */
#include "core/NumClass_4.h"

#include <QTest>
#include <functional>
#include <map>

using namespace Qt::StringLiterals;

namespace {

using Calculator = std::function<QString(const NumClass_4&, const QString&)>;

// The one-argument calculators by name, so one table covers them all.
const std::map<QString, Calculator>& calculators()
{
    // Built on the first call and kept for the rest of the run, so the iterator taken in
    // singleNumber stays valid. Keys are case-sensitive and must match the member column exactly.
    // Entries wrapped in QString::number turn a numeric result into text, so that one QString
    // column can hold the expected value for all calculators.
    static const std::map<QString, Calculator> map{
        {u"Js_HeZhi"_s, [](const NumClass_4& n, const QString& x) { return n.Js_HeZhi(x); }},
        {u"js_HZ"_s, [](const NumClass_4& n, const QString& x) { return n.js_HZ(x); }},
        {u"Js_HW"_s, [](const NumClass_4& n, const QString& x) { return n.Js_HW(x); }},
        {u"Js_KuaDu"_s, [](const NumClass_4& n, const QString& x) { return n.Js_KuaDu(x); }},
        {u"Js_JunZhi4"_s, [](const NumClass_4& n, const QString& x) { return n.Js_JunZhi(x, 4); }},
        {u"js_ZuiDaZhi"_s, [](const NumClass_4& n, const QString& x) { return n.js_ZuiDaZhi(x); }},
        {u"js_ZuiXiaoZhi"_s, [](const NumClass_4& n, const QString& x) { return n.js_ZuiXiaoZhi(x); }},
        {u"js_AC_count"_s,
         [](const NumClass_4& n, const QString& x) { return QString::number(n.js_AC_count(x)); }},
        {u"js_tonghaoCountA"_s,
         [](const NumClass_4& n, const QString& x) { return QString::number(n.js_tonghaoCountA(x)); }},
        {u"PD_baozi"_s, [](const NumClass_4& n, const QString& x) { return QString::number(n.PD_baozi(x)); }},
        {u"js_zhengweijiW"_s, [](const NumClass_4& n, const QString& x) { return n.js_zhengweijiW(x); }},
        {u"js_fanweijiW"_s, [](const NumClass_4& n, const QString& x) { return n.js_fanweijiW(x); }},
        {u"js_HKhw"_s, [](const NumClass_4& n, const QString& x) { return n.js_HKhw(x); }},
        {u"js_HKc"_s, [](const NumClass_4& n, const QString& x) { return n.js_HKc(x); }},
        {u"js_HKZH"_s, [](const NumClass_4& n, const QString& x) { return n.js_HKZH(x); }},
        {u"js_HKZC"_s, [](const NumClass_4& n, const QString& x) { return n.js_HKZC(x); }},
        {u"js_lmh"_s, [](const NumClass_4& n, const QString& x) { return n.js_lmh(x); }},
        {u"js_lmc"_s, [](const NumClass_4& n, const QString& x) { return n.js_lmc(x); }},
        {u"js_lmhc"_s, [](const NumClass_4& n, const QString& x) { return n.js_lmhc(x); }},
        {u"js_smh"_s, [](const NumClass_4& n, const QString& x) { return n.js_smh(x); }},
        {u"js_smc"_s, [](const NumClass_4& n, const QString& x) { return n.js_smc(x); }},
        {u"js_smhc"_s, [](const NumClass_4& n, const QString& x) { return n.js_smhc(x); }},
        {u"js_jueduicha"_s, [](const NumClass_4& n, const QString& x) { return n.js_jueduicha(x); }},
        {u"js_Qin"_s, [](const NumClass_4& n, const QString& x) { return n.js_Qin(x); }},
        {u"js_Shu"_s, [](const NumClass_4& n, const QString& x) { return n.js_Shu(x); }},
        {u"js_Jia"_s, [](const NumClass_4& n, const QString& x) { return n.js_Jia(x); }},
        {u"js_Jian"_s, [](const NumClass_4& n, const QString& x) { return n.js_Jian(x); }},
    };
    return map;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in declaration order. A
// slot ending in _data is not a test itself: it supplies rows to the slot of the same name without
// the suffix, so the two must be renamed together.
class TestAttributeCalculators : public QObject
{
    Q_OBJECT

private slots:
    void singleNumber_data();
    void singleNumber();
    void errorOnNonDigits_data();
    void errorOnNonDigits();
    void junZhi_data();
    void junZhi();
    void lianhaoCount_data();
    void lianhaoCount();
    void jwc_data();
    void jwc();
    void p4l4();
    void lunZhuan_data();
    void lunZhuan();
    void linGuChuan_data();
    void linGuChuan();
    void fuGeZhong_data();
    void fuGeZhong();
    void convertToXt_data();
    void convertToXt();

private:
    // Created once with the test object and shared by the slots; nothing resets it between rows.
    NumClass_4 m_num;
};

// A row holds a calculator name, its input and the expected text. A new one-argument calculator
// must be added to calculators() first, or its rows fail at the lookup. The values streamed into a
// row must follow the order and types of the columns.
void TestAttributeCalculators::singleNumber_data()
{
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("expected");
    auto row = [](const char* name, const QString& member, const QString& x, const QString& expected) {
        QTest::newRow(name) << member << x << expected;
    };
    // All four digits equal.
    row("0000 sum", u"Js_HeZhi"_s, u"0000"_s, u"0"_s);
    row("0000 sum tail", u"Js_HW"_s, u"0000"_s, u"0"_s);
    row("0000 span", u"Js_KuaDu"_s, u"0000"_s, u"0"_s);
    // All six pair differences are 0, and that one distinct value still counts, so the result is 1
    // and not 0.
    row("0000 AC", u"js_AC_count"_s, u"0000"_s, u"1"_s);
    row("0000 same count", u"js_tonghaoCountA"_s, u"0000"_s, u"4"_s);
    row("0000 all equal", u"PD_baozi"_s, u"0000"_s, u"1"_s);
    row("0000 mean", u"Js_JunZhi4"_s, u"0000"_s, u"0"_s);
    row("7777 all equal", u"PD_baozi"_s, u"7777"_s, u"1"_s);
    row("7776 not all equal", u"PD_baozi"_s, u"7776"_s, u"0"_s);
    // Three equal digits are not enough: the expected 1 needs four.
    row("short text not all equal", u"PD_baozi"_s, u"777"_s, u"0"_s);
    // Sums.
    row("9999 sum", u"Js_HeZhi"_s, u"9999"_s, u"36"_s);
    row("js_HZ equals Js_HeZhi", u"js_HZ"_s, u"5879"_s, u"29"_s);
    row("9999 sum tail", u"Js_HW"_s, u"9999"_s, u"6"_s);
    // The sum covers the whole text whatever its length: 1+2+3+4+5 = 15 here, and 7+9 = 16 in the
    // next row.
    row("five-digit draw sum", u"Js_HeZhi"_s, u"12345"_s, u"15"_s);
    row("two-digit slice sum", u"Js_HeZhi"_s, u"79"_s, u"16"_s);
    // Span: digits 1, 2, 3 and the last.
    row("1234 span", u"Js_KuaDu"_s, u"1234"_s, u"3"_s);
    row("span over unsorted digits", u"Js_KuaDu"_s, u"5091"_s, u"9"_s);
    // The compared digits are 1, 2, 3 and 5, giving 5-1 = 4. Counting the fourth digit, 9, would
    // give 8.
    row("span of draw skips fourth digit", u"Js_KuaDu"_s, u"12395"_s, u"4"_s);
    row("span of three digits", u"Js_KuaDu"_s, u"192"_s, u"8"_s);
    row("span of one digit", u"Js_KuaDu"_s, u"5"_s, u"0"_s);
    // Largest and smallest.
    row("largest", u"js_ZuiDaZhi"_s, u"3091"_s, u"9"_s);
    row("smallest", u"js_ZuiXiaoZhi"_s, u"3091"_s, u"0"_s);
    // AC value.
    row("1234 AC", u"js_AC_count"_s, u"1234"_s, u"3"_s);
    // The value is the number of distinct absolute differences over all digit pairs. For 0149 they
    // are 1, 4, 9, 3, 8 and 5, so all six differ.
    row("AC 6", u"js_AC_count"_s, u"0149"_s, u"6"_s);
    // The differences are 0 and 1 only, so 2 is expected; leaving out zero would give 1.
    row("AC counts zero difference", u"js_AC_count"_s, u"1122"_s, u"2"_s);
    // The pairs 1-5 and 5-9 both differ by 4, so six pairs leave five distinct values.
    row("AC 5", u"js_AC_count"_s, u"0159"_s, u"5"_s);
    // Same-digit count.
    row("one pair", u"js_tonghaoCountA"_s, u"1123"_s, u"2"_s);
    // The result is the highest number of times one digit occurs, adjacent or not: 1 appears three
    // times in 1211. With no repeat it is 1, as in the next row.
    row("three of one", u"js_tonghaoCountA"_s, u"1211"_s, u"3"_s);
    row("all different", u"js_tonghaoCountA"_s, u"1234"_s, u"1"_s);
    // Positional product tails.
    row("1234 forward", u"js_zhengweijiW"_s, u"1234"_s, u"0"_s);
    // Forward weights digits 1, 2, 3, 4 from the left, backward 4, 3, 2, 1, and the last digit of
    // the total is kept. For 1234 the totals are 1+4+9+16 = 30 and 4+6+6+4 = 20, so both tails are
    // 0. The rows with a single nonzero digit tell the two directions apart.
    row("1234 backward", u"js_fanweijiW"_s, u"1234"_s, u"0"_s);
    row("0001 forward", u"js_zhengweijiW"_s, u"0001"_s, u"4"_s);
    row("0001 backward", u"js_fanweijiW"_s, u"0001"_s, u"1"_s);
    row("1000 forward", u"js_zhengweijiW"_s, u"1000"_s, u"1"_s);
    row("1000 backward", u"js_fanweijiW"_s, u"1000"_s, u"4"_s);
    // The weights run up to the text length: 1+4+9+16+25 = 55, tail 5.
    row("five digits forward", u"js_zhengweijiW"_s, u"12345"_s, u"5"_s);
    row("five digits backward", u"js_fanweijiW"_s, u"12340"_s, u"0"_s);
    // Sum-span family: 1234 tail 0 span 3; 0059 tail 4 span 9; 9999 tail 6 span 0.
    row("1234 HKhw", u"js_HKhw"_s, u"1234"_s, u"3"_s);
    row("1234 HKc", u"js_HKc"_s, u"1234"_s, u"3"_s);
    row("1234 HKZH", u"js_HKZH"_s, u"1234"_s, u"6"_s);
    row("1234 HKZC", u"js_HKZC"_s, u"1234"_s, u"0"_s);
    // With sum tail 4 and span 9, HKhw is the tail of 4+9 = 13, so 3, and HKc is |4-9| = 5. HKZH
    // and HKZC then combine those two results the same way: 3+5 = 8 and |3-5| = 2.
    row("0059 HKhw", u"js_HKhw"_s, u"0059"_s, u"3"_s);
    row("0059 HKc", u"js_HKc"_s, u"0059"_s, u"5"_s);
    row("0059 HKZH", u"js_HKZH"_s, u"0059"_s, u"8"_s);
    row("0059 HKZC", u"js_HKZC"_s, u"0059"_s, u"2"_s);
    row("9999 HKhw", u"js_HKhw"_s, u"9999"_s, u"6"_s);
    row("9999 HKc", u"js_HKc"_s, u"9999"_s, u"6"_s);
    // HKhw and HKc are both 6 here, so their sum 12 is cut to its last digit, 2.
    row("9999 HKZH", u"js_HKZH"_s, u"9999"_s, u"2"_s);
    row("9999 HKZC", u"js_HKZC"_s, u"9999"_s, u"0"_s);
    // Pair and triple strings.
    row("1234 pair sums", u"js_lmh"_s, u"1234"_s, u"345567"_s);
    // Pairs are taken in the order 1-2, 1-3, 1-4, 2-3, 2-4, 3-4 by position, one output digit
    // each, with repeats kept. The differences are absolute.
    row("1234 pair differences", u"js_lmc"_s, u"1234"_s, u"123121"_s);
    // For each pair the sum digit comes first and the difference digit second: 1 and 2 give 31, 1
    // and 3 give 42.
    row("1234 pair sums and differences", u"js_lmhc"_s, u"1234"_s, u"314253516271"_s);
    row("pair sums wrap at 10", u"js_lmh"_s, u"9876"_s, u"765543"_s);
    row("three-digit pair sums", u"js_lmh"_s, u"987"_s, u"765"_s);
    row("two-digit pair difference", u"js_lmc"_s, u"19"_s, u"8"_s);
    row("1234 triple sums", u"js_smh"_s, u"1234"_s, u"6789"_s);
    // A triple takes its first digit minus the other two, as an absolute value: |1-2-3| = 4,
    // |1-2-4| = 5, |1-3-4| = 6, |2-3-4| = 5.
    row("1234 triple differences", u"js_smc"_s, u"1234"_s, u"4565"_s);
    row("9000 triple differences", u"js_smc"_s, u"9000"_s, u"9990"_s);
    // The result is cut to its last digit after the absolute value: |0-9-9| = 18 gives 8 three
    // times, then |9-9-9| = 9.
    row("0999 triple differences", u"js_smc"_s, u"0999"_s, u"8889"_s);
    row("1234 triple sums and differences", u"js_smhc"_s, u"1234"_s, u"64758695"_s);
    row("three-digit triple sum", u"js_smh"_s, u"999"_s, u"7"_s);
    // Chained absolute difference.
    row("two digits", u"js_jueduicha"_s, u"27"_s, u"5"_s);
    row("two digits reversed", u"js_jueduicha"_s, u"72"_s, u"5"_s);
    // The chain folds from the left: |1-2| = 1, |1-3| = 2, |2-4| = 2. Folding from the right would
    // give 0.
    row("chain of four", u"js_jueduicha"_s, u"1234"_s, u"2"_s);
    row("chain of zeros", u"js_jueduicha"_s, u"0000"_s, u"0"_s);
    // Digit ring sets.
    row("close to 0", u"js_Qin"_s, u"0"_s, u"89012"_s);
    // The close set is the digit with two neighbours on each side, on a ring where 9 is followed
    // by 0, listed from the lowest neighbour upwards; for 0 it therefore starts at 8.
    row("close to 5", u"js_Qin"_s, u"5"_s, u"34567"_s);
    row("close to 9", u"js_Qin"_s, u"9"_s, u"78901"_s);
    row("distant from 0", u"js_Shu"_s, u"0"_s, u"34567"_s);
    // The distant set is the five digits outside the close set, here in numeric order, so 5 gives
    // 01289 and not 89012.
    row("distant from 5", u"js_Shu"_s, u"5"_s, u"01289"_s);
    row("plus of 7", u"js_Jia"_s, u"7"_s, u"89012"_s);
    // The plus set is the five digits after the given one, and the minus set is the four before it
    // and the digit itself. For 5 they are 67890 and 12345, which together cover all ten digits.
    row("plus of 5", u"js_Jia"_s, u"5"_s, u"67890"_s);
    row("minus of 2", u"js_Jian"_s, u"2"_s, u"89012"_s);
    row("minus of 5", u"js_Jian"_s, u"5"_s, u"12345"_s);
}

void TestAttributeCalculators::singleNumber()
{
    QFETCH(QString, member);
    QFETCH(QString, x);
    QFETCH(QString, expected);
    const auto it = calculators().find(member);
    // A misspelt member name must stop here and be reported, because the next line dereferences
    // the iterator and the end iterator may not be dereferenced.
    QVERIFY2(it != calculators().end(), qPrintable(member));
    QCOMPARE(it->second(m_num, x), expected);
}

// Each row spoils the input in a different way. The texts stay four characters long, so their
// length cannot be what causes the error.
void TestAttributeCalculators::errorOnNonDigits_data()
{
    QTest::addColumn<QString>("x");
    QTest::newRow("letter") << u"12a4"_s;
    QTest::newRow("space") << u"12 4"_s;
    QTest::newRow("minus sign") << u"-123"_s;
    // QChar::isDigit accepts full-width digits, so a check built on it would let this row through;
    // only 0 to 9 in ASCII may count.
    QTest::newRow("full-width digits") << u"１２３４"_s;
    QTest::newRow("Chinese") << u"大小单双"_s;
}

void TestAttributeCalculators::errorOnNonDigits()
{
    QFETCH(QString, x);
    const QString error = u"Error"_s;
    QCOMPARE(m_num.Js_HeZhi(x), error);
    QCOMPARE(m_num.js_HZ(x), error);
    QCOMPARE(m_num.Js_HW(x), error);
    QCOMPARE(m_num.Js_KuaDu(x), error);
}

// The mean is the digit sum divided by the length passed in, rounded to a whole number. Exact
// halves go to the even neighbour: 10/4 = 2.5 gives 2, while 14/4 = 3.5 gives 4. Rounding halves
// up would break the rows for sums 10 and 2.
void TestAttributeCalculators::junZhi_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("sum 10 half to even 2") << u"0235"_s << 4 << u"2"_s;
    QTest::newRow("sum 14 half to even 4") << u"2345"_s << 4 << u"4"_s;
    QTest::newRow("sum 2 half to even 0") << u"0002"_s << 4 << u"0"_s;
    QTest::newRow("sum 6 half to even 2") << u"0006"_s << 4 << u"2"_s;
    QTest::newRow("sum 1 rounds down") << u"0001"_s << 4 << u"0"_s;
    QTest::newRow("sum 3 rounds up") << u"0003"_s << 4 << u"1"_s;
    QTest::newRow("sum 36") << u"9999"_s << 4 << u"9"_s;
    QTest::newRow("five digits") << u"12345"_s << 5 << u"3"_s;
    QTest::newRow("three digits") << u"123"_s << 3 << u"2"_s;
    // A zero length must give the error text instead of a division by zero.
    QTest::newRow("zero length") << u"1234"_s << 0 << u"Error"_s;
}

void TestAttributeCalculators::junZhi()
{
    QFETCH(QString, x);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(m_num.Js_JunZhi(x, length), expected);
}

// The expected number is the length of the longest run of neighbouring digits that differ by one,
// rising or falling. A flag of -1 also joins 9 and 0; 0 does not. With the first flag1 text the
// digits keep their order, and with the second they are sorted first.
void TestAttributeCalculators::lianhaoCount_data()
{
    QTest::addColumn<QString>("haom");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("flag1");
    QTest::addColumn<int>("expected");
    const QString straight = u"直选"_s;
    const QString group = u"组选"_s;
    QTest::newRow("0000") << u"0000"_s << 0 << straight << 0;
    QTest::newRow("1234") << u"1234"_s << 0 << straight << 4;
    QTest::newRow("descending 4321") << u"4321"_s << 0 << straight << 4;
    QTest::newRow("1289 no wrap") << u"1289"_s << 0 << straight << 2;
    // Wrapping joins only 9 and 0, so 9 and 1 at the ends of this text stay apart and the result
    // remains 2.
    QTest::newRow("1289 wrap") << u"1289"_s << -1 << straight << 2;
    QTest::newRow("8901 no wrap") << u"8901"_s << 0 << straight << 2;
    QTest::newRow("8901 wrap") << u"8901"_s << -1 << straight << 4;
    QTest::newRow("9012 no wrap") << u"9012"_s << 0 << straight << 3;
    QTest::newRow("9012 wrap") << u"9012"_s << -1 << straight << 4;
    QTest::newRow("first three") << u"1235"_s << 0 << straight << 3;
    QTest::newRow("last three") << u"0765"_s << 0 << straight << 3;
    QTest::newRow("middle two") << u"1458"_s << 0 << straight << 2;
    // Without any neighbouring pair the result is 0, so a run of length 1 is never expected.
    QTest::newRow("no run") << u"1357"_s << 0 << straight << 0;
    QTest::newRow("9000 group no wrap") << u"9000"_s << 0 << group << 0;
    // Sorting gives 0009, whose last two digits form a run only when 9 and 0 are joined.
    QTest::newRow("9000 group wrap") << u"9000"_s << -1 << group << 2;
    QTest::newRow("9000 straight wrap") << u"9000"_s << -1 << straight << 2;
    QTest::newRow("2413 straight") << u"2413"_s << 0 << straight << 0;
    QTest::newRow("2413 group") << u"2413"_s << 0 << group << 4;
    // An empty flag1 is treated as the sorting case: 3120 becomes 0123 and gives 4, while in its
    // own order the longest run would be 1-2, giving 2.
    QTest::newRow("empty flag1 sorts") << u"3120"_s << 0 << QString() << 4;
}

void TestAttributeCalculators::lianhaoCount()
{
    QFETCH(QString, haom);
    QFETCH(int, flag);
    QFETCH(QString, flag1);
    QFETCH(int, expected);
    QCOMPARE(m_num.js_lianhaoCountA(haom, flag, flag1), expected);
}

void TestAttributeCalculators::jwc_data()
{
    QTest::addColumn<int>("a");
    QTest::addColumn<int>("b");
    QTest::addColumn<int>("expected");
    QTest::newRow("2 7") << 2 << 7 << 5;
    QTest::newRow("7 2") << 7 << 2 << 5;
    QTest::newRow("equal") << 3 << 3 << 0;
    // Argument order matters for this pair: 0 then 9 gives 1, while 9 then 0 gives the plain
    // difference 9.
    QTest::newRow("0 9") << 0 << 9 << 1;
    QTest::newRow("9 0") << 9 << 0 << 9;
}

void TestAttributeCalculators::jwc()
{
    QFETCH(int, a);
    QFETCH(int, b);
    QFETCH(int, expected);
    QCOMPARE(m_num.js_jwc(a, b), expected);
}

// True selects the first four digits of a five-digit draw and false the last four; the tests below
// use the same switch.
void TestAttributeCalculators::p4l4()
{
    QCOMPARE(m_num.js_p4l4(u"12345"_s, true), u"1234"_s);
    QCOMPARE(m_num.js_p4l4(u"12345"_s, false), u"2345"_s);
}

// The result lists digits from the highest step above the start down to the lowest step below it,
// wrapping between 9 and 0. The length is the number of steps, and a flag of -1 keeps the start
// digit in its place.
void TestAttributeCalculators::lunZhuan_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("expected");
    QTest::newRow("neighbours of 5") << u"5"_s << 1 << u"all"_s << 0 << u"64"_s;
    QTest::newRow("neighbours of 0") << u"0"_s << 1 << u"all"_s << 0 << u"19"_s;
    QTest::newRow("neighbours of 9") << u"9"_s << 1 << u"all"_s << 0 << u"08"_s;
    // Two steps up from 0 are 2 and 1, then comes 0 itself, then 9 and 8 below it.
    QTest::newRow("two each side with the digit") << u"0"_s << 2 << u"all"_s << -1 << u"21098"_s;
    QTest::newRow("ascend") << u"3"_s << 2 << u"ascend"_s << 0 << u"54"_s;
    QTest::newRow("ascend with the digit") << u"3"_s << 2 << u"ascend"_s << -1 << u"543"_s;
    // A mode other than the two used above yields an empty text; QString compares null and empty
    // as equal, so either passes.
    QTest::newRow("other mode") << u"3"_s << 1 << u"desc"_s << 0 << QString();
}

void TestAttributeCalculators::lunZhuan()
{
    QFETCH(QString, str);
    QFETCH(int, length);
    QFETCH(QString, mode);
    QFETCH(int, flag);
    QFETCH(QString, expected);
    QCOMPARE(m_num.Get_LunZhuanA(str, length, mode, flag), expected);
}

// The expected text has three parts: digits next to the draw but not in it, digits that are
// neither, and the draw's own distinct digits in ascending order. Together they hold each of the
// ten digits once.
void TestAttributeCalculators::linGuChuan_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<bool>("p4l4");
    QTest::addColumn<QString>("expected");
    QTest::newRow("front four of 12345") << u"12345"_s << true << u"05-6789-1234"_s;
    QTest::newRow("back four of 12345") << u"12345"_s << false << u"16-0789-2345"_s;
    QTest::newRow("9 and 0 are neighbours") << u"90000"_s << true << u"18-234567-09"_s;
    // The first part is not sorted. The draw digits are visited as 3 then 7, each giving its upper
    // neighbour before its lower one: 4, 2, 8, 6.
    QTest::newRow("repeats sorted") << u"73737"_s << true << u"4286-0159-37"_s;
}

void TestAttributeCalculators::linGuChuan()
{
    QFETCH(QString, x);
    QFETCH(bool, p4l4);
    QFETCH(QString, expected);
    QCOMPARE(m_num.js_LinGuChuan(x, p4l4), expected);
}

// The three parts are the distinct digits of the selected four, the digits of pre1 not among them,
// and the remaining digits.
void TestAttributeCalculators::fuGeZhong_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("pre1");
    QTest::addColumn<bool>("p4l4");
    QTest::addColumn<QString>("expected");
    QTest::newRow("disjoint draws") << u"12345"_s << u"67891"_s << true << u"1234-6789-05"_s;
    // The four-digit cut applies to x but not to pre1: the first four of 33225 hold no 5, yet 5
    // must appear in the middle part.
    QTest::newRow("shared digits") << u"12345"_s << u"33225"_s << true << u"1234-5-06789"_s;
    // The first part keeps the order of first appearance, so 4343 gives 43; the sorted form would
    // be 34.
    QTest::newRow("first-occurrence order") << u"43434"_s << u"00000"_s << true << u"43-0-1256789"_s;
    QTest::newRow("back four view") << u"12345"_s << u"11111"_s << false << u"2345-1-06789"_s;
}

void TestAttributeCalculators::fuGeZhong()
{
    QFETCH(QString, x);
    QFETCH(QString, pre1);
    QFETCH(bool, p4l4);
    QFETCH(QString, expected);
    QCOMPARE(m_num.js_FuGeZhong(x, pre1, p4l4), expected);
}

void TestAttributeCalculators::convertToXt_data()
{
    QTest::addColumn<QString>("letter");
    QTest::addColumn<QString>("expected");
    QTest::newRow("0 route") << u"0"_s << u"0369"_s;
    QTest::newRow("1 route") << u"1"_s << u"147"_s;
    QTest::newRow("2 route") << u"2"_s << u"258"_s;
    QTest::newRow("big") << u"大"_s << u"56789"_s;
    QTest::newRow("small") << u"小"_s << u"01234"_s;
    QTest::newRow("odd") << u"奇"_s << u"13579"_s;
    QTest::newRow("even") << u"偶"_s << u"02468"_s;
    // For this split 1 counts as prime, and 0 and 1 are divided so that 0 falls to the composite
    // set; the two sets cover all ten digits.
    QTest::newRow("prime") << u"质"_s << u"12357"_s;
    QTest::newRow("composite") << u"合"_s << u"04689"_s;
    QTest::newRow("big of three") << u"D"_s << u"789"_s;
    QTest::newRow("middle of three") << u"Z"_s << u"3456"_s;
    QTest::newRow("small of three") << u"X"_s << u"012"_s;
    // The next four sets depend on the previous digit, which the test fixes at 0. They match the
    // ring sets tested in singleNumber_data.
    QTest::newRow("close") << u"亲"_s << u"89012"_s;
    QTest::newRow("distant") << u"疏"_s << u"34567"_s;
    QTest::newRow("plus") << u"加"_s << u"12345"_s;
    QTest::newRow("minus") << u"减"_s << u"67890"_s;
    // From here to the last of the draw-dependent sets, the expected text is the marker passed for
    // one parameter. As the markers all differ, two swapped arguments or cases show up as a
    // mismatch.
    QTest::newRow("repeat of two draws") << u"复"_s << u"fu"_s;
    QTest::newRow("skip") << u"隔"_s << u"ge"_s;
    QTest::newRow("middle") << u"中"_s << u"zhong"_s;
    QTest::newRow("hot") << u"热"_s << u"re"_s;
    QTest::newRow("warm") << u"温"_s << u"wen"_s;
    QTest::newRow("cold") << u"冷"_s << u"leng"_s;
    QTest::newRow("neighbour") << u"邻"_s << u"lin"_s;
    QTest::newRow("isolated") << u"孤"_s << u"gu"_s;
    QTest::newRow("repeat of latest") << u"传"_s << u"chuan"_s;
    QTest::newRow("unknown letter") << u"单"_s << QString();
    // Letters are case-sensitive, and the whole text must be a single known one; anything else,
    // empty text included, gives an empty result.
    QTest::newRow("lower-case d") << u"d"_s << QString();
    QTest::newRow("two letters") << u"大小"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestAttributeCalculators::convertToXt()
{
    QFETCH(QString, letter);
    QFETCH(QString, expected);
    // Previous digit 0; the draw-dependent sets are passed as their own names.
    QCOMPARE(m_num.convertTo_XT(letter, u"0"_s, u"fu"_s, u"ge"_s, u"zhong"_s, u"re"_s, u"wen"_s, u"leng"_s,
                                u"lin"_s, u"gu"_s, u"chuan"_s),
             expected);
}

// Generates main() without creating an application object, which suffices because the tests need
// no event loop. The moc output is included at the end because it must see the full class
// definition in this source.
QTEST_APPLESS_MAIN(TestAttributeCalculators)
#include "TestAttributeCalculators.moc"
