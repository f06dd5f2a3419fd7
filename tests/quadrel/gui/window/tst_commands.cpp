/*
 * Tests the window's commands from the table that defines them to the places where the player
 * meets them. Rows of that table become test rows, and each row's action is looked up by key, then
 * sought in the menu bar, the tool bar and the result menu. Two tests build CommandActions from
 * small tables of their own, so the rules for enabling, shortcuts and exclusive groups are checked
 * without a main window. The others start a MainWindow through WindowFixture and call initialize()
 * before they look up or trigger an action. The clipboard outlives a single test, so tests that
 * read it fill it first.
 */
#include "WindowFixture.h"
#include "widgets/PendingFeature.h"
#include "widgets/ResultView.h"
#include "window/CommandActions.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"
#include "window/SummaryPage.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

using namespace Qt::StringLiterals;

namespace {
// The menu path a place stands under, as the player opens it.
QStringList menuPathOf(Command::Place place)
{
    // The texts must equal the menu titles to the letter, mnemonic included, because pathTo()
    // collects them from QAction::text() and the two lists are compared whole.
    switch (place) {
    case Command::FileMenu:
        return {u"文件(&F)"_s};
    case Command::EditMenu:
        return {u"编辑(&E)"_s};
    case Command::ClearMenu:
        return {u"编辑(&E)"_s, u"清空条件"_s};
    case Command::NumberMenu:
        return {u"号码处理(&O)"_s};
    case Command::TextMenu:
        return {u"文本处理(&T)"_s};
    case Command::SkinMenu:
        return {u"文本处理(&T)"_s, u"换肤"_s};
    case Command::QrMenu:
        return {u"文本处理(&T)"_s, u"二维码转入设置"_s};
    case Command::HelpMenu:
        return {u"帮助(&H)"_s};
    // These two places stand in no menu, so they fall through to the empty path, which is also
    // what pathTo() returns for an action it does not find.
    case Command::ToolBarOnly:
    case Command::StatusBar:
        break;
    }
    return {};
}

// The path of menus that leads from the menu bar to `action`, empty when none does.
QStringList pathTo(const QList<QAction*>& entries, const QAction* action)
{
    // Depth first. The found entry yields a list with one empty string, and each menu on the way
    // back puts its title in front: an action under 编辑 > 清空条件 gives {编辑(&E), 清空条件, ""}.
    for (QAction* entry : entries) {
        // The one-element list is a marker for "found here"; an empty list means "not in this
        // menu", so the marker must not be dropped even though its text is empty.
        if (entry == action)
            return {QString()};
        if (QMenu* sub = entry->menu()) {
            QStringList path = pathTo(sub->actions(), action);
            // An empty path from a submenu is no answer yet: the search goes on with the next
            // entry.
            if (!path.isEmpty()) {
                path.prepend(entry->text());
                return path;
            }
        }
    }
    return {};
}

// Entries as shown: the menus' texts, or the tool bar's captions; "-" for a separator.
QStringList captions(const QList<QAction*>& actions, bool toolBar = false)
{
    QStringList texts;
    // An action can carry two texts. The copy command reads 复制号码(&C) in the menus but 复制号码 on the
    // tool bar, which displays iconText().
    for (const QAction* action : actions)
        texts << (action->isSeparator() ? u"-"_s : toolBar ? action->iconText() : action->text());
    return texts;
}

QToolBar* toolBarOf(WindowFixture& fixture)
{
    return fixture.find<QToolBar>(u"toolbar"_s);
}
} // namespace

// Qt Test calls a slot's _data() partner first, then the slot once per row, so a column's name and
// type must agree between addColumn() and QFETCH().
class TestCommands : public QObject
{
    Q_OBJECT
private slots:
    void everyCommandIsReachable_data();
    void everyCommandIsReachable();
    void toolBarAndMenusInOrder();
    void enablingFollowsOneRule_data();
    void enablingFollowsOneRule();
    void shortcutsActWhereTheirRowSays();
    void sharedEditActionsActOnTheResult_data();
    void sharedEditActionsActOnTheResult();
    void fieldKeepsItsOwnCopyKey();
    void summaryCommandShowsItsPage();
};

void TestCommands::everyCommandIsReachable_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("onToolBar");
    QTest::addColumn<bool>("inResultMenu");
    QTest::addColumn<bool>("hasHandler");
    // This window serves to read the table and is not initialized. The test rows keep copies of
    // the strings, so they remain valid after the fixture is gone.
    WindowFixture fixture;
    // A row added to the command table is tested without a change here. ToolBarOnly counts as
    // being on the tool bar even where onToolBar is not set. The place travels as an int and is
    // cast back in the test.
    for (const Command& row : fixture.window().commandActions().table())
        QTest::newRow(qPrintable(row.key))
            << row.key << row.caption << int(row.place)
            << (row.onToolBar || row.place == Command::ToolBarOnly) << row.inResultMenu << bool(row.handler);
}

// Each row has one action, named by its key, that the player reaches where the row says.
void TestCommands::everyCommandIsReachable()
{
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(int, place);
    QFETCH(bool, onToolBar);
    QFETCH(bool, inResultMenu);
    QFETCH(bool, hasHandler);
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    QAction* action = window.action(key);
    QVERIFY(action);
    QCOMPARE(action->objectName(), key);
    QCOMPARE(action->text(), caption);
    // The key doubles as the object name, so a second QAction with the same name would make a
    // lookup by name ambiguous.
    QCOMPARE(fixture.window().findChildren<QAction*>(key).size(), 1);

    QStringList path = pathTo(window.menuBar()->actions(), action);
    // For a command outside the menu bar the path is empty already, and removeLast() must not be
    // called on an empty list.
    if (!path.isEmpty())
        path.removeLast(); // the entry itself
    QCOMPARE(path, menuPathOf(Command::Place(place)));
    // Compared with the flag instead of merely required, so an action that turns up on the tool
    // bar without being asked for fails as well. The result menu is checked the same way.
    QCOMPARE(toolBarOf(fixture)->actions().contains(action), onToolBar);
    QCOMPARE(window.resultCommands()->resultMenu()->actions().contains(action), inResultMenu);
    QCOMPARE(action->isEnabled(), hasHandler);
}

// The tool bar, and the separators of the file and edit menus, as the player knows them.
void TestCommands::toolBarAndMenusInOrder()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    const QStringList tools = captions(toolBarOf(fixture)->actions(), true);
    // Only the first seven entries are pinned, up to and including the first separator; what
    // follows on the tool bar may change without breaking this test.
    QCOMPARE(tools.mid(0, 7), QStringList({u"打开方案…"_s, u"保存方案…"_s, u"导入外部数据"_s, u"复制号码"_s,
                                           u"清空所有条件"_s, u"条件汇总"_s, u"-"_s}));
    // Menus are taken by position: 0 is the file menu and 1 the edit menu, so moving a menu in the
    // bar breaks the checks below.
    const QList<QAction*> menus = fixture.window().menuBar()->actions();
    QCOMPARE(captions(menus.at(0)->menu()->actions()),
             QStringList(
                 {u"打开方案…"_s, u"保存方案…"_s, u"导入外部数据"_s, u"打开号码文件"_s, u"-"_s, u"退出"_s}));
    QCOMPARE(captions(menus.at(1)->menu()->actions()),
             QStringList({u"清空条件"_s, u"复制号码(&C)"_s, u"剪切号码(&T)"_s, u"粘贴号码(&P)"_s, u"全选"_s,
                          u"-"_s, u"清空所有条件"_s}));
    // The result menu is pinned up to its first separator; the entries after it are left open.
    QCOMPARE(captions(fixture.window().resultCommands()->resultMenu()->actions()).mid(0, 5),
             QStringList({u"复制号码(&C)"_s, u"剪切号码(&T)"_s, u"粘贴号码(&P)"_s, u"号码追踪…"_s, u"-"_s}));
}

void TestCommands::enablingFollowsOneRule_data()
{
    QTest::addColumn<bool>("withHandler");
    QTest::newRow("with a handler") << true;
    QTest::newRow("window of a later version") << false;
}

// A command is enabled exactly when it has a handler, also after something else changed it.
void TestCommands::enablingFollowsOneRule()
{
    QFETCH(bool, withHandler);
    QWidget window;
    QMenu menu;
    QToolBar toolBar;
    // Counts the handler's runs. The handler holds a reference to it, so it is declared before the
    // actions and outlives them.
    int runs = 0;
    // Designated initializers have to follow the order in which Command declares its members. The
    // empty handler stands for a command that cannot run yet.
    Command row{
        .key = u"k"_s, .caption = u"命令"_s, .place = Command::FileMenu, .handler = {}, .onToolBar = true};
    if (withHandler)
        row.handler = [&runs] { ++runs; };
    CommandActions actions(&window, {row}, {{Command::FileMenu, &menu}}, &toolBar);
    QAction* action = actions.action(u"k"_s);
    QVERIFY(action);
    QCOMPARE(menu.actions(), QList<QAction*>({action}));
    QCOMPARE(toolBar.actions(), QList<QAction*>({action}));
    QCOMPARE(action->isEnabled(), withHandler);
    // The tool tip has to match the pending text when the handler is absent, and must differ from
    // it when there is one.
    QCOMPARE(action->toolTip() == PendingFeature::tooltip(), !withHandler);

    // Puts the action into the wrong state on purpose; updateEnabled() has to work the state out
    // again from the handler, not keep what it finds.
    action->setEnabled(!withHandler);
    actions.updateEnabled();
    QCOMPARE(action->isEnabled(), withHandler);
    // With a handler the count must be exactly 1, so a handler connected twice would show as 2.
    // Without one, the trigger has nothing to run and the count stays 0.
    action->trigger();
    QCOMPARE(runs, withHandler ? 1 : 0);
}

// A window shortcut acts wherever the focus is; a part's shortcut only inside that part; the
// exclusive rows of a menu keep one checked.
void TestCommands::shortcutsActWhereTheirRowSays()
{
    QWidget window;
    auto* part = new QWidget(&window);
    QMenu menu;
    QToolBar toolBar;
    // The rows differ in what is tested: a shortcut for the window, a shortcut bound to a part, no
    // shortcut but a separator after it, and two exclusive rows that share one menu.
    const CommandTable table = {
        {.key = u"open"_s,
         .caption = u"打开"_s,
         .place = Command::FileMenu,
         .handler = [] {},
         .shortcut = QKeySequence::Open},
        {.key = u"copy"_s,
         .caption = u"复制"_s,
         .place = Command::FileMenu,
         .handler = [] {},
         .shortcut = QKeySequence::Copy,
         .shortcutArea = part,
         .inResultMenu = true},
        {.key = u"plain"_s,
         .caption = u"无键"_s,
         .place = Command::FileMenu,
         .handler = [] {},
         .separatorAfter = true},
        {.key = u"one"_s,
         .caption = u"一"_s,
         .place = Command::FileMenu,
         .handler = [] {},
         .checkable = true,
         .exclusive = true},
        {.key = u"two"_s,
         .caption = u"二"_s,
         .place = Command::FileMenu,
         .handler = [] {},
         .checkable = true,
         .exclusive = true},
    };
    CommandActions actions(&window, table, {{Command::FileMenu, &menu}}, &toolBar);
    QAction* open = actions.action(u"open"_s);
    QAction* copy = actions.action(u"copy"_s);
    QAction* plain = actions.action(u"plain"_s);
    // Qt considers an action's shortcut only for widgets the action was added to. So the window
    // must hold "open" alone, the part "copy" alone, and the rows without a shortcut belong to
    // neither.
    QCOMPARE(window.actions(), QList<QAction*>({open}));
    QCOMPARE(part->actions(), QList<QAction*>({copy}));
    QCOMPARE(open->shortcutContext(), Qt::WindowShortcut);
    // This context needs the focus in the part or one of its children, which leaves the same key
    // free for other widgets of the window.
    QCOMPARE(copy->shortcutContext(), Qt::WidgetWithChildrenShortcut);
    QCOMPARE(actions.resultMenuActions(), QList<QAction*>({copy}));
    // separatorAfter on the third row shows as "-" between it and the exclusive rows: five rows,
    // six entries.
    QCOMPARE(captions(menu.actions()),
             QStringList({u"打开"_s, u"复制"_s, u"无键"_s, u"-"_s, u"一"_s, u"二"_s}));
    QVERIFY(toolBar.actions().isEmpty());
    QVERIFY(plain->shortcut().isEmpty());

    QActionGroup* group = actions.group(Command::FileMenu);
    QVERIFY(group);
    // Checking "two" after "one" is the step that matters: the group has to take the mark off
    // "one" by itself.
    actions.action(u"one"_s)->trigger();
    actions.action(u"two"_s)->trigger();
    QCOMPARE(group->checkedAction(), actions.action(u"two"_s));
    QVERIFY(!actions.action(u"one"_s)->isChecked());
}

void TestCommands::sharedEditActionsActOnTheResult_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("route"); // the edit menu, the result menu or the key in the result
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("clipboard");
    // Key, then result and clipboard as expected afterwards. The test starts with "1234 5678" in
    // the result and "0001 0002 0003" in the clipboard: copying leaves the result, cutting empties
    // it, and pasting replaces it with the clipboard.
    const QList<std::tuple<QString, QString, QString>> commands = {
        {u"fuzhihaoma"_s, u"1234 5678"_s, u"1234 5678"_s},
        {u"jianqiehaoma"_s, QString(), u"1234 5678"_s},
        {u"zhantiehaoma"_s, u"0001 0002 0003"_s, u"0001 0002 0003"_s},
    };
    // Three commands by three routes give nine rows, with the same outcome expected whichever
    // route is taken.
    for (const auto& [key, result, clipboard] : commands)
        for (const QString& route : {u"edit menu"_s, u"result menu"_s, u"key"_s})
            QTest::newRow(qPrintable(key + u' ' + route)) << key << route << result << clipboard;
}

void TestCommands::sharedEditActionsActOnTheResult()
{
    QFETCH(QString, key);
    QFETCH(QString, route);
    QFETCH(QString, result);
    QFETCH(QString, clipboard);
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    window.show();
    // Shortcuts and focus work in the active window, so the key route would fail if the test did
    // not wait here.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.resultArea()->setResult(u"1234 5678"_s);
    QGuiApplication::clipboard()->setText(u"0001 0002 0003"_s);

    QAction* action = window.action(key);
    QVERIFY(action);
    const QList<QAction*> editMenu = window.menuBar()->actions().at(1)->menu()->actions();
    const QList<QAction*> resultMenu = window.resultCommands()->resultMenu()->actions();
    // Both menus must hold the same QAction object, not two actions with equal texts; that is why
    // one enabled state and one handler serve both.
    QVERIFY(editMenu.contains(action));
    QVERIFY(resultMenu.contains(action));
    if (route == u"key"_s) {
        // The shortcut acts inside the result only, so the view needs the focus before the key is
        // sent. The key is read from the action, so another binding needs no change here.
        window.resultArea()->view()->setFocus();
        QTest::keySequence(window.resultArea()->view(), action->shortcut());
    } else {
        const QList<QAction*>& entries = route == u"edit menu"_s ? editMenu : resultMenu;
        entries.at(entries.indexOf(action))->trigger();
    }
    QCOMPARE(window.resultArea()->result(), result);
    // Numbers are separated by single spaces here, so their count is spaces plus one: "0001 0002
    // 0003" has two spaces and gives 3. The empty result needs its own case, since the formula
    // would give 1.
    QCOMPARE(window.resultArea()->countText(),
             QString::number(result.isEmpty() ? 0 : result.count(u' ') + 1));
    QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
}

// The result's keys act in the result only: Ctrl+C in a condition field copies the field.
void TestCommands::fieldKeepsItsOwnCopyKey()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    window.resultArea()->setResult(u"1234 5678"_s);
    // A known text, so that a key press that copies nothing is told apart from one that copies the
    // field.
    QGuiApplication::clipboard()->setText(u"before"_s);
    QLineEdit* field = nullptr;
    // Takes a field the player could really type in, outside the result area. There is no break,
    // so the last match is used; which field it is does not matter.
    for (QLineEdit* edit : window.findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->isEnabled() && !edit->isReadOnly() &&
            !window.resultArea()->isAncestorOf(edit))
            field = edit;
    QVERIFY(field);
    field->setText(u"37"_s);
    field->setFocus();
    field->selectAll();
    QTest::keySequence(field, QKeySequence::Copy);
    // "37" proves the field handled the key. Had the result's shortcut taken it, the clipboard
    // would hold "1234 5678".
    QCOMPARE(QGuiApplication::clipboard()->text(), u"37"_s);
    QCOMPARE(window.resultArea()->result(), u"1234 5678"_s);
}

void TestCommands::summaryCommandShowsItsPage()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    // Puts the first tab in front, so that a summary page already showing after start-up cannot
    // pass for the command's work.
    window.tabs()->setCurrentIndex(0);
    QVERIFY(window.trigger(u"tiaojianhuizong"_s));
    QCOMPARE(window.tabs()->currentWidget(), window.summaryPage());
    QCOMPARE(window.tabs()->tabText(window.tabs()->currentIndex()), u"汇  总"_s);
}

// The Q_OBJECT class is declared in this .cpp file, so the code moc generates for it has to be
// included below, after the class.
QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
