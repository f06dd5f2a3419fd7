/*
 * Turns a result text into frequency tables. multiplicities() reduces the text to one count per
 * four-digit number, and the three page functions each take that vector, which must have
 * NumberSet::kSize entries indexed by the number. Each page goes through the numbers once, skips
 * those with count zero, and adds the count m of the others to the row that each attribute value
 * selects. Row labels and row indexes are worked out separately, so the order in which labels are
 * built and the index arithmetic have to change together.
 */
#include "toolrules/ResultCounts.h"

#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"
#include "core/NumberSet.h"
#include "core/NumberText.h"
#include "setwork/SetText.h"

#include <array>
#include <cstdint>
#include <memory>

namespace {
// The column number is the only link between singleTable() and the headings of
// singleValueColumns(): 0-3 the positions, 4 a digit at any position, 5-6 library values, 7-12
// pair sums, 13-18 pair differences, 19-20 largest and smallest digit, 21-27 library values. A
// column added or moved in one place must be added or moved in the other.
constexpr int kSingleColumns = 28;
using SingleRow = std::array<std::array<std::uint8_t, 10>, kSingleColumns>;

int digitOf(int n, int pos) // pos 0-3, 0 the thousands
{
    static constexpr int kDiv[4] = {1000, 100, 10, 1};
    return n / kDiv[pos] % 10;
}

// Counts characters, not distinct digits: a text holding the same digit twice adds 2 to its cell,
// and characters that are not digits are passed over.
void addChars(std::array<std::uint8_t, 10>& row, const QString& text)
{
    for (QChar c : text)
        if (NumberText::isDigit(c))
            ++row[std::size_t(c.unicode() - u'0')];
}

// Each number's contribution to the 28 single-value columns, from the library's calculators.
const std::vector<SingleRow>& singleTable()
{
    // Built on the first call and kept for the rest of the run, so the calculators run once per
    // number and not once per page. The returned reference stays valid.
    static const std::vector<SingleRow> table = [] {
        std::vector<SingleRow> t(NumberSet::kSize);
        const NumClass_4 lib;
        for (int n = 0; n < NumberSet::kSize; ++n) {
            SingleRow& row = t[std::size_t(n)];
            for (auto& column : row)
                column.fill(0);
            const QString x = QString::number(n).rightJustified(4, u'0');
            // The limits start the wrong way round so that the first digit replaces both of them.
            int lo = 9;
            int hi = 0;
            for (int p = 0; p < 4; ++p) {
                const int d = digitOf(n, p);
                ++row[std::size_t(p)][std::size_t(d)];
                ++row[4][std::size_t(d)];
                lo = std::min(lo, d);
                hi = std::max(hi, d);
            }
            addChars(row[5], lib.Js_HW(x));
            addChars(row[6], lib.Js_KuaDu(x));
            for (int k = 0; k < 6; ++k) {
                const int a = digitOf(n, NumberAttributes::kPairs[std::size_t(k)][0]);
                const int b = digitOf(n, NumberAttributes::kPairs[std::size_t(k)][1]);
                // Only the last digit of the sum is kept, to fit ten rows: digits 7 and 8 count in
                // row 5 of the sum column and in row 1 of the difference column.
                ++row[std::size_t(7 + k)][std::size_t((a + b) % 10)];
                ++row[std::size_t(13 + k)][std::size_t(std::abs(a - b))];
            }
            ++row[19][std::size_t(hi)];
            ++row[20][std::size_t(lo)];
            addChars(row[21], lib.js_zhengweijiW(x));
            addChars(row[22], lib.js_fanweijiW(x));
            addChars(row[23], lib.js_HKhw(x));
            addChars(row[24], lib.js_HKc(x));
            addChars(row[25], lib.js_lmh(x));
            addChars(row[26], lib.js_lmc(x));
            addChars(row[27], lib.js_lmhc(x));
        }
        return t;
    }();
    return table;
}

QString code(int value, int width)
{
    return QString::number(value).rightJustified(width, u'0');
}

// Makes a table with a single count column, its counts zeroed and sized to the rows; callers then
// add to counts[0][row].
CountTable frequencyTable(const QString& tab, const QString& title, const QStringList& rows)
{
    CountTable t;
    t.tab = tab;
    t.title = title;
    t.rows = rows;
    t.columns = {QStringLiteral("频次")};
    t.counts.assign(1, std::vector<int>(std::size_t(rows.size()), 0));
    return t;
}

QStringList codeRows(int count, int width)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows.append(code(i, width));
    return rows;
}

// Patterns over two names (first name for "true"), the fourth position varying fastest.
QStringList patternRows(const QString& first, const QString& second)
{
    QStringList rows;
    for (int i = 0; i < 16; ++i) {
        QString p;
        // Bit 3 is the thousands position and a set bit takes the second name: i = 5 is 0101, so
        // the names run first, second, first, second. shapePage() computes its row index by the
        // same rule.
        for (int bit = 3; bit >= 0; --bit)
            p += ((i >> bit) & 1) ? second : first;
        rows.append(p);
    }
    return rows;
}
} // namespace

namespace ResultCounts {

// Repeated items add up, so the vector holds how often each number was listed, not just whether it
// was.
std::vector<int> multiplicities(const QString& resultText)
{
    std::vector<int> mult(NumberSet::kSize, 0);
    SetText::forEachItem(resultText, [&mult](QStringView piece) {
        int n = 0;
        // Exactly four places are read: a missing place counts as 0 on the right, so "12" is
        // counted as 1200, and characters after the fourth are ignored.
        for (int i = 0; i < 4; ++i)
            n = n * 10 + (i < piece.size() ? NumberText::digitValue(piece.at(i)) : 0);
        ++mult[std::size_t(n)];
    });
    return mult;
}

QStringList singleValueColumns()
{
    return {QStringLiteral("一位"),    QStringLiteral("二位"),   QStringLiteral("三位"),
            QStringLiteral("四位"),    QStringLiteral("胆码"),   QStringLiteral("和尾"),
            QStringLiteral("跨度"),    QStringLiteral("千百合"), QStringLiteral("千十合"),
            QStringLiteral("千个合"),  QStringLiteral("百十合"), QStringLiteral("百个合"),
            QStringLiteral("十个合"),  QStringLiteral("千百差"), QStringLiteral("千十差"),
            QStringLiteral("千个差"),  QStringLiteral("百十差"), QStringLiteral("百个差"),
            QStringLiteral("十个差"),  QStringLiteral("最大值"), QStringLiteral("最小值"),
            QStringLiteral("正位积"),  QStringLiteral("反位积"), QStringLiteral("合跨合"),
            QStringLiteral("合跨差"),  QStringLiteral("两码合"), QStringLiteral("两码差"),
            QStringLiteral("两码合差")};
}

QList<CountTable> singleValuePage(const std::vector<int>& mult)
{
    CountTable t;
    t.tab = QStringLiteral("单  值");
    t.rows = codeRows(10, 1);
    t.columns = singleValueColumns();
    t.counts.assign(kSingleColumns, std::vector<int>(10, 0));
    const auto& table = singleTable();
    for (int n = 0; n < NumberSet::kSize; ++n) {
        const int m = mult[std::size_t(n)];
        // A number that is not in the result would add zero to all 280 cells, so it is passed
        // over.
        if (m == 0)
            continue;
        const SingleRow& row = table[std::size_t(n)];
        for (int c = 0; c < kSingleColumns; ++c)
            for (int d = 0; d < 10; ++d)
                t.counts[std::size_t(c)][std::size_t(d)] += m * row[std::size_t(c)][std::size_t(d)];
    }
    return {t};
}

QList<CountTable> multiValuePage(const std::vector<int>& mult)
{
    // Unordered codes: row index through the code's own text, as the grid rows list them.
    QStringList two;
    for (int i = 0; i < 10; ++i)
        for (int j = i; j < 10; ++j)
            two.append(code(i * 10 + j, 2));
    QStringList three;
    for (int i = 0; i < 10; ++i)
        for (int j = i; j < 10; ++j)
            for (int k = j; k < 10; ++k)
                three.append(code(i * 100 + j * 10 + k, 3));
    // Only codes with ascending digits get a row; the others stay -1. Lookups must therefore use
    // digits in ascending order. The codes 00 to 09 take rows 0-9 and 11 takes row 10, so 12 is
    // row 11, while 21 has no row.
    std::vector<int> twoRow(100, -1);
    for (int r = 0; r < two.size(); ++r)
        twoRow[std::size_t(two[r].toInt())] = r;
    std::vector<int> threeRow(1000, -1);
    for (int r = 0; r < three.size(); ++r)
        threeRow[std::size_t(three[r].toInt())] = r;

    // The counting loop below addresses the tables by their place in this list: 0 any two digits,
    // 1-6 pairs by position, 7 any three digits, 8-11 triples by position, 12 the digit sum. Keep
    // the order of the appends in step with those indexes, and the titles in step with kPairs and
    // kTriples.
    QList<CountTable> page;
    page.append(frequencyTable(QStringLiteral("任意两码"), QString(), two));
    static const char16_t* kPairTitles[6] = {u"千百两码", u"千十两码", u"千个两码",
                                             u"百十两码", u"百个两码", u"十个两码"};
    for (const char16_t* title : kPairTitles)
        page.append(frequencyTable(QStringLiteral("定位两码"), QString::fromUtf16(title), codeRows(100, 2)));
    page.append(frequencyTable(QStringLiteral("任意三码"), QString(), three));
    static const char16_t* kTripleTitles[4] = {u"千百十三码", u"千百个三码", u"千十个三码", u"百十个三码"};
    for (const char16_t* title : kTripleTitles)
        page.append(frequencyTable(QStringLiteral("定位三码"), QString::fromUtf16(title), codeRows(1000, 3)));
    page.append(frequencyTable(QStringLiteral("和值（0-36）"), QString(), codeRows(37, 1)));
    for (int r = 0; r < 37; ++r)
        page.last().rows[r] = QString::number(r);

    constexpr auto kPairs = NumberAttributes::kPairs;
    constexpr auto kTriples = NumberAttributes::kTriples;
    const auto& attributes = NumberAttributes::instance();
    for (int n = 0; n < NumberSet::kSize; ++n) {
        const int m = mult[std::size_t(n)];
        if (m == 0)
            continue;
        const auto& s = attributes.sortedDigits(n);
        // Each pair of positions counts by itself, so a digit that occurs twice counts twice: 1123
        // adds m to row 12 once for each of its 1s.
        for (const auto& p : kPairs)
            page[0].counts[0][std::size_t(twoRow[std::size_t(s[p[0]] * 10 + s[p[1]])])] += m;
        // Here the order of the digits matters, so they come from n and not from the sorted
        // digits; 12 and 21 are separate rows, and the code is the row index itself.
        for (int k = 0; k < 6; ++k)
            page[1 + k].counts[0][std::size_t(digitOf(n, kPairs[k][0]) * 10 + digitOf(n, kPairs[k][1]))] += m;
        for (const auto& t : kTriples)
            page[7].counts[0][std::size_t(threeRow[std::size_t(s[t[0]] * 100 + s[t[1]] * 10 + s[t[2]])])] +=
                m;
        for (int k = 0; k < 4; ++k)
            page[8 + k]
                .counts[0][std::size_t(digitOf(n, kTriples[k][0]) * 100 + digitOf(n, kTriples[k][1]) * 10 +
                                       digitOf(n, kTriples[k][2]))] += m;
        // Four digits add up to 36 at most, which is why 37 rows are enough.
        page[12].counts[0][std::size_t(s[0] + s[1] + s[2] + s[3])] += m;
    }
    return page;
}

QList<CountTable> shapePage(const std::vector<int>& mult)
{
    QList<CountTable> page;
    page.append(frequencyTable(QStringLiteral("大小形态"), QString(),
                               patternRows(QStringLiteral("大"), QStringLiteral("小"))));
    page.append(frequencyTable(QStringLiteral("奇偶形态"), QString(),
                               patternRows(QStringLiteral("奇"), QStringLiteral("偶"))));
    page.append(frequencyTable(QStringLiteral("质合形态"), QString(),
                               patternRows(QStringLiteral("质"), QStringLiteral("合"))));
    QStringList routes;
    // The label is i written as four base-3 digits, thousands first: 50 = 1*27 + 2*9 + 1*3 + 2
    // gives 1212.
    for (int i = 0; i < 81; ++i)
        routes.append(QString::number(i / 27) + QString::number(i / 9 % 3) + QString::number(i / 3 % 3) +
                      QString::number(i % 3));
    page.append(frequencyTable(QStringLiteral("012路形态"), QString(), routes));

    // Row index of a pattern: the "second" class sets the bit, thousands the highest.
    auto bits = [](int n, auto isSecond) {
        int index = 0;
        for (int p = 0; p < 4; ++p)
            index = index * 2 + (isSecond(digitOf(n, p)) ? 1 : 0);
        return index;
    };
    for (int n = 0; n < NumberSet::kSize; ++n) {
        const int m = mult[std::size_t(n)];
        if (m == 0)
            continue;
        // For 3816 the digits 3 and 1 set their bits, giving 1010 in binary, so row 10, which
        // patternRows() labels 小大小大.
        page[0].counts[0][std::size_t(bits(n, [](int d) { return d <= 4; }))] += m;
        page[1].counts[0][std::size_t(bits(n, [](int d) { return d % 2 == 0; }))] += m;
        // 0 is in the second class here, and 1 stays in the first one together with 2, 3, 5 and 7.
        page[2].counts[0][std::size_t(
            bits(n, [](int d) { return d == 0 || d == 4 || d == 6 || d == 8 || d == 9; }))] += m;
        int route = 0;
        // Rebuilds the index behind the base-3 labels: 3816 has remainders 0, 2, 1, 0, so the
        // route is 2*9 + 1*3 = 21, the row labelled 0210.
        for (int p = 0; p < 4; ++p)
            route = route * 3 + digitOf(n, p) % 3;
        page[3].counts[0][std::size_t(route)] += m;
    }
    return page;
}

} // namespace ResultCounts
