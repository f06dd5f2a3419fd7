/*
 * Randomizes two two-column lists with their tolerances, two mode pairs and two switches.
 */
#include "RandomModel.h"

namespace RandomModel {

void randomizePositionTriplePage(ConditionModel& m, QRandomGenerator& rng)
{
    m.lv_s_dwsanma = rows(rng, 2);
    m.lv_d_dwsanma = rows(rng, 2);
    m.cb_s_dwsanma_rc = rng.bounded(2) == 1;
    m.cb_d_dwsanma_rc = rng.bounded(2) == 1;
    m.fe_s_dwsanma_rc = range(rng);
    m.fe_d_dwsanma_rc = range(rng);
    // Flags 4 to 7 of this array belong to randomizePositionPairPage().
    modePair(m.rb_dwduoma, 0, rng);
    modePair(m.rb_dwduoma, 2, rng);
    setSwitches(m.cb_zRc, {40, 41}, rng);
}

} // namespace RandomModel
