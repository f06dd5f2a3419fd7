/*
 * Randomizes two two-column lists with their tolerance flags and ranges, two mode pairs and
 * switches 40 and 41.
 */
#include "RandomModel.h"

namespace RandomModel {

void randomizeDingWeiSanMa(ConditionModel& m, QRandomGenerator& rng)
{
    m.lv_s_dwsanma = rows(rng, 2);
    m.lv_d_dwsanma = rows(rng, 2);
    m.cb_s_dwsanma_rc = rng.bounded(2) == 1;
    m.cb_d_dwsanma_rc = rng.bounded(2) == 1;
    m.fe_s_dwsanma_rc = range(rng);
    m.fe_d_dwsanma_rc = range(rng);
    // Each pair "计算交集模式"/"计算并集模式" has exactly one selected.
    for (std::size_t first : {std::size_t(0), std::size_t(2)}) {
        // first = 0 writes flags 0 and 1, first = 2 writes 2 and 3; flags 4 to 7 stay untouched.
        const bool intersection = rng.bounded(2) == 1;
        m.rb_dwduoma[first] = intersection;
        m.rb_dwduoma[first + 1] = !intersection;
    }
    for (int index : {40, 41})
        m.cb_zRc.setChecked(index, rng.bounded(2) == 1);
}

} // namespace RandomModel
