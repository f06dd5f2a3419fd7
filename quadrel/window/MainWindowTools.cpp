// The main window's tool windows: number tools, pick panels and batch forms, the backtest.
#include "backtestui/BacktestWindow.h"
#include "diagnosisui/CheckupWindow.h"
#include "diagnosisui/NumberTraceDialog.h"
#include "tools/GroupToStraightDialog.h"
#include "tools/QuickIntersectionWindow.h"
#include "tools/ResultSortingDialog.h"
#include "tools/SettingsDialog.h"
#include "widgets/Notice.h"
#include "window/BaseSetPage.h"
#include "window/ConditionTargets.h"
#include "window/MainWindow.h"
#include "window/PanelWiring.h"
#include "window/PromotionEditor.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"
#include "window/WindowNumberTarget.h"

#include <QPlainTextEdit>

using namespace Qt::StringLiterals;

void MainWindow::wireTools()
{
    m_numberTarget = std::make_unique<WindowNumberTarget>(*this);
    m_panels = new PanelWiring(m_pages.editors(), *m_conditionTargets, this);
    connect(m_panels, &PanelWiring::baseSetExportRequested, m_baseSets, &BaseSetPage::showNumbers);
    connect(m_resultCommands, &ResultCommands::groupToStraightRequested, this,
            &MainWindow::openGroupToStraight);
    connect(m_resultCommands, &ResultCommands::sortingRequested, this, &MainWindow::openResultSorting);
}

void MainWindow::openGroupToStraight()
{
    GroupToStraightDialog(this).exec();
}

void MainWindow::showQuickIntersection()
{
    // One quick intersection window, owned by the main window and closed with it.
    if (!m_quickIntersection)
        m_quickIntersection = new QuickIntersectionWindow(m_numberTarget.get(), this);
    m_quickIntersection->show();
    m_quickIntersection->raise();
}

void MainWindow::openResultSorting()
{
    ResultSortingDialog(m_result->result().trimmed(), this).exec();
}

void MainWindow::openBacktest()
{
    auto* window = new BacktestWindow(m_pages.read(), m_programDir, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::openNumberTrace(const QString& number)
{
    // The trace explains the result on screen: the conditions and draws of the last run.
    if (!m_runContext) {
        Notice::info(u"请先计算，再追踪号码。"_s);
        return;
    }
    auto* dialog = new NumberTraceDialog(m_runModel, *m_runContext, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    if (!number.isEmpty())
        dialog->trace(number);
}

void MainWindow::openCheckup()
{
    // 注数 figures are what-ifs of the last run, so they need its draws.
    if (!m_runContext) {
        Notice::info(u"请先计算，再做方案体检。"_s);
        return;
    }
    auto* window = new CheckupWindow(m_runModel, *m_runContext, m_programDir, this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::editSettings()
{
    auto* dialog = new SettingsDialog(m_settings.installation(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, [this, dialog] {
        const InstallationSettings settings = dialog->settings();
        if (!m_settings.writeInstallation(settings)) {
            Notice::error(u"设置保存失败：info.ini 无法写入"_s);
            return;
        }
        m_resultCommands->setBlockSize(settings.blockSize.toInt());
    });
    dialog->open();
}

void MainWindow::editPromotion()
{
    // The field shows the promotion text in use: empty for the stored "1" that means none.
    auto* editor = new PromotionEditor(m_resultCommands->promotion(), this);
    editor->setAttribute(Qt::WA_DeleteOnClose);
    connect(editor, &QDialog::accepted, this, [this, editor] {
        const QString text = editor->text();
        m_settings.writeTuiguang(text);
        m_resultCommands->setPromotion(WindowSettings::promotionOf(text));
    });
    editor->open();
}
