#pragma once

#include <QStringList>

class ArrayC
{
public:
    // nOrder 0 ascending, 1 descending (plain character-code order); other values do nothing.
    static void BubbleSort(QStringList& MyArray, int nOrder);
};
