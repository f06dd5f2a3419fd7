#include "RandomModel.h"

namespace RandomModel {

QString digits(QRandomGenerator& rng, int maxLength)
{
    QString s;
    const int length = rng.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        s += QChar(u'0' + rng.bounded(10));
    return s;
}

QString text(QRandomGenerator& rng, int maxLength)
{
    static const QString alphabet = QStringLiteral("0123456789 ,/-*;:=");
    QString s;
    const int length = rng.bounded(maxLength + 1);
    for (int i = 0; i < length; ++i)
        s += alphabet[rng.bounded(int(alphabet.size()))];
    return s;
}

std::array<QString, 2> range(QRandomGenerator& rng)
{
    return {QString::number(rng.bounded(21)), QString::number(rng.bounded(21))};
}

DigitBoxes boxes(QRandomGenerator& rng, const DigitBoxes& shape)
{
    DigitBoxes b = shape;
    for (int i = 0; i < b.count(); ++i)
        b.setChecked(i, rng.bounded(2) == 1);
    return b;
}

ConditionRows rows(QRandomGenerator& rng, int columns, int maxRows)
{
    ConditionRows result;
    const int count = rng.bounded(maxRows + 1);
    for (int r = 0; r < count; ++r) {
        QStringList row;
        for (int c = 0; c < columns; ++c)
            row << text(rng, 8);
        result << row;
    }
    return result;
}

} // namespace RandomModel
