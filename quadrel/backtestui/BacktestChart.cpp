#include "backtestui/BacktestChart.h"

#include "backtest/ProfitCurve.h"

#include <QCategoryAxis>
#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kTimeLabels = 8; // labels of the time axis when misses are many

// A range with a little room above and below, always holding 0 so the break-even line shows.
std::pair<double, double> moneyRange(const QList<double>& profit)
{
    double low = 0;
    double high = 0;
    for (const double value : profit) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    const double room = std::max(1.0, (high - low) * 0.05);
    return {low - (low < 0 ? room : 0), high + room};
}

} // namespace

BacktestChart::BacktestChart(QWidget* parent)
    : QChartView(parent), m_profit(new QLineSeries), m_hitRate(new QLineSeries), m_misses(new QScatterSeries),
      m_time(new QCategoryAxis), m_money(new QValueAxis), m_rate(new QValueAxis)
{
    auto* chart = new QChart;
    chart->setTitle(u"盈亏曲线"_s);
    m_profit->setName(u"累计盈亏（元）"_s);
    m_hitRate->setName(u"累计命中率（%）"_s);
    m_misses->setName(u"未中"_s);
    m_misses->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    m_misses->setMarkerSize(7);
    m_misses->setColor(Qt::red);
    m_misses->setBorderColor(Qt::red);
    chart->addSeries(m_profit);
    chart->addSeries(m_hitRate);
    chart->addSeries(m_misses);

    m_time->setTitleText(u"期号"_s);
    m_time->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
    m_money->setTitleText(u"盈亏（元）"_s);
    m_money->setLabelFormat(u"%.0f"_s);
    m_rate->setTitleText(u"命中率（%）"_s);
    m_rate->setLabelFormat(u"%.0f"_s);
    m_rate->setRange(0, 100);
    chart->addAxis(m_time, Qt::AlignBottom);
    chart->addAxis(m_money, Qt::AlignLeft);
    chart->addAxis(m_rate, Qt::AlignRight);
    m_profit->attachAxis(m_time);
    m_profit->attachAxis(m_money);
    // The misses sit on the time axis: at 0 of the hit-rate scale.
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_hitRate), static_cast<QAbstractSeries*>(m_misses)}) {
        series->attachAxis(m_time);
        series->attachAxis(m_rate);
    }
    connect(m_misses, &QScatterSeries::hovered, this, &BacktestChart::showMissIssue);
    chart->legend()->setAlignment(Qt::AlignTop);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    clear();
}

void BacktestChart::setResult(const BacktestResult& result, const Stakes& stakes)
{
    const ProfitCurve curve = ProfitCurve::of(result.draws, stakes);
    m_issues.clear();
    QList<QPointF> profit;
    QList<QPointF> hitRate;
    for (qsizetype i = 0; i < result.draws.size(); ++i) {
        m_issues.append(result.draws.at(i).issue());
        profit.append({double(i + 1), curve.profit.at(i)});
        hitRate.append({double(i + 1), curve.hitRate.at(i) * 100});
    }
    QList<QPointF> misses;
    for (const qsizetype miss : curve.misses)
        misses.append({double(miss + 1), 0});
    m_profit->replace(profit);
    m_hitRate->replace(hitRate);
    m_misses->replace(misses);

    // The time axis names the missed issues while they are few, else issues evenly spread.
    for (const QString& label : m_time->categoriesLabels())
        m_time->remove(label);
    m_timeLabels.clear();
    const qsizetype tested = result.draws.size();
    if (!curve.misses.isEmpty() && curve.misses.size() <= kNamedMisses) {
        // Misses close together would print their labels over each other: a miss is named only
        // a twelfth of the axis after the last named one (each keeps its mark and tooltip).
        const qsizetype gap = (tested + kNamedMisses - 1) / kNamedMisses;
        qsizetype lastNamed = -gap;
        for (const qsizetype miss : curve.misses) {
            if (miss - lastNamed < gap)
                continue;
            labelTime(miss);
            lastNamed = miss;
        }
    } else if (tested > 0) {
        const qsizetype step = std::max<qsizetype>(1, (tested + kTimeLabels - 1) / kTimeLabels);
        for (qsizetype i = 0; i < tested; i += step)
            labelTime(i);
    }
    m_time->setStartValue(0.5);
    m_time->setRange(0.5, double(std::max<qsizetype>(tested, 1)) + 0.5);
    const auto [low, high] = moneyRange(curve.profit);
    m_money->setRange(low, high);
    m_money->applyNiceNumbers();
}

void BacktestChart::labelTime(qsizetype draw)
{
    // Date above sequence: two short lines stay whole where one long slanted line is cut.
    const QString& issue = m_issues.at(draw);
    m_time->append(issue.section(u'-', 0, 0) + u"<br>"_s + issue.section(u'-', 1), double(draw + 1));
    m_timeLabels.append(issue);
}

void BacktestChart::showMissIssue(const QPointF& point, bool hovered)
{
    const qsizetype index = qsizetype(std::lround(point.x())) - 1;
    if (!hovered || index < 0 || index >= m_issues.size()) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(QCursor::pos(), m_issues.at(index) + u" 期未中"_s, this);
}

qsizetype BacktestChart::pointCount() const
{
    return m_profit->count();
}

qsizetype BacktestChart::missCount() const
{
    return m_misses->count();
}

double BacktestChart::lastProfit() const
{
    return m_profit->count() > 0 ? m_profit->at(m_profit->count() - 1).y() : 0;
}

double BacktestChart::lastHitRate() const
{
    return m_hitRate->count() > 0 ? m_hitRate->at(m_hitRate->count() - 1).y() / 100 : 0;
}

QStringList BacktestChart::timeLabels() const
{
    return m_timeLabels;
}
