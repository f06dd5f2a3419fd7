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

void RandomModel::randomizeDuoXiangShi(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_ljfs = randomLines(rng);
    m.rb_fs = rng.bounded(2);
    m.cb_fsrc = rng.bounded(2) == 1;
    m.fe_fsrc = range(rng);
    m.fe_fenjieshi = randomLines(rng);
    m.cb_fjsrc = rng.bounded(2) == 1;
    m.fe_fjsrc = range(rng);
    for (int index : {13, 14})
        m.cb_zRc.setChecked(index, rng.bounded(2) == 1);
}
