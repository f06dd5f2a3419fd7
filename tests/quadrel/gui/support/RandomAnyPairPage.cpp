/*
 * Fills two multi-line fields and tolerance switches 15 and 16 at random.
 */
#include "RandomModel.h"

void RandomModel::randomizeAnyPairPage(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_sha2ma = lines(rng);
    m.fe_ding2ma = lines(rng);
    setSwitches(m.cb_zRc, {15, 16}, rng);
}
