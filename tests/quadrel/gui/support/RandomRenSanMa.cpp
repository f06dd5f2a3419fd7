#include "RandomModel.h"

namespace {
// Lines of typed text joined with CR LF, as the multi-line fields keep them.
QString randomLines(QRandomGenerator& rng)
{
    QStringList lines;
    const int count = rng.bounded(4);
    for (int i = 0; i < count; ++i)
        lines << RandomModel::text(rng, 20);
    return lines.join(QStringLiteral("\r\n"));
}
} // namespace

void RandomModel::randomizeRenSanMa(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_sha3ma = randomLines(rng);
    m.fe_ding3ma = randomLines(rng);
    for (int index : {19, 20})
        m.cb_zRc.setChecked(index, rng.bounded(2) == 1);
}
