#pragma once

#include "diagnosis/SchemeCheckup.h"

#include <QList>
#include <QStringList>
#include <QWidget>

class QBarCategoryAxis;
class QBarSet;
class QLabel;
class QValueAxis;

// Per active group, what switching it off would bring: the hits gained over the tested draws
// (above) against the numbers it adds to the result now (below), on the same row of group codes
// so each pair stands one over the other.
class CheckupChart : public QWidget
{
    Q_OBJECT

public:
    explicit CheckupChart(QWidget* parent = nullptr);

    void setReport(const CheckupReport& report);
    // Before a run: empty charts under a line saying what will show here.
    void clear();

    QStringList groupCodes() const { return m_codes; }
    // The line above the charts: what they will show, or why they stay empty.
    QString note() const;
    // Why a finished check-up has no bars (the window's status line says it too).
    static QString noGroupsNote();
    QList<double> hitsGained() const;
    QList<double> numbersAdded() const;

private:
    struct Bars
    {
        QBarSet* set = nullptr;
        QBarCategoryAxis* codes = nullptr;
        QValueAxis* values = nullptr;
    };
    // The chart title says what the bars count, so the value axis goes without a title.
    Bars addChart(const QString& title, const QString& valueTitle, const QColor& colour);
    void showBars(const CheckupReport& report);

    QLabel* m_note = nullptr;
    QStringList m_codes;
    Bars m_hits;
    Bars m_numbers;
};
