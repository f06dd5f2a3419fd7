/*
 * Fills two multi-line fields and tolerance switches 19 and 20 at random.
 */
#include "RandomModel.h"

void RandomModel::randomizeAnyTriplePage(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_sha3ma = lines(rng);
    m.fe_ding3ma = lines(rng);
    setSwitches(m.cb_zRc, {19, 20}, rng);
}
