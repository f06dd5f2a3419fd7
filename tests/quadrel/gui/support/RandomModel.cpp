/*
 * Draws the random values from which the page functions build a model. The generator passed in is
 * the sole source of chance, so a seed and an order of draws fix the result. Adding or moving a
 * draw changes the values drawn after it.
 */
#include "RandomModel.h"

namespace RandomModel {

QString digits(QRandomGenerator& rng, int maxLength)
{
    QString s;
    // bounded() excludes its upper end, so the + 1 makes maxLength reachable; 0 gives an empty
    // string.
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
    // The two numbers are independent, so the first may be the larger, as in 17 and 3.
    return {QString::number(rng.bounded(21)), QString::number(rng.bounded(21))};
}

DigitBoxes boxes(QRandomGenerator& rng, const DigitBoxes& shape)
{
    // The copy supplies the number of boxes; each box is then overwritten.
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

QString lines(QRandomGenerator& rng)
{
    QStringList typed;
    // Gives 0 to 3 lines, and a line may itself be empty.
    const int count = rng.bounded(4);
    for (int i = 0; i < count; ++i)
        typed << text(rng, 20);
    return typed.join(QStringLiteral("\r\n"));
}

void modePair(std::array<bool, 8>& modes, std::size_t first, QRandomGenerator& rng)
{
    const bool intersection = rng.bounded(2) == 1;
    modes[first] = intersection;
    modes[first + 1] = !intersection;
}

void setSwitches(ToleranceSwitches& switches, std::initializer_list<int> indexes, QRandomGenerator& rng)
{
    for (const int index : indexes)
        switches.setChecked(index, rng.bounded(2) == 1);
}

ConditionModel seeded(Randomizer randomize, quint32 seed, ConditionModel base)
{
    // A new generator per call makes a failing seed repeatable; members that randomize leaves
    // alone keep their values from base.
    QRandomGenerator rng(seed);
    randomize(base, rng);
    return base;
}

} // namespace RandomModel
