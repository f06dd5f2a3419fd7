#include "util/MathC.h"

#include <QRandomGenerator>
#include <utility>

int MathC::random(int up, int low)
{
    if (up < low)
        std::swap(up, low);
    // bounded() excludes its upper end; widen so that up itself can be drawn even at INT_MAX.
    return int(QRandomGenerator::global()->bounded(qint64(low), qint64(up) + 1));
}
