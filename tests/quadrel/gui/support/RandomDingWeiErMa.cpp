/*
 * Randomizes two two-column lists with their tolerance flags and ranges, two mode pairs, a field
 * of up to four digits and switches 17 and 18.
 */
#include "RandomModel.h"

namespace RandomModel {

namespace {
// One of the pair "计算交集模式"/"计算并集模式" selected.
void randomModePair(std::array<bool, 8>& modes, std::size_t first, QRandomGenerator& rng)
{
    // A single draw decides both flags, so they can never be equal.
    const bool intersection = rng.bounded(2) == 1;
    modes[first] = intersection;
    modes[first + 1] = !intersection;
}
} // namespace

void randomizeDingWeiErMa(ConditionModel& m, QRandomGenerator& rng)
{
    m.lv_dw2m_s = rows(rng, 2);
    m.lv_dw2m_d = rows(rng, 2);
    m.cb_dwlm_rc = rng.bounded(2) == 1;
    m.cb_dwlm_rc_d = rng.bounded(2) == 1;
    m.fe_dwlm_s_rc = range(rng);
    m.fe_dwlm_d_rc = range(rng);
    // Flags 4 to 7 are written; 0 to 3 stay as they came.
    randomModePair(m.rb_dwduoma, 4, rng);
    randomModePair(m.rb_dwduoma, 6, rng);
    m.fe_dz[0] = digits(rng, 4);
    m.cb_ZRC_dz[0] = rng.bounded(2) == 1;
    for (int index : {17, 18})
        m.cb_zRc.setChecked(index, rng.bounded(2) == 1);
}

} // namespace RandomModel
