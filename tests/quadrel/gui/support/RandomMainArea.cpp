/*
 * Randomizes the digit box rows, lists, sum ranges, tolerances and switches of the main area, in
 * one fixed order of draws.
 */
#include "RandomModel.h"

namespace RandomModel {

namespace {

// A range choice of 和值 is editable: empty, one of the offered sums, or typed text.
QString rangeChoice(QRandomGenerator& rng, int largest)
{
    // The three kinds of content are equally likely.
    switch (rng.bounded(3)) {
    case 0:
        return QString();
    case 1:
        return QString::number(rng.bounded(largest + 1));
    default:
        return text(rng, 4);
    }
}

} // namespace

void randomizeMainArea(ConditionModel& m, QRandomGenerator& rng)
{
    // Each row is handed in as its own shape, so it keeps its box count.
    for (DigitBoxes* row : {&m.cbq, &m.cbb, &m.cbs, &m.cbg, &m.cbhw, &m.cbkd, &m.cbjz, &m.cbd, &m.cb_ac})
        *row = boxes(rng, *row);
    // Gives -1 to 3.
    m.rbd = rng.bounded(5) - 1;
    m.cbdmcf = rng.bounded(2) == 1;

    m.lvdm = rows(rng, 3);
    m.cb_dzrc = rng.bounded(2) == 1;
    m.fe_dzrc = range(rng);

    for (std::size_t k = 0; k < 3; ++k) {
        m.cb_hezhiFanWei[k] = rng.bounded(2) == 1;
        m.fe_hz[k] = text(rng);
        // The largest sum can itself be drawn, as rangeChoice() adds one to the bound.
        const int largest = k == 0 ? 36 : 27;
        // Entry k owns the choices 2k and 2k + 1, so k = 2 writes 4 and 5.
        m.fe_hz_1[2 * k] = rangeChoice(rng, largest);
        m.fe_hz_1[2 * k + 1] = rangeChoice(rng, largest);
    }

    m.lv_dwlmhw = rows(rng, 4);
    m.lv_dwlmc = rows(rng, 4);
    m.cb_dwlmhw_rc = rng.bounded(2) == 1;
    m.cb_dwlmC_rc = rng.bounded(2) == 1;
    const auto low = range(rng);
    const auto high = range(rng);
    m.fe_Dwlmhw_rc = {low[0], low[1], high[0], high[1]};

    setSwitches(m.cb_zRc, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 34, 42}, rng);
}

} // namespace RandomModel
