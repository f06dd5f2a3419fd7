#include "BacktestChart.h"

#include <QChart>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

using namespace Qt::StringLiterals;

BacktestChart::BacktestChart(QWidget* parent)
    : QChartView(parent), m_counts(new QLineSeries), m_hits(new QScatterSeries), m_x(new QValueAxis),
      m_y(new QValueAxis)
{
    auto* chart = new QChart;
    m_counts->setName(u"注数"_s);
    m_hits->setName(u"命中"_s);
    m_hits->setMarkerSize(8);
    m_hits->setColor(Qt::red);
    chart->addSeries(m_counts);
    chart->addSeries(m_hits);
    m_x->setTitleText(u"测试期序"_s);
    m_x->setLabelFormat(u"%d"_s);
    m_y->setTitleText(u"注数"_s);
    m_y->setLabelFormat(u"%d"_s);
    chart->addAxis(m_x, Qt::AlignBottom);
    chart->addAxis(m_y, Qt::AlignLeft);
    for (QAbstractSeries* series :
         {static_cast<QAbstractSeries*>(m_counts), static_cast<QAbstractSeries*>(m_hits)}) {
        series->attachAxis(m_x);
        series->attachAxis(m_y);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    setChart(chart);
    setRenderHint(QPainter::Antialiasing);
    setResult({});
}

void BacktestChart::setResult(const BacktestResult& result)
{
    QList<QPointF> counts;
    QList<QPointF> hits;
    counts.reserve(result.draws.size());
    int highest = 0;
    for (qsizetype i = 0; i < result.draws.size(); ++i) {
        const DrawOutcome& draw = result.draws.at(i);
        const QPointF point(double(i + 1), double(draw.count));
        counts.append(point);
        if (draw.hit)
            hits.append(point);
        highest = std::max(highest, draw.count);
    }
    m_counts->replace(counts);
    m_hits->replace(hits);
    // Whole-number ticks (1, 2, 5 × 10^k apart) from draw 1, so a mark sits on its draw.
    const double tested = std::max<double>(2, double(result.draws.size()));
    double step = 1;
    for (int k = 0; tested / step > 10; ++k)
        step *= (k % 3 == 1) ? 2.5 : 2;
    m_x->setTickType(QValueAxis::TicksDynamic);
    m_x->setTickAnchor(0);
    m_x->setTickInterval(step);
    m_x->setRange(1, tested);
    m_y->setRange(0, highest > 0 ? highest * 1.1 : 10);
}

qsizetype BacktestChart::pointCount() const
{
    return m_counts->count();
}

qsizetype BacktestChart::hitCount() const
{
    return m_hits->count();
}
