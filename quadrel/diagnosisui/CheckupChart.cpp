/*
 * Shows two bar charts over the active groups: the hits gained and the numbers added when each is
 * switched off. The constructor builds both through addChart(), which hands back the bar set and
 * axes of a chart. setReport() and clear() go through showBars(), which refills those same
 * objects, and then set the note that explains an empty chart.
 */
#include "diagnosisui/CheckupChart.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QList<double> valuesOf(const QBarSet* set)
{
    QList<double> values;
    for (int i = 0; i < set->count(); ++i)
        values.append(set->at(i));
    return values;
}

// A range holding 0 and every value, with ticks on whole numbers (1, 2 or 5 × 10^k apart), so a
// count axis never shows fractions.
void fitRange(QValueAxis* axis, const QList<double>& values)
{
    // Starting from 0 and 1 gives an empty or all-zero list a usable axis from 0 to 1.
    double low = 0;
    double high = 1;
    for (const double value : values) {
        low = std::min(low, value);
        high = std::max(high, value);
    }
    double step = 1;
    // The factors 2, 2.5 and 2 repeat, so the step goes 1, 2, 5, 10, 20, 50 until at most 8 steps
    // cover the span. Values from -4 to 26 span 30, which gives a step of 5 and, rounded outwards,
    // an axis from -5 to 30.
    for (int k = 0; (high - low) / step > 8; ++k)
        step *= (k % 3 == 1) ? 2.5 : 2;
    axis->setTickType(QValueAxis::TicksDynamic);
    // Anchored at 0 so that ticks fall on multiples of the step and zero itself gets one.
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    axis->setRange(std::floor(low / step) * step, std::ceil(high / step) * step);
}

const QString BeforeRunNote = u"开始体检后，这里显示每个条件关闭后增加的命中与注数。"_s;

} // namespace

CheckupChart::CheckupChart(QWidget* parent) : QWidget(parent), m_note(new QLabel(BeforeRunNote, this))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    m_note->setObjectName(u"lbl_tijian_tubiao"_s);
    m_note->setAlignment(Qt::AlignCenter);
    column->addWidget(m_note);
    m_hits = addChart(u"关闭后增加的命中"_s, u"命中"_s, QColor(0xc0, 0x30, 0x30));
    m_numbers = addChart(u"关闭后增加的注数"_s, u"注数"_s, QColor(0x30, 0x60, 0xb0));
}

CheckupChart::Bars CheckupChart::addChart(const QString& title, const QString& valueTitle,
                                          const QColor& colour)
{
    auto* set = new QBarSet(valueTitle);
    set->setColor(colour);
    auto* series = new QBarSeries;
    series->append(set);
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->hide();
    chart->addSeries(series);
    auto* codes = new QBarCategoryAxis;
    codes->setLabelsAngle(-90);
    auto* values = new QValueAxis;
    values->setLabelFormat(u"%d"_s);
    // The series and both axes must be in the chart before attachAxis() can link them.
    chart->addAxis(codes, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    series->attachAxis(codes);
    series->attachAxis(values);
    // The view takes over the chart, which owns the series and axes, so the returned pointers stay
    // valid as long as this widget keeps its views.
    auto* view = new QChartView(chart, this);
    view->setRenderHint(QPainter::Antialiasing);
    layout()->addWidget(view);
    return {set, codes, values};
}

void CheckupChart::setReport(const CheckupReport& report)
{
    showBars(report);
    m_note->setText(noGroupsNote());
    m_note->setVisible(report.groups.isEmpty());
}

void CheckupChart::clear()
{
    // An empty report removes the bars and codes and sets both value axes back to 0 to 1.
    showBars({});
    m_note->setText(BeforeRunNote);
    m_note->setVisible(true);
}

QString CheckupChart::noGroupsNote()
{
    return u"当前方案没有启用的条件，没有可关闭后比较的条件。"_s;
}

QString CheckupChart::note() const
{
    // isVisibleTo() tells whether the note would show with this widget, so the answer is right
    // even while the widget itself is not on screen.
    return m_note->isVisibleTo(this) ? m_note->text() : QString();
}

void CheckupChart::showBars(const CheckupReport& report)
{
    m_codes.clear();
    QList<double> hits;
    QList<double> numbers;
    for (const CheckupGroupRow& row : report.groups) {
        m_codes.append(row.code);
        hits.append(row.hitChange);
        numbers.append(row.addedNumbers);
    }
    // Both charts get the same codes in the same order, so a group has the same position in each.
    for (const auto& [bars, values] : {std::pair{m_hits, hits}, std::pair{m_numbers, numbers}}) {
        bars.set->remove(0, bars.set->count());
        bars.set->append(values);
        bars.codes->clear();
        bars.codes->append(m_codes);
        fitRange(bars.values, values);
    }
}

// Read back from the bar set, so the values are those drawn and not a separate copy.
QList<double> CheckupChart::hitsGained() const
{
    return valuesOf(m_hits.set);
}

QList<double> CheckupChart::numbersAdded() const
{
    return valuesOf(m_numbers.set);
}
