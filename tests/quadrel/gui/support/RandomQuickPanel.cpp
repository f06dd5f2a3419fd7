/*
 * Randomizes a field of up to six digits and the cb_kuaijie boxes.
 */
#include "RandomModel.h"

namespace RandomModel {

void randomizeQuickPanel(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_kuaijie = digits(rng);
    for (bool& box : m.cb_kuaijie)
        box = rng.bounded(2) == 1;
}

} // namespace RandomModel
