/*
 * Builds the check-up window and steers one run at a time through it. startCheckup() reads the
 * fields and starts the job, onProgress() moves the bar, and onFinished() either shows why there
 * is no result or fills both tables and the chart from the same report. isRunning() is the job's
 * own state, and updateButtons() sets the buttons and fields from it, so it has to be called after
 * each change of that state. The tables are cleared when a run starts, so a failed or cancelled
 * run leaves them empty.
 */
#include "diagnosisui/CheckupWindow.h"

#include "backtest/BacktestCommand.h"
#include "backtestui/SettingsFields.h"
#include "backtestui/TableCsv.h"
#include "diagnosisui/CheckupChart.h"
#include "diagnosisui/CheckupTable.h"
#include "widgets/Notice.h"

#include <QDir>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A view that sorts by the model's sort values, not by the texts ("10" after "9").
QTableView* sortedView(const QString& name, CheckupTable* model, QWidget* parent)
{
    auto* proxy = new QSortFilterProxyModel(parent);
    proxy->setSourceModel(model);
    proxy->setSortRole(Qt::UserRole);
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(proxy);
    // Switching sorting on sorts at once by the header's current column, so the reset to column -1
    // has to follow it.
    view->setSortingEnabled(true);
    view->sortByColumn(-1, Qt::AscendingOrder); // evaluation order until a header is clicked
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    view->verticalHeader()->setDefaultSectionSize(22);
    return view;
}

QPushButton* button(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    return b;
}

} // namespace

// The context is copied, so clearing its folder below leaves the caller's untouched, while
// m_programDir still names the folder for history and export.
CheckupWindow::CheckupWindow(const ConditionModel& model, const RunContext& context,
                             const QString& programDir, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model), m_context(context), m_programDir(programDir),
      m_groups(new CheckupTable(CheckupTable::Kind::Groups, this)),
      m_tolerance(new CheckupTable(CheckupTable::Kind::Tolerance, this))
{
    setObjectName(u"frm_fangantijian"_s);
    setWindowTitle(u"方案体检"_s);
    // The figures are what-ifs of this run: no history file, no timing.
    m_context.programDir.clear();
    m_context.showtime = false;

    m_last = SettingsFields::lastDraws(u"fe_tijian_qishu"_s, this);
    m_stake = SettingsFields::money(u"fe_tijian_danzhujine"_s, Stakes{}.stake, this);
    m_prize = SettingsFields::money(u"fe_tijian_danbeijiangjin"_s, Stakes{}.prize, this);
    m_start = button(u"cmd_kaishitijian"_s, u"开始体检"_s, this);
    m_cancel = button(u"cmd_quxiaotijian"_s, u"取消"_s, this);
    m_exportGroups = button(u"cmd_daochu_tijian"_s, u"导出条件表"_s, this);
    m_exportTolerance = button(u"cmd_daochu_zongrongcuo"_s, u"导出总容错表"_s, this);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"pb_tijian"_s);
    // A range of 0 to 1 at value 0 draws an empty bar; 0 to 0 would draw the busy one.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_status = new QLabel(u"关闭一个条件或改变总容错上限后，注数与命中的变化。"_s, this);
    m_status->setObjectName(u"lbl_tijian"_s);
    m_status->setWordWrap(true);

    auto* settings = new QHBoxLayout;
    settings->addWidget(new QLabel(u"最近期数："_s, this));
    settings->addWidget(m_last);
    settings->addWidget(new QLabel(u"单注金额："_s, this));
    settings->addWidget(m_stake);
    settings->addWidget(new QLabel(u"单倍奖金："_s, this));
    settings->addWidget(m_prize);
    settings->addWidget(m_start);
    settings->addWidget(m_cancel);
    settings->addStretch();
    auto* exports = new QHBoxLayout;
    exports->addWidget(m_progress, 1);
    exports->addWidget(m_exportGroups);
    exports->addWidget(m_exportTolerance);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addLayout(exports);
    layout->addWidget(m_status);
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(u"tab_tijian"_s);
    auto* tables = new QWidget(tabs);
    auto* tableColumn = new QVBoxLayout(tables);
    tableColumn->addWidget(new QLabel(u"各条件关闭后："_s, tables));
    tableColumn->addWidget(sortedView(u"lv_tijian_tiaojian"_s, m_groups, tables), 3);
    tableColumn->addWidget(new QLabel(u"总容错上限："_s, tables));
    tableColumn->addWidget(sortedView(u"lv_tijian_zongrongcuo"_s, m_tolerance, tables), 2);
    tabs->addTab(tables, u"体检表"_s);
    m_chart = new CheckupChart(tabs);
    m_chart->setObjectName(u"chart_tijian"_s);
    tabs->addTab(m_chart, u"条件图"_s);
    // The tabs alone stretch, so extra height goes to the tables and the chart.
    layout->addWidget(tabs, 1);
    resize(1100, 640);

    connect(m_start, &QPushButton::clicked, this, &CheckupWindow::startCheckup);
    connect(m_cancel, &QPushButton::clicked, this, &CheckupWindow::cancelCheckup);
    connect(m_exportGroups, &QPushButton::clicked, this, &CheckupWindow::exportGroups);
    connect(m_exportTolerance, &QPushButton::clicked, this, &CheckupWindow::exportTolerance);
    connect(&m_job, &CheckupJob::progressed, this, &CheckupWindow::onProgress);
    connect(&m_job, &CheckupJob::finished, this, &CheckupWindow::onFinished);
    // Needs all the widgets above, and sets the state before the first run: start enabled, cancel
    // and exports disabled.
    updateButtons();
}

void CheckupWindow::startCheckup()
{
    SchemeCheckup::Settings settings;
    settings.last = m_last->value();
    settings.stakes = {m_stake->value(), m_prize->value()};
    // Nothing is cleared before the job accepts: a start refused during a run must leave that
    // run's display alone.
    if (!m_job.start(m_model, m_context, m_programDir, settings))
        return;
    m_groups->clear();
    m_tolerance->clear();
    m_chart->clear();
    m_progress->setRange(0, 0); // busy until the number of draws to test is known
    m_status->setText(u"正在体检…"_s);
    updateButtons();
}

void CheckupWindow::cancelCheckup()
{
    // Only asks the job to stop; the buttons stay as they are until its finished signal reaches
    // onFinished().
    m_job.cancel();
}

void CheckupWindow::onProgress(int done, int total)
{
    // Without a total the bar stays busy. With 50 of 200 draws done it spans 0 to 200 and stands a
    // quarter full.
    if (total <= 0)
        return;
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void CheckupWindow::onFinished(const CheckupJob::Outcome& outcome)
{
    // Ends the busy bar for each outcome; only a completed run then sets it to the number of draws
    // tested.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    if (!outcome.error.isEmpty()) {
        m_status->setText(outcome.error);
        Notice::error(outcome.error);
    } else if (outcome.report.cancelled) {
        m_status->setText(u"体检已取消。"_s);
    } else {
        const CheckupReport& report = outcome.report;
        m_groups->setReport(report);
        m_tolerance->setReport(report);
        m_chart->setReport(report);
        m_progress->setRange(0, report.totals.tested);
        m_progress->setValue(report.totals.tested);
        // trimmed() drops line breaks at the end of the totals, so the note for a report without
        // groups starts on the very next line.
        QString status = u"注数：%1\n"_s.arg(report.count) +
                         BacktestCommand::totalsText(report.totals, report.stakes).trimmed();
        if (report.groups.isEmpty())
            status += u'\n' + CheckupChart::noGroupsNote();
        m_status->setText(status);
    }
    // The buttons are brought up to date before the signal, so its receivers find the window in
    // its final state.
    updateButtons();
    emit checkupFinished();
}

void CheckupWindow::exportGroups()
{
    exportTable(*m_groups, u"导出体检条件表"_s, u"方案体检_条件.csv"_s);
}

void CheckupWindow::exportTolerance()
{
    exportTable(*m_tolerance, u"导出体检总容错表"_s, u"方案体检_总容错.csv"_s);
}

void CheckupWindow::exportTable(const CheckupTable& table, const QString& title, const QString& defaultName)
{
    // Takes the table itself, not the sorted proxy, so the rows are handed over in report order
    // whatever header was clicked.
    saveTableCsv(this, table, title, QDir(m_programDir).filePath(defaultName), u"没有可导出的体检结果。"_s);
}

void CheckupWindow::updateButtons()
{
    const bool running = isRunning();
    m_start->setEnabled(!running);
    m_cancel->setEnabled(running);
    // The casts give the list one element type; pointers to QSpinBox and QDoubleSpinBox alone
    // would leave it none to deduce.
    for (QWidget* setting :
         {static_cast<QWidget*>(m_last), static_cast<QWidget*>(m_stake), static_cast<QWidget*>(m_prize)})
        setting->setEnabled(!running);
    // Rows in either table enable both exports.
    const bool hasRows = m_groups->rowCount() > 0 || m_tolerance->rowCount() > 0;
    m_exportGroups->setEnabled(!running && hasRows);
    m_exportTolerance->setEnabled(!running && hasRows);
}
