#pragma once

#include "backtest/BacktestResult.h"

#include <QChartView>

class QLineSeries;
class QScatterSeries;
class QValueAxis;

// Result count of every tested draw over time, with the hits marked on the line.
class BacktestChart : public QChartView
{
    Q_OBJECT

public:
    explicit BacktestChart(QWidget* parent = nullptr);

    void setResult(const BacktestResult& result);
    void clear() { setResult({}); }

    qsizetype pointCount() const;
    qsizetype hitCount() const;

private:
    QLineSeries* m_counts;
    QScatterSeries* m_hits;
    QValueAxis* m_x;
    QValueAxis* m_y;
};
