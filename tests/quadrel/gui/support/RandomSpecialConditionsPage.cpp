#include "RandomModel.h"
#include "model/SpecialShapes.h"

void RandomModel::randomizeSpecialConditionsPage(ConditionModel& m, QRandomGenerator& rng)
{
    // The tree holds each leaf once, so the model lists a subset in tree order.
    m.TV.clear();
    for (const SpecialShapeLeaf& leaf : SpecialShapes::leaves())
        if (rng.bounded(3) == 0)
            m.TV << leaf.text;
    m.lv_hecha = rows(rng, ListColumns::LvHechaCount);
    for (std::size_t k = 0; k < m.fe_hecha.size(); ++k) {
        m.fe_hecha[k] = text(rng);
        m.cb_hc[k] = rng.bounded(2) == 1;
    }
    m.cb_HCKJ = rng.bounded(2) == 1;
    m.cb_hcrc = rng.bounded(2) == 1;
    m.fe_hcrc = range(rng);
    setSwitches(m.cb_zRc, {33}, rng);
}
