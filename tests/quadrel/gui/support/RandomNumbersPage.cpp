/*
 * Randomizes two multi-line fields, each with a choice of 0 or 1.
 */
#include "RandomModel.h"

void RandomModel::randomizeNumbersPage(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_shazhixuan = lines(rng);
    m.rb_s_hm = rng.bounded(2);
    m.fe_dingzhixuan = lines(rng);
    m.rb_d_hm = rng.bounded(2);
}
