/*
 * Randomizes eight rows of digit boxes, a three-column list with its tolerance flag and range, and
 * nine tolerance switches.
 */
#include "RandomModel.h"

namespace RandomModel {

void randomizeRelationsPage(ConditionModel& m, QRandomGenerator& rng)
{
    for (DigitBoxes* row :
         {&m.cb_zdz, &m.cb_zxz, &m.cb_zwjw, &m.cb_fwjw, &m.cb_hkhw, &m.cb_hkc, &m.cb_hkzh, &m.cb_hkzc})
        *row = boxes(rng);
    m.lvdwgx = rows(rng, 3);
    m.cb_gxrc = rng.bounded(2) == 1;
    m.fe_gxrc = range(rng);
    setSwitches(m.cb_zRc, {21, 22, 23, 24, 25, 26, 37, 38, 39}, rng);
}

} // namespace RandomModel
