// Positional filters: conditions on the digits at named positions of a number.
//
// Every operation parses its condition text once into a small lookup (allowed digits, found
// codes, a value table), turns it into the set of passing or failing numbers with precomputed
// digit sets or one tight pass over the 10,000 numbers, and marks the target slot once.

#include "core/BitCounter.h"
#include "core/Comparison.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"
#include "core/NumberText.h"

#include <QHash>
#include <QStringView>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

namespace {

using DigitMask = std::uint16_t; // bit d set for digit d

// Flags come from Boolean fields: any non-zero value is kill mode.
bool isKill(int flag)
{
    return flag != 0;
}

// The target cell column, or nullptr when the slot index is outside the table.
NumberSet* targetSlot(CandidateTable& table, int ColIndex)
{
    if (!table.hasSlot(ColIndex))
        return nullptr;
    return &table.slot(ColIndex);
}

// Codes of Width digits that occur in text as a substring: exactly the runs of Width
// consecutive ASCII digits, so the lookup keeps the substring semantics of the code lists.
template <int Width> constexpr std::size_t kCodeCount = Width == 2 ? 100 : 1000;

template <int Width> std::array<bool, kCodeCount<Width>> codesIn(QStringView text)
{
    std::array<bool, kCodeCount<Width>> found{};
    NumberText::forEachCode(text, Width, [&](int code) { found[std::size_t(code)] = true; });
    return found;
}

// Position of a one-character position name (千 百 十 个), 0 for any other character.
int positionOfName(QChar c)
{
    switch (c.unicode()) {
    case u'千':
        return 1;
    case u'百':
        return 2;
    case u'十':
        return 3;
    case u'个':
        return 4;
    default:
        return 0;
    }
}

struct PositionPair
{
    int first;
    int second;
};

// Ordered pairs of the positional two-digit codes: the code is the first position's digit
// followed by the second's.
std::optional<PositionPair> orderedPair(QStringView name)
{
    static constexpr struct
    {
        char16_t text[4];
        PositionPair pair;
    } kPairs[] = {
        {u"千-百", {1, 2}}, {u"千-十", {1, 3}}, {u"千-个", {1, 4}}, {u"百-十", {2, 3}},
        {u"百-个", {2, 4}}, {u"十-个", {3, 4}}, {u"百-千", {2, 1}}, {u"十-千", {3, 1}},
        {u"个-千", {4, 1}}, {u"十-百", {3, 2}}, {u"个-百", {4, 2}}, {u"个-十", {4, 3}},
    };
    name = name.trimmed();
    for (const auto& p : kPairs)
        if (name == QStringView(p.text))
            return p.pair;
    return std::nullopt;
}

// Unordered pairs of the positional sum and difference values, always in position order.
std::optional<PositionPair> unorderedPair(QStringView name)
{
    static constexpr struct
    {
        char16_t text[3];
        PositionPair pair;
    } kPairs[] = {
        {u"千百", {1, 2}}, {u"千十", {1, 3}}, {u"千个", {1, 4}},
        {u"百十", {2, 3}}, {u"百个", {2, 4}}, {u"十个", {3, 4}},
    };
    name = name.trimmed();
    for (const auto& p : kPairs)
        if (name == QStringView(p.text))
            return p.pair;
    return std::nullopt;
}

// Weights of an additive digit code: code(number) = w[0][d1] + w[1][d2] + w[2][d3] + w[3][d4].
// Two- and three-digit codes, pair values and shape codes are all of this form, so one pass
// over the digits serves every code lookup of this file.
using CodeWeights = std::array<std::array<std::uint16_t, 10>, 4>;

CodeWeights codeWeights(std::initializer_list<int> positions)
{
    CodeWeights w{};
    int scale = 1;
    for (int i = int(positions.size()) - 1; i >= 0; --i) {
        const int pos = *(positions.begin() + i);
        for (int d = 0; d < 10; ++d)
            w[std::size_t(pos - 1)][std::size_t(d)] =
                std::uint16_t(w[std::size_t(pos - 1)][std::size_t(d)] + d * scale);
        scale *= 10;
    }
    return w;
}

// Numbers whose code is marked in `hit`. Walks the numbers in order with the digits as loop
// counters, collecting the ten numbers of each innermost run into one chunk of bits.
template <std::size_t N> NumberSet numbersWithCode(const CodeWeights& w, const std::array<bool, N>& hit)
{
    int maxCode = 0;
    for (const auto& column : w)
        maxCode += *std::max_element(column.begin(), column.end());
    Q_ASSERT(std::size_t(maxCode) < N);
    if (std::size_t(maxCode) >= N)
        return NumberSet();

    NumberSet result;
    std::uint64_t* words = result.words();
    std::uint64_t acc = 0;
    int bit = 0;
    for (int d1 = 0; d1 < 10; ++d1) {
        for (int d2 = 0; d2 < 10; ++d2) {
            const int c2 = w[0][std::size_t(d1)] + w[1][std::size_t(d2)];
            for (int d3 = 0; d3 < 10; ++d3) {
                const bool* h = hit.data() + c2 + w[2][std::size_t(d3)];
                std::uint64_t chunk = 0;
                for (int d4 = 0; d4 < 10; ++d4)
                    chunk |= std::uint64_t(h[w[3][std::size_t(d4)]]) << d4;
                acc |= chunk << bit;
                bit += 10;
                if (bit >= 64) {
                    *words++ = acc;
                    bit -= 64;
                    acc = chunk >> (10 - bit);
                }
            }
        }
    }
    if (bit > 0)
        *words = acc;
    return result;
}

// Two-digit values of a position pair: pass[a * 10 + b] for digits a (first) and b (second).
using PairTable = std::array<bool, 100>;

// For every ordered pair of distinct positions (i, j) and two-digit code ab, the numbers with
// digit a at i and b at j; built once. A condition row usually lists a few codes, so ORing
// their sets beats a pass over all numbers.
class PairCodeSets
{
public:
    static const PairCodeSets& instance()
    {
        static const PairCodeSets sets;
        return sets;
    }

    const NumberSet& numbers(PositionPair pair, int code) const
    {
        return m_sets[std::size_t(index(pair))][std::size_t(code)];
    }

private:
    static int index(PositionPair pair) { return (pair.first - 1) * 4 + (pair.second - 1); }

    PairCodeSets() : m_sets(16)
    {
        const auto& attributes = NumberAttributes::instance();
        for (int r = 0; r < NumberSet::kSize; ++r)
            for (int i = 1; i <= 4; ++i)
                for (int j = 1; j <= 4; ++j)
                    if (i != j)
                        m_sets[std::size_t(index({i, j}))]
                              [std::size_t(attributes.digit(r, i) * 10 + attributes.digit(r, j))]
                                  .set(r);
    }

    std::vector<std::array<NumberSet, 100>> m_sets; // [ordered pair][code]
};

NumberSet numbersWithPair(PositionPair pair, const PairTable& pass)
{
    if (pair.first == pair.second)
        return numbersWithCode(codeWeights({pair.first, pair.second}), pass);
    const int listed = int(std::count(pass.begin(), pass.end(), true));
    // OR the smaller side: the listed codes, or the unlisted ones and take the complement.
    const bool useListed = listed <= 50;
    const auto& sets = PairCodeSets::instance();
    NumberSet result;
    for (int code = 0; code < 100; ++code)
        if (pass[std::size_t(code)] == useListed)
            result |= sets.numbers(pair, code);
    return useListed ? result : ~result;
}

// Kill mode fails the rows whose value is found, keep mode the rows whose value is not.
NumberSet failingOf(const NumberSet& found, int flag)
{
    return isKill(flag) ? found : ~found;
}

// The three positions of a positional three-digit code, from "a,b,c" (each 1-4).
std::optional<std::array<int, 3>> tripleOfPositions(const QString& position)
{
    const QStringList parts = position.split(QLatin1Char(','));
    if (parts.size() != 3)
        return std::nullopt;
    std::array<int, 3> positions{};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        const int p = parts[i].trimmed().toInt(&ok);
        if (!ok || p < 1 || p > 4)
            return std::nullopt;
        positions[std::size_t(i)] = p;
    }
    return positions;
}

// Numbers whose three-digit code at the listed positions occurs in str. An unreadable position
// list gives no code, so no number is found.
NumberSet foundTripleCodes(const QString& str, const QString& position)
{
    const auto positions = tripleOfPositions(position);
    if (!positions)
        return NumberSet();
    const auto found = codesIn<3>(str);
    const auto [a, b, c] = *positions;
    const int listed = int(std::count(found.begin(), found.end(), true));
    // Few codes at three distinct positions: OR, per two-digit prefix, the pair set ANDed with
    // the numbers whose third digit completes a listed code. Many codes: one pass.
    if (a == b || a == c || b == c || listed > 24)
        return numbersWithCode(codeWeights({a, b, c}), found);
    const auto& attributes = NumberAttributes::instance();
    const auto& pairs = PairCodeSets::instance();
    NumberSet result;
    for (int prefix = 0; prefix < 100; ++prefix) {
        const bool* completions = found.data() + prefix * 10;
        const int first = int(std::find(completions, completions + 10, true) - completions);
        if (first == 10)
            continue;
        NumberSet third = attributes.digitAt(c, first);
        for (int z = first + 1; z < 10; ++z)
            if (completions[z])
                third |= attributes.digitAt(c, z);
        result |= pairs.numbers({a, b}, prefix) & third;
    }
    return result;
}

// Numbers whose two-digit code at the ordered pair occurs in lm; an unknown pair finds none.
NumberSet foundPairCodes(const QString& position, const QString& lm)
{
    const auto pair = orderedPair(position);
    if (!pair)
        return NumberSet();
    return numbersWithPair(*pair, codesIn<2>(lm));
}

// Numbers whose pair sum is listed: "合值" looks up (a + b) mod 10 in the digit list, any
// other mode looks up " a+b " in the spaced list.
NumberSet foundPairSums(const QString& x, const QString& position, const QString& hw_or_hz)
{
    const auto pair = unorderedPair(position);
    if (!pair)
        return NumberSet();
    std::array<bool, 19> listed{};
    if (hw_or_hz == u"合值") {
        const DigitMask digits = NumberText::digitMask(x);
        for (int v = 0; v < 19; ++v)
            listed[std::size_t(v)] = digits & (1u << (v % 10));
    } else {
        for (int v = 0; v < 19; ++v)
            listed[std::size_t(v)] = x.contains(QLatin1Char(' ') + QString::number(v) + QLatin1Char(' '));
    }
    PairTable pass{};
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b)
            pass[std::size_t(a * 10 + b)] = listed[std::size_t(a + b)];
    return numbersWithPair(*pair, pass);
}

// Numbers whose pair difference is in the digit list: the absolute difference for "绝对差",
// otherwise the tail difference js_jwc(a, b).
NumberSet foundPairDifferences(const NumClass_4& lib, const QString& x, const QString& position,
                               const QString& ape)
{
    const auto pair = unorderedPair(position);
    if (!pair)
        return NumberSet();
    const DigitMask digits = NumberText::digitMask(x);
    const bool absolute = ape == u"绝对差";
    PairTable pass{};
    for (int a = 0; a < 10; ++a) {
        for (int b = 0; b < 10; ++b) {
            const int v = absolute ? std::abs(a - b) : lib.js_jwc(a, b);
            pass[std::size_t(a * 10 + b)] = digits & (1u << v);
        }
    }
    return numbersWithPair(*pair, pass);
}

// Allowed count range "low-high" of a tolerance row. A missing or unreadable bound reads as 0,
// so a damaged range never widens the row: "" is 0-0 (no position may be broken) and a lone
// "2" is 2-0, an empty range that no number meets.
std::pair<int, int> toleranceRange(const QString& rongcuo)
{
    const QStringList parts = rongcuo.split(QLatin1Char('-'));
    auto bound = [&](int i) {
        if (i >= parts.size())
            return 0;
        bool ok = false;
        const int v = parts[i].trimmed().toInt(&ok);
        return ok ? v : 0;
    };
    return {bound(0), bound(1)};
}

// ---- Shape against the previous draw --------------------------------------------------------

// Relation of a number's digit to the previous draw's digit at one position, two bits each in
// the shape code: 0 "/" (previous greater), 1 "|" (equal), 2 "\" (previous smaller), 3 when the
// previous draw has no digit there (no symbol fits then).
constexpr int kNoPreviousDigit = 3;

std::optional<int> shapeSymbol(QChar c)
{
    switch (c.unicode()) {
    case u'/':
        return 0;
    case u'|':
        return 1;
    case u'\\':
        return 2;
    default:
        return std::nullopt;
    }
}

// Shape codes (4 positions x 2 bits) that fit at least one pattern of zhibiao.
std::array<bool, 256> fittingShapes(const QString& zhibiao)
{
    std::array<bool, 256> fits{};
    std::array<bool, 16 * 256> expanded{}; // patterns already expanded, by (positions, symbols)
    for (QStringView pattern : QStringView(zhibiao).split(QLatin1Char(';'))) {
        // An empty piece (trailing ";" or no checked row) is no pattern; read literally it
        // would fit every number and kill the whole table.
        if (pattern.isEmpty())
            continue;
        unsigned positions = 0;
        unsigned value = 0;
        for (int k = 0; k < 4 && k < pattern.size(); ++k) {
            if (const auto symbol = shapeSymbol(pattern[k])) {
                positions |= 1u << k;
                value |= unsigned(*symbol) << (2 * k);
            }
        }
        bool& done = expanded[positions * 256 + value];
        if (done)
            continue;
        done = true;
        // Every shape that agrees with the pattern at its symbol positions fits it.
        unsigned free = 0;
        for (int k = 0; k < 4; ++k)
            if (!(positions & (1u << k)))
                free |= 3u << (2 * k);
        for (unsigned sub = free;; sub = (sub - 1) & free) {
            fits[value | sub] = true;
            if (sub == 0)
                break;
        }
    }
    return fits;
}

CodeWeights shapeWeights(const QString& PreHaoMa)
{
    CodeWeights w{};
    for (int k = 0; k < 4; ++k) {
        const int previous = k < PreHaoMa.size() ? NumberText::digitOrNone(PreHaoMa[k]) : -1;
        for (int d = 0; d < 10; ++d) {
            int relation = kNoPreviousDigit;
            if (previous >= 0)
                relation = previous > d ? 0 : (previous == d ? 1 : 2);
            w[std::size_t(k)][std::size_t(d)] = std::uint16_t(relation << (2 * k));
        }
    }
    return w;
}

// ---- Positional relations ---------------------------------------------------------------------

// One value per number, padded with zeros to whole 64-number words so that a comparison pass
// needs no bounds checks.
constexpr int kPaddedRows = NumberSet::kWords * 64;
using AttributeColumn = std::vector<std::uint16_t>;

// Values of every attribute a relation row can name, built once. Names not in the table have
// the value 0.
const AttributeColumn& relationAttribute(const QString& name)
{
    struct Columns
    {
        QHash<QString, int> indexOf; // name -> column; index 0 is the all-zero column
        std::vector<AttributeColumn> values{AttributeColumn(kPaddedRows, 0)};
    };
    static const Columns columns = [] {
        Columns table;
        const auto& attributes = NumberAttributes::instance();
        auto add = [&](const QString& attributeName, auto valueOf) {
            AttributeColumn column(kPaddedRows, 0);
            for (int r = 0; r < NumberSet::kSize; ++r)
                column[std::size_t(r)] = std::uint16_t(valueOf(attributes.digits(r), r));
            table.indexOf.insert(attributeName, int(table.values.size()));
            table.values.push_back(std::move(column));
        };
        using Digits = std::array<std::uint8_t, 4>;

        const QString single[] = {QStringLiteral("千位"), QStringLiteral("百位"), QStringLiteral("十位"),
                                  QStringLiteral("个位")};
        for (int pos = 0; pos < 4; ++pos)
            add(single[pos], [pos](const Digits& d, int) { return d[std::size_t(pos)]; });
        add(QStringLiteral("合值"),
            [&](const Digits&, int r) { return attributes.value(NumberAttributes::SumTail, r); });
        add(QStringLiteral("跨度"),
            [&](const Digits&, int r) { return attributes.value(NumberAttributes::Span, r); });

        static constexpr struct
        {
            char16_t name[4];
            int count;
            int positions[3];
        } kGroups[] = {
            {u"千百十", 3, {0, 1, 2}}, {u"千百个", 3, {0, 1, 3}}, {u"千十个", 3, {0, 2, 3}},
            {u"百十个", 3, {1, 2, 3}}, {u"千百", 2, {0, 1}},      {u"千十", 2, {0, 2}},
            {u"千个", 2, {0, 3}},      {u"百十", 2, {1, 2}},      {u"百个", 2, {1, 3}},
            {u"十个", 2, {2, 3}},
        };
        for (const auto& g : kGroups) {
            const QString prefix = QString::fromUtf16(g.name);
            auto digitsOf = [g](const Digits& d, int i) { return int(d[std::size_t(g.positions[i])]); };
            add(prefix + u"合", [=](const Digits& d, int) {
                int sum = 0;
                for (int i = 0; i < g.count; ++i)
                    sum += digitsOf(d, i);
                return sum % 10;
            });
            add(prefix + u"和值", [=](const Digits& d, int) {
                int sum = 0;
                for (int i = 0; i < g.count; ++i)
                    sum += digitsOf(d, i);
                return sum;
            });
            // Chained absolute difference, as js_jueduicha: a = |a - d| over the digits in order.
            add(prefix + u"绝对差", [=](const Digits& d, int) {
                int a = 0;
                for (int i = 0; i < g.count; ++i)
                    a = std::abs(a - digitsOf(d, i));
                return a % 10;
            });
            add(prefix + u"组合", [=](const Digits& d, int) {
                int v = 0;
                for (int i = 0; i < g.count; ++i)
                    v = v * 10 + digitsOf(d, i);
                return v;
            });
        }
        return table;
    }();
    return columns.values[std::size_t(columns.indexOf.value(name, 0))];
}

// Numbers r for which holds(a[r], b[r]). The comparisons go into bytes (a loop the compiler
// vectorises), and each 8 bytes of 0/1 are packed into 8 bits with one multiplication.
template <typename Holds>
NumberSet numbersWhere(const AttributeColumn& a, const AttributeColumn& b, Holds holds)
{
    NumberSet result;
    std::uint64_t* words = result.words();
    const std::uint16_t* pa = a.data();
    const std::uint16_t* pb = b.data();
    std::uint8_t block[64];
    for (int w = 0; w < NumberSet::kWords; ++w) {
        const int base = w * 64;
        for (int k = 0; k < 64; ++k)
            block[k] = std::uint8_t(holds(pa[base + k], pb[base + k]));
        std::uint64_t bits = 0;
        for (int j = 0; j < 8; ++j) {
            std::uint64_t bytes = 0; // block[8j + i] in byte i
            for (int i = 0; i < 8; ++i)
                bytes |= std::uint64_t(block[8 * j + i]) << (8 * i);
            bits |= ((bytes * 0x0102040810204080ULL) >> 56) << (8 * j);
        }
        words[w] = bits;
    }
    // The padding rows beyond 9999 may compare true; they are no numbers.
    words[NumberSet::kWords - 1] &= (std::uint64_t(1) << (NumberSet::kSize % 64)) - 1;
    return result;
}

} // namespace

void NumClass_4::buildPositionalTables()
{
    PairCodeSets::instance();
    relationAttribute(QString());
}

void NumClass_4::buildOperationTables()
{
    buildCombinationTables();
    buildPositionalTables();
}

void NumClass_4::op_dingweiA(const QString& x, int position, CandidateTable& haoma, int ColIndex,
                             int flag) const
{
    NumberSet* target = targetSlot(haoma, ColIndex);
    if (!target || position < 1 || position > 4)
        return;
    const NumberSet listed = NumberAttributes::instance().withDigitAtIn(position, NumberText::digitMask(x));
    Marking::tick(*target, haoma.candidates(), isKill(flag) ? ~listed : listed);
}

void NumClass_4::op_DWRC(const QString& zhibiao, const QString& rongcuo, int /*flag*/, CandidateTable& rx,
                         int ColIndex) const
{
    NumberSet* target = targetSlot(rx, ColIndex);
    if (!target)
        return;
    // One group of forbidden digits per position; "*", an empty or a missing group leaves the
    // position free.
    const QStringList groups = zhibiao.split(QLatin1Char('/'));
    BitCounter broken;
    for (int pos = 1; pos <= 4 && pos <= groups.size(); ++pos) {
        const QString& group = groups[pos - 1];
        if (group == u"*")
            continue;
        broken.add(NumberAttributes::instance().withDigitAtIn(pos, NumberText::digitMask(group)));
    }
    const auto [low, high] = toleranceRange(rongcuo);
    Marking::strike(*target, rx.candidates(), ~broken.inRange(low, high));
}

void NumClass_4::op_DWYM(const QString& str, CandidateTable& haoma, CandidateTable& r_DWSM,
                         const QString& position, int ColIndex) const
{
    NumberSet* target = targetSlot(r_DWSM, ColIndex);
    if (!target)
        return;
    const DigitMask digits = NumberText::digitMask(str);
    NumberSet passing;
    for (QChar c : position)
        if (const int pos = positionOfName(c))
            passing |= NumberAttributes::instance().withDigitAtIn(pos, digits);
    Marking::tick(*target, haoma.candidates(), passing);
}

void NumClass_4::op_dwxt(const QString& zhibiao, int flag, CandidateTable& haoma, int ColIndex,
                         const QString& PreHaoMa) const
{
    NumberSet* target = targetSlot(haoma, ColIndex);
    if (!target || !isKill(flag))
        return;
    const NumberSet fitting = numbersWithCode(shapeWeights(PreHaoMa), fittingShapes(zhibiao));
    Marking::strike(*target, haoma.candidates(), fitting);
}

void NumClass_4::op_dw_3mA(const QString& str, CandidateTable& haoma, CandidateTable& r_DWSM,
                           const QString& position, int ColIndex, int flag) const
{
    NumberSet* target = targetSlot(r_DWSM, ColIndex);
    if (!target)
        return;
    Marking::strike(*target, haoma.candidates(), failingOf(foundTripleCodes(str, position), flag));
}

void NumClass_4::op_dw_3m(const QString& str, CandidateTable& haoma, const QString& position, int ColIndex,
                          int flag) const
{
    op_dw_3mA(str, haoma, haoma, position, ColIndex, flag);
}

void NumClass_4::op_dingweiLMA(const QString& position, const QString& lm, CandidateTable& haoma,
                               CandidateTable& r_D_LM, int ColIndex, int flag) const
{
    NumberSet* target = targetSlot(r_D_LM, ColIndex);
    if (!target)
        return;
    Marking::strike(*target, haoma.candidates(), failingOf(foundPairCodes(position, lm), flag));
}

void NumClass_4::op_dingweiLMA_X(const QString& position, const QString& lm, CandidateTable& haoma,
                                 int ColIndex, int flag) const
{
    op_dingweiLMA(position, lm, haoma, haoma, ColIndex, flag);
}

void NumClass_4::op_dingweiLMHW(const QString& x, CandidateTable& haoma, CandidateTable& R_,
                                const QString& position, int ColIndex, int flag,
                                const QString& hw_or_hz) const
{
    NumberSet* target = targetSlot(R_, ColIndex);
    if (!target)
        return;
    Marking::strike(*target, haoma.candidates(), failingOf(foundPairSums(x, position, hw_or_hz), flag));
}

void NumClass_4::op_dingweiLMHW_X(const QString& x, CandidateTable& haoma, const QString& position,
                                  int ColIndex, int flag, const QString& hw_or_hz) const
{
    op_dingweiLMHW(x, haoma, haoma, position, ColIndex, flag, hw_or_hz);
}

void NumClass_4::op_dingweiLMC(const QString& x, CandidateTable& haoma, CandidateTable& R_,
                               const QString& position, int ColIndex, int flag, const QString& ape) const
{
    NumberSet* target = targetSlot(R_, ColIndex);
    if (!target)
        return;
    Marking::strike(*target, haoma.candidates(),
                    failingOf(foundPairDifferences(*this, x, position, ape), flag));
}

void NumClass_4::op_dingweiLMC_X(const QString& x, CandidateTable& haoma, const QString& position,
                                 int ColIndex, int flag, const QString& ape) const
{
    op_dingweiLMC(x, haoma, haoma, position, ColIndex, flag, ape);
}

void NumClass_4::op_dingweiGXA(const QString& p1, const QString& p2, const QString& GX, CandidateTable& haoma,
                               int ColIndex) const
{
    NumberSet* target = targetSlot(haoma, ColIndex);
    if (!target)
        return;
    const AttributeColumn& a = relationAttribute(p1);
    const AttributeColumn& b = relationAttribute(p2);
    const std::optional<Comparison> comparison = Comparisons::fromWord(GX);
    if (!comparison)
        return; // an unknown relation holds for no number
    // One pass per relation with its own comparison, so the inner loop stays branch-free.
    NumberSet holding;
    switch (*comparison) {
    case Comparison::Greater:
        holding = numbersWhere(a, b, std::greater<>());
        break;
    case Comparison::Less:
        holding = numbersWhere(a, b, std::less<>());
        break;
    case Comparison::GreaterOrEqual:
        holding = numbersWhere(a, b, std::greater_equal<>());
        break;
    case Comparison::LessOrEqual:
        holding = numbersWhere(a, b, std::less_equal<>());
        break;
    case Comparison::Equal:
        holding = numbersWhere(a, b, std::equal_to<>());
        break;
    case Comparison::NotEqual:
        holding = numbersWhere(a, b, std::not_equal_to<>());
        break;
    }
    Marking::tick(*target, haoma.candidates(), holding);
}
