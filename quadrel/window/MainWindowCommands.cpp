// The main window's command table and its small handlers.
#include "model/ConditionImport.h"
#include "model/PageClearing.h"
#include "setwork/SetText.h"
#include "setwork/TextLimit.h"
#include "tools/CharacterReplaceDialog.h"
#include "tools/CommonDataDialog.h"
#include "tools/CompositionWindow.h"
#include "tools/ConversionWindow.h"
#include "tools/FileSetToolWindow.h"
#include "tools/InvestmentPlanDialog.h"
#include "tools/NumberPictureDialog.h"
#include "update/UpdateLauncher.h"
#include "util/FileC.h"
#include "util/QuestionBox.h"
#include "widgets/Clipboard.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"
#include "widgets/ResultView.h"
#include "window/CommandActions.h"
#include "window/MainWindow.h"
#include "window/ProcessEnd.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"
#include "window/StatusBarTools.h"
#include "window/SummaryPage.h"
#include "window/WindowNumberTarget.h"
#include "window/WindowOpening.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {
// The table row, checkShowtime() and toggleShowtime() all look the action up by this key, so it is
// spelled once and the three cannot drift apart.
const QString kShowtimeKey = u"showtime"_s;
} // namespace

// Builds one row per command; CommandActions turns the rows into actions. The handlers read
// members when they run, so m_numberTarget may still be unset while the table is built. The
// shortcutArea fields differ: they take m_result at once, so the result area has to exist before
// this is called.
CommandTable MainWindow::commands()
{
    using C = Command;
    // The key does double duty: it names the action and is what applySkin() hands to the skin
    // loader. The inner lambda copies it because the reference parameter is gone by the time the
    // command runs.
    auto skin = [this](const QString& key, const QString& caption) {
        return Command{
            .key = key, .caption = caption, .place = C::SkinMenu, .handler = [this, key] { applySkin(key); }};
    };
    // "二维码转入设置": the rows in the order of the setting qr_target ("1" to "4").
    auto qrTarget = [this](const QString& key, const QString& caption, int target) {
        // The target number has to equal the row's place in the menu, counted from 1.
        // chooseQrTarget() finds the action at target - 1 and qrTarget() turns the checked
        // position back into the number, so moving a row without renumbering would select the
        // wrong target.
        return Command{.key = key,
                       .caption = caption,
                       .place = C::QrMenu,
                       .handler = [this, target] { chooseQrTarget(target); },
                       .checkable = true,
                       .exclusive = true};
    };
    // Designated initializers must follow the order in which Command declares its fields; a field
    // left out takes its default. The key is what action() and trigger() search for, so changing
    // one breaks the callers that use it. Factories given to opensWindow return a plain pointer to
    // a window parented to the main window, those given to runsDialog a unique_ptr.
    CommandTable table = {
        {.key = u"dakaifangan"_s,
         .caption = u"打开方案…"_s,
         .place = C::FileMenu,
         .handler = [this] { openSchemeDialog(); },
         .shortcut = QKeySequence::Open,
         .onToolBar = true},
        {.key = u"baocunfangan"_s,
         .caption = u"保存方案…"_s,
         .place = C::FileMenu,
         .handler = [this] { saveSchemeDialog(); },
         .shortcut = QKeySequence::Save,
         .onToolBar = true},
        {.key = u"daoruwaibuwenjian"_s,
         .caption = u"导入外部数据"_s,
         .place = C::FileMenu,
         .handler = [this] { importConditions(); },
         .onToolBar = true},
        {.key = u"dakaihaomawenjian"_s,
         .caption = u"打开号码文件"_s,
         .place = C::FileMenu,
         .handler = [this] { openNumberFile(); },
         .separatorAfter = true},
        {.key = u"tuichu"_s,
         .caption = u"退出"_s,
         .place = C::FileMenu,
         .handler = [this] { exitProgram(); }},
        // The result's copy, cut and paste: the same actions head the result's context menu,
        // and their keys act while the focus is in the result area.
        {.key = u"fuzhihaoma"_s,
         .caption = u"复制号码(&C)"_s,
         .place = C::EditMenu,
         .handler = [this] { m_resultCommands->copy(); },
         .shortcut = QKeySequence::Copy,
         .shortcutArea = m_result,
         .onToolBar = true,
         .inResultMenu = true,
         .toolCaption = u"复制号码"_s},
        {.key = u"jianqiehaoma"_s,
         .caption = u"剪切号码(&T)"_s,
         .place = C::EditMenu,
         .handler = [this] { m_resultCommands->cut(); },
         .shortcut = QKeySequence::Cut,
         .shortcutArea = m_result,
         .inResultMenu = true},
        {.key = u"zhantiehaoma"_s,
         .caption = u"粘贴号码(&P)"_s,
         .place = C::EditMenu,
         .handler = [this] { m_resultCommands->paste(); },
         .shortcut = QKeySequence::Paste,
         .shortcutArea = m_result,
         .inResultMenu = true},
        {.key = u"quanxuan"_s,
         .caption = u"全选"_s,
         .place = C::EditMenu,
         .handler = [this] { selectAllResult(); },
         .separatorAfter = true},
        {.key = u"qingkongsuoyoutiaojian"_s,
         .caption = u"清空所有条件"_s,
         .place = C::EditMenu,
         .handler = [this] { clearAllConditions(); },
         .onToolBar = true},
        {.key = u"tiaojianhuizong"_s,
         .caption = u"条件汇总"_s,
         .place = C::ToolBarOnly,
         .handler = [this] { showTabOf(m_summary); }},
        {.key = u"qianhouhecheng"_s,
         .caption = u"前二后二合成四码"_s,
         .place = C::NumberMenu,
         .handler = opensWindow([this] { return new CompositionWindow(2, m_numberTarget.get(), this); })},
        {.key = u"hecheng"_s,
         .caption = u"前三后三合成四码"_s,
         .place = C::NumberMenu,
         .handler = opensWindow([this] { return new CompositionWindow(3, m_numberTarget.get(), this); })},
        {.key = u"zhuanhuan"_s,
         .caption = u"前后二、三码与四码互转"_s,
         .place = C::NumberMenu,
         .handler = opensWindow([this] { return new ConversionWindow(m_numberTarget.get(), this); })},
        {.key = u"zuxuanzhuanzhixuan"_s,
         .caption = u"组选转直选"_s,
         .place = C::NumberMenu,
         .handler = [this] { openGroupToStraight(); }},
        {.key = u"touzijihua"_s,
         .caption = u"投资计划设置工具"_s,
         .place = C::NumberMenu,
         .handler = runsDialog([this] { return std::make_unique<InvestmentPlanDialog>(this); })},
        {.key = u"wenbenjiaobingji"_s,
         .caption = u"文本交并集"_s,
         .place = C::NumberMenu,
         .handler = opensWindow([this] { return new FileSetToolWindow(this); })},
        {.key = u"kuaijiejiaojichuli"_s,
         .caption = u"快捷交集处理"_s,
         .place = C::NumberMenu,
         .handler = [this] { showQuickIntersection(); }},
        {.key = u"changyongshuju"_s,
         .caption = u"常用数据"_s,
         .place = C::NumberMenu,
         .handler = runsDialog([this] { return std::make_unique<CommonDataDialog>(this); })},
        {.key = u"haomatupian"_s,
         .caption = u"号码图片…"_s,
         .place = C::NumberMenu,
         .handler = runsDialog(
             [this] { return std::make_unique<NumberPictureDialog>(m_numberTarget.get(), this); })},
        {.key = u"fanganhuice"_s,
         .caption = u"方案回测…"_s,
         .place = C::NumberMenu,
         .handler = [this] { openBacktest(); }},
        {.key = u"haomazhuizong"_s,
         .caption = u"号码追踪…"_s,
         .place = C::NumberMenu,
         .handler = [this] { openNumberTrace(); },
         .inResultMenu = true},
        {.key = u"fangantijian"_s,
         .caption = u"方案体检…"_s,
         .place = C::NumberMenu,
         .handler = [this] { openCheckup(); }},
        {.key = u"tihuangongju"_s,
         .caption = u"字符替换工具"_s,
         .place = C::TextMenu,
         .handler = runsDialog([this] { return std::make_unique<CharacterReplaceDialog>(this); })},
        {.key = u"tuiguangxinxi"_s,
         .caption = u"推广信息编辑"_s,
         .place = C::TextMenu,
         .handler = [this] { editPromotion(); }},
        {.key = u"shezhi"_s,
         .caption = u"设置…"_s,
         .place = C::TextMenu,
         .handler = [this] { editSettings(); }},
        {.key = kShowtimeKey,
         .caption = u"显示计算时间"_s,
         .place = C::TextMenu,
         .handler = [this] { toggleShowtime(); },
         .checkable = true},
        skin(u"office2007"_s, u"Office2007"_s),
        skin(u"danyaqinghuai"_s, u"淡雅情怀"_s),
        skin(u"honghonghuohuo"_s, u"红红火火"_s),
        qrTarget(u"qrtoresult"_s, u"转入计算结果区"_s, 1),
        qrTarget(u"qrtoshazhixuan"_s, u"转入【杀】直选号码"_s, 2),
        qrTarget(u"qrtodingzhixuan"_s, u"转入【定】直选号码"_s, 3),
        qrTarget(u"qrtolinshidadi"_s, u"转入【临时大底区】"_s, 4),
        {.key = u"about"_s,
         .caption = u"关于......"_s,
         .place = C::HelpMenu,
         .handler = [this] { showAbout(); }},
    };
    // The twelve page clears, in the order the full clearing runs them.
    const QStringList clearCaptions = {
        u"清空主界面所有条件"_s,   u"清空号码页条件"_s,       u"清空【复式、分解式】条件"_s,
        u"清空【任意二码】条件"_s, u"清空【定位二码】条件"_s, u"清空【任意三码】条件"_s,
        u"清空【定位三码】条件"_s, u"清空【关系单值】条件"_s, u"清空【形态操作】条件"_s,
        u"清空【特殊条件】"_s,     u"清空【补充条件】条件"_s, u"清空【大底操作】条件"_s};
    // The caption is picked by page number, so clearCaptions needs an entry for each value below
    // kConditionPageCount, in the order of ConditionPage. A new page needs its caption at the
    // matching place, or the index runs past the list or labels the wrong page.
    for (int p = 0; p < kConditionPageCount; ++p) {
        const auto page = ConditionPage(p);
        table.append({.key = PageKey(page),
                      .caption = clearCaptions[p],
                      .place = C::ClearMenu,
                      .handler = [this, page] {
                          // The page is captured by value, so each row keeps its own page after
                          // the loop has moved on. The base sets are cleared by a separate call,
                          // which clearAllConditions() also makes after clearing the pages.
                          m_pages.clearPage(page);
                          if (page == ConditionPage::dadicaozuo)
                              clearBaseSets();
                      }});
    }
    return table;
}

// The menus and the toolbar are created first because CommandActions receives them together with
// the table. Everything that looks up an action through m_commands, such as checkShowtime() or
// qrTarget(), needs this method to have run.
void MainWindow::buildMenus()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(u"文件(&F)"_s);
    QMenu* edit = bar->addMenu(u"编辑(&E)"_s);
    QMenu* clear = edit->addMenu(u"清空条件"_s);
    QMenu* numbers = bar->addMenu(u"号码处理(&O)"_s);
    QMenu* text = bar->addMenu(u"文本处理(&T)"_s);
    QMenu* skins = text->addMenu(u"换肤"_s);
    QMenu* qr = text->addMenu(u"二维码转入设置"_s);
    QMenu* help = bar->addMenu(u"帮助(&H)"_s);
    QToolBar* toolBar = addToolBar(u"工具栏"_s);
    toolBar->setObjectName(u"toolbar"_s);
    toolBar->setMovable(false);
    toolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);

    // ToolBarOnly has no entry here because such a row belongs to no menu. A new menu place in the
    // table needs its menu added to this map.
    const CommandActions::Menus menus = {{Command::FileMenu, file},   {Command::EditMenu, edit},
                                         {Command::ClearMenu, clear}, {Command::NumberMenu, numbers},
                                         {Command::TextMenu, text},   {Command::SkinMenu, skins},
                                         {Command::QrMenu, qr},       {Command::HelpMenu, help}};
    m_commands = std::make_unique<CommandActions>(this, commands(), menus, toolBar);
    // Comes after CommandActions has been given the toolbar, so the separator and the two choices
    // are appended behind what is already on it.
    buildToolBarChoices(toolBar);
}

// Adds the block size and the time choice to the toolbar. Only the block size box is kept in a
// member, since showBlockSize() changes it later; the other is reached through its signal alone.
void MainWindow::buildToolBarChoices(QToolBar* toolBar)
{
    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(u" 号码分块设置 "_s, toolBar));
    m_blockChoice = new QComboBox(toolBar);
    m_blockChoice->setObjectName(u"haomafenkuaishezhi"_s);
    m_blockChoice->addItems({u"5000"_s, u"6000"_s, u"7000"_s});
    m_blockChoice->setCurrentIndex(2);
    // QComboBox::activated is emitted for a choice by the user, not for setCurrentIndex(). The
    // preset "7000" and later calls of showBlockSize() therefore change the display without
    // sending a size to m_resultCommands.
    connect(m_blockChoice, &QComboBox::activated, this,
            [this] { m_resultCommands->setBlockSize(m_blockChoice->currentText().toInt()); });
    toolBar->addWidget(m_blockChoice);

    toolBar->addWidget(new QLabel(u" 玩彩时间设定 "_s, toolBar));
    auto* reminder = new QComboBox(toolBar);
    reminder->setObjectName(u"shijiansheding"_s);
    // Entry 0 is one hour and entry 7 is eight hours. chooseReminder() computes the time from this
    // position, so entries inserted before or between them would shift the hours.
    for (int hours = 1; hours <= 8; ++hours)
        reminder->addItem(QString::number(hours) + u"小时"_s);
    reminder->addItem(u"无限制"_s);
    // Index 8 is the entry added after the eight hours, so no hour is preselected. Setting it here
    // does not call chooseReminder().
    reminder->setCurrentIndex(8);
    connect(reminder, &QComboBox::activated, this, &MainWindow::chooseReminder);
    toolBar->addWidget(reminder);
}

// Changes the display only; a caller that wants the copy menu to use the size also has to set it
// in m_resultCommands.
void MainWindow::showBlockSize(int size)
{
    // A size from info.ini that is none of the offered ones joins them in order, so the choice
    // never shows another size than the copy menu uses.
    const QString text = QString::number(size);
    int at = m_blockChoice->findText(text);
    if (at < 0) {
        // Finds the first entry that is not smaller than the size. With 5000, 6000 and 7000 on
        // offer, 6500 stops at index 2 and lands before 7000, while 8000 runs to index 3 and is
        // appended. An inserted size stays in the list, so findText() finds it the next time.
        at = 0;
        while (at < m_blockChoice->count() && m_blockChoice->itemText(at).toInt() < size)
            ++at;
        m_blockChoice->insertItem(at, text);
    }
    m_blockChoice->setCurrentIndex(at);
}

QAction* MainWindow::action(const QString& key) const
{
    return m_commands->action(key);
}

// Runs a command by its key as if it had been chosen in the menu. False means the key is unknown
// or the action is disabled; true says only that the action was triggered, since the command may
// still end early, for example when its question is cancelled.
bool MainWindow::trigger(const QString& key)
{
    QAction* action = m_commands->action(key);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

// Cancelling leaves everything as it is. The base sets and the summary are cleared by their own
// calls after the condition pages, so all three steps are needed for a full clearing.
void MainWindow::clearAllConditions()
{
    if (!QuestionBox::askOkCancel(this, u"操作提示"_s, u"确定要删除所有条件么？"_s))
        return;
    m_pages.clearAll();
    clearBaseSets();
    m_summary->clear();
}

// Imports conditions from the clipboard text. The size limit is checked first, so an oversized
// text is turned away before its content is examined.
void MainWindow::importConditions()
{
    const QString text = Clipboard::wholeText();
    if (!TextLimit::fitsImport(text.size())) {
        Notice::info(u"外部数据过大，请检查后重新操作！"_s);
        return;
    }
    if (SetText::looksBinary(text)) {
        Notice::info(u"外部数据格式有误，请重新操作！"_s);
        return;
    }
    // The import works on a local model filled from the pages. The pages change only through
    // show() below, so a rejected import leaves what the user entered untouched.
    ConditionModel model = m_pages.read();
    const ImportReport report = ImportConditions(text, model);
    if (!report.accepted)
        return; // the import has said why
    m_pages.show(model);
    if (!report.malformedLines.isEmpty()) {
        QStringList lines;
        for (int line : report.malformedLines)
            lines << QString::number(line);
        statusBar()->showMessage(u"导入完成；格式有误而跳过的行："_s + lines.join(u", "_s), 8000);
    }
}

void MainWindow::openNumberFile()
{
    const QString path =
        FileDialog::getOpenFileName(this, u"打开号码文件"_s, m_schemeFolder, u"文本文件|*.txt"_s);
    if (path.isEmpty())
        return;
    // A read failure comes back as text that starts with "[error]". The check has to precede
    // setResult(), or the error message would be shown and counted as numbers. mid(7) drops the
    // seven characters of the marker and keeps the reason.
    const QString content = FileC().Open_File_FromBinary(path);
    if (content.startsWith(u"[error]"_s)) {
        Notice::info(u"号码文件无法读取："_s + content.mid(7));
        return;
    }
    m_result->setResult(content);
}

// The focus moves to the result first because the copy, cut and paste keys act only there; after
// this command they apply to the selection at once.
void MainWindow::selectAllResult()
{
    m_result->view()->setFocus();
    m_result->view()->selectAll();
}

void MainWindow::checkShowtime(bool on)
{
    m_commands->action(kShowtimeKey)->setChecked(on);
}

// Qt flips a checkable action before it emits triggered, so isChecked() already gives the new
// state here and must not be inverted.
void MainWindow::toggleShowtime()
{
    m_settings.writeShowtime(m_commands->action(kShowtimeKey)->isChecked());
}

// A skin that cannot be applied is reported in the status bar with its file name for five seconds,
// without a dialog to dismiss.
void MainWindow::applySkin(const QString& key)
{
    if (!m_skins.apply(this, key))
        statusBar()->showMessage(u"皮肤文件无法读取："_s + m_skins.fileName(key), 5000);
}

// Checks the menu row for the target and stores the number. value() yields null for a position
// outside the list, so a target such as 0 or 9 checks no row instead of reading past the end.
void MainWindow::chooseQrTarget(int target)
{
    if (QAction* action = m_commands->group(Command::QrMenu)->actions().value(target - 1))
        action->setChecked(true);
    // The setting is kept as text, hence the comparison of strings. Choosing the target that is
    // already stored writes nothing.
    if (m_settings.qrTarget() != QString::number(target))
        m_settings.writeQrTarget(QString::number(target));
}

// The answer comes from the menu's check mark, not from the settings. With the third row checked
// the index is 2 and the result 3; with none checked indexOf() gives -1 and the result area,
// target 1, is used.
int MainWindow::qrTarget() const
{
    const QActionGroup* targets = m_commands->group(Command::QrMenu);
    const qsizetype checked = targets->actions().indexOf(targets->checkedAction());
    return checked < 0 ? 1 : int(checked) + 1;
}

void MainWindow::showTabOf(QWidget* page)
{
    // Pages may sit in their tab's scroll area.
    for (int tab = 0; tab < m_tabs->count(); ++tab)
        if (m_tabs->widget(tab) == page || m_tabs->widget(tab)->isAncestorOf(page))
            m_tabs->setCurrentIndex(tab);
}

void MainWindow::copyDrawText()
{
    Clipboard::setText(m_statusTools->drawText());
    Notice::info(u"开奖信息复制完毕"_s);
}

// The launcher is created at the first call and kept as a child of the window. Its signal is
// connected in the same branch, so repeated updates do not stack connections and show a message
// several times.
void MainWindow::startUpdate()
{
    if (!m_updateLauncher) {
        m_updateLauncher = new UpdateLauncher(m_programDir, this);
        connect(m_updateLauncher, &UpdateLauncher::finished, this, [](UpdateLauncher::Outcome outcome) {
            // An empty message marks an outcome that is not announced to the user.
            const QString text = UpdateLauncher::message(outcome);
            if (!text.isEmpty())
                Notice::info(text);
        });
    }
    m_updateLauncher->start();
}

void MainWindow::showAbout()
{
    Notice::show(u"Quadrel 四星过滤 VelaroQuadrel\r\n版本："_s + QApplication::applicationVersion(),
                 Notice::Icon::Information, u"关于"_s);
}

// The broadcaster is ended first, then close() takes the window's usual closing path.
void MainWindow::exitProgram()
{
    ProcessEnd::endBroadcaster(m_programDir);
    close();
}

// Like saveSchemeDialog(), this only asks for a path, starting in m_schemeFolder. An empty path
// means the dialog was cancelled, and then nothing is opened or saved.
void MainWindow::openSchemeDialog()
{
    const QString path =
        FileDialog::getOpenFileName(this, u"打开方案"_s, m_schemeFolder, u"方案文件|*.json|所有文件|*"_s);
    if (!path.isEmpty())
        openScheme(path);
}

void MainWindow::saveSchemeDialog()
{
    const QString path =
        FileDialog::getSaveFileName(this, u"保存方案"_s, m_schemeFolder, u"方案文件|*.json"_s);
    if (!path.isEmpty())
        saveScheme(path);
}

// Converts a list position from 0 to 7 into milliseconds: index 1 is two hours, 2 * 3600 * 1000 =
// 7200000. The largest value, 28800000 for index 7, fits an int.
void MainWindow::chooseReminder(int index)
{
    if (index >= 0 && index < 8)
        m_reminderTimer.start((index + 1) * 3600 * 1000);
}
