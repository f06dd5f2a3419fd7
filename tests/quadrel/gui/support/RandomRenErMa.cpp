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

void RandomModel::randomizeRenErMa(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_sha2ma = randomLines(rng);
    m.fe_ding2ma = randomLines(rng);
    for (int index : {15, 16})
        m.cb_zRc.setChecked(index, rng.bounded(2) == 1);
}
