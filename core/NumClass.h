#pragma once

#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// The older helper class, kept for the few text helpers it shares with NumClass_4 (same
// behaviour) and for the three-digit group conversion.
class NumClass
{
public:
    QString Format_Enter(const QString& x) const;
    QString Format_NotNumber(const QString& sa) const;
    QString Del_Duplicate(const QString& str, const QString& s) const;
    void QuickSort(QStringList& list, qint16 Min, qint16 max);
    QString convertTo_ZuXuan(const QString& haoma);
    QString js_Other(const QString& str012, const QString& str) const;

private:
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
};
