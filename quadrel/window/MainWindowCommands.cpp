// The main window's command table and its small handlers.
#include "FileC.h"
#include "FileDialog.h"
#include "MainWindow.h"
#include "Notice.h"
#include "PendingFeature.h"
#include "ProcessEnd.h"
#include "QuestionBox.h"
#include "ResultArea.h"
#include "ResultCommands.h"
#include "ResultView.h"
#include "StatusBarTools.h"
#include "SummaryPage.h"
#include "UpdateLauncher.h"
#include "model/ConditionImport.h"
#include "model/PageClearing.h"
#include "setwork/SetText.h"
#include "setwork/TextLimit.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {
// The keys of "二维码转入设置", in the order of the setting qr_target ("1" to "4").
const QStringList& qrTargetKeys()
{
    static const QStringList keys = {u"qrtoresult"_s, u"qrtoshazhixuan"_s, u"qrtodingzhixuan"_s,
                                     u"qrtolinshidadi"_s};
    return keys;
}
} // namespace

CommandTable MainWindow::commands()
{
    using C = Command;
    CommandTable table = {
        {u"dakaifangan"_s, u"打开方案…"_s, C::FileMenu, [this] { openSchemeDialog(); }, QKeySequence::Open,
         false, true},
        {u"baocunfangan"_s, u"保存方案…"_s, C::FileMenu, [this] { saveSchemeDialog(); }, QKeySequence::Save,
         false, true},
        {u"daoruwaibuwenjian"_s,
         u"导入外部数据"_s,
         C::FileMenu,
         [this] { importConditions(); },
         {},
         false,
         true},
        {u"dakaihaomawenjian"_s, u"打开号码文件"_s, C::FileMenu, [this] { openNumberFile(); }},
        {u"tuichu"_s, u"退出"_s, C::FileMenu, [this] { exitProgram(); }},
        {u"fuzhihaoma"_s, u"复制号码"_s, C::EditMenu, [this] { m_resultCommands->copy(); }, {}, false, true},
        {u"jianqiehaoma"_s, u"剪切号码"_s, C::EditMenu, [this] { m_resultCommands->cut(); }},
        {u"zhantiehaoma"_s, u"粘贴号码"_s, C::EditMenu, [this] { m_resultCommands->paste(); }},
        {u"quanxuan"_s, u"全选"_s, C::EditMenu, [this] { selectAllResult(); }},
        {u"qingkongsuoyoutiaojian"_s,
         u"清空所有条件"_s,
         C::EditMenu,
         [this] { clearAllConditions(); },
         {},
         false,
         true},
        {u"tiaojianhuizong"_s,
         u"条件汇总"_s,
         C::ToolBarOnly,
         [this] { m_tabs->setCurrentIndex(9); },
         {},
         false,
         true},
        {u"qianhouhecheng"_s, u"前二后二合成四码"_s, C::NumberMenu,
         [this] { openTool(u"qianhouhecheng"_s); }},
        {u"hecheng"_s, u"前三后三合成四码"_s, C::NumberMenu, [this] { openTool(u"hecheng"_s); }},
        {u"zhuanhuan"_s, u"前后二、三码与四码互转"_s, C::NumberMenu, [this] { openTool(u"zhuanhuan"_s); }},
        {u"zuxuanzhuanzhixuan"_s, u"组选转直选"_s, C::NumberMenu,
         [this] { openTool(u"zuxuanzhuanzhixuan"_s); }},
        {u"touzijihua"_s, u"投资计划设置工具"_s, C::NumberMenu, [this] { openTool(u"touzijihua"_s); }},
        {u"wenbenjiaobingji"_s, u"文本交并集"_s, C::NumberMenu, [this] { openTool(u"wenbenjiaobingji"_s); }},
        {u"kuaijiejiaojichuli"_s, u"快捷交集处理"_s, C::NumberMenu,
         [this] { openTool(u"kuaijiejiaojichuli"_s); }},
        {u"changyongshuju"_s, u"常用数据"_s, C::NumberMenu, [this] { openTool(u"changyongshuju"_s); }},
        {u"haomatupian"_s, u"号码图片…"_s, C::NumberMenu, [this] { openTool(u"haomatupian"_s); }},
        {u"fanganhuice"_s, u"方案回测…"_s, C::NumberMenu, [this] { openBacktest(); }},
        {u"tihuangongju"_s, u"字符替换工具"_s, C::TextMenu, [this] { openTool(u"tihuangongju"_s); }},
        {u"tuiguangxinxi"_s, u"推广信息编辑"_s, C::TextMenu, [this] { editPromotion(); }},
        {u"shezhi"_s, u"设置…"_s, C::TextMenu, [this] { editSettings(); }},
        {u"showtime"_s, u"显示计算时间"_s, C::TextMenu, [this] { toggleShowtime(); }, {}, true},
        {u"office2007"_s, u"Office2007"_s, C::SkinMenu, [this] { applySkin(u"office2007"_s); }},
        {u"danyaqinghuai"_s, u"淡雅情怀"_s, C::SkinMenu, [this] { applySkin(u"danyaqinghuai"_s); }},
        {u"honghonghuohuo"_s, u"红红火火"_s, C::SkinMenu, [this] { applySkin(u"honghonghuohuo"_s); }},
        {u"qrtoresult"_s, u"转入计算结果区"_s, C::QrMenu, [this] { chooseQrTarget(1); }, {}, true},
        {u"qrtoshazhixuan"_s, u"转入【杀】直选号码"_s, C::QrMenu, [this] { chooseQrTarget(2); }, {}, true},
        {u"qrtodingzhixuan"_s, u"转入【定】直选号码"_s, C::QrMenu, [this] { chooseQrTarget(3); }, {}, true},
        {u"qrtolinshidadi"_s, u"转入【临时大底区】"_s, C::QrMenu, [this] { chooseQrTarget(4); }, {}, true},
        {u"about"_s, u"关于......"_s, C::HelpMenu, [this] { showAbout(); }},
    };
    // The twelve page clears, in the order the full clearing runs them.
    const QStringList clearCaptions = {
        u"清空主界面所有条件"_s,   u"清空号码页条件"_s,       u"清空【复式、分解式】条件"_s,
        u"清空【任意二码】条件"_s, u"清空【定位二码】条件"_s, u"清空【任意三码】条件"_s,
        u"清空【定位三码】条件"_s, u"清空【关系单值】条件"_s, u"清空【形态操作】条件"_s,
        u"清空【特殊条件】"_s,     u"清空【补充条件】条件"_s, u"清空【大底操作】条件"_s};
    for (int p = 0; p < kConditionPageCount; ++p) {
        const auto page = ConditionPage(p);
        table.append({PageKey(page), clearCaptions[p], C::ClearMenu, [this, page] {
                          m_pages.clearPage(page);
                          if (page == ConditionPage::dadicaozuo)
                              clearBaseSets();
                      }});
    }
    return table;
}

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
    m_qrTargets = new QActionGroup(this);
    m_qrTargets->setExclusive(true);

    const QHash<int, QMenu*> menus = {{Command::FileMenu, file},   {Command::EditMenu, edit},
                                      {Command::ClearMenu, clear}, {Command::NumberMenu, numbers},
                                      {Command::TextMenu, text},   {Command::SkinMenu, skins},
                                      {Command::QrMenu, qr},       {Command::HelpMenu, help}};
    for (const Command& command : commands()) {
        auto* action = new QAction(command.caption, this);
        action->setObjectName(command.key);
        action->setCheckable(command.checkable);
        if (!command.shortcut.isEmpty())
            action->setShortcut(command.shortcut);
        if (command.handler)
            connect(action, &QAction::triggered, this, command.handler);
        else
            PendingFeature::mark(action);
        if (command.place == Command::QrMenu)
            m_qrTargets->addAction(action);
        if (QMenu* menu = menus.value(command.place))
            menu->addAction(action);
        if (command.onToolBar || command.place == Command::ToolBarOnly)
            toolBar->addAction(action);
        addAction(action); // shortcuts work wherever the focus is
        m_actions.insert(command.key, action);
        if (command.key == u"dakaihaomawenjian"_s || command.key == u"quanxuan"_s)
            (command.key == u"dakaihaomawenjian"_s ? file : edit)->addSeparator();
    }
    buildToolBarChoices(toolBar);
}

void MainWindow::buildToolBarChoices(QToolBar* toolBar)
{
    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(u" 号码分块设置 "_s, toolBar));
    m_blockChoice = new QComboBox(toolBar);
    m_blockChoice->setObjectName(u"haomafenkuaishezhi"_s);
    m_blockChoice->addItems({u"5000"_s, u"6000"_s, u"7000"_s});
    m_blockChoice->setCurrentIndex(2);
    connect(m_blockChoice, &QComboBox::activated, this,
            [this] { m_resultCommands->setBlockSize(m_blockChoice->currentText().toInt()); });
    toolBar->addWidget(m_blockChoice);

    toolBar->addWidget(new QLabel(u" 玩彩时间设定 "_s, toolBar));
    auto* reminder = new QComboBox(toolBar);
    reminder->setObjectName(u"shijiansheding"_s);
    for (int hours = 1; hours <= 8; ++hours)
        reminder->addItem(QString::number(hours) + u"小时"_s);
    reminder->addItem(u"无限制"_s);
    reminder->setCurrentIndex(8);
    connect(reminder, &QComboBox::activated, this, &MainWindow::chooseReminder);
    toolBar->addWidget(reminder);
}

void MainWindow::showBlockSize(int size)
{
    // A size from info.ini that is none of the offered ones joins them in order, so the choice
    // never shows another size than the copy menu uses.
    const QString text = QString::number(size);
    int at = m_blockChoice->findText(text);
    if (at < 0) {
        at = 0;
        while (at < m_blockChoice->count() && m_blockChoice->itemText(at).toInt() < size)
            ++at;
        m_blockChoice->insertItem(at, text);
    }
    m_blockChoice->setCurrentIndex(at);
}

bool MainWindow::trigger(const QString& key)
{
    QAction* action = m_actions.value(key);
    if (!action || !action->isEnabled())
        return false;
    action->trigger();
    return true;
}

void MainWindow::clearAllConditions()
{
    if (!QuestionBox::askOkCancel(this, u"操作提示"_s, u"确定要删除所有条件么？"_s))
        return;
    m_pages.clearAll();
    clearBaseSets();
    m_summary->clear();
}

void MainWindow::importConditions()
{
    const QString text = QGuiApplication::clipboard()->text();
    if (!TextLimit::fitsImport(text.size())) {
        Notice::info(u"外部数据过大，请检查后重新操作！"_s);
        return;
    }
    if (SetText::looksBinary(text)) {
        Notice::info(u"外部数据格式有误，请重新操作！"_s);
        return;
    }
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
    const QString content = FileC().Open_File_FromBinary(path);
    if (content.startsWith(u"[error]"_s)) {
        Notice::info(u"号码文件无法读取："_s + content.mid(7));
        return;
    }
    m_result->setResult(content);
}

void MainWindow::selectAllResult()
{
    m_result->view()->setFocus();
    m_result->view()->selectAll();
}

void MainWindow::toggleShowtime()
{
    m_settings.writeShowtime(m_actions.value(u"showtime"_s)->isChecked());
}

void MainWindow::applySkin(const QString& key)
{
    if (!m_skins.apply(this, key))
        statusBar()->showMessage(u"皮肤文件无法读取："_s + m_skins.fileName(key), 5000);
}

void MainWindow::chooseQrTarget(int target)
{
    if (QAction* action = m_actions.value(qrTargetKeys().value(target - 1)))
        action->setChecked(true);
    if (m_settings.qrTarget() != QString::number(target))
        m_settings.writeQrTarget(QString::number(target));
}

int MainWindow::qrTarget() const
{
    for (int i = 0; i < qrTargetKeys().size(); ++i)
        if (const QAction* action = m_actions.value(qrTargetKeys().at(i)); action && action->isChecked())
            return i + 1;
    return 1;
}

void MainWindow::copyDrawText()
{
    QGuiApplication::clipboard()->setText(m_statusTools->drawText());
    Notice::info(u"开奖信息复制完毕"_s);
}

void MainWindow::startUpdate()
{
    if (!m_updateLauncher) {
        m_updateLauncher = new UpdateLauncher(m_programDir, this);
        connect(m_updateLauncher, &UpdateLauncher::finished, this, [](UpdateLauncher::Outcome outcome) {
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

void MainWindow::exitProgram()
{
    ProcessEnd::endBroadcaster(m_programDir);
    close();
}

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

void MainWindow::chooseReminder(int index)
{
    if (index >= 0 && index < 8)
        m_reminderTimer.start((index + 1) * 3600 * 1000);
}
