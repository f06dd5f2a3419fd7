#include "NumClass_4.h"
#include "NumberAttributes.h"

#include <array>

// Whole-number filters. Each call turns its condition text into a lookup over the possible
// attribute values once, unions the precomputed value sets of NumberAttributes and marks the
// slot in one pass; no row is looked at as text.

namespace {

using Attr = NumberAttributes;

bool isKillMode(int flag)
{
    return flag == -1;
}

bool hasSlot(const CandidateTable& table, int slot)
{
    return slot >= 0 && slot < table.slotCount();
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
bool spacedListHas(QStringView list, int v)
{
    std::array<char16_t, 4> buffer{};
    std::array<char16_t, 2> digits{};
    const QStringView text = decimalText(v, digits);
    buffer[0] = u' ';
    for (qsizetype i = 0; i < text.size(); ++i)
        buffer[std::size_t(i) + 1] = text[i].unicode();
    buffer[std::size_t(text.size()) + 1] = u' ';
    return list.contains(QStringView(buffer.data(), text.size() + 2));
}

// The numbers whose value of `attribute` (0..maxValue) the predicate accepts.
template <typename Accepts>
NumberSet numbersWithValues(Attr::Scalar attribute, int maxValue, Accepts&& accepts)
{
    const Attr& attributes = Attr::instance();
    NumberSet result;
    for (int v = 0; v <= maxValue; ++v) {
        if (accepts(v))
            result |= attributes.withValue(attribute, v);
    }
    return result;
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
    if (!hasSlot(haoma, ColIndex))
        return;
    tickByValues(haoma, ColIndex, flag,
                 numbersWithValues(attribute, maxValue, [&](int v) { return digitListHas(x, v); }));
}

void tickBySpacedList(const QString& x, CandidateTable& haoma, int ColIndex, int flag, Attr::Scalar attribute,
                      int maxValue)
{
    if (!hasSlot(haoma, ColIndex))
        return;
    tickByValues(haoma, ColIndex, flag,
                 numbersWithValues(attribute, maxValue, [&](int v) { return spacedListHas(x, v); }));
}

// Sum (or sum tail) of the digits of one class. A number without a digit of the class has
// no such sum: it fails keep mode and survives kill mode whatever the list says.
void strikeByClassSum(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag,
                      Attr::DigitClass digitClass)
{
    const bool tailForm = flagHW == -1;
    if (!tailForm)
        zhibiao = QLatin1Char(' ') + zhibiao.trimmed() + QLatin1Char(' ');
    if (!hasSlot(haoma, ColIndex))
        return;

    const Attr& attributes = Attr::instance();
    const auto sumAttribute = Attr::Scalar(int(Attr::OddSum) + int(digitClass));
    const QStringView list = zhibiao;
    NumberSet listed = numbersWithValues(sumAttribute, Attr::kMaxValue, [&](int v) {
        return tailForm ? digitListHas(list, v % 10) : spacedListHas(list, v);
    });
    listed &= attributes.hasClassDigit(digitClass);

    const NumberSet failing = isKillMode(flag) ? listed : ~listed;
    Marking::strike(haoma.slot(ColIndex), haoma.candidates(), failing);
}

// The digits 0-9 named in a digit-set text; other characters name nothing.
std::array<bool, 10> digitsOf(QStringView set)
{
    std::array<bool, 10> present{};
    for (QChar c : set) {
        if (c >= u'0' && c <= u'9')
            present[std::size_t(c.unicode() - u'0')] = true;
    }
    return present;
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
    if (!hasSlot(haoma, ColIndex))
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
    if (!hasSlot(haoma, ColIndex))
        return;
    const QString previous = js_p4l4(preKaijiangnumber, P4L4);
    auto setFor = [&](const QString& letter, int position) {
        return convertTo_XT(letter, patternChar(previous, position), fu, ge, zhong, re, wen, leng, lin, gu, chuan);
    };

    QString patterns = xt;
    if (!patterns.endsWith(QLatin1Char(',')))
        patterns += QLatin1Char(',');
    const QStringList pieces = patterns.split(QLatin1Char(','));
    // The piece after the last comma is always empty and never a pattern.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QString& pattern = pieces.at(i);
        const QString last = pattern.isEmpty() ? QString() : pattern.right(1);
        op_zhixuan_FuShi_SingleA(haoma, setFor(patternChar(pattern, 1), 1), setFor(patternChar(pattern, 2), 2),
                                 setFor(patternChar(pattern, 3), 3), setFor(last, 4), ColIndex, -1);
    }
}

// Kill mode strikes the numbers that fit (digit k in set k at every position); keep mode is
// the mirror image and strikes those that do not fit, so only fitting numbers remain.
void NumClass_4::op_zhixuan_FuShi_SingleA(CandidateTable& haoma, const QString& q, const QString& b,
                                          const QString& s, const QString& g, int ColIndex, int flag) const
{
    if (!hasSlot(haoma, ColIndex))
        return;
    const Attr& attributes = Attr::instance();
    const std::array<QStringView, 4> sets{q, b, s, g};

    NumberSet fitting = haoma.candidates();
    for (int position = 1; position <= 4; ++position) {
        const auto digits = digitsOf(sets[std::size_t(position - 1)]);
        NumberSet atPosition;
        for (int d = 0; d < 10; ++d) {
            if (digits[std::size_t(d)])
                atPosition |= attributes.digitAt(position, d);
        }
        fitting &= atPosition;
    }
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
