/*
 * Counts how each condition group fared and shows it in a table with a status line. showFor()
 * keeps the model twice: m_shown for repeating the count, m_pending for the one still to start.
 * The single job runs one count at a time, and its finished signal decides in onFinished() whether
 * the waiting model starts or the outcome is shown. clear() empties both, so an outcome that
 * arrives later is dropped.
 */
#include "backtestui/GroupRecordPanel.h"

#include "backtestui/BacktestTable.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kDefaultSpan = 1000;
const QString kIdleText = u"计算后统计各条件的历史记录"_s;
} // namespace

GroupRecordPanel::GroupRecordPanel(const QString& programDir, QWidget* parent)
    : QWidget(parent), m_programDir(programDir),
      m_table(new BacktestTable(BacktestTable::Kind::Groups, this)), m_view(new QTableView(this)),
      m_status(new QLabel(kIdleText, this)), m_last(new QSpinBox(this)),
      m_refresh(new QPushButton(u"刷新"_s, this))
{
    setObjectName(u"GroupRecordPanel"_s);
    m_view->setObjectName(u"lv_tiaojian_jilu"_s);
    m_view->setModel(m_table);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->verticalHeader()->hide();
    m_view->verticalHeader()->setDefaultSectionSize(m_view->fontMetrics().height() + 6);
    m_view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->horizontalHeader()->setStretchLastSection(true);
    m_view->hideColumn(1); // the summary list beside it names the type
    m_view->setToolTip(u"各条件单独检验历史开奖号码：通过次数、当前遗漏与最大遗漏"_s);
    m_status->setObjectName(u"lbl_tiaojian_jilu"_s);
    m_status->setWordWrap(true);
    m_last->setObjectName(u"fe_jilu_qishu"_s);
    m_last->setRange(0, 10000000);
    m_last->setSpecialValueText(u"全部"_s);
    // Every run counts again, so the span starts bounded: the history grows by over a hundred
    // draws a day, and the newest thousand tell the recent record.
    m_last->setValue(kDefaultSpan);
    m_last->setToolTip(u"统计最近的期数，0 为全部开奖记录"_s);
    m_refresh->setObjectName(u"cmd_jilu_shuaxin"_s);
    m_refresh->setEnabled(false);

    auto* title = new QLabel(u"条件记录"_s, this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    auto* row = new QHBoxLayout;
    row->addWidget(title);
    row->addStretch(1);
    row->addWidget(new QLabel(u"最近期数"_s, this));
    row->addWidget(m_last);
    row->addWidget(m_refresh);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(row);
    layout->addWidget(m_status);
    layout->addWidget(m_view, 1);

    connect(&m_job, &BacktestJob::finished, this, &GroupRecordPanel::onFinished);
    connect(m_refresh, &QPushButton::clicked, this, &GroupRecordPanel::refresh);
    // Connected after setValue(), so the starting span causes no count. Typing 250 into the field
    // reports 2, 25 and 250 in turn, and each report replaces the count before it.
    connect(m_last, &QSpinBox::valueChanged, this, &GroupRecordPanel::refresh);
}

// Does nothing before the first showFor() or after clear(). The argument is m_shown itself, so
// showFor() must copy it before anything resets it.
void GroupRecordPanel::refresh()
{
    if (m_shown)
        showFor(*m_shown);
}

void GroupRecordPanel::showFor(const ConditionModel& model)
{
    m_shown = model;
    // A request made while another still waits overwrites it, so only the newest model is counted
    // next.
    m_pending = model;
    m_status->setText(u"正在统计各条件的历史记录……"_s);
    if (m_job.isRunning())
        m_job.cancel(); // the next one starts when this one has ended
    else
        startPending();
}

void GroupRecordPanel::clear()
{
    m_shown.reset();
    m_pending.reset();
    // The waiting model is gone by now, so the end of the cancelled run finds nothing to start.
    m_job.cancel();
    m_table->clear();
    m_refresh->setEnabled(false);
    m_status->setText(kIdleText);
}

void GroupRecordPanel::startPending()
{
    if (!m_pending)
        return;
    Backtest::Settings settings;
    // The span is read when the count starts, not when it was asked for, so a run that had to wait
    // uses the latest value.
    settings.last = m_last->value();
    m_job.start(*m_pending, m_programDir, settings);
    m_pending.reset();
}

void GroupRecordPanel::onFinished(const BacktestJob::Outcome& outcome)
{
    // A waiting model means this outcome belongs to a replaced request; it is dropped even if that
    // run completed.
    if (m_pending) {
        startPending();
        return;
    }
    if (!m_shown || outcome.result.cancelled)
        return; // cleared meanwhile
    // Enabled after an error too, so the user can try again.
    m_refresh->setEnabled(true);
    m_table->setResult(outcome.result);
    if (!outcome.error.isEmpty())
        m_status->setText(outcome.error);
    else if (outcome.result.groups.isEmpty())
        m_status->setText(u"没有生效的条件"_s);
    else if (outcome.result.draws.isEmpty())
        m_status->setText(u"没有可统计的开奖记录"_s);
    else
        m_status->setText(
            u"最近 %1 期开奖（%2 至 %3），各条件单独检验："_s.arg(outcome.result.totals.tested)
                .arg(outcome.result.draws.constFirst().issue(), outcome.result.draws.constLast().issue()));
    emit recordsShown();
}

// Matches the code against column 0 and takes the first such row. An unknown code clears the
// selection, so no row of another group stays marked.
void GroupRecordPanel::selectGroup(const QString& code)
{
    for (int r = 0; r < m_table->rowCount(); ++r) {
        if (m_table->cell(r, 0) == code) {
            m_view->selectRow(r);
            m_view->scrollTo(m_table->index(r, 0));
            return;
        }
    }
    m_view->clearSelection();
}
