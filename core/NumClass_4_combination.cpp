#include "core/BitCounter.h"
#include "core/ContainmentTable.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"
#include "core/NumberText.h"
#include "util/MessageSink.h"

#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>

using namespace Qt::Literals::StringLiterals;

namespace {

constexpr int kWords = NumberSet::kWords;
// Bits of the last word that belong to numbers (10,000 = 156 * 64 + 16).
constexpr std::uint64_t kLastWordMask = (std::uint64_t(1) << (NumberSet::kSize - 64 * (kWords - 1))) - 1;
// Hit counts of the sum and difference strings stay below 16 (at most twelve characters), so
// four bit planes hold them.
constexpr int kHitPlanes = 4;

// The pair and triple strings the 和差 operations count in, in the order of their calculators.
enum HitString
{
    PairSum,
    PairDiff,
    PairSumDiff,
    TripleSum,
    TripleDiff,
    TripleSumDiff,
    HitStringCount
};

constexpr std::array<int, HitStringCount> kHitStringLength{6, 6, 12, 4, 4, 8};

// For one string kind and each value v: how often v occurs in each number's string, bit-sliced,
// and the numbers whose string holds v at all.
struct ValuePlanes
{
    std::array<std::array<NumberSet, kHitPlanes>, 10> count;
    std::array<NumberSet, 10> present;
};

struct CombinationTables
{
    std::array<ValuePlanes, HitStringCount> hits;
    std::array<NumberSet, 10> digitTwice; // the digit occurs two or more times
    NumberSet allEqual;                   // four equal digits (豹子)
};

// The characters of one number's string of the given kind, as values 0-9.
int hitString(const NumberAttributes& attrs, int r, HitString kind, std::array<int, 12>& out)
{
    int n = 0;
    switch (kind) {
    case PairSum:
        for (int p = 0; p < 6; ++p)
            out[std::size_t(n++)] = attrs.pairSum(r, p);
        break;
    case PairDiff:
        for (int p = 0; p < 6; ++p)
            out[std::size_t(n++)] = attrs.pairDiff(r, p);
        break;
    case PairSumDiff:
        for (int p = 0; p < 6; ++p) {
            out[std::size_t(n++)] = attrs.pairSum(r, p);
            out[std::size_t(n++)] = attrs.pairDiff(r, p);
        }
        break;
    case TripleSum:
        for (int t = 0; t < 4; ++t)
            out[std::size_t(n++)] = attrs.tripleSum(r, t);
        break;
    case TripleDiff:
        for (int t = 0; t < 4; ++t)
            out[std::size_t(n++)] = attrs.tripleDiff(r, t);
        break;
    case TripleSumDiff:
        for (int t = 0; t < 4; ++t) {
            out[std::size_t(n++)] = attrs.tripleSum(r, t);
            out[std::size_t(n++)] = attrs.tripleDiff(r, t);
        }
        break;
    case HitStringCount:
        break;
    }
    return n;
}

const CombinationTables& tables()
{
    static const CombinationTables built = [] {
        const auto& attrs = NumberAttributes::instance();
        CombinationTables t;
        for (int r = 0; r < NumberSet::kSize; ++r) {
            for (int kind = 0; kind < HitStringCount; ++kind) {
                std::array<int, 12> chars{};
                const int n = hitString(attrs, r, HitString(kind), chars);
                std::array<int, 10> counts{};
                for (int i = 0; i < n; ++i)
                    ++counts[std::size_t(chars[std::size_t(i)])];
                auto& planes = t.hits[std::size_t(kind)];
                for (int v = 0; v < 10; ++v) {
                    const int c = counts[std::size_t(v)];
                    if (c == 0)
                        continue;
                    planes.present[std::size_t(v)].set(r);
                    for (int b = 0; b < kHitPlanes; ++b)
                        if ((c >> b) & 1)
                            planes.count[std::size_t(v)][std::size_t(b)].set(r);
                }
            }
            for (int d = 0; d < 10; ++d)
                if (attrs.digitCount(r, d) >= 2)
                    t.digitTwice[std::size_t(d)].set(r);
        }
        t.allEqual = attrs.withValue(NumberAttributes::SameCount, 4);
        return t;
    }();
    return built;
}

bool validSlot(const CandidateTable& table, int slot)
{
    return slot > 0 && table.hasSlot(slot);
}

// Whether the decimal text of count occurs in the list ("123456789" accepts 12).
bool countListed(const QString& list, int count)
{
    return list.contains(QString::number(count));
}

// Numbers whose count in the counter is listed in `list`, for counts 0..maxCount; runs of
// consecutive listed counts are taken as one range.
NumberSet countsListed(const BitCounter& counter, const QString& list, int maxCount)
{
    NumberSet result;
    int low = 0;
    while (low <= maxCount) {
        if (!countListed(list, low)) {
            ++low;
            continue;
        }
        int high = low;
        while (high + 1 <= maxCount && countListed(list, high + 1))
            ++high;
        result |= counter.inRange(low, high);
        low = high + 1;
    }
    return result;
}

// The 和差 hit count: for each number, how many characters of its string hold an allowed
// value (each distinct value once when distinctOnly), kept when that count is listed in chushu.
// Sums the bit-sliced per-value counts word by word, then compares with the listed counts.
NumberSet hitCountListed(HitString kind, const QString& values, bool distinctOnly, const QString& chushu)
{
    const ValuePlanes& planes = tables().hits[std::size_t(kind)];
    const std::uint16_t allowed = NumberText::digitMask(values);

    std::array<std::array<const std::uint64_t*, kHitPlanes>, 10> addends{};
    int addendCount = 0;
    int maxHits = 0;
    for (int v = 0; v < 10; ++v) {
        if (!(allowed & (1u << v)))
            continue;
        auto& addend = addends[std::size_t(addendCount++)];
        if (distinctOnly) {
            addend[0] = planes.present[std::size_t(v)].words();
            for (int b = 1; b < kHitPlanes; ++b)
                addend[std::size_t(b)] = nullptr;
            ++maxHits;
        } else {
            for (int b = 0; b < kHitPlanes; ++b)
                addend[std::size_t(b)] = planes.count[std::size_t(v)][std::size_t(b)].words();
        }
    }
    if (!distinctOnly)
        maxHits = kHitStringLength[std::size_t(kind)];
    maxHits = std::min(maxHits, kHitStringLength[std::size_t(kind)]);

    std::array<int, 16> listed{};
    int listedCount = 0;
    for (int j = 0; j <= maxHits; ++j)
        if (countListed(chushu, j))
            listed[std::size_t(listedCount++)] = j;

    NumberSet result;
    if (listedCount == 0)
        return result;
    std::uint64_t* out = result.words();
    for (int w = 0; w < kWords; ++w) {
        std::uint64_t s[kHitPlanes] = {0, 0, 0, 0};
        for (int a = 0; a < addendCount; ++a) {
            const auto& addend = addends[std::size_t(a)];
            std::uint64_t carry = 0;
            for (int b = 0; b < kHitPlanes; ++b) {
                const std::uint64_t x = addend[std::size_t(b)] ? addend[std::size_t(b)][w] : 0;
                const std::uint64_t partial = s[b] ^ x;
                const std::uint64_t nextCarry = (s[b] & x) | (partial & carry);
                s[b] = partial ^ carry;
                carry = nextCarry;
            }
        }
        std::uint64_t pass = 0;
        for (int i = 0; i < listedCount; ++i) {
            const int j = listed[std::size_t(i)];
            std::uint64_t eq = ~std::uint64_t(0);
            for (int b = 0; b < kHitPlanes; ++b)
                eq &= ((j >> b) & 1) ? s[b] : ~s[b];
            pass |= eq;
        }
        out[w] = pass;
    }
    out[kWords - 1] &= kLastWordMask;
    return result;
}

// Ticks the numbers passing a 和差 hit-count condition; the condition applies only in keep mode.
void tickHitCount(CandidateTable& haoma, HitString kind, const QString& values, int ColIndex, int flag,
                  const QString& chushu, int cf)
{
    if (flag != 0 || !validSlot(haoma, ColIndex))
        return;
    Marking::tick(haoma.slot(ColIndex), haoma.candidates(), hitCountListed(kind, values, cf == -1, chushu));
}

// The digit groups of one compound bet; "*" separates like "/".
QList<QStringView> betGroups(QStringView lj)
{
    QList<QStringView> groups;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= lj.size(); ++i) {
        if (i == lj.size() || lj[i] == u'/' || lj[i] == u'*') {
            groups.append(lj.mid(start, i - start));
            start = i + 1;
        }
    }
    return groups;
}

// Numbers covered by one compound bet (four digit groups, "*" or "/" between them); an empty
// set when the bet does not have exactly four groups.
NumberSet coveredByBet(QStringView lj)
{
    const QList<QStringView> groups = betGroups(lj);
    if (groups.size() != 4)
        return NumberSet();
    const auto& attrs = NumberAttributes::instance();
    NumberSet covered = NumberSet::all();
    for (int pos = 1; pos <= 4; ++pos) {
        const std::uint16_t mask = NumberText::digitMask(groups.at(pos - 1));
        NumberSet atPosition;
        for (int d = 0; d < 10; ++d)
            if (mask & (1u << d))
                atPosition |= attrs.digitAt(pos, d);
        covered &= atPosition;
    }
    return covered;
}

void strikeBet(QStringView lj, CandidateTable& haoma, int ColIndex, int flag)
{
    const NumberSet covered = coveredByBet(lj);
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), flag != 0 ? covered : ~covered);
}

void showDecompositionFormatMessage()
{
    MessageSink::show(u"操作提示"_s,
                      u"分解式格式不对，请检查"_s + u"\r\n"_s + u"正确的格式为："_s +
                          u"01234/56789 以斜线分割"_s,
                      MessageSink::Icon::Information);
}

// One decomposition line "A/B": every number must draw digits from both groups; numbers of four
// equal digits always pass. False (nothing marked) when the line has no "/".
bool strikeDecomposition(QStringView line, CandidateTable& haoma, int ColIndex)
{
    const qsizetype slash = line.indexOf(u'/');
    if (slash < 0)
        return false;
    const QStringView groupA = line.left(slash);
    QStringView groupB = line.mid(slash + 1);
    const qsizetype nextSlash = groupB.indexOf(u'/');
    if (nextSlash >= 0)
        groupB = groupB.left(nextSlash);

    NumberSet failing = ~NumberAttributes::instance().containingAnyOf(NumberText::digitMask(groupA));
    failing |= ~NumberAttributes::instance().containingAnyOf(NumberText::digitMask(groupB));
    failing.subtract(tables().allEqual);
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), failing);
    return true;
}

} // namespace

void NumClass_4::buildCombinationTables()
{
    tables();
}

void NumClass_4::op_LiangMaX(CandidateTable& haoma, const QString& lm, int ColIndex, int flag) const
{
    if (lm.isEmpty() || !validSlot(haoma, ColIndex))
        return;
    const auto& attrs = NumberAttributes::instance();
    const auto& t = tables();

    // The first non-digit separates the codes; the codes are read as views, one at a time.
    const auto separator =
        std::find_if(lm.cbegin(), lm.cend(), [](QChar c) { return NumberText::digitOrNone(c) < 0; });
    const QChar codeSeparator = separator == lm.cend() ? QChar() : *separator;

    NumberSet matching;
    for (QStringView code : QStringView(lm).tokenize(codeSeparator)) {
        if (code.isEmpty())
            continue;
        const int first = NumberText::digitOrNone(code.front());
        const int last = NumberText::digitOrNone(code.back());
        if (first < 0 || last < 0)
            continue; // a non-digit occurs in no number
        if (first == last)
            matching |= t.digitTwice[std::size_t(first)];
        else
            matching |= attrs.containsDigit(first) & attrs.containsDigit(last);
    }

    if (flag != 0)
        Marking::strike(haoma.slot(ColIndex), haoma.candidates(), matching);
    else
        Marking::tick(haoma.slot(ColIndex), haoma.candidates(), matching);
}

void NumClass_4::op_SanMaA(CandidateTable& haoma, const QString& SanMa, int ColIndex, int flag) const
{
    if (!validSlot(haoma, ColIndex))
        return;
    const auto& containment = ContainmentTable::instance();
    NumberSet listed;
    for (QStringView piece : QStringView(SanMa).tokenize(u' ', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int k = piece.toInt(&ok);
        if (ok && k >= 0 && k < ContainmentTable::kSize)
            listed |= containment.numbers(k);
    }

    if (flag != 0)
        Marking::strike(haoma.slot(ColIndex), haoma.candidates(), listed);
    else
        Marking::tick(haoma.slot(ColIndex), haoma.candidates(), listed);
}

void NumClass_4::op_LMH(CandidateTable& haoma, const QString& lmh, int ColIndex, int flag,
                        const QString& chushu, int cf) const
{
    tickHitCount(haoma, PairSum, lmh, ColIndex, flag, chushu, cf);
}

void NumClass_4::op_LMC(CandidateTable& haoma, const QString& lmc, int ColIndex, int flag,
                        const QString& chushu, int cf) const
{
    tickHitCount(haoma, PairDiff, lmc, ColIndex, flag, chushu, cf);
}

void NumClass_4::op_LMHC(CandidateTable& haoma, const QString& lmhc, int ColIndex, int flag,
                         const QString& chushu, int cf) const
{
    tickHitCount(haoma, PairSumDiff, lmhc, ColIndex, flag, chushu, cf);
}

void NumClass_4::op_SMH(CandidateTable& haoma, const QString& smh, int ColIndex, int flag,
                        const QString& chushu, int cf) const
{
    tickHitCount(haoma, TripleSum, smh, ColIndex, flag, chushu, cf);
}

void NumClass_4::op_SMHC(CandidateTable& haoma, const QString& smhc, int ColIndex, int flag,
                         const QString& chushu, int cf) const
{
    tickHitCount(haoma, TripleSumDiff, smhc, ColIndex, flag, chushu, cf);
}

// Any hit passes regardless of the hit-count list; rows without a hit pass only when the list
// holds "0". Counting each value once or every time makes no difference to "any hit".
void NumClass_4::op_SMC(CandidateTable& haoma, const QString& smc, int ColIndex, int flag,
                        const QString& chushu, int cf) const
{
    Q_UNUSED(cf);
    if (flag != 0 || !validSlot(haoma, ColIndex))
        return;
    NumberSet passing;
    if (countListed(chushu, 0)) {
        passing = NumberSet::all();
    } else {
        const ValuePlanes& planes = tables().hits[TripleDiff];
        const std::uint16_t allowed = NumberText::digitMask(smc);
        for (int v = 0; v < 10; ++v)
            if (allowed & (1u << v))
                passing |= planes.present[std::size_t(v)];
    }
    Marking::tick(haoma.slot(ColIndex), haoma.candidates(), passing);
}

void NumClass_4::op_DanMaA(CandidateTable& haoma, const QString& dan, const QString& chushu, int ColIndex,
                           int flag) const
{
    if (!validSlot(haoma, ColIndex))
        return;
    const auto& attrs = NumberAttributes::instance();
    BitCounter hits;
    int maxHits = 0;
    if (flag != 0) {
        // Each distinct digit of the number once, for every character of dan equal to it.
        std::array<int, 10> weight{};
        for (QChar c : dan) {
            const int d = NumberText::digitOrNone(c);
            if (d >= 0)
                ++weight[std::size_t(d)];
        }
        std::array<int, 10> sortedWeights = weight;
        std::sort(sortedWeights.begin(), sortedWeights.end(), std::greater<>());
        maxHits = sortedWeights[0] + sortedWeights[1] + sortedWeights[2] + sortedWeights[3];
        for (int d = 0; d < 10; ++d)
            for (int i = 0; i < weight[std::size_t(d)]; ++i)
                hits.add(attrs.containsDigit(d));
    } else {
        // Every position whose digit occurs in dan.
        const std::uint16_t mask = NumberText::digitMask(dan);
        for (int pos = 1; pos <= 4; ++pos) {
            NumberSet atPosition;
            for (int d = 0; d < 10; ++d)
                if (mask & (1u << d))
                    atPosition |= attrs.digitAt(pos, d);
            hits.add(atPosition);
        }
        maxHits = 4;
    }
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), ~countsListed(hits, chushu, maxHits));
}

void NumClass_4::op_DuanZu(const QString& zhibiao, const QString& duanzu, int flag, CandidateTable& rx,
                           int ColIndex, const QString& geshu) const
{
    Q_UNUSED(duanzu);
    Q_UNUSED(flag);
    if (!validSlot(rx, ColIndex))
        return;
    // An empty text has no groups, so every number has a broken count of 0.
    const QStringList groups = zhibiao.isEmpty() ? QStringList() : zhibiao.split(u'/');
    BitCounter broken;
    for (const QString& group : groups)
        broken.add(~NumberAttributes::instance().containingAnyOf(NumberText::digitMask(group)));
    Marking::strike(rx.slot(ColIndex), rx.candidates(), ~countsListed(broken, geshu, int(groups.size())));
}

bool NumClass_4::op_FenJieShi(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    if (flag != 0 || !validSlot(haoma, ColIndex))
        return true;
    // Line by line over views of the text: a long text costs no list of line copies.
    for (QStringView line : QStringView(x).tokenize(u"\r\n"_s, Qt::SkipEmptyParts)) {
        if (!strikeDecomposition(line, haoma, ColIndex)) {
            showDecompositionFormatMessage();
            return false;
        }
    }
    return true;
}

bool NumClass_4::op_FenJieShi_single(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    if (flag != 0 || x.isEmpty() || !validSlot(haoma, ColIndex))
        return true;
    if (!strikeDecomposition(x, haoma, ColIndex)) {
        showDecompositionFormatMessage();
        return false;
    }
    return true;
}

void NumClass_4::op_LJA(const QString& lj, CandidateTable& haoma, int ColIndex, int flag) const
{
    if (!validSlot(haoma, ColIndex))
        return;
    for (QStringView line : QStringView(lj).tokenize(u"\r\n"_s, Qt::SkipEmptyParts))
        strikeBet(line, haoma, ColIndex, flag);
}

void NumClass_4::op_LJA_single(const QString& lj, CandidateTable& haoma, int ColIndex, int flag) const
{
    if (!validSlot(haoma, ColIndex))
        return;
    strikeBet(lj, haoma, ColIndex, flag);
}

bool NumClass_4::pd_lj(const QString& haoma, const QString& lj) const
{
    if (haoma.size() < 4)
        return false;
    const QList<QStringView> groups = betGroups(lj);
    if (groups.size() != 4)
        return false;
    for (int k = 0; k < 4; ++k)
        if (!groups.at(k).contains(haoma.at(k)))
            return false;
    return true;
}
