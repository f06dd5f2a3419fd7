/*
 * Decides for one four-digit number text whether it meets a positional condition, and computes the
 * attribute values that relations compare. Position names become positions 1 to 4 through their
 * index in one shared string, with 0 for an unknown name; the digits found there are then tested
 * as text or as integers. Nothing here changes shared state, so the functions can be called in any
 * order. Malformed pair or triple position lists give false, which a caller that inverts the
 * result will see as a pass.
 */
#include "PositionalReference.h"

#include <QStringList>
#include <algorithm>
#include <cstdlib>

namespace PositionalReference {

namespace {

// The order carries the meaning: index 0 is position 1, so indexOf plus 1 gives the position and
// the -1 of a failed search becomes 0.
const QString kPositionNames = QStringLiteral("千百十个");

// Needs a position from 1 to 4 and a number text at least that long, since at() does not tolerate
// an index outside the text.
int digitAt(const QString& number, int position)
{
    return number.at(position - 1).digitValue();
}

bool isAsciiDigit(QChar c)
{
    // digitValue() also accepts decimal digits of other scripts, so the ASCII range is compared
    // directly.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int boundOf(const QStringList& parts, int i)
{
    if (i >= parts.size())
        return 0;
    bool ok = false;
    const int v = parts.at(i).trimmed().toInt(&ok);
    return ok ? v : 0;
}

// Positions (1-4) of a run of position characters; 0 for a character that is none.
QList<int> positionsOf(const QString& names)
{
    QList<int> positions;
    for (QChar c : names)
        positions.append(int(kPositionNames.indexOf(c)) + 1);
    return positions;
}

// Takes exactly two position characters in ascending order: "千百" gives 1 and 2, while "百千" and
// "千千" are refused. On failure i and j keep their old values.
bool unorderedPair(const QString& name, int& i, int& j)
{
    const QString trimmed = name.trimmed();
    if (trimmed.size() != 2)
        return false;
    const QList<int> p = positionsOf(trimmed);
    if (p[0] == 0 || p[1] == 0 || p[0] >= p[1])
        return false;
    i = p[0];
    j = p[1];
    return true;
}

} // namespace

QString digitText(const QString& number, int position)
{
    return number.mid(position - 1, 1);
}

bool dingweiPasses(const QString& number, const QString& x, int position, bool kill)
{
    // Position 5 yields an empty text, and contains() is true for an empty text, so without this
    // check it would count as listed.
    if (position < 1 || position > 4)
        return false;
    const bool listed = x.contains(digitText(number, position));
    return kill ? !listed : listed;
}

bool toleranceRowPasses(const QString& number, const QString& zhibiao, const QString& rongcuo)
{
    const QStringList groups = zhibiao.split(QLatin1Char('/'));
    int broken = 0;
    for (int pos = 1; pos <= 4; ++pos) {
        if (pos > groups.size() || groups.at(pos - 1) == QStringLiteral("*"))
            continue;
        if (groups.at(pos - 1).contains(digitText(number, pos)))
            ++broken;
    }
    const QStringList range = rongcuo.split(QLatin1Char('-'));
    // A reversed range such as "3-1" admits no count at all. "-2" splits into an empty low part
    // and "2", so it reads as 0 to 2.
    return broken >= boundOf(range, 0) && broken <= boundOf(range, 1);
}

bool hasCodePasses(const QString& number, const QString& str, const QString& position)
{
    QString digits;
    for (QChar c : position) {
        const int pos = int(kPositionNames.indexOf(c)) + 1;
        // Characters that name no position, such as 有 or 码, are passed over instead of making the
        // condition fail.
        if (pos > 0)
            digits += digitText(number, pos);
    }
    for (QChar c : str)
        if (digits.contains(c))
            return true;
    return false;
}

bool fitsShape(const QString& number, const QString& zhibiao, const QString& previous)
{
    for (const QString& pattern : zhibiao.split(QLatin1Char(';'))) {
        // An empty pattern has no symbol that could fail and would fit every number, so "||||;"
        // must not bring one in.
        if (pattern.isEmpty())
            continue;
        bool fits = true;
        for (int k = 0; k < 4 && k < pattern.size() && fits; ++k) {
            const QChar symbol = pattern.at(k);
            if (symbol != QLatin1Char('/') && symbol != QLatin1Char('|') && symbol != QLatin1Char('\\'))
                continue;
            // A comparison without a previous digit cannot hold, so the whole pattern fails.
            // Positions with another symbol are skipped earlier and do not need that digit.
            if (k >= previous.size() || !isAsciiDigit(previous.at(k))) {
                fits = false;
                break;
            }
            const int p = previous.at(k).digitValue();
            const int d = digitAt(number, k + 1);
            // With a previous digit of 5, the slash accepts 0 to 4, the bar only 5 and the
            // backslash 6 to 9.
            if (symbol == QLatin1Char('/'))
                fits = p > d;
            else if (symbol == QLatin1Char('|'))
                fits = p == d;
            else
                fits = p < d;
        }
        if (fits)
            return true;
    }
    return false;
}

bool tripleCodeFound(const QString& number, const QString& str, const QString& position)
{
    const QStringList parts = position.split(QLatin1Char(','));
    if (parts.size() != 3)
        return false;
    QString code;
    for (const QString& part : parts) {
        bool ok = false;
        const int p = part.trimmed().toInt(&ok);
        if (!ok || p < 1 || p > 4)
            return false;
        // Positions may repeat or run backwards: "3,2,1" on 3210 builds 123.
        code += digitText(number, p);
    }
    return str.contains(code);
}

bool pairCodeFound(const QString& number, const QString& position, const QString& lm)
{
    const QStringList names = position.trimmed().split(QLatin1Char('-'));
    // Empty names have to be refused here, because indexOf finds an empty text at index 0 and it
    // would pass for position 1.
    if (names.size() != 2 || names[0].size() != 1 || names[1].size() != 1)
        return false;
    const int i = int(kPositionNames.indexOf(names[0])) + 1;
    const int j = int(kPositionNames.indexOf(names[1])) + 1;
    if (i == 0 || j == 0 || i == j)
        return false;
    return lm.contains(digitText(number, i) + digitText(number, j));
}

bool pairSumFound(const QString& number, const QString& x, const QString& position, const QString& mode)
{
    int i = 0;
    int j = 0;
    if (!unorderedPair(position, i, j))
        return false;
    const int sum = digitAt(number, i) + digitAt(number, j);
    if (mode == QStringLiteral("合值"))
        return x.contains(QString::number(sum % 10));
    // The surrounding spaces keep sum 1 from matching inside 18. The list therefore needs a space
    // before its first and after its last sum.
    return x.contains(QStringLiteral(" %1 ").arg(sum));
}

bool pairDifferenceFound(const QString& number, const QString& x, const QString& position, const QString& ape)
{
    int i = 0;
    int j = 0;
    if (!unorderedPair(position, i, j))
        return false;
    const int a = digitAt(number, i);
    const int b = digitAt(number, j);
    int value = 0;
    // The two modes differ once the first digit is smaller: 2 and 9 give 7 as absolute difference,
    // but -7 + 10 = 3 as tail difference.
    if (ape == QStringLiteral("绝对差"))
        value = std::abs(a - b);
    else
        value = a >= b ? a - b : a - b + 10;
    return x.contains(QString::number(value));
}

int attributeValue(const QString& number, const QString& name)
{
    const QList<int> all{1, 2, 3, 4};
    auto digitsAt = [&](const QList<int>& positions) {
        QList<int> digits;
        for (int p : positions)
            digits.append(digitAt(number, p));
        return digits;
    };
    if (name.size() == 2 && name.endsWith(QStringLiteral("位"))) {
        const int pos = int(kPositionNames.indexOf(name.at(0))) + 1;
        return pos > 0 ? digitAt(number, pos) : 0;
    }
    if (name == QStringLiteral("合值")) {
        int sum = 0;
        for (int d : digitsAt(all))
            sum += d;
        return sum % 10;
    }
    if (name == QStringLiteral("跨度")) {
        const QList<int> digits = digitsAt(all);
        return *std::max_element(digits.begin(), digits.end()) -
               *std::min_element(digits.begin(), digits.end());
    }
    // 组合 must be tried before 合, which it also ends with; otherwise "千百组合" would be cut to the
    // group "千百组" and give 0.
    for (const QString& suffix :
         {QStringLiteral("和值"), QStringLiteral("绝对差"), QStringLiteral("组合"), QStringLiteral("合")}) {
        if (!name.endsWith(suffix))
            continue;
        const QString group = name.left(name.size() - suffix.size());
        if (group.size() < 2 || group.size() > 3)
            return 0;
        const QList<int> positions = positionsOf(group);
        // The group must name known positions in strictly ascending order, so "十百合" and a repeated
        // position both have the value 0.
        for (int k = 0; k < positions.size(); ++k)
            if (positions[k] == 0 || (k > 0 && positions[k] <= positions[k - 1]))
                return 0;
        const QList<int> digits = digitsAt(positions);
        if (suffix == QStringLiteral("组合")) {
            QString text;
            for (int d : digits)
                text += QString::number(d);
            // Reading the joined digits as a number drops leading zeros: 千百十 of 0999 is "099",
            // hence 99.
            return text.toInt();
        }
        if (suffix == QStringLiteral("绝对差")) {
            int a = 0;
            // Starting from 0, the first step yields the first digit itself. Digits 1, 2, 3 then
            // run 1, 1, 2, so the result depends on their order.
            for (int d : digits)
                a = std::abs(a - d);
            return a % 10;
        }
        int sum = 0;
        for (int d : digits)
            sum += d;
        return suffix == QStringLiteral("合") ? sum % 10 : sum;
    }
    return 0;
}

bool relationHolds(const QString& number, const QString& p1, const QString& p2, const QString& GX)
{
    const int a = attributeValue(number, p1);
    const int b = attributeValue(number, p2);
    if (GX == QStringLiteral("大于"))
        return a > b;
    if (GX == QStringLiteral("小于"))
        return a < b;
    if (GX == QStringLiteral("大于等于"))
        return a >= b;
    if (GX == QStringLiteral("小于等于"))
        return a <= b;
    if (GX == QStringLiteral("等于"))
        return a == b;
    if (GX == QStringLiteral("不等于"))
        return a != b;
    return false;
}

} // namespace PositionalReference
