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

void RandomModel::randomizeHaoma(ConditionModel& m, QRandomGenerator& rng)
{
    m.fe_shazhixuan = randomLines(rng);
    m.rb_s_hm = rng.bounded(2);
    m.fe_dingzhixuan = randomLines(rng);
    m.rb_d_hm = rng.bounded(2);
}
