/*
 * Randomizes two multi-line fields, each with its tolerance flag and range, one two-way choice and
 * switches 13 and 14.
 */
#include "RandomModel.h"

void RandomModel::randomizeCompoundPage(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_ljfs = lines(rng);
    m.rb_fs = rng.bounded(2);
    m.cb_fsrc = rng.bounded(2) == 1;
    m.fe_fsrc = range(rng);
    m.fe_fenjieshi = lines(rng);
    m.cb_fjsrc = rng.bounded(2) == 1;
    m.fe_fjsrc = range(rng);
    setSwitches(m.cb_zRc, {13, 14}, rng);
}
