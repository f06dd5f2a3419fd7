/*
 * Randomizes two two-column lists with their tolerances, two mode pairs, a short digit field and
 * two switches.
 */
#include "RandomModel.h"

namespace RandomModel {

void randomizePositionPairPage(ConditionModel& m, QRandomGenerator& rng)
{
    m.lv_dw2m_s = rows(rng, 2);
    m.lv_dw2m_d = rows(rng, 2);
    m.cb_dwlm_rc = rng.bounded(2) == 1;
    m.cb_dwlm_rc_d = rng.bounded(2) == 1;
    m.fe_dwlm_s_rc = range(rng);
    m.fe_dwlm_d_rc = range(rng);
    // Flags 0 to 3 of this array belong to randomizePositionTriplePage().
    modePair(m.rb_dwduoma, 4, rng);
    modePair(m.rb_dwduoma, 6, rng);
    m.fe_dz[0] = digits(rng, 4);
    m.cb_ZRC_dz[0] = rng.bounded(2) == 1;
    setSwitches(m.cb_zRc, {17, 18}, rng);
}

} // namespace RandomModel
