/*
 * Collects readable messages about range and sum fields that a run could not use as written. Each
 * range carries a flag telling whether the run reads it under the current switches, so fields out
 * of use raise no message. The sum fields are checked either as a range or as a list, depending on
 * their box. Messages come in table order, and an empty list means nothing was found.
 */
#include "run/InputCheck.h"

#include "model/ConditionModel.h"
#include "run/RangeFieldText.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

struct RangeFields
{
    QString caption;
    bool read; // the run reads the two fields
    std::array<QString, 2> texts;
};

QString quoted(const QString& text)
{
    return u"“"_s + text + u"”"_s;
}

void checkRange(const RangeFields& range, QStringList& problems)
{
    if (!range.read)
        return;
    const std::optional<int> low = RangeFieldText::value(range.texts[0]);
    const std::optional<int> high = RangeFieldText::value(range.texts[1]);
    for (std::size_t which = 0; which < 2; ++which)
        if (!(which == 0 ? low : high))
            problems << quoted(range.caption) + u"的"_s + (which == 0 ? u"下限"_s : u"上限"_s) +
                            quoted(range.texts[which]) + u"不是整数"_s;
    // Compared only when both bounds were read, since a missing one has its own message by now.
    // Equal bounds are accepted.
    if (low && high && *low > *high)
        problems << quoted(range.caption) + u"的范围 "_s + QString::number(*low) + u"～"_s +
                        QString::number(*high) + u" 下限大于上限"_s;
}

// A 和值 field holds sums separated by spaces, each written as the run compares it: the
// decimal text without a leading zero, from 0 to the largest sum of the field.
void checkSums(const QString& caption, const QString& text, int largest, QStringList& problems)
{
    for (const QString& token : text.split(u' ', Qt::SkipEmptyParts)) {
        const std::optional<int> sum = RangeFieldText::value(token);
        // Turning the number back into text catches other spellings of it: "07" differs from "7"
        // and is refused.
        const bool written = sum && token == QString::number(*sum);
        if (!written || *sum > largest) {
            problems << quoted(caption) + u"中的"_s + quoted(token) + u"不是和值（0～"_s +
                            QString::number(largest) + u"，以空格分隔）"_s;
            // Stops at the first bad entry, so a field gives one message at most.
            return;
        }
    }
}

} // namespace

namespace InputCheck {

QStringList problems(const ConditionModel& m)
{
    const std::array<RangeFields, 14> ranges{{
        {u"总容错"_s, true, m.fe_zRc},
        {u"胆组单独容错"_s, m.cb_dzrc, m.fe_dzrc},
        {u"定位两码合值 单独容错"_s, m.cb_dwlmhw_rc, {m.fe_Dwlmhw_rc[0], m.fe_Dwlmhw_rc[1]}},
        {u"定位两码差值 单独容错"_s, m.cb_dwlmC_rc, {m.fe_Dwlmhw_rc[2], m.fe_Dwlmhw_rc[3]}},
        {u"直选垃圾复式 容错"_s, m.cb_fsrc, m.fe_fsrc},
        {u"分解式 容错"_s, m.cb_fjsrc, m.fe_fjsrc},
        // Union mode of the position pairs and triples takes 0 … n − 1, not the fields.
        {u"杀-定位两码 单独容错"_s, m.cb_dwlm_rc && m.rb_dwduoma[4], m.fe_dwlm_s_rc},
        {u"定-定位两码 单独容错"_s, m.cb_dwlm_rc_d && m.rb_dwduoma[6], m.fe_dwlm_d_rc},
        {u"杀-定位三码 单独容错"_s, m.cb_s_dwsanma_rc && m.rb_dwduoma[0], m.fe_s_dwsanma_rc},
        {u"定-定位三码 单独容错"_s, m.cb_d_dwsanma_rc && m.rb_dwduoma[2], m.fe_d_dwsanma_rc},
        {u"关系单独容错"_s, m.cb_gxrc, m.fe_gxrc},
        {u"形态单独容错"_s, m.cb_xtrc, m.fe_xtrc},
        {u"定位有码 单独容错"_s, m.cb_ym_rc, m.fe_ym_rc},
        {u"合、差单独容错"_s, m.cb_hcrc, m.fe_hcrc},
    }};
    QStringList found;
    for (const RangeFields& range : ranges)
        checkRange(range, found);

    // The three sums share the index k across captions, limits and model fields. The limits are
    // all nines: 4 × 9 = 36 for four digits and 3 × 9 = 27 for three.
    const std::array<QString, 3> sumCaptions{u"四星和值"_s, u"前三和值"_s, u"后三和值"_s};
    const std::array<int, 3> largestSum{36, 27, 27};
    for (std::size_t k = 0; k < 3; ++k) {
        // The bounds lie in pairs in fe_hz_1: k = 1 reads entries 2 and 3. The box has been tested
        // already, hence the fixed true.
        if (m.cb_hezhiFanWei[k])
            checkRange({sumCaptions[k] + u" 范围"_s, true, {m.fe_hz_1[2 * k], m.fe_hz_1[2 * k + 1]}}, found);
        else
            checkSums(sumCaptions[k], m.fe_hz[k], largestSum[k], found);
    }
    return found;
}

} // namespace InputCheck
