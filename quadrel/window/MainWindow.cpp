/*
 * Builds the window and carries data between its parts. A run reads one condition model from the
 * registered editors, checks it, and hands it with the draws to the run controller; the outcome
 * then spreads to the result area, summary and history. Draws come from the cache, filled by a
 * timed poll or by hand, and showDraws passes them on to labels, history and editors. The window
 * is constructed first, then initialize reads the settings and starts the timers. Closing waits
 * for a run before it cleans up.
 */
#include "window/MainWindow.h"

#include "draws/DrawStoreWriter.h"
#include "model/SchemeFile.h"
#include "pages/main/MainAreaPage.h"
#include "pages/main/QuickPanelEditor.h"
#include "pages/numbers/AnyPairPage.h"
#include "pages/numbers/AnyTriplePage.h"
#include "pages/numbers/CompoundPage.h"
#include "pages/numbers/NumbersPage.h"
#include "pages/numbers/SpecialConditionsPage.h"
#include "pages/positional/PositionPairPage.h"
#include "pages/positional/PositionTriplePage.h"
#include "pages/positional/RelationsPage.h"
#include "pages/shapes/ShapesPage.h"
#include "pages/shapes/SupplementPage.h"
#include "run/InputCheck.h"
#include "util/FileC.h"
#include "util/QuestionBox.h"
#include "widgets/Clipboard.h"
#include "widgets/ConditionEditor.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"
#include "widgets/PasteGuard.h"
#include "window/BaseSetPage.h"
#include "window/BlockPanel.h"
#include "window/CommandActions.h"
#include "window/ConditionTargets.h"
#include "window/DrawEntryDialog.h"
#include "window/HistoryPage.h"
#include "window/OverallToleranceEditor.h"
#include "window/ProcessEnd.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"
#include "window/SpecialPatternViewer.h"
#include "window/StatusBarTools.h"
#include "window/SummaryPage.h"
#include "window/WinCheckPanel.h"
#include "window/WindowNumberTarget.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

// Members are initialised in the order the class declares them, so m_settings must stay declared
// before m_drawCache, which takes its ini file path from it.
MainWindow::MainWindow(const QString& programDir, QWidget* parent)
    : QMainWindow(parent), m_programDir(programDir), m_settings(programDir), m_skins(programDir),
      m_drawCache(m_settings.iniFile()), m_schemeFolder(programDir)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Quadrel 四星过滤"));
    setWindowIcon(QIcon(QDir(programDir).filePath(QStringLiteral("lm2.ico"))));

    // No paste into any field of this window or the windows it opens freezes it.
    PasteGuard::install();
    // The central part comes first: it creates the result area, the pages and the tabs that the
    // steps below connect to.
    setCentralWidget(buildCentral());
    buildMenus();
    buildStatusBar();

    // Needs both the result area and m_commands, so it cannot move above the build calls.
    m_resultCommands = new ResultCommands(m_result, m_commands->resultMenuActions(), this);
    connect(m_resultCommands, &ResultCommands::blockSizeChanged, this, &MainWindow::showBlockSize);
    wireBaseSets();
    wireTools();
    // Every draw the poll takes in also goes to the long draw history; the writer never waits.
    m_drawStore = new DrawStoreWriter(DrawStore::pathIn(programDir), this);

    connect(m_result->runButton(), &QPushButton::clicked, this, &MainWindow::runFilter);
    connect(m_result, &ResultArea::countDoubleClicked, this, &MainWindow::copyCount);
    connect(&m_run, &RunController::finished, this, &MainWindow::onRunFinished);
    connect(m_summary, &SummaryPage::rowCheckChanged, this, &MainWindow::onSummaryCheck);
    connect(m_summary, &SummaryPage::saveRequested, this, &MainWindow::saveSummary);
    connect(m_summary, &SummaryPage::traceRequested, this,
            [this](const QString& number) { openNumberTrace(number); });
    connect(m_resultCommands->winCheck(), &WinCheckPanel::traceRequested, this,
            [this](const QString& number) { openNumberTrace(number); });

    m_tabTimer.setObjectName(QStringLiteral("tabTimer"));
    m_tabTimer.setInterval(3500);
    // Moves from the first tab to the second 3.5 seconds after the start, unless the user has
    // already gone elsewhere. The timer stops itself either way, so this happens once per start of
    // the timer.
    connect(&m_tabTimer, &QTimer::timeout, this, [this] {
        if (m_tabs->currentIndex() == 0)
            m_tabs->setCurrentIndex(1);
        m_tabTimer.stop();
    });
    m_drawPollTimer.setObjectName(QStringLiteral("drawPollTimer"));
    m_drawPollTimer.setInterval(3000);
    connect(&m_drawPollTimer, &QTimer::timeout, this, &MainWindow::pollDraws);
    m_reminderTimer.setObjectName(QStringLiteral("reminderTimer"));
    m_reminderTimer.setSingleShot(true);
    connect(&m_reminderTimer, &QTimer::timeout, this, [] {
        Notice::info(QStringLiteral("适当玩彩，小赌怡情，长时间玩彩对个人及家庭都会产生不利影响！"));
    });
}

MainWindow::~MainWindow()
{
    // The window can be destroyed without a close event, so the wait is repeated here: the run
    // must be over before the members go.
    m_run.waitForFinished();
}

// The order of the calls is the order of the tabs, and the tab timer relies on positions 0 and 1.
// Pages added through addEditor also join m_pages, so they take part in reading, showing and draw
// updates; the summary, history, custom and base-set pages do not.
void MainWindow::buildPages()
{
    // The tab's widget is the scroll area, not the page itself, so looking a page up directly with
    // indexOf on m_tabs finds nothing for these tabs.
    auto addTab = [this](QWidget* page, const QString& caption) {
        auto* scroll = new QScrollArea(m_tabs);
        scroll->setWidget(page);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        m_tabs->addTab(scroll, caption);
    };
    auto addEditor = [this, &addTab](ConditionEditor* editor, const QString& caption) {
        m_pages.add(editor);
        addTab(editor, caption);
    };
    auto* haoma = new NumbersPage(m_tabs);
    m_conditionTargets = std::make_unique<ConditionTargets>(*haoma);
    addEditor(haoma, QStringLiteral("号码"));
    auto* duoXiangShi = new CompoundPage(m_tabs);
    addEditor(duoXiangShi, QStringLiteral("多项式"));
    addEditor(new AnyPairPage(m_tabs), QStringLiteral("任二码"));
    addEditor(new PositionPairPage(m_tabs), QStringLiteral("定位二码"));
    addEditor(new AnyTriplePage(m_tabs), QStringLiteral("任三码"));
    addEditor(new PositionTriplePage(m_tabs), QStringLiteral("定位三码"));
    addEditor(new RelationsPage(m_tabs), QStringLiteral("关  系"));
    auto* xingTai = new ShapesPage(m_tabs);
    connect(xingTai, &ShapesPage::drawInformationRequested, this, &MainWindow::openDrawEntry);
    addEditor(xingTai, QStringLiteral("形  态"));
    auto* teShu = new SpecialConditionsPage(m_programDir, m_tabs);
    connect(teShu, &SpecialConditionsPage::specialNumbersRequested, this, [this](const QString& leafText) {
        auto* viewer =
            new SpecialPatternViewer(QDir(m_programDir).filePath(QStringLiteral("data")), leafText, this);
        viewer->show();
    });
    addEditor(teShu, QStringLiteral("特殊条件"));
    m_summary = new SummaryPage(m_programDir, m_tabs);
    m_tabs->addTab(m_summary, QStringLiteral("汇  总"));
    m_history = new HistoryPage(m_tabs);
    m_history->setProgramDir(m_programDir);
    connect(m_history, &HistoryPage::resultRequested, this,
            [this](const QString& text, const QString& count) {
                // The count goes in after the result, so the caption listed in the history is the
                // one left standing.
                m_result->setResult(text);
                m_result->setCountText(count);
            });
    m_tabs->addTab(m_history, QStringLiteral("历  史"));
    addEditor(new SupplementPage(m_tabs), QStringLiteral("补充条件"));
    auto* custom = new QLabel(QStringLiteral("定制区：可按需要定制的条件区域"), m_tabs);
    custom->setObjectName(QStringLiteral("page_dingzhiqu"));
    custom->setAlignment(Qt::AlignCenter);
    m_tabs->addTab(custom, QStringLiteral("定制区"));
    m_baseSets = new BaseSetPage(m_tabs);
    addTab(m_baseSets, QStringLiteral("大底操作"));
}

QWidget* MainWindow::buildCentral()
{
    auto* central = new QWidget(this);
    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("tabMain"));
    m_tabs->setUsesScrollButtons(true);

    // The main area scrolls vertically on its own; it is as wide as its rows of boxes.
    auto* mainArea = new MainAreaPage(central);
    m_pages.add(mainArea);
    mainArea->setMinimumWidth(mainArea->widthForAllBoxes());

    // Needs m_tabs, which every page takes as its parent.
    buildPages();

    m_result = new ResultArea(central);
    // The tolerance editor and the quick panel lie outside the tabs but hold conditions too;
    // without registration a run or a saved scheme would miss them.
    m_pages.add(m_result->overallTolerance());
    auto* quickPanel = new QuickPanelEditor(central);
    m_pages.add(quickPanel);
    m_result->setQuickPanel(quickPanel);
    connect(quickPanel, &QuickPanelEditor::closeRequested, quickPanel, &QWidget::hide);

    m_issueLabel = new QLabel(central);
    m_issueLabel->setObjectName(QStringLiteral("lbl_qihao"));
    m_previousDrawLabel = new QLabel(central);
    m_previousDrawLabel->setObjectName(QStringLiteral("lbl_shangqi"));
    auto* drawRow = new QHBoxLayout;
    drawRow->addWidget(new QLabel(QStringLiteral("最新期号："), central));
    drawRow->addWidget(m_issueLabel);
    drawRow->addSpacing(12);
    drawRow->addWidget(new QLabel(QStringLiteral("上期开奖："), central));
    drawRow->addWidget(m_previousDrawLabel);
    drawRow->addStretch();

    auto* right = new QVBoxLayout;
    right->addLayout(drawRow);
    right->addWidget(m_result, 1);

    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    // The tabs alone have a stretch factor, so they take the spare width, while the result column
    // stays between 266 and 380 pixels.
    layout->addWidget(mainArea, 0);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(right, 0);
    m_result->setMinimumWidth(266);
    m_result->setMaximumWidth(380);
    return central;
}

void MainWindow::buildStatusBar()
{
    m_statusTools = new StatusBarTools(this);
    m_pages.add(m_statusTools);
    statusBar()->addWidget(m_statusTools, 1);
    connect(m_statusTools, &StatusBarTools::drawTextClicked, this, &MainWindow::copyDrawText);
    connect(m_statusTools, &StatusBarTools::drawTextDoubleClicked, this,
            [this] { Notice::show(m_statusTools->drawText(), Notice::Icon::None, QString()); });
    connect(m_statusTools, &StatusBarTools::updateClicked, this, &MainWindow::startUpdate);
    // The editors are given the P4L4 mark together with the draws, so a change of the mark sends
    // both out again.
    connect(m_statusTools, &StatusBarTools::P4L4Changed, this, &MainWindow::showDraws);
}

bool MainWindow::initialize()
{
    // The newest draws, the status-bar text and the two draw labels.
    m_drawCache.load();
    m_statusTools->setDrawText(m_drawCache.statusText());
    showDraws();

    const QString qrTarget = m_settings.qrTarget();
    const int target = qrTarget.toInt();
    // Anything outside 1 to 4 falls back to 1: a setting of "3" stays 3, while "7" gives 1, and so
    // does an empty or non-numeric text, which toInt turns into 0.
    chooseQrTarget(target >= 1 && target <= 4 ? target : 1);

    const QString style = m_settings.style();
    // The word "null" counts as no style, just like an empty setting.
    if (!style.isEmpty() && style != QStringLiteral("null"))
        m_skins.apply(this, style);

    const int blockSize = m_settings.copyFenkuai();
    // A block size of 0 ends the start. The return comes before the timers are started, so no poll
    // runs for a window that is never shown.
    if (blockSize == 0) {
        Notice::error(QStringLiteral("系统参数设置有误！\r\n参数： copy_fenkuai"));
        ProcessEnd::endBroadcaster(m_programDir);
        m_closingConfirmed = true; // the start ends here: no closing question
        close();
        return false;
    }
    m_resultCommands->setBlockSize(blockSize);
    m_resultCommands->setPromotion(m_settings.tuiguang());
    checkShowtime(m_settings.showtime());

    m_tabTimer.start();
    // The draw poll runs from the end of start-up, so a draw the feed service writes shows
    // while the window is open.
    m_drawPollTimer.start();
    return true;
}

bool MainWindow::runFilter()
{
    // The button is disabled during a run, but runFilter can also be called from elsewhere, so the
    // check is made here as well.
    if (m_run.isRunning())
        return false;
    const ConditionModel model = m_pages.read();
    if (const QStringList problems = InputCheck::problems(model); !problems.isEmpty()) {
        Notice::error(QStringLiteral("以下内容无法识别，请修改后再计算：\r\n") +
                      problems.join(QStringLiteral("\r\n")));
        return false;
    }
    // Draws carried by the model take precedence over the cache; the cache's history serves when
    // the model has none.
    const DrawHistory draws = model.draws ? *model.draws : m_drawCache.history();
    const RunContext context =
        RunContext::make(draws, model.P4L4, QDir(m_programDir).filePath(QStringLiteral("data")), m_programDir,
                         m_settings.showtime());
    m_result->runButton()->setEnabled(false);
    m_resultCommands->blockPanel()->close();
    // Kept before the start, because onRunFinished passes this model to the summary. The pages may
    // be edited while the run is under way, so reading them again at the end could give other
    // conditions.
    m_runModel = model;
    m_runContext = context;
    return m_run.start(model, context);
}

// Takes the outcome to each part that shows it. The result must be set before the history row is
// added, since the row's count is read back from the result area. runFinished comes last, so its
// listeners find everything updated.
void MainWindow::onRunFinished(const RunOutcome& outcome)
{
    m_result->runButton()->setEnabled(true);
    m_result->setResult(outcome.result);
    m_result->overallTolerance()->showRGroups(outcome.rGroups);
    m_summary->showRun(outcome.summary, m_runModel);
    m_resultCommands->winCheck()->setTraceOffered(true);
    if (!outcome.timingText.isEmpty())
        m_result->showTiming(outcome.timingText);
    m_history->addRun(outcome, m_result->countText());
    // An empty file name means there is nothing to report. A named file that was not written gives
    // a five-second message; the history row is listed all the same.
    if (!outcome.historyFile.isEmpty() && !outcome.historyWritten)
        statusBar()->showMessage(QStringLiteral("历史记录文件未能写入：") + outcome.historyFile, 5000);
    emit runFinished();
}

// Works on a fresh reading of the pages: SummaryItemCheck may alter the model and returns the mark
// the row should carry. The pages are filled again only if the model differs from the copy taken
// before.
void MainWindow::onSummaryCheck(int row, const QString& xuhao, bool checked)
{
    ConditionModel model = m_pages.read();
    const ConditionModel before = model;
    const bool mark = SummaryItemCheck(model, xuhao, checked);
    if (!(model == before))
        m_pages.show(model);
    // The row gets the returned mark, which need not be the one the user clicked.
    m_summary->setRowChecked(row, mark);
}

void MainWindow::saveSummary()
{
    const QList<SummaryRecord> records = m_summary->records();
    // Without records no file dialog opens; an empty path below means the dialog was cancelled.
    if (records.isEmpty())
        return;
    const QString path = FileDialog::getSaveFileName(this, QStringLiteral("保存条件信息"), QString(),
                                                     QStringLiteral("文本文件|*.txt"));
    if (path.isEmpty())
        return;
    if (!FileC().Save_File(path, SummaryFileText(records), -1)) {
        Notice::info(QStringLiteral("条件汇总信息未能保存：") + QDir::toNativeSeparators(path));
        return;
    }
    Notice::info(QStringLiteral("条件汇总信息保存完毕！"));
}

void MainWindow::copyCount()
{
    // Read once, so the copied text is the one the notice names.
    const QString count = m_result->countText();
    Notice::show(QStringLiteral("注数：") + count + QStringLiteral(" 已被复制"), Notice::Icon::None);
    Clipboard::setText(count);
}

// The one place that spreads the cache's draws. Whatever changes the cache or the P4L4 mark must
// call it, or labels, history list and editors keep showing the old state.
void MainWindow::showDraws()
{
    const DrawHistory& draws = m_drawCache.history();
    m_issueLabel->setText(draws.LatestQH);
    // The label shows the first four digits, so "73015" appears as "7301"; the editors below get
    // the full history.
    m_previousDrawLabel->setText(draws.LatestJH.left(4));
    m_history->showDraws(m_drawCache.historyRows());
    const bool P4L4 = m_statusTools->P4L4();
    for (ConditionEditor* editor : m_pages.editors())
        editor->showDraws(draws, P4L4);
}

void MainWindow::pollDraws()
{
    // A new installation starts without draws; the cache would then never see a change. The
    // first record the feed service writes is taken in as a first change instead.
    if (m_drawCache.history().LatestQH.isEmpty()) {
        m_drawCache.load();
        if (!m_drawCache.history().LatestQH.isEmpty())
            takeInNewDraw();
        // The load has already taken in the record, so pollTick waits for the next tick.
        return;
    }
    switch (m_drawCache.pollTick()) {
    case DrawCache::PollResult::FirstChange:
    case DrawCache::PollResult::LaterChange:
        takeInNewDraw();
        break;
    // Neither case touches the window; the poll timer simply asks again three seconds later.
    case DrawCache::PollResult::NothingNew:
    case DrawCache::PollResult::Unsettled:
        break;
    }
}

void MainWindow::openDrawEntry()
{
    auto* entry = new DrawEntryDialog(this);
    // Only the cache takes the typed draw; info.ini keeps what the feed wrote.
    connect(entry, &DrawEntryDialog::drawEntered, this, [this](const QString& issue, const QString& number) {
        // history() gives access to the cache's own record, so these assignments change it in
        // place. Only the latest issue and number are replaced; the older draws stay, and nothing
        // goes to the long draw history.
        m_drawCache.history().LatestQH = issue;
        m_drawCache.history().LatestJH = number;
        showDraws();
    });
    // open returns at once, so the typed draw arrives later through the signal.
    entry->open();
}

// Expects the cache to hold the new record already, as both paths in pollDraws ensure. The
// automatic check comes last and uses the latest number with the current P4L4 mark.
void MainWindow::takeInNewDraw()
{
    m_statusTools->setDrawText(m_drawCache.statusText());
    showDraws();
    // Every draw of the record read: draws missed while the feed service was stopped fill the gap.
    m_drawStore->append(m_drawCache.lastRecord().draws());
    if (m_statusTools->autoCheck())
        m_resultCommands->winCheck()->checkDraw(m_drawCache.history().LatestJH, m_statusTools->P4L4());
}

bool MainWindow::openScheme(const QString& path)
{
    const SchemeFile::ReadResult read = SchemeFile::load(path);
    // A failed read leaves the pages, the scheme folder and the window's file path as they were.
    if (!read.model) {
        Notice::error(read.error);
        return false;
    }
    m_pages.show(*read.model);
    // Comes after the pages have taken the scheme, so the editors end up with the cache's draws
    // and the current P4L4 mark.
    showDraws();
    m_schemeFolder = QFileInfo(path).absolutePath();
    setWindowFilePath(path);
    return true;
}

bool MainWindow::saveScheme(const QString& path)
{
    QString error;
    if (!SchemeFile::save(path, m_pages.read(), &error)) {
        Notice::error(error);
        return false;
    }
    // Reached only after a successful save; a failed one keeps the former folder and path.
    m_schemeFolder = QFileInfo(path).absolutePath();
    setWindowFilePath(path);
    return true;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (!m_closingConfirmed && !QuestionBox::askOkCancel(this, QStringLiteral("操作提示"),
                                                         QStringLiteral("确认要退出【Quadrel】软件么？"))) {
        event->ignore();
        return;
    }
    // Set so that a further close event does not ask again.
    m_closingConfirmed = true;
    m_drawPollTimer.stop();
    // A run leaves a history file, so it has to end before the files are deleted; otherwise one
    // could appear afterwards.
    m_run.waitForFinished();
    deleteHistoryFiles();
    m_settings.writeStyle(m_skins.current());
    ProcessEnd::endFeedService(m_programDir);
    ProcessEnd::endOtherInstances(m_programDir);
    event->accept();
}

// Removes the files directly in "his", whichever run wrote them; subfolders stay. If the folder
// does not exist the list is empty and nothing happens.
void MainWindow::deleteHistoryFiles() const
{
    QDir his(QDir(m_programDir).filePath(QStringLiteral("his")));
    const QStringList files = his.entryList(QDir::Files);
    for (const QString& file : files)
        his.remove(file);
}
