#include "RandomModel.h"

namespace RandomModel {

// The tab "形  态": the shape list with its tolerance, the checked rows of 定位形态 and its
// front/back-four choice, switches 27 and 49.
void randomizeShapesPage(ConditionModel& m, QRandomGenerator& rng)
{
    m.lv = rows(rng, ListColumns::LvCount);
    m.cb_xtrc = rng.bounded(2) == 1;
    m.fe_xtrc = range(rng);
    m.lv_dwxt.clear();
    for (const QString& content : DwxtRowContents())
        if (rng.bounded(4) == 0)
            m.lv_dwxt.append(content);
    m.dwxt_lastFour = rng.bounded(2) == 1;
    setSwitches(m.cb_zRc, {27, 49}, rng);
}

} // namespace RandomModel
