#pragma once

#include <QList>
#include <QStringList>

// Ordered arrangements (permutations) of text elements.
class plzh
{
public:
    // One row per ordered arrangement of m elements of vData (m lowered to the element count),
    // in depth-first order; equal elements are not merged.
    static void Permute(const QStringList& vData, int iPm, QList<QStringList>& vPData);
    // n! / (n - m)!, m lowered to n; 1 when m is 0.
    static qint64 Pnm(int n, int m);
};
