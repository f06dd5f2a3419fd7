/*
 * Lets the user import draws, run a backtest of one scheme, and see or export its result.
 * startBacktest() clears the old result and starts m_job; its progress arrives in onProgress() and
 * its end in onFinished(), which fills the totals, both tables and the chart. Imports and the
 * counting of the stored draws report back by signals as well. After a run or an import starts or
 * ends, updateButtons() must be called, since it alone decides what is enabled.
 */
#include "backtestui/BacktestWindow.h"

#include "backtest/BacktestCommand.h"
#include "backtestui/BacktestChart.h"
#include "backtestui/BacktestTable.h"
#include "backtestui/SettingsFields.h"
#include "backtestui/TableCsv.h"
#include "draws/DrawStore.h"
#include "widgets/Clipboard.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"

#include <QCloseEvent>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

// QProgressBar puts its value for %v and its maximum for %m: 120 of 500 draws shows "120 / 500 期".
const QString kDrawsDone = u"%v / %m 期"_s;

QPushButton* button(const QString& name, const QString& text, QWidget* parent)
{
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

// A view does not own its model; here the window does, as the model's parent.
QTableView* tableView(const QString& name, BacktestTable* model, QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setObjectName(name);
    view->setModel(model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->verticalHeader()->setDefaultSectionSize(22);
    return view;
}

} // namespace

BacktestWindow::BacktestWindow(const ConditionModel& model, const QString& programDir, QWidget* parent)
    : QWidget(parent, Qt::Window), m_model(model), m_programDir(programDir),
      m_import(DrawStore::pathIn(programDir))
{
    setObjectName(u"BacktestWindow"_s);
    setWindowTitle(u"方案回测"_s);
    setWindowIcon(QIcon(QDir(programDir).filePath(u"lm2.ico"_s)));
    resize(860, 640);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildHistoryRow());
    layout->addWidget(buildSettingsRow());
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(u"pb_huice"_s);
    showIdleProgress(u"尚未回测"_s);
    layout->addWidget(m_progress);
    m_totals = new QLabel(u"尚未回测"_s, this);
    m_totals->setObjectName(u"lbl_huice_zongji"_s);
    m_totals->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_totals->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_totals->setMinimumHeight(4 * m_totals->fontMetrics().height()); // three lines, CJK glyphs run taller
    layout->addWidget(m_totals);
    layout->addWidget(buildResultTabs(), 1);

    connect(&m_job, &BacktestJob::progressed, this, &BacktestWindow::onProgress);
    connect(&m_job, &BacktestJob::finished, this, &BacktestWindow::onFinished);
    connect(&m_import, &HistoryImport::finished, this, &BacktestWindow::onImported);
    connect(&m_sizeWatcher, &QFutureWatcher<qsizetype>::finished, this,
            [this] { setHistorySize(m_sizeWatcher.result()); });
    // Needs the widgets of all three build functions, so it comes after them.
    updateButtons();
    // Last, because the watcher has to be connected before it gets a future, or a quick read could
    // end unnoticed.
    refreshHistorySize();
}

BacktestWindow::~BacktestWindow() = default;

void BacktestWindow::showIdleProgress(const QString& caption)
{
    // No run counts draws now: the bar says so instead of a made-up "0 / 1".
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setFormat(caption);
}

QWidget* BacktestWindow::buildHistoryRow()
{
    auto* box = new QGroupBox(u"开奖记录"_s, this);
    auto* row = new QHBoxLayout(box);
    m_historyLabel = new QLabel(u"正在读取开奖记录……"_s, box);
    m_historyLabel->setObjectName(u"lbl_kaijiangjilu"_s);
    m_importFile = button(u"cmd_daoru_wenjian"_s, u"从文件导入…"_s, box);
    m_importClipboard = button(u"cmd_daoru_jianqieban"_s, u"从剪贴板导入"_s, box);
    row->addWidget(m_historyLabel, 1);
    row->addWidget(m_importFile);
    row->addWidget(m_importClipboard);
    connect(m_importFile, &QPushButton::clicked, this, &BacktestWindow::importFromFile);
    connect(m_importClipboard, &QPushButton::clicked, this, &BacktestWindow::importFromClipboard);
    return box;
}

QWidget* BacktestWindow::buildSettingsRow()
{
    auto* box = new QGroupBox(u"回测设置"_s, this);
    auto* row = new QHBoxLayout(box);
    m_last = SettingsFields::lastDraws(u"fe_huice_qishu"_s, box);
    // Front or back four is the scheme's own choice, so it is shown here and cannot be set.
    auto* p4l4 = new QLabel(m_model.P4L4 ? u"号码：前四"_s : u"号码：后四"_s, box);
    p4l4->setObjectName(u"lbl_P4L4"_s);
    // A default Stakes gives the starting values: 2 per number and 10000 per hit.
    m_stake = SettingsFields::money(u"fe_danzhujine"_s, Stakes{}.stake, box);
    m_prize = SettingsFields::money(u"fe_danbeijiangjin"_s, Stakes{}.prize, box);
    m_start = button(u"cmd_kaishihuice"_s, u"开始回测"_s, box);
    m_cancel = button(u"cmd_quxiao"_s, u"取消"_s, box);
    row->addWidget(new QLabel(u"最近期数"_s, box));
    row->addWidget(m_last);
    row->addWidget(p4l4);
    row->addWidget(new QLabel(u"单注金额"_s, box));
    row->addWidget(m_stake);
    row->addWidget(new QLabel(u"单倍奖金"_s, box));
    row->addWidget(m_prize);
    row->addStretch(1);
    row->addWidget(m_start);
    row->addWidget(m_cancel);
    connect(m_start, &QPushButton::clicked, this, &BacktestWindow::startBacktest);
    connect(m_cancel, &QPushButton::clicked, this, &BacktestWindow::cancelBacktest);
    return box;
}

QWidget* BacktestWindow::buildResultTabs()
{
    auto* area = new QWidget(this);
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    m_tabs = new QTabWidget(area);
    m_tabs->setObjectName(u"tab_huice"_s);
    m_drawTable = new BacktestTable(BacktestTable::Kind::Draws, this);
    m_groupTable = new BacktestTable(BacktestTable::Kind::Groups, this);
    m_tabs->addTab(tableView(u"lv_huice_zhuqi"_s, m_drawTable, m_tabs), u"逐期结果"_s);
    m_tabs->addTab(tableView(u"lv_huice_tiaojian"_s, m_groupTable, m_tabs), u"条件记录"_s);
    m_chart = new BacktestChart(m_tabs);
    m_chart->setObjectName(u"chart_huice"_s);
    m_tabs->addTab(m_chart, u"走势图"_s);
    layout->addWidget(m_tabs, 1);

    auto* row = new QHBoxLayout;
    m_exportDraws = button(u"cmd_daochu_zhuqi"_s, u"导出逐期结果…"_s, area);
    m_exportGroups = button(u"cmd_daochu_tiaojian"_s, u"导出条件记录…"_s, area);
    row->addStretch(1);
    row->addWidget(m_exportDraws);
    row->addWidget(m_exportGroups);
    layout->addLayout(row);
    connect(m_exportDraws, &QPushButton::clicked, this, &BacktestWindow::exportDraws);
    connect(m_exportGroups, &QPushButton::clicked, this, &BacktestWindow::exportGroups);
    return area;
}

void BacktestWindow::startBacktest()
{
    // Checked before anything is cleared: m_job would refuse a second run, but the result on show
    // would already be gone.
    if (isRunning())
        return;
    Backtest::Settings settings;
    settings.last = m_last->value();
    settings.stakes = {m_stake->value(), m_prize->value()};
    // Emptied here and filled only by a completed run, so after an error or a cancel the exports
    // stay disabled.
    m_result = {};
    m_drawTable->clear();
    m_groupTable->clear();
    m_chart->clear();
    m_progress->setRange(0, 0); // busy until the number of draws to test is known
    m_progress->setFormat(kDrawsDone);
    m_totals->setText(u"正在回测……"_s);
    m_job.start(m_model, m_programDir, settings);
    // After start(), because the buttons follow whether a run is going.
    updateButtons();
}

void BacktestWindow::cancelBacktest()
{
    // Only a request: the texts and buttons change once onFinished() is called.
    m_job.cancel();
}

void BacktestWindow::onProgress(int done, int total)
{
    // A range of 0 to 0 is the busy bar, so a total of 0 must not reach it as progress. The first
    // real total gives the bar a maximum above 0, by which onFinished() can tell a run cancelled
    // midway from one cancelled before any progress.
    if (total <= 0)
        return;
    m_progress->setRange(0, total);
    m_progress->setValue(done);
}

void BacktestWindow::onFinished(const BacktestJob::Outcome& outcome)
{
    // A failed run can come with an error and no draws; the label then keeps what it had instead
    // of showing 0. An error with draws present still updates it.
    if (outcome.drawCount > 0 || outcome.error.isEmpty())
        setHistorySize(outcome.drawCount);
    if (!outcome.error.isEmpty()) {
        showIdleProgress(u"未能回测"_s);
        m_totals->setText(u"未能回测"_s);
        Notice::error(outcome.error);
    } else if (outcome.result.cancelled) {
        // The bar keeps how far the run got; before any progress there is nothing to keep.
        if (m_progress->maximum() > 0)
            m_progress->setFormat(u"已取消："_s + kDrawsDone);
        else
            showIdleProgress(u"回测已取消"_s);
        m_totals->setText(u"回测已取消"_s);
    } else {
        m_result = outcome.result;
        // At least 1, since a maximum of 0 would turn the finished bar into a busy one.
        m_progress->setRange(0, std::max(1, m_result.totals.tested));
        m_progress->setValue(m_result.totals.tested);
        // These fields are disabled during a run, so they still hold the stakes the totals were
        // computed with; other values would make the text and the chart disagree with them.
        const Stakes stakes{m_stake->value(), m_prize->value()};
        m_totals->setText(BacktestCommand::totalsText(m_result.totals, stakes).trimmed());
        m_drawTable->setResult(m_result);
        m_groupTable->setResult(m_result);
        m_chart->setResult(m_result, stakes);
    }
    // Before the signal, so receivers find the buttons in their final state.
    updateButtons();
    emit backtestFinished();
}

void BacktestWindow::importFromFile()
{
    if (isImporting())
        return;
    const QString fileName =
        FileDialog::getOpenFileName(this, u"导入开奖记录"_s, m_programDir, u"文本文件|*.txt|所有文件|*.*"_s);
    if (fileName.isEmpty())
        return;
    m_import.importFile(fileName);
    updateButtons();
}

void BacktestWindow::importFromClipboard()
{
    if (isImporting())
        return;
    const QString text = Clipboard::wholeText();
    // Blank text is turned away here, so no import starts and the buttons stay as they are.
    if (text.trimmed().isEmpty()) {
        Notice::info(u"剪贴板中没有文字。"_s);
        return;
    }
    m_import.importText(text);
    updateButtons();
}

void BacktestWindow::onImported(const HistoryImport::Report& report)
{
    updateButtons();
    // The stored draws may have changed, so they are counted again.
    refreshHistorySize();
    Notice::info(HistoryImport::reportText(report));
    emit importFinished();
}

void BacktestWindow::refreshHistorySize()
{
    if (m_sizeWatcher.isRunning())
        return;
    // The path is worked out here and captured by value, so the pool thread touches no member of
    // the window.
    m_sizeWatcher.setFuture(QtConcurrent::run([file = DrawStore::pathIn(m_programDir)]() -> qsizetype {
        const DrawStore::LoadResult history = DrawStore(file).load();
        // -1 marks a file that could not be read, apart from 0 for a history without draws;
        // setHistorySize() words the two differently.
        return history.ok ? history.draws.size() : -1;
    }));
}

void BacktestWindow::setHistorySize(qsizetype draws)
{
    m_historySize = draws;
    if (draws < 0)
        m_historyLabel->setText(u"开奖记录文件无法读取"_s);
    else
        m_historyLabel->setText(u"开奖记录：共 %1 期（%2）"_s.arg(draws).arg(
            QDir::toNativeSeparators(DrawStore::relativePath())));
    emit historySizeKnown(draws);
}

void BacktestWindow::exportDraws()
{
    exportTable(*m_drawTable, u"导出逐期结果"_s, u"回测逐期结果.csv"_s);
}

void BacktestWindow::exportGroups()
{
    exportTable(*m_groupTable, u"导出条件记录"_s, u"回测条件记录.csv"_s);
}

// The suggested file lies in the program folder; the last text passed on is the notice for a table
// with nothing to export.
void BacktestWindow::exportTable(const BacktestTable& table, const QString& title, const QString& defaultName)
{
    saveTableCsv(this, table, title, QDir(m_programDir).filePath(defaultName), u"没有可导出的回测结果。"_s);
}

void BacktestWindow::updateButtons()
{
    const bool running = isRunning();
    const bool importing = isImporting();
    // A run and an import both use the stored draws, so neither can be started by its button while
    // the other is going.
    m_start->setEnabled(!running && !importing);
    // The totals are worked out with the settings the run started with.
    for (QWidget* setting :
         {static_cast<QWidget*>(m_last), static_cast<QWidget*>(m_stake), static_cast<QWidget*>(m_prize)})
        setting->setEnabled(!running);
    m_cancel->setEnabled(running);
    m_importFile->setEnabled(!running && !importing);
    m_importClipboard->setEnabled(!running && !importing);
    m_exportDraws->setEnabled(!running && !m_result.draws.isEmpty());
    // Follows the draws, not the group rows: both tables come from one result and are offered
    // together.
    m_exportGroups->setEnabled(!running && !m_result.draws.isEmpty());
}

// Only the backtest is cancelled on closing; an import going on is left alone.
void BacktestWindow::closeEvent(QCloseEvent* event)
{
    // The run ends on its own once cancelled; nothing waits for it here.
    m_job.cancel();
    event->accept();
}
