/*
 * Runs the whole main window and checks its wiring in two directions. Outward, a key or
 * double-click must open the right window, and the request the page emits must name the control
 * that window writes into. Inward, numbers from a window, a tool or the base-set page must land in
 * the chosen number field and leave the opposite one alone. The data functions list the cases, and
 * each case gets a new WindowFixture, so no state carries over. Windows are reached through
 * panels()->lastOpened(), which is asked right after the step that opens them.
 */
#include "WindowFixture.h"
#include "widgets/ConditionEditor.h"
#include "widgets/ConditionList.h"
#include "widgets/MultiLineField.h"
#include "window/BaseSetPage.h"
#include "window/ConditionTargets.h"
#include "window/PanelWiring.h"
#include "window/WindowNumberTarget.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The search is limited to one menu and goes by object name, not by the visible text. The menu
// itself must exist, as the result of findChild is used at once; an action name that is not in it
// gives null.
QAction* action(QWidget* window, const QString& menu, const QString& name)
{
    for (QAction* a : window->findChild<QMenu*>(menu)->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}

// A control by its path of object names ("shape_list_editor/lv"): the list names repeat.
QWidget* findPath(QWidget* root, const QString& path)
{
    QWidget* at = root;
    // Each name is looked up below the widget found for the one before, so "shape_list_editor/lv"
    // gives the lv inside that editor and not another lv. Once a step finds nothing, the result
    // stays null to the end. A plain name is simply a path of one step.
    for (const QString& name : path.split(u'/'))
        if (at)
            at = at->findChild<QWidget*>(name);
    return at;
}

// The control a request writes into; null for a window that exports its numbers.
QWidget* targetOf(const PanelRequest& request)
{
    // The first control that is set wins, in the order list, field, text. With none set the last
    // return gives null, which the test expects for windows without a target.
    if (request.list)
        return request.list;
    if (request.field)
        return request.field;
    return request.text;
}

// The pair window with a computed result: rows "12 23" with 2 counts.
QWidget* openPairWindowWithResult(MainWindow& window)
{
    // The codes and the tick must be in place before the two keys are pressed, since the result is
    // worked out from them. The returned window belongs to the main window, so the pointer must
    // not outlive the fixture.
    window.findChild<QPushButton*>(u"pb_lm"_s)->click();
    QWidget* w = window.panels()->lastOpened();
    w->findChild<QPlainTextEdit*>(u"fe"_s)->setPlainText(u"12 23 "_s);
    w->findChild<QCheckBox*>(u"cb_2"_s)->setChecked(true);
    w->findChild<QPushButton*>(u"PushButton3_4"_s)->click();
    w->findChild<QPushButton*>(u"PushButton1"_s)->click();
    return w;
}

enum class Route
{
    RelationWindow, // 导出号码至【定/杀-直选号码】
    PairWindow,     // 导出到【定/杀-直选号码】
    Tool,           // a number tool's delivery
    BaseSetPage,    // 转入【定/杀-直选号码】 of the base-set page
};

} // namespace

// Needed to let QTest keep a Route in a data column. The macro has to stand at global scope, and
// so comes after the unnamed namespace.
Q_DECLARE_METATYPE(Route)

// The keys and double-clicks of the condition pages open their windows on the controls they
// belong to, and numbers from windows, tools and the base-set page reach the number fields.
class TstPanelWiring : public QObject
{
    Q_OBJECT

private slots:
    void everyKeyReachesItsWindow_data();
    void everyKeyReachesItsWindow();
    void batchFormWritesIntoThePageList();
    void numbersReachTheirField_data();
    void numbersReachTheirField();
    void pairWindowExportsToBaseSetWithItsCount();
};

// The values of each row are streamed in the order of the addColumn calls, so a new column has to
// be added to the lambda and to each row written out below.
void TstPanelWiring::everyKeyReachesItsWindow_data()
{
    QTest::addColumn<QString>("control"); // path of the key or field
    QTest::addColumn<bool>("doubleClick");
    QTest::addColumn<QString>("mode"); // a mode box set first ("cb_x" ticks it, "!cb_x" unticks it)
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("target"); // path of the control the window writes into
    QTest::addColumn<QString>("box");    // the 和差 window's 计重 box
    QTest::addColumn<QString>("caption");
    // Covers the plain keys: a single click, no mode box and no count box. An empty target means
    // that the window has no control to write into.
    auto key = [](const char* tag, const QString& control, const QString& window, const QString& target,
                  const QString& caption) {
        QTest::newRow(tag) << control << false << QString() << window << target << QString() << caption;
    };
    key("补充条件 定位容错 批量 pb_dwrc_4", u"pb_dwrc_4"_s, u"Form28"_s, u"lv_dwrc"_s,
        u"定位容错-批量添加"_s);
    key("补充条件 断组 批量 pb_duanzu_4", u"pb_duanzu_4"_s, u"Form29"_s, u"lv_duanzu"_s, u"断组-批量添加"_s);
    key("补充条件 定位有码 批量添加 pb_YM_3", u"pb_YM_3"_s, u"Form33"_s, u"lv_ym"_s, u"定位有码-批量添加"_s);
    key("主界面 胆组 批量 pb_dzgl_2", u"pb_dzgl_2"_s, u"Form7"_s, u"lvdm"_s, u"胆组批量手工输入"_s);
    key("关系 定位关系-高级 pb_dwgx_3", u"pb_dwgx_3"_s, u"Form22"_s, QString(), u"定位关系-高级设置"_s);
    key("任二码 任意两码高级功能 pb_lm", u"pb_lm"_s, u"Form32"_s, QString(), u"任意两码高级功能设置"_s);
    key("任三码 任意三码高级功能 pb_3m", u"pb_3m"_s, u"Form34"_s, QString(), u"任意三码高级功能设置"_s);
    key("形态 点 pb_34", u"pb_34"_s, u"Form6"_s, u"shape_list_editor/lv"_s, u"形态快捷点选面板"_s);
    // Each of the six fields can be opened in two ways with the same result. For k = 2, a
    // double-click on fe_hecha_2 and a click on img_hecha_panel_2 both open Form24 on fe_hecha_2
    // with the box cb_hc_2. The empty caption leaves the title unchecked.
    for (int k = 0; k < 6; ++k) {
        const QString n = QString::number(k);
        QTest::addRow("特殊条件 和差 double-click fe_hecha_%d", k)
            << u"fe_hecha_"_s + n << true << QString() << u"Form24"_s << u"fe_hecha_"_s + n << u"cb_hc_"_s + n
            << QString();
        QTest::addRow("特殊条件 和差 keyboard img_hecha_panel_%d", k)
            << u"img_hecha_panel_"_s + n << false << QString() << u"Form24"_s << u"fe_hecha_"_s + n
            << u"cb_hc_"_s + n << QString();
    }
    QTest::newRow("多项式 double-click fe_ljfs")
        << u"fe_ljfs"_s << true << QString() << u"Form18"_s << u"fe_ljfs"_s << QString() << QString();
    QTest::newRow("主界面 胆码 double-click fedm")
        << u"fedm"_s << true << QString() << u"Form15"_s << u"fedm"_s << QString() << QString();
    QTest::newRow("主界面 两码差值 double-click fe_dwlmc")
        << u"fe_dwlmc"_s << true << QString() << u"Form15"_s << u"fe_dwlmc"_s << QString() << QString();
    // The same field opens one of two windows, depending on cb_dwlmhw: unticked it is Form30,
    // ticked it is Form15. Hence the two rows with opposite modes.
    QTest::newRow("主界面 两码和值 double-click fe_dwlmhw")
        << u"fe_dwlmhw"_s << true << u"!cb_dwlmhw"_s << u"Form30"_s << u"fe_dwlmhw"_s << QString()
        << QString();
    QTest::newRow("主界面 两码合值 double-click fe_dwlmhw")
        << u"fe_dwlmhw"_s << true << u"cb_dwlmhw"_s << u"Form15"_s << u"fe_dwlmhw"_s << QString()
        << QString();
    QTest::newRow("主界面 胆组 double-click a row of lvdm")
        << u"lvdm"_s << true << QString() << u"Form17"_s << u"lvdm"_s << QString() << QString();
}

void TstPanelWiring::everyKeyReachesItsWindow()
{
    QFETCH(QString, control);
    QFETCH(bool, doubleClick);
    QFETCH(QString, mode);
    QFETCH(QString, window);
    QFETCH(QString, target);
    QFETCH(QString, box);
    QFETCH(QString, caption);
    WindowFixture fixture;
    MainWindow& main = fixture.window();
    QList<PanelRequest> requests;
    // All pages are connected before the click, so the later size check also catches a second page
    // answering the same key or one page asking twice.
    for (ConditionEditor* page : main.pages().editors())
        connect(page, &ConditionEditor::panelWanted, this,
                [&requests](const PanelRequest& r) { requests << r; });
    // The name is the mode without its exclamation mark, and the mark decides the state:
    // "!cb_dwlmhw" unticks cb_dwlmhw.
    if (!mode.isEmpty())
        fixture.find<QCheckBox>(QString(mode).remove(u'!'))->setChecked(!mode.startsWith(u'!'));

    QWidget* widget = findPath(&main, control);
    QVERIFY2(widget, qPrintable(control));
    if (!doubleClick) {
        auto* button = qobject_cast<QAbstractButton*>(widget);
        QVERIFY(button);
        // click() does nothing on a disabled button, so without this check the failure would only
        // show up as a missing window.
        QVERIFY2(button->isEnabled(), "the key is still pending");
        // The tooltip rule is checked for the pb_ keys only; the img_hecha_panel_ keys are left
        // out.
        if (control.startsWith(u"pb_"_s)) // pending keys lose their tooltip
            QVERIFY(button->toolTip().isEmpty());
        button->click();
    } else if (auto* list = qobject_cast<ConditionList*>(widget)) {
        // The list needs rows to double-click. Reading the model first and changing only lvdm
        // keeps the other members as the pages show them.
        ConditionModel model = main.pages().read();
        model.lvdm = {{u"12"_s, u"1"_s, u"0"_s}, {u"34"_s, u"1,2"_s, u"1"_s}};
        main.pages().show(model);
        // The signal is emitted directly, which spares working out where the item is on the
        // screen. Item index 1 is the second row, so the row number counted from one must be 2.
        emit list->itemDoubleClicked(list->topLevelItem(1), 1);
        QCOMPARE(list->currentRowNumber(), 2);
    } else if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) {
        // A text edit gets its mouse events through the viewport, so the double-click has to be
        // sent there and not to the widget itself.
        QTest::mouseDClick(text->viewport(), Qt::LeftButton);
    } else {
        QTest::mouseDClick(widget, Qt::LeftButton);
    }

    QWidget* opened = main.panels()->lastOpened();
    QVERIFY2(opened, "no window opened");
    QCOMPARE(opened->objectName(), window);
    if (!caption.isEmpty())
        QCOMPARE(opened->windowTitle(), caption);
    QVERIFY(opened->isVisible());
    QCOMPARE(opened->parentWidget(), &main);
    QCOMPARE(requests.size(), 1);
    // The pointers are compared, not the names, because a list name such as lv can occur more than
    // once in the window.
    QCOMPARE(targetOf(requests.first()), target.isEmpty() ? nullptr : findPath(&main, target));
    QCOMPARE(static_cast<QWidget*>(requests.first().box), box.isEmpty() ? nullptr : findPath(&main, box));
}

void TstPanelWiring::batchFormWritesIntoThePageList()
{
    WindowFixture fixture;
    fixture.find<QPushButton>(u"pb_dzgl_2"_s)->click();
    QWidget* form = fixture.window().panels()->lastOpened();
    // One entry line becomes one row: the counts "12" are split into "1,2", and the last column is
    // stored as "0".
    form->findChild<QPlainTextEdit*>(u"fe"_s)->setPlainText(u"3579=12"_s);
    form->findChild<QPushButton*>(u"pb_0"_s)->click();
    QCOMPARE(fixture.find<ConditionList>(u"lvdm"_s)->rows(), (ConditionRows{{u"3579"_s, u"1,2"_s, u"0"_s}}));
}

void TstPanelWiring::numbersReachTheirField_data()
{
    QTest::addColumn<Route>("route");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<bool>("straightChosen"); // else the field's 组选 stays
    QTest::addColumn<bool>("countSet");       // else the count label stays
    // Four routes times two sides give eight rows. Two things differ between the routes: the
    // relation window and the tool also switch the field to straight numbers, and only the pair
    // window brings a count along.
    for (bool keep : {true, false}) {
        const char* side = keep ? "定" : "杀";
        QTest::addRow("relation window → %s", side) << Route::RelationWindow << keep << true << false;
        QTest::addRow("pair window → %s", side) << Route::PairWindow << keep << false << true;
        QTest::addRow("tool → %s", side) << Route::Tool << keep << true << false;
        QTest::addRow("base-set page → %s", side) << Route::BaseSetPage << keep << false << false;
    }
}

void TstPanelWiring::numbersReachTheirField()
{
    QFETCH(Route, route);
    QFETCH(bool, keep);
    QFETCH(bool, straightChosen);
    QFETCH(bool, countSet);
    WindowFixture fixture;
    MainWindow& main = fixture.window();
    const QString radio = keep ? u"rb_d_hm_"_s : u"rb_s_hm_"_s;
    auto* field = fixture.find<QPlainTextEdit>(keep ? u"fe_dingzhixuan"_s : u"fe_shazhixuan"_s);
    auto* other = fixture.find<QPlainTextEdit>(keep ? u"fe_shazhixuan"_s : u"fe_dingzhixuan"_s);
    auto* count = fixture.find<QLabel>(keep ? u"lbl_5"_s : u"lbl_3"_s);
    // The radio button, the count and the opposite field start with values that no delivery here
    // would produce. A change that should happen, and one that should not, can then both be seen.
    fixture.find<QRadioButton>(radio + u"1"_s)->setChecked(true);
    count->setText(u"7"_s);
    other->setPlainText(u"5555"_s);

    QString numbers = u"0001 0002"_s;
    QString expectedCount = u"7"_s;
    switch (route) {
    case Route::RelationWindow: {
        main.findChild<QPushButton*>(u"pb_dwgx_3"_s)->click();
        QWidget* w = main.panels()->lastOpened();
        // The result box is filled by hand, so this route tests the export without depending on
        // the calculation.
        w->findChild<QPlainTextEdit*>(u"rt"_s)->setPlainText(numbers);
        action(w, u"numberMenu"_s, keep ? u"mnu_keep"_s : u"mnu_kill"_s)->trigger();
        QVERIFY(!w->isVisible());
        break;
    }
    case Route::PairWindow: {
        QWidget* w = openPairWindowWithResult(main);
        // Numbers and count are read before the export is triggered, because the export closes the
        // window.
        numbers = w->findChild<QPlainTextEdit*>(u"rt"_s)->toPlainText();
        expectedCount = w->findChild<QLabel*>(u"lbl_zhushu"_s)->text();
        // Holding both 12 and 23 takes the digits 1, 2 and 3 in a four-digit number. With one of
        // the other seven digits that is 7 × 24 = 168, with one of the three repeated 3 × 12 = 36,
        // together 204.
        QCOMPARE(expectedCount, u"204"_s);
        action(w, u"exportMenu"_s, keep ? u"mnu_keep"_s : u"mnu_kill"_s)->trigger();
        QVERIFY(!w->isVisible());
        break;
    }
    case Route::Tool:
        // The tool's route is called directly on the target object, with no tool window opened.
        WindowNumberTarget(main).deliverNumbers(
            keep ? NumberTarget::Field::KeepStraight : NumberTarget::Field::KillStraight, numbers);
        break;
    case Route::BaseSetPage: {
        main.baseSetPage()->pageResult()->setPlainText(numbers);
        const QString caption = keep ? u"转入【定-直选号码】"_s : u"转入【杀-直选号码】"_s;
        QAction* move = nullptr;
        // These actions are found by their visible text, so a changed caption makes the check
        // below fail and name the caption it looked for.
        for (QAction* a : main.baseSetPage()->resultMenu()->actions())
            if (a->text() == caption)
                move = a;
        QVERIFY2(move, qPrintable(caption));
        move->trigger();
        break;
    }
    }
    QCOMPARE(field->toPlainText(), numbers);
    // Button 0 stands for straight numbers. Where a route must not switch, button 1 from the setup
    // has to be still checked.
    QCOMPARE(fixture.find<QRadioButton>(radio + u"0"_s)->isChecked(), straightChosen);
    QCOMPARE(count->text(), countSet ? expectedCount : u"7"_s);
    QCOMPARE(other->toPlainText(), u"5555"_s);
    // The model read back from the pages must hold the delivered numbers too. It is compared with
    // modelText() and not with the plain text, because the model's form of a field can use other
    // line ends.
    QCOMPARE(keep ? main.pages().read().fe_dingzhixuan : main.pages().read().fe_shazhixuan,
             qobject_cast<MultiLineField*>(field)->modelText());
}

void TstPanelWiring::pairWindowExportsToBaseSetWithItsCount()
{
    WindowFixture fixture;
    QWidget* w = openPairWindowWithResult(fixture.window());
    const QString result = w->findChild<QPlainTextEdit*>(u"rt"_s)->toPlainText();
    const QString count = w->findChild<QLabel*>(u"lbl_zhushu"_s)->text();
    // Two empty texts would compare as equal, so the result must hold something for the comparison
    // below to mean anything.
    QVERIFY(!result.isEmpty());
    action(w, u"exportMenu"_s, u"mnu_baseset"_s)->trigger();
    QCOMPARE(fixture.window().baseSetPage()->pageResult()->toPlainText(), result);
    // The label shows the window's own count behind a fixed prefix, so the count must travel with
    // the numbers.
    QCOMPARE(fixture.find<QLabel>(u"lbl_dadizhushu"_s)->text(), u"注数："_s + count);
    QVERIFY(!w->isVisible());
}

QTEST_MAIN(TstPanelWiring)
#include "tst_panel_wiring.moc"
