#include "RandomModel.h"

namespace RandomModel {

// The tab "补充条件": 定位容错, 断组, 定位有码 with its tolerance, the six 合值 families and the
// switches 28, 35, 36, 43 … 48.
void randomizeSupplementPage(ConditionModel& m, QRandomGenerator& rng)
{
    m.lv_dwrc = rows(rng, ListColumns::LvDwrcCount);
    m.lv_duanzu = rows(rng, ListColumns::LvDuanzuCount);
    m.lv_ym = rows(rng, ListColumns::LvYmCount);
    m.cb_ym_rc = rng.bounded(2) == 1;
    m.fe_ym_rc = range(rng);
    for (std::size_t k = 0; k < m.fe_jshz.size(); ++k) {
        m.fe_jshz[k] = text(rng);
        m.cb_a_xthz[k] = rng.bounded(2) == 1;
        const bool kill = rng.bounded(2) == 1;
        m.rb_jshz[2 * k] = !kill;
        m.rb_jshz[2 * k + 1] = kill;
    }
    setSwitches(m.cb_zRc, {28, 35, 36, 43, 44, 45, 46, 47, 48}, rng);
}

} // namespace RandomModel
