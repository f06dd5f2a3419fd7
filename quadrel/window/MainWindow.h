#pragma once

#include "draws/DrawCache.h"
#include "window/CommandTable.h"
#include "window/ConditionPages.h"
#include "window/RunController.h"
#include "window/Skins.h"
#include "window/WindowSettings.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>

class HistoryPage;
class QAction;
class QComboBox;
class QLabel;
class QTabWidget;
class DrawStoreWriter;
class BaseSetPage;
class CommandActions;
class ConditionTargets;
class PanelWiring;
class ResultArea;
class ResultCommands;
class StatusBarTools;
class SummaryPage;
class UpdateLauncher;

// The filter workstation's main window: the main area, the fourteen pages, the result area,
// menus, toolbar and status bar. It wires them together and hands every condition rule to the
// engine; pages, result area and commands do the rest.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(const QString& programDir, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The start-up reads of the settings file. False when the start must end (the window is
    // then closed and must not be shown).
    bool initialize();

    ConditionPages& pages() { return m_pages; }
    ResultArea* resultArea() const { return m_result; }
    ResultCommands* resultCommands() const { return m_resultCommands; }
    SummaryPage* summaryPage() const { return m_summary; }
    HistoryPage* historyPage() const { return m_history; }
    BaseSetPage* baseSetPage() const { return m_baseSets; }
    // Where numbers from tools and windows reach the kill and keep fields.
    ConditionTargets& conditionTargets() const { return *m_conditionTargets; }
    PanelWiring* panels() const { return m_panels; }
    QTabWidget* tabs() const { return m_tabs; }
    // The action of a command key, shared by menus, tool bar and context menus.
    QAction* action(const QString& key) const;
    const CommandActions& commandActions() const { return *m_commands; }
    RunController& runController() { return m_run; }
    DrawCache& drawCache() { return m_drawCache; }
    QTimer& drawPoll() { return m_drawPollTimer; }
    const Skins& skins() const { return m_skins; }

    // The checked entry of "二维码转入设置" as the setting qr_target numbers it (1 to 4).
    int qrTarget() const;

    // Dispatches a toolbar key, as a click on its tool does; false for an unknown key.
    bool trigger(const QString& key);

    // "计算": false when a run is already under way.
    bool runFilter();
    // Opens a scheme into the pages; false (and a message) when it cannot be read.
    bool openScheme(const QString& path);
    bool saveScheme(const QString& path);

signals:
    void runFinished();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Layout and pages.
    void buildPages();
    QWidget* buildCentral();
    void buildMenus();
    void buildToolBarChoices(class QToolBar* toolBar);
    void buildStatusBar();
    CommandTable commands();

    // Handlers.
    void clearAllConditions();
    void importConditions();
    void openNumberFile();
    void selectAllResult();
    void toggleShowtime();
    void applySkin(const QString& key);
    void chooseQrTarget(int target);
    void checkShowtime(bool on);
    // Shows the tab that holds `page`.
    void showTabOf(QWidget* page);
    void copyDrawText();
    void startUpdate();
    void showAbout();
    void exitProgram();
    void openSchemeDialog();
    void saveSchemeDialog();
    void chooseReminder(int index);
    void showBlockSize(int size);

    // Run and draws.
    void onRunFinished(const RunOutcome& outcome);
    void onSummaryCheck(int row, const QString& xuhao, bool checked);
    void saveSummary();
    void copyCount();
    void pollDraws();
    void showDraws();
    void takeInNewDraw();
    void openDrawEntry();
    void wireBaseSets();
    void showBaseSet(int box);
    void showBaseSetPage();
    void clearBaseSets();

    // Tool windows (MainWindowTools.cpp).
    void wireTools();
    void openGroupToStraight();
    void showQuickIntersection();
    void openBacktest();
    // Opens the trace of the last run; a number given is traced at once.
    void openNumberTrace(const QString& number = {});
    void openCheckup();
    void openResultSorting();
    void editPromotion();
    void editSettings();

    // Closing.
    void deleteHistoryFiles() const;

    QString m_programDir;
    WindowSettings m_settings;
    Skins m_skins;
    ConditionPages m_pages;
    RunController m_run;
    ConditionModel m_runModel;              // the conditions of the run on its way or last finished
    std::optional<RunContext> m_runContext; // and its draws and files; none before the first run
    DrawCache m_drawCache;

    QTabWidget* m_tabs = nullptr;
    ResultArea* m_result = nullptr;
    ResultCommands* m_resultCommands = nullptr;
    DrawStoreWriter* m_drawStore = nullptr;
    SummaryPage* m_summary = nullptr;
    HistoryPage* m_history = nullptr;
    BaseSetPage* m_baseSets = nullptr;
    StatusBarTools* m_statusTools = nullptr;
    QLabel* m_issueLabel = nullptr;
    QLabel* m_previousDrawLabel = nullptr;
    std::unique_ptr<CommandActions> m_commands;
    QComboBox* m_blockChoice = nullptr; // 号码分块设置
    UpdateLauncher* m_updateLauncher = nullptr;

    QTimer m_tabTimer;
    QTimer m_drawPollTimer;
    QTimer m_reminderTimer;
    QString m_schemeFolder;
    bool m_closingConfirmed = false;
    std::unique_ptr<ConditionTargets> m_conditionTargets;
    std::unique_ptr<class WindowNumberTarget> m_numberTarget;
    PanelWiring* m_panels = nullptr;
    QPointer<QWidget> m_quickIntersection;
};
