#pragma once

#include "backtest/BacktestResult.h"

#include <QChartView>
#include <QStringList>

class QCategoryAxis;
class QLineSeries;
class QScatterSeries;
class QValueAxis;

// The backtest over time as a player reads it first: the profit so far at the stakes set
// (盈亏曲线), the hit rate so far, and every miss marked on the time axis, whose labels are
// issues (the missed issues themselves while they are few).
class BacktestChart : public QChartView
{
    Q_OBJECT

public:
    // Up to this many misses, the time axis names the missed issues (those with room for a label).
    static constexpr int kNamedMisses = 12;

    explicit BacktestChart(QWidget* parent = nullptr);

    void setResult(const BacktestResult& result, const Stakes& stakes);
    void clear() { setResult({}, {}); }

    qsizetype pointCount() const;
    qsizetype missCount() const;
    double lastProfit() const;      // 0 without points
    double lastHitRate() const;     // 0 without points
    QStringList timeLabels() const; // the issues the time axis shows, in draw order

private:
    void labelTime(qsizetype draw);
    void showMissIssue(const QPointF& point, bool hovered);

    QStringList m_issues;     // of the tested draws, for the miss marks' tooltips
    QStringList m_timeLabels; // the issues the time axis shows
    QLineSeries* m_profit;
    QLineSeries* m_hitRate;
    QScatterSeries* m_misses;
    QCategoryAxis* m_time;
    QValueAxis* m_money;
    QValueAxis* m_rate;
};
