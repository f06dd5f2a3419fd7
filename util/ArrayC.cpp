#include "util/ArrayC.h"

void ArrayC::BubbleSort(QStringList& MyArray, int nOrder)
{
    if (nOrder != 0 && nOrder != 1)
        return;
    const qsizetype upper = MyArray.size() - 1;
    for (qsizetype i = 0; i < upper; ++i) {
        for (qsizetype j = upper; j > i; --j) {
            // Descending swaps equal neighbours too; for the digit texts sorted here that is invisible.
            const bool outOfOrder =
                nOrder == 0 ? MyArray.at(j) < MyArray.at(j - 1) : MyArray.at(j) >= MyArray.at(j - 1);
            if (outOfOrder)
                MyArray.swapItemsAt(j - 1, j);
        }
    }
}
