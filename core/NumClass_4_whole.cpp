#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"
#include "core/NumberText.h"

#include <array>
#include <cstdint>

// Whole-number filters. Each call turns its condition text into a lookup over the possible
// attribute values once, unions the precomputed value sets of NumberAttributes and marks the
// slot in one pass; no row is looked at as text.

namespace {

using Attr = NumberAttributes;

bool isKillMode(int flag)
{
    return flag == -1;
}

// Decimal text of v (0-99), without leading zeros, in a caller-owned buffer.
QStringView decimalText(int v, std::array<char16_t, 2>& buffer)
{
    if (v < 10) {
        buffer[0] = char16_t(u'0' + v);
        return QStringView(buffer.data(), 1);
    }
    buffer[0] = char16_t(u'0' + v / 10);
    buffer[1] = char16_t(u'0' + v % 10);
    return QStringView(buffer.data(), 2);
}

// Digit list: the value matches when its decimal text occurs anywhere in the list ("0259").
bool digitListHas(QStringView list, int v)
{
    std::array<char16_t, 2> buffer{};
    return list.contains(decimalText(v, buffer));
}

// Spaced list: the value matches when space, value, space occurs in the list (" 10 11 ").
// Such an occurrence is exactly a space, a run without spaces and the next space, so one scan
// from every space finds them all (neighbouring values share their space).
class SpacedValues
{
public:
    explicit SpacedValues(QStringView list)
    {
        qsizetype start = list.indexOf(u' ');
        while (start >= 0) {
            const qsizetype end = list.indexOf(u' ', start + 1);
            if (end < 0)
                break;
            markValue(list.mid(start + 1, end - start - 1));
            start = end;
        }
    }

    bool has(int v) const { return v >= 0 && v < kLimit && m_listed[std::size_t(v)]; }

private:
    static constexpr int kLimit = 100;

    // Only the decimal text of a value (no sign, no leading zero) can equal it.
    void markValue(QStringView token)
    {
        if (token.isEmpty() || token.size() > 2 || (token.size() == 2 && token[0] == u'0'))
            return;
        int v = 0;
        for (QChar c : token) {
            if (c < u'0' || c > u'9')
                return;
            v = v * 10 + (c.unicode() - u'0');
        }
        m_listed[std::size_t(v)] = true;
    }

    std::array<bool, kLimit> m_listed{};
};

// The numbers whose value of `attribute` (every number has one in 0..maxValue) the predicate
// accepts. When most values are accepted, the rejected ones are united and the result inverted,
// so a call never unites more than half of the value sets.
template <typename Accepts>
NumberSet numbersWithValues(Attr::Scalar attribute, int maxValue, Accepts&& accepts)
{
    const Attr& attributes = Attr::instance();
    std::array<bool, Attr::kMaxValue + 1> accepted{};
    int acceptedCount = 0;
    for (int v = 0; v <= maxValue; ++v) {
        accepted[std::size_t(v)] = accepts(v);
        acceptedCount += accepted[std::size_t(v)] ? 1 : 0;
    }
    const bool invert = 2 * acceptedCount > maxValue + 1;
    NumberSet result;
    for (int v = 0; v <= maxValue; ++v) {
        if (accepted[std::size_t(v)] != invert)
            result |= attributes.withValue(attribute, v);
    }
    return invert ? ~result : result;
}

// Tick style over one attribute: kill mode ticks the numbers whose value is not listed,
// keep mode those whose value is.
void tickByValues(CandidateTable& haoma, int ColIndex, int flag, const NumberSet& listed)
{
    Marking::tick(haoma.slot(ColIndex), haoma.candidates(), isKillMode(flag) ? ~listed : listed);
}

void tickByDigitList(const QString& x, CandidateTable& haoma, int ColIndex, int flag, Attr::Scalar attribute,
                     int maxValue)
{
    if (!haoma.hasSlot(ColIndex))
        return;
    tickByValues(haoma, ColIndex, flag,
                 numbersWithValues(attribute, maxValue, [&](int v) { return digitListHas(x, v); }));
}

void tickBySpacedList(const QString& x, CandidateTable& haoma, int ColIndex, int flag, Attr::Scalar attribute,
                      int maxValue)
{
    if (!haoma.hasSlot(ColIndex))
        return;
    const SpacedValues listed(x);
    tickByValues(haoma, ColIndex, flag,
                 numbersWithValues(attribute, maxValue, [&](int v) { return listed.has(v); }));
}

// Sum (or sum tail) of the digits of one class. A number without a digit of the class has
// no such sum: it fails keep mode and survives kill mode whatever the list says.
void strikeByClassSum(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag,
                      Attr::DigitClass digitClass)
{
    const bool tailForm = flagHW == -1;
    if (!tailForm)
        zhibiao = QLatin1Char(' ') + zhibiao.trimmed() + QLatin1Char(' ');
    if (!haoma.hasSlot(ColIndex))
        return;

    const Attr& attributes = Attr::instance();
    const auto sumAttribute = Attr::Scalar(int(Attr::OddSum) + int(digitClass));
    const SpacedValues spaced(tailForm ? QStringView() : QStringView(zhibiao));
    NumberSet listed = numbersWithValues(sumAttribute, Attr::kMaxValue, [&](int v) {
        return tailForm ? digitListHas(zhibiao, v % 10) : spaced.has(v);
    });
    listed &= attributes.hasClassDigit(digitClass);

    const NumberSet failing = isKillMode(flag) ? listed : ~listed;
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), failing);
}

// The numbers whose digit k lies in masks[k] for every position. The last two digits form the
// same 100-bit pattern in every block of a hundred numbers, so the set is that pattern copied
// into each block whose first two digits fit: at most 100 copies of two words.
NumberSet fittingNumbers(const std::array<std::uint16_t, 4>& masks)
{
    NumberSet result;
    std::uint64_t low = 0;  // numbers 00-63 of a block
    std::uint64_t high = 0; // numbers 64-99
    for (int c = 0; c < 10; ++c) {
        if (!(masks[2] & (1u << c)))
            continue;
        for (int d = 0; d < 10; ++d) {
            if (!(masks[3] & (1u << d)))
                continue;
            const int bit = c * 10 + d;
            if (bit < 64)
                low |= std::uint64_t(1) << bit;
            else
                high |= std::uint64_t(1) << (bit - 64);
        }
    }
    if (low == 0 && high == 0)
        return result;

    std::uint64_t* words = result.words();
    for (int a = 0; a < 10; ++a) {
        if (!(masks[0] & (1u << a)))
            continue;
        for (int b = 0; b < 10; ++b) {
            if (!(masks[1] & (1u << b)))
                continue;
            const int base = a * 1000 + b * 100;
            const int word = base >> 6;
            const int shift = base & 63;
            words[word] |= low << shift;
            if (shift == 0) {
                words[word + 1] |= high;
                continue;
            }
            words[word + 1] |= (low >> (64 - shift)) | (high << shift);
            // A block ends at bit base + 99, so the third word exists whenever it gets bits.
            const std::uint64_t spill = high >> (64 - shift);
            if (spill)
                words[word + 2] |= spill;
        }
    }
    return result;
}

// One character of a shape pattern, 1-based, or the empty text past its end.
QString patternChar(const QString& pattern, int position)
{
    return position <= pattern.size() ? pattern.mid(position - 1, 1) : QString();
}

} // namespace

void NumClass_4::op_hwA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::SumTail, 9);
}

void NumClass_4::op_kdA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::Span, 9);
}

void NumClass_4::op_JZA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::Mean, 9);
}

void NumClass_4::op_zdz(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::MaxDigit, 9);
}

void NumClass_4::op_zxz(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::MinDigit, 9);
}

void NumClass_4::op_ZWJW(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::ForwardProductTail, 9);
}

void NumClass_4::op_FWJW(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::BackwardProductTail, 9);
}

void NumClass_4::op_HKhw(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::SumSpanTail, 9);
}

void NumClass_4::op_HKc(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::SumSpanDiff, 9);
}

void NumClass_4::op_HKzh(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::SumSpanTotal, 9);
}

void NumClass_4::op_HKzc(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickByDigitList(x, haoma, ColIndex, flag, Attr::SumSpanTotalDiff, 9);
}

void NumClass_4::op_HeZhiA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const
{
    tickBySpacedList(x, haoma, ColIndex, flag, Attr::Sum, 36);
}

void NumClass_4::op_hezhi_p3l3A(const QString& x, CandidateTable& haoma, const QString& p3l3, int ColIndex,
                                int flag) const
{
    if (p3l3 == u"p3")
        tickBySpacedList(x, haoma, ColIndex, flag, Attr::Front3Sum, 27);
    else if (p3l3 == u"l3")
        tickBySpacedList(x, haoma, ColIndex, flag, Attr::Back3Sum, 27);
}

void NumClass_4::op_AC(const QString& geshu, CandidateTable& haoma, int ColIndex, int /*flag*/) const
{
    if (!haoma.hasSlot(ColIndex))
        return;
    const NumberSet failing = numbersWithValues(Attr::AC, 6, [&](int v) { return digitListHas(geshu, v); });
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), failing);
}

void NumClass_4::op_JSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const
{
    strikeByClassSum(zhibiao, haoma, ColIndex, flagHW, flag, Attr::Odd);
}

void NumClass_4::op_OSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const
{
    strikeByClassSum(zhibiao, haoma, ColIndex, flagHW, flag, Attr::Even);
}

void NumClass_4::op_ZSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const
{
    strikeByClassSum(zhibiao, haoma, ColIndex, flagHW, flag, Attr::Prime);
}

void NumClass_4::op_HSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const
{
    strikeByClassSum(zhibiao, haoma, ColIndex, flagHW, flag, Attr::Composite);
}

void NumClass_4::op_DSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const
{
    strikeByClassSum(zhibiao, haoma, ColIndex, flagHW, flag, Attr::Big);
}

void NumClass_4::op_XSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const
{
    strikeByClassSum(zhibiao, haoma, ColIndex, flagHW, flag, Attr::Small);
}

void NumClass_4::op_SXTAA(const QString& xt, CandidateTable& haoma, int ColIndex, int /*flag*/, bool P4L4,
                          const QString& preKaijiangnumber, const QString& fu, const QString& ge,
                          const QString& zhong, const QString& re, const QString& wen, const QString& leng,
                          const QString& lin, const QString& gu, const QString& chuan) const
{
    if (!haoma.hasSlot(ColIndex))
        return;
    const QString previous = js_p4l4(preKaijiangnumber, P4L4);
    auto setFor = [&](const QString& letter, int position) {
        return convertTo_XT(letter, patternChar(previous, position), fu, ge, zhong, re, wen, leng, lin, gu,
                            chuan);
    };

    QString patterns = xt;
    if (!patterns.endsWith(QLatin1Char(',')))
        patterns += QLatin1Char(',');
    const QStringList pieces = patterns.split(QLatin1Char(','));
    // The piece after the last comma is always empty and never a pattern.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString& pattern = pieces.at(i);
        const QString last = pattern.isEmpty() ? QString() : pattern.right(1);
        op_zhixuan_FuShi_SingleA(haoma, setFor(patternChar(pattern, 1), 1),
                                 setFor(patternChar(pattern, 2), 2), setFor(patternChar(pattern, 3), 3),
                                 setFor(last, 4), ColIndex, -1);
    }
}

// Kill mode strikes the numbers that fit (digit k in set k at every position); keep mode is
// the mirror image and strikes those that do not fit, so only fitting numbers remain.
void NumClass_4::op_zhixuan_FuShi_SingleA(CandidateTable& haoma, const QString& q, const QString& b,
                                          const QString& s, const QString& g, int ColIndex, int flag) const
{
    if (!haoma.hasSlot(ColIndex))
        return;
    const NumberSet fitting = fittingNumbers({NumberText::digitMask(q), NumberText::digitMask(b),
                                              NumberText::digitMask(s), NumberText::digitMask(g)});
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), isKillMode(flag) ? fitting : ~fitting);
}

QString NumClass_4::op_TX_single(const QString& x, const QString& haoma, int /*flag*/) const
{
    for (QChar c : x) {
        if (haoma.contains(c))
            return QString();
    }
    return haoma;
}
