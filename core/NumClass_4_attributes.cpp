/*
 * Derives statistics, digit strings and digit sets from draws passed in as text. Results mostly go
 * back as text, so one method can feed the next, and the sum, span and average methods answer
 * unusable input with an error text. The helpers at the top hold the shared rules: the order of
 * pairs and triples, the step from value to digit character, and wrapping around the ten digits.
 * Two methods near the end split the ten digits into three groups without overlap and join them
 * with dashes. No draw is kept between calls.
 */
#include "core/NumClass_4.h"
#include "core/NumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>

using NumberText::digitValue;

namespace {

const QString& errorText()
{
    static const QString text = QStringLiteral("Error");
    return text;
}

int digitSum(const QString& x)
{
    int sum = 0;
    for (QChar c : x)
        sum += digitValue(c);
    return sum;
}

// Span by the library's own rule: the six differences among digits 1, 2, 3 and the last
// digit, compared as texts, largest first. A five-digit draw thus ignores its fourth digit.
int spanOfFirstThreeAndLast(const QString& x)
{
    // Clamping to the last index lets shorter texts repeat their last digit: "12" gives the picks
    // 1, 2, 2, 2. An empty text would make the index -1, so callers check hasSpan first.
    const int last = int(x.size()) - 1;
    const std::array<int, 4> picks{digitValue(x.at(std::min(0, last))), digitValue(x.at(std::min(1, last))),
                                   digitValue(x.at(std::min(2, last))), digitValue(x.at(last))};
    // Text order equals numeric order here because each difference is one digit, and the empty
    // start value sorts before them. "12395" picks 1, 2, 3, 5 and gives 4.
    QString largest;
    for (std::size_t i = 0; i < picks.size(); ++i)
        for (std::size_t j = i + 1; j < picks.size(); ++j)
            largest = std::max(largest, QString::number(std::abs(picks[i] - picks[j])));
    return largest.toInt();
}

bool hasSpan(const QString& x)
{
    return !x.isEmpty() && NumberText::allDigits(x);
}

// Calls f(i, j) for all index pairs i < j in lexicographic order.
template <typename F> void forEachPair(qsizetype n, F&& f)
{
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            f(i, j);
}

// Visits i < j < k in lexicographic order: four digits give 012, 013, 023, 123. js_smhc relies on
// its two source strings sharing this order.
template <typename F> void forEachTriple(qsizetype n, F&& f)
{
    for (qsizetype i = 0; i < n; ++i)
        for (qsizetype j = i + 1; j < n; ++j)
            for (qsizetype k = j + 1; k < n; ++k)
                f(i, j, k);
}

// Expects v in 0-9, so callers reduce sums modulo 10 first; the difference of two digits already
// fits.
QChar digitChar(int v)
{
    return QChar(u'0' + v);
}

// Digit d's place on the ring of the neighbour rules: the second occurrence, so that both
// directions have ten digits of room.
const QString& digitRing()
{
    // Digit d stands at 9 - d, 19 - d and 29 - d. The digits descend, so a step to the left leads
    // to the next higher digit.
    static const QString ring = QStringLiteral("987654321098765432109876543210");
    return ring;
}

// A digit argument given as text; -1 when it is not a whole non-negative number.
int digitArgument(const QString& d)
{
    bool ok = false;
    const int v = d.trimmed().toInt(&ok);
    // Longer numbers count by their last digit, so "12" gives 2.
    return ok && v >= 0 ? v % 10 : -1;
}

QString ringDigits(int d, int from, int count)
{
    QString out;
    // The second + 10 and % 10 are needed because C++ keeps the sign of a remainder: digit 1 with
    // offset -2 is -1, which becomes 9.
    for (int i = 0; i < count; ++i)
        out.append(digitChar(((d + from + i) % 10 + 10) % 10));
    return out;
}

// Distinct characters of text in order of first occurrence.
QString distinctInOrder(const QString& text)
{
    return NumberText::withoutDuplicates(text, QString());
}

QString digitsNotIn(const QString& taken)
{
    return NumberText::withoutCharacters(QStringLiteral("0123456789"), taken);
}

} // namespace

// Turns a one-character code into a set of digits. The codes 0, 1 and 2 select remainders modulo
// 3, and D, Z and X split the digits into high, middle and low. Four codes are worked out from
// preKaijiangnumber, the others hand back the matching argument unchanged, and an unknown code
// gives an empty text.
QString NumClass_4::convertTo_XT(const QString& x, const QString& preKaijiangnumber, const QString& fu,
                                 const QString& ge, const QString& zhong, const QString& re,
                                 const QString& wen, const QString& leng, const QString& lin,
                                 const QString& gu, const QString& chuan) const
{
    if (x.size() != 1)
        return QString();
    switch (x.at(0).unicode()) {
    case u'0':
        return QStringLiteral("0369");
    case u'1':
        return QStringLiteral("147");
    case u'2':
        return QStringLiteral("258");
    case u'大':
        return QStringLiteral("56789");
    case u'小':
        return QStringLiteral("01234");
    case u'奇':
        return QStringLiteral("13579");
    case u'偶':
        return QStringLiteral("02468");
    case u'质':
        return QStringLiteral("12357");
    case u'合':
        return QStringLiteral("04689");
    case u'D':
        return QStringLiteral("789");
    case u'Z':
        return QStringLiteral("3456");
    case u'X':
        return QStringLiteral("012");
    case u'亲':
        return js_Qin(preKaijiangnumber);
    case u'疏':
        return js_Shu(preKaijiangnumber);
    case u'加':
        return js_Jia(preKaijiangnumber);
    case u'减':
        return js_Jian(preKaijiangnumber);
    case u'邻':
        return lin;
    case u'孤':
        return gu;
    case u'传':
        return chuan;
    case u'复':
        return fu;
    case u'隔':
        return ge;
    case u'中':
        return zhong;
    case u'热':
        return re;
    case u'温':
        return wen;
    case u'冷':
        return leng;
    default:
        return QString();
    }
}

QString NumClass_4::Js_HeZhi(const QString& x) const
{
    if (!NumberText::allDigits(x))
        return errorText();
    return QString::number(digitSum(x));
}

QString NumClass_4::js_HZ(const QString& x) const
{
    return Js_HeZhi(x);
}

QString NumClass_4::Js_HW(const QString& x) const
{
    if (!NumberText::allDigits(x))
        return errorText();
    return QString::number(digitSum(x) % 10);
}

QString NumClass_4::Js_KuaDu(const QString& x) const
{
    if (!hasSpan(x))
        return errorText();
    return QString::number(spanOfFirstThreeAndLast(x));
}

QString NumClass_4::Js_JunZhi(const QString& x, int Length) const
{
    // The divisor is the caller's Length, not the size of x, and this test keeps it from being
    // zero.
    if (Length < 1)
        return errorText();
    return QString::number(NumberText::divideRoundHalfEven(digitSum(x), Length));
}

QString NumClass_4::js_ZuiDaZhi(const QString& x) const
{
    // Relies on sort4_xtod putting the digits in ascending order, as does js_ZuiXiaoZhi.
    return sort4_xtod(x).right(1);
}

QString NumClass_4::js_ZuiXiaoZhi(const QString& x) const
{
    return sort4_xtod(x).left(1);
}

int NumClass_4::js_AC_count(const QString& x) const
{
    // Bit n records that some pair differs by n, so repeated differences count once and equal
    // digits contribute the difference 0. "1123" yields 0, 1 and 2, hence 3.
    unsigned differences = 0;
    forEachPair(x.size(), [&](qsizetype i, qsizetype j) {
        differences |= 1u << std::abs(digitValue(x.at(i)) - digitValue(x.at(j)));
    });
    return std::popcount(differences);
}

int NumClass_4::js_tonghaoCountA(const QString& x) const
{
    std::array<int, 10> counts{};
    for (QChar c : x)
        ++counts[std::size_t(digitValue(c))];
    return *std::max_element(counts.begin(), counts.end());
}

int NumClass_4::js_lianhaoCountA(const QString& haom, int flag, const QString& flag1) const
{
    // For 直选 the digits keep their given order; otherwise they are sorted first, so runs are found
    // regardless of position.
    const QString number = flag1 == u"直选" ? haom : sort4_xtod(haom);
    return NumberText::runLength(number, flag != 0);
}

bool NumClass_4::PD_baozi(const QString& x) const
{
    // Just the first four characters are compared, so "11112" also passes.
    if (x.size() < 4)
        return false;
    return x.at(1) == x.at(0) && x.at(2) == x.at(0) && x.at(3) == x.at(0);
}

QString NumClass_4::js_zhengweijiW(const QString& x) const
{
    int sum = 0;
    // Weights rise from 1 at the left: "1235" gives 1 + 4 + 9 + 20 = 34, so 4. js_fanweijiW
    // reverses them: 4 + 6 + 6 + 5 = 21, so 1.
    for (qsizetype i = 0; i < x.size(); ++i)
        sum += int(i + 1) * digitValue(x.at(i));
    return QString::number(sum % 10);
}

QString NumClass_4::js_fanweijiW(const QString& x) const
{
    int sum = 0;
    for (qsizetype i = 0; i < x.size(); ++i)
        sum += int(x.size() - i) * digitValue(x.at(i));
    return QString::number(sum % 10);
}

// Adds the last digit of the sum to the span, modulo 10. For "1259" the sum 17 leaves 7 and the
// span is 8, giving 5; js_HKc gives 1, js_HKZH 6 and js_HKZC 4.
QString NumClass_4::js_HKhw(const QString& x) const
{
    if (!hasSpan(x))
        return errorText();
    return QString::number((digitSum(x) % 10 + spanOfFirstThreeAndLast(x)) % 10);
}

QString NumClass_4::js_HKc(const QString& x) const
{
    if (!hasSpan(x))
        return errorText();
    return QString::number(std::abs(digitSum(x) % 10 - spanOfFirstThreeAndLast(x)));
}

QString NumClass_4::js_HKZH(const QString& x) const
{
    // Checked here as well because toInt turns the error text into 0, which would pass for a real
    // result.
    if (!hasSpan(x))
        return errorText();
    return QString::number((js_HKhw(x).toInt() + js_HKc(x).toInt()) % 10);
}

QString NumClass_4::js_HKZC(const QString& x) const
{
    if (!hasSpan(x))
        return errorText();
    return QString::number(std::abs(js_HKhw(x).toInt() - js_HKc(x).toInt()));
}

// Last digits of the pair sums, repeats kept: "1259" gives "360714".
QString NumClass_4::js_lmh(const QString& x) const
{
    QString out;
    forEachPair(x.size(), [&](qsizetype i, qsizetype j) {
        out.append(digitChar((digitValue(x.at(i)) + digitValue(x.at(j))) % 10));
    });
    return out;
}

QString NumClass_4::js_lmc(const QString& x) const
{
    QString out;
    forEachPair(x.size(), [&](qsizetype i, qsizetype j) {
        out.append(digitChar(std::abs(digitValue(x.at(i)) - digitValue(x.at(j)))));
    });
    return out;
}

QString NumClass_4::js_lmhc(const QString& x) const
{
    QString out;
    forEachPair(x.size(), [&](qsizetype i, qsizetype j) {
        const int a = digitValue(x.at(i));
        const int b = digitValue(x.at(j));
        out.append(digitChar((a + b) % 10));
        out.append(digitChar(std::abs(a - b)));
    });
    return out;
}

QString NumClass_4::js_smh(const QString& x) const
{
    QString out;
    forEachTriple(x.size(), [&](qsizetype i, qsizetype j, qsizetype k) {
        out.append(digitChar((digitValue(x.at(i)) + digitValue(x.at(j)) + digitValue(x.at(k))) % 10));
    });
    return out;
}

QString NumClass_4::js_smc(const QString& x) const
{
    QString out;
    forEachTriple(x.size(), [&](qsizetype i, qsizetype j, qsizetype k) {
        // The first digit minus the other two can reach 18 in size, hence the modulo: "1259" gives
        // 6, 10, 13, 12 and so "6032".
        out.append(digitChar(std::abs(digitValue(x.at(i)) - digitValue(x.at(j)) - digitValue(x.at(k))) % 10));
    });
    return out;
}

QString NumClass_4::js_smhc(const QString& x) const
{
    const QString sums = js_smh(x);
    const QString differences = js_smc(x);
    QString out;
    // Both strings hold one character per triple, so one index serves both.
    for (qsizetype t = 0; t < sums.size(); ++t) {
        out.append(sums.at(t));
        out.append(differences.at(t));
    }
    return out;
}

QString NumClass_4::js_jueduicha(const QString& x) const
{
    int a = 0;
    // Folds from left to right, so order matters: "1259" runs through 1, 1, 4, 5, while "9521"
    // ends at 1.
    for (QChar c : x)
        a = std::abs(a - digitValue(c));
    return QString::number(a % 10);
}

int NumClass_4::js_jwc(int a, int b) const
{
    // Subtracts as with a borrow: 3 and 7 give 6.
    return a < b ? a - b + 10 : a - b;
}

QString NumClass_4::js_p4l4(const QString& haoma, bool P4L4) const
{
    return P4L4 ? haoma.left(4) : haoma.right(4);
}

QString NumClass_4::js_Qin(const QString& d) const
{
    const int digit = digitArgument(d);
    // Two digits either side, wrapping: "1" gives "90123".
    return digit < 0 ? QString() : ringDigits(digit, -2, 5);
}

QString NumClass_4::js_Shu(const QString& d) const
{
    const QString close = js_Qin(d);
    // Without this test an unusable argument would be answered with digits instead of an empty
    // text.
    return close.isEmpty() ? QString() : digitsNotIn(close);
}

QString NumClass_4::js_Jia(const QString& d) const
{
    const int digit = digitArgument(d);
    return digit < 0 ? QString() : ringDigits(digit, 1, 5);
}

QString NumClass_4::js_Jian(const QString& d) const
{
    const int digit = digitArgument(d);
    // Ends with the digit itself, which js_Jia leaves out: for "1" this is "78901" and js_Jia
    // gives "23456", together covering the ten digits.
    return digit < 0 ? QString() : ringDigits(digit, -4, 5);
}

QString NumClass_4::js_LinGuChuan(const QString& x, bool P4L4) const
{
    QStringList repeats;
    for (QChar c : distinctInOrder(js_p4l4(x, P4L4)))
        repeats.append(QString(c));
    // Sorting fixes the order of chuan and also the order in which neighbours are gathered for
    // lin.
    std::sort(repeats.begin(), repeats.end());
    const QString chuan = repeats.join(QString());

    QString around;
    for (const QString& d : repeats)
        around.append(Get_LunZhuanA(d, 1, QStringLiteral("all"), 0));
    // A neighbour that was itself drawn belongs to chuan alone. For "1259" the result is
    // "03648-7-1259".
    const QString lin = NumberText::withoutCharacters(distinctInOrder(around), chuan);
    const QString gu = digitsNotIn(lin + chuan);
    return lin + u'-' + gu + u'-' + chuan;
}

// Groups the digits by the latest draw, then the draw before, then neither, with the earlier group
// taking precedence. "1259" after "12345" gives "1259-34-0678".
QString NumClass_4::js_FuGeZhong(const QString& x, const QString& pre1, bool P4L4) const
{
    const QString fu = distinctInOrder(js_p4l4(x, P4L4));
    // The draw before is taken whole, as passed (all its characters, not its four-digit view).
    const QString ge = NumberText::withoutCharacters(distinctInOrder(pre1), fu);
    const QString zhong = digitsNotIn(fu + ge);
    return fu + u'-' + ge + u'-' + zhong;
}

// Reads the ring around a digit: "ascend" takes only the higher neighbours, nearest last, and
// "all" adds the lower ones. For "1" and Length 2 these are "32" and "3209"; a nonzero flag puts
// the digit itself between them.
QString NumClass_4::Get_LunZhuanA(const QString& str, int Length, const QString& mode, int flag) const
{
    const bool all = mode == u"all";
    if ((!all && mode != u"ascend") || str.size() != 1 || !NumberText::isDigit(str.at(0)))
        return QString();
    const QString& ring = digitRing();
    const qsizetype p = ring.indexOf(str, ring.indexOf(str) + 1); // zero-based second occurrence
    const qsizetype width = std::max(Length, 0);
    // Stops at the start of the ring, so a large Length yields fewer digits rather than a negative
    // index.
    const qsizetype before = std::max<qsizetype>(p - width, 0);
    QString out = ring.mid(before, p - before);
    if (flag != 0)
        out.append(str);
    if (all)
        out.append(ring.mid(p + 1, width));
    return out;
}
