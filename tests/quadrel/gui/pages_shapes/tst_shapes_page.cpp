// The tab "形  态": bindings, the adds from the pattern lists and combos, the shape list's delete
// and clear commands, the positional shape list and the previous-draw labels, the page clear.
#include "ModelTestKit.h"
#include "PageTestHelpers.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/shapes/ShapesPage.h"
#include "widgets/ClickableLabel.h"
#include "widgets/ConditionList.h"
#include "widgets/UpDownButtons.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace PageTest;
using namespace PageTestKit;

// Drives a ShapesPage through its widgets and checks what its lists, labels and model reads give
// afterwards. State goes in through showFrom() or showDraws(), and user input as mouse events,
// combo signals and menu actions. Results are taken from list rows, captions, recorded messages
// and readInto(). Within a test the order of steps matters, because the list's current row number,
// the recorded messages and the question count carry over from one step to the next. Widgets are
// looked up by object name, so renaming one in the page breaks the lookup here.
class TestShapesPage : public PageTestCase<ShapesPage>
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and cleanup() after it, and a failure here
    // skips the test function. Tests that count messages, questions or rows from zero rely on this
    // fresh start.
    void init() { QVERIFY(openPage()); }
    void cleanup() { closePage(); }

    void startState();
    void straightRowsFromPatternLists();
    void groupRowsFromCombos();
    void deleteFollowsTheCurrentRow();
    void contextMenuOfTheShapeList();
    void positionShapeRows();
    void positionShapeMenu();
    void previousDrawLabels();
    void pageClear();
    void captionsWhole();

private:
    // Looked up again on each call, so no list pointer has to be kept from one opened page to the
    // next.
    ConditionList* shapes() const { return child<ConditionList>(m_page, QStringLiteral("lv")); }
    ConditionList* positionShapes() const { return child<ConditionList>(m_page, QStringLiteral("lv_dwxt")); }
    void chooseStraight(int family, const QString& pattern);
    void chooseGroup(int family, const QString& entry);
};

// Adds a 直选 row by clicking a pattern in the list of the given family. Families 0 to 4 sit on the
// first tab and the higher ones on the second, so the tab is switched first. The click is aimed at
// the item's rectangle in the viewport, which is why the item must be scrolled into view before
// the rectangle is taken.
void TestShapesPage::chooseStraight(int family, const QString& pattern)
{
    auto* tabs = child<QTabWidget>(m_page, QStringLiteral("tab_xingtai"));
    tabs->setCurrentIndex(family < 5 ? 0 : 1);
    auto* list = child<QListWidget>(m_page, QStringLiteral("lb_") + QString::number(family));
    const QList<QListWidgetItem*> items = list->findItems(pattern, Qt::MatchExactly);
    // Guards first() below against an empty result. A failed check returns from this helper, not
    // from the test that called it.
    QCOMPARE(items.size(), 1);
    list->scrollToItem(items.first());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(items.first()).center());
}

// Adds a 组选 row. Setting the index in code does not emit activated(), which Qt keeps for a user's
// choice, so the signal is sent by hand. That also makes it possible to choose one entry twice in
// a row: the index stays the same, yet the second activated() still goes out.
void TestShapesPage::chooseGroup(int family, const QString& entry)
{
    auto* combo = child<QComboBox>(m_page, QStringLiteral("cbx_") + QString::number(family));
    const int index = combo->findText(entry);
    QVERIFY(index >= 0);
    // What the combo does when the user picks an entry from its drop-down.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

void TestShapesPage::startState()
{
    // The two fields start opposite to a fresh page's values, so agreement with a default model
    // has to come from the page and not from the starting model.
    ConditionModel other;
    other.cb_xtrc = false;
    other.dwxt_lastFour = true;
    ModelTestKit::checkRead(*m_page, other, ConditionModel());

    QCOMPARE(shapes()->headerItem()->text(1), name("直、组选"));
    // The tree puts a row number in column 0, so tree column 3 is the third value of a row in
    // rows(). It is hidden from the user but still filled, and the tests below compare it.
    QVERIFY(shapes()->isColumnHidden(3));
    QCOMPARE(shapes()->headerItem()->text(3), name("形态真实内容"));
    QCOMPARE(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_27"))->text(), name("参与总容错"));
    QCOMPARE(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_49"))->text(), name("上期开奖"));
    QCOMPARE(child<QCheckBox>(m_page, QStringLiteral("cb_xtrc"))->text(), name("形态单独容错"));

    auto* tabs = child<QTabWidget>(m_page, QStringLiteral("tab_xingtai"));
    QCOMPARE(tabs->tabText(0), name("形态一"));
    QCOMPARE(tabs->tabText(1), name("形态二"));
    QCOMPARE(child<QLabel>(m_page, QStringLiteral("lbl_xingtai_note"))->text(),
             name("此处操作要求先打开【开奖号码】更新功能，请点击软件下方的【启动更新】。"));
    QVERIFY(tabs->widget(1)->isAncestorOf(child<QListWidget>(m_page, QStringLiteral("lb_9"))));
    QVERIFY(tabs->widget(0)->isAncestorOf(child<QListWidget>(m_page, QStringLiteral("lb_4"))));

    auto* pick = child<QPushButton>(m_page, QStringLiteral("pb_34"));
    QCOMPARE(pick->text(), name("点"));
    checkPending(pick);
}

void TestShapesPage::straightRowsFromPatternLists()
{
    chooseStraight(4, name("大中小小"));
    // The third value is a coded form: 大, 中 and 小 become D, Z and X, so 大中小小 is stored as DZXX.
    // Patterns from the 大/小 list are stored as they are written.
    QCOMPARE(shapes()->rows(), (ConditionRows{list({"直选", "大中小小", "DZXX"})}));
    QCOMPARE(m_messages->count(), 0);

    chooseStraight(4, name("大中小小"));
    // The refused pattern leaves the list as it was and adds one message.
    QCOMPARE(shapes()->rowCount(), 1);
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->lastText(), name("数据重复录入，请重新点选！"));
    QCOMPARE(m_messages->messages().last().title, name("操作提示"));

    // The same letters from the 大/小 list are another pattern; a 形态二 pattern is added too.
    chooseStraight(0, name("大小小大"));
    chooseStraight(7, name("邻孤传传"));
    QCOMPARE(shapes()->rows().mid(1),
             (ConditionRows{list({"直选", "大小小大", "大小小大"}), list({"直选", "邻孤传传", "邻孤传传"})}));
    // column() counts a row's values from 0 without the number column, so 1 means the pattern
    // text. The tree's own text(0) on the next line is the row number.
    QCOMPARE(column(shapes(), 1).size(), 3);
    QCOMPARE(shapes()->topLevelItem(2)->text(0), QStringLiteral("3"));

    // A pattern already inside a group row is refused as well.
    chooseGroup(0, name("3大1小"));
    // The earlier refusal left the very same text as the last message. Without this clear the
    // check of lastText() below would pass even if the page said nothing.
    m_messages->clear();
    chooseStraight(0, name("大小大大"));
    // 大小大大 is one of the four orderings held by the 3大1小 row, so the count stays at the four rows
    // added before.
    QCOMPARE(shapes()->rowCount(), 4);
    QCOMPARE(m_messages->lastText(), name("数据重复录入，请重新点选！"));
}

void TestShapesPage::groupRowsFromCombos()
{
    chooseGroup(0, name("3大1小"));
    chooseGroup(0, name("3大1小"));
    chooseGroup(6, name("全减"));
    chooseGroup(3, name("0012"));
    chooseGroup(4, name("大中中小"));
    // 3大1小 was chosen twice without a message: a repeated group is accepted, unlike a repeated
    // straight pattern.
    QCOMPARE(m_messages->count(), 0);

    const ConditionRows rows = shapes()->rows();
    QCOMPARE(rows.size(), 5);
    const QStringList bigSmall = list({"大大大小", "大大小大", "大小大大", "小大大大"});
    for (int r = 0; r < 2; ++r) {
        QCOMPARE(rows[r].mid(0, 2), list({"组选", "3大1小"}));
        // The orderings are compared as a set, since their sequence inside the row is not part of
        // the check. The expected list must itself be in sorted order, here with 大 before 小.
        QStringList orderings = rows[r][2].split(u',');
        orderings.sort();
        QCOMPARE(orderings, bigSmall);
    }
    QCOMPARE(rows[2], list({"组选", "全减", "减减减减"}));
    // Four places with one symbol used twice give 4!/2! = 12 different orderings of 0012; repeats
    // must not be listed.
    QCOMPARE(rows[3].value(2).split(u',').size(), 12);
    QCOMPARE(rows[4].value(1), name("大中中小"));
    QStringList dzx = rows[4].value(2).split(u',');
    dzx.sort();
    // 大中中小 also has one repeated symbol, hence 12 entries, written in the D, Z, X code of family 4
    // and sorted by letter.
    QCOMPARE(dzx, list({"DXZZ", "DZXZ", "DZZX", "XDZZ", "XZDZ", "XZZD", "ZDXZ", "ZDZX", "ZXDZ", "ZXZD",
                        "ZZDX", "ZZXD"}));
}

void TestShapesPage::deleteFollowsTheCurrentRow()
{
    const ConditionRows five{list({"直选", "a", "1"}), list({"直选", "b", "2"}), list({"直选", "c", "3"}),
                             list({"直选", "d", "4"}), list({"直选", "e", "5"})};
    ConditionModel m;
    m.lv = five;
    m_page->showFrom(m);
    auto* remove = child<QPushButton>(m_page, QStringLiteral("pb_32"));

    // No row clicked yet: row 1 goes.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(column(shapes(), 1), list({"b", "c", "d", "e"}));

    // The clicked last row goes, then (current row now beyond the end) the new last row.
    clickRow(shapes(), 4);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(column(shapes(), 1), list({"b", "c", "d"}));
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(column(shapes(), 1), list({"b", "c"}));
    // That row's number stays the current row: after new rows, row 3 goes, not the last.
    chooseStraight(0, name("大大大大"));
    chooseStraight(0, name("小小小小"));
    // The list now reads b, c, 大大大大, 小小小小. The current row number is 3, left from the removal of
    // d, so 大大大大 goes and the later 小小小小 stays.
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(column(shapes(), 1), list({"b", "c", "小小小小"}));

    // "清空" asks nothing.
    QTest::mouseClick(child<QPushButton>(m_page, QStringLiteral("pb_33")), Qt::LeftButton);
    QCOMPARE(shapes()->rowCount(), 0);
    // The button differs here from the menu's "清空列表", which does ask first.
    QCOMPARE(QuestionBox::askedCount(), 0);
    QTest::mouseClick(remove, Qt::LeftButton); // empty list: nothing happens
    QCOMPARE(shapes()->rowCount(), 0);
}

void TestShapesPage::contextMenuOfTheShapeList()
{
    ConditionModel m;
    m.lv = {list({"直选", "a", "1"}), list({"直选", "b", "2"}), list({"直选", "c", "3"})};
    m_page->showFrom(m);
    auto* menu = m_page->findChild<QMenu*>(QStringLiteral("menu_lv"));
    QVERIFY(menu);
    QList<QString> captions;
    for (const QAction* action : menu->actions())
        captions << action->text();
    QCOMPARE(captions, list({"删除当前项", "清空列表"}));

    // Away from the rows there is no menu.
    emit shapes()->customContextMenuRequested(QPoint(5, shapes()->viewport()->height() - 3));
    // The point lies 3 pixels above the lower edge of the viewport, so the list must be taller
    // than its three rows for it to miss them.
    QVERIFY(!menu->isVisible());

    // A right press on row 2 makes it the current row; "删除当前项" removes it.
    emit shapes()->customContextMenuRequested(shapes()->visualItemRect(shapes()->topLevelItem(1)).center());
    // The emit has returned while the menu is open, so the page has to show it without blocking. A
    // menu run with exec() would hold the test up before this line.
    QVERIFY(menu->isVisible());
    QCOMPARE(shapes()->currentRowNumber(), 2);
    menu->hide();
    // The action works on the current row that the right press set, so it still finds row 2 after
    // the menu is hidden.
    menu->findChild<QAction*>(QStringLiteral("act_lv_delete"))->trigger();
    QCOMPARE(column(shapes(), 1), list({"a", "c"}));

    // "清空列表" asks first; No keeps the rows, Yes removes them.
    QAction* clear = menu->findChild<QAction*>(QStringLiteral("act_lv_clear"));
    // The answer has to be in place before the trigger, because the question is put and answered
    // while trigger() runs.
    QuestionBox::setNextAnswer(false);
    clear->trigger();
    QCOMPARE(QuestionBox::lastText(), name("此操作将清空列表中内容，是否继续？"));
    QCOMPARE(shapes()->rowCount(), 2);
    QuestionBox::setNextAnswer(true);
    clear->trigger();
    // One question for No and one for Yes; the delete action above asked nothing.
    QCOMPARE(QuestionBox::askedCount(), 2);
    QCOMPARE(shapes()->rowCount(), 0);
}

void TestShapesPage::positionShapeRows()
{
    ConditionList* rows = positionShapes();
    QCOMPARE(rows->rowCount(), 81);
    QCOMPARE(rows->headerItem()->text(0), name("序号"));
    QCOMPARE(rows->headerItem()->text(1), name("内容"));
    QCOMPARE(rows->headerItem()->text(2), name("解释"));
    QCOMPARE(rows->topLevelItem(0)->text(1), QStringLiteral("////"));
    QCOMPARE(rows->topLevelItem(1)->text(1), QStringLiteral("///|"));
    QCOMPARE(rows->topLevelItem(2)->text(1), QStringLiteral("///\\"));
    QCOMPARE(rows->topLevelItem(3)->text(1), QStringLiteral("//|/"));
    // Index 80 is 2222 in base 3: four backslashes, each escaped in the literal.
    QCOMPARE(rows->topLevelItem(80)->text(1), QStringLiteral("\\\\\\\\"));
    QCOMPARE(rows->topLevelItem(80)->text(2), QString());

    // A double-click toggles the row's mark; the model holds the checked rows in list order.
    doubleClickRow(rows, 5);
    doubleClickRow(rows, 2);
    ConditionModel m;
    m_page->readInto(m);
    // Row 5 was marked before row 2, yet ///| comes first: the order follows the list, not the
    // clicks.
    QCOMPARE(m.lv_dwxt, list({"///|", "//||"}));
    doubleClickRow(rows, 5);
    m_page->readInto(m);
    QCOMPARE(m.lv_dwxt, list({"///|"}));
}

void TestShapesPage::positionShapeMenu()
{
    ConditionModel m;
    m.lv_dwxt = list({"////", "//||"}); // rows 1 and 5
    m_page->showFrom(m);
    auto* menu = m_page->findChild<QMenu*>(QStringLiteral("menu_dwxt"));
    QVERIFY(menu);
    QList<QString> captions;
    for (const QAction* action : menu->actions())
        captions << action->text();
    QCOMPARE(captions, list({"取消选择", "反向选择", "清空所选"}));

    menu->findChild<QAction*>(QStringLiteral("act_dwxt_invert"))->trigger();
    m_page->readInto(m);
    // 81 rows less the two that were checked before. The first checked row is now row 2, because
    // row 1 lost its mark.
    QCOMPARE(m.lv_dwxt.size(), 79);
    QVERIFY(!m.lv_dwxt.contains(QStringLiteral("////")));
    QVERIFY(!m.lv_dwxt.contains(QStringLiteral("//||")));
    QCOMPARE(m.lv_dwxt.first(), QStringLiteral("///|"));

    // "取消选择" clears the row under the right press.
    ConditionList* rows = positionShapes();
    emit rows->customContextMenuRequested(rows->visualItemRect(rows->topLevelItem(1)).center());
    QVERIFY(menu->isVisible());
    menu->hide();
    menu->findChild<QAction*>(QStringLiteral("act_dwxt_uncheck"))->trigger();
    m_page->readInto(m);
    // Only row 2 loses its mark, so 79 becomes 78.
    QCOMPARE(m.lv_dwxt.size(), 78);
    QVERIFY(!m.lv_dwxt.contains(QStringLiteral("///|")));

    menu->findChild<QAction*>(QStringLiteral("act_dwxt_clear"))->trigger();
    m_page->readInto(m);
    QVERIFY(m.lv_dwxt.isEmpty());
}

void TestShapesPage::previousDrawLabels()
{
    auto* period = child<ClickableLabel>(m_page, QStringLiteral("lbl_dwxt_qihao"));
    auto* digits = child<ClickableLabel>(m_page, QStringLiteral("lbl_dwxt_haoma"));
    QCOMPARE(digits->toolTip(), name("单击设置前四或者后四，默认状态下为前四"));
    QCOMPARE(period->toolTip(), name("双击可以手工设置开奖信息"));

    DrawHistory draws;
    draws.LatestQH = QStringLiteral("20240501-023");
    draws.LatestJH = QStringLiteral("12345");
    m_page->showDraws(draws, false);
    QCOMPARE(period->text(), QStringLiteral("20240501-023"));
    // Of the five digits 12345 the label shows the first four by default; a click switches to the
    // last four, 2345, and a second click switches back.
    QCOMPARE(digits->text(), QStringLiteral("1234"));

    QTest::mouseClick(digits, Qt::LeftButton);
    QCOMPARE(digits->text(), QStringLiteral("2345"));
    ConditionModel m;
    m_page->readInto(m);
    // The choice is more than display: it goes into the model with the next read.
    QVERIFY(m.dwxt_lastFour);
    QTest::mouseClick(digits, Qt::LeftButton);
    QCOMPARE(digits->text(), QStringLiteral("1234"));
    m_page->readInto(m);
    QVERIFY(!m.dwxt_lastFour);

    // A scheme's own draws are what the run compares with, so they are shown.
    ConditionModel scheme;
    scheme.dwxt_lastFour = true;
    DrawHistory own;
    own.LatestQH = QStringLiteral("20230101-001");
    own.LatestJH = QStringLiteral("98765");
    scheme.draws = own;
    m_page->showFrom(scheme);
    // These replace the draws given to showDraws() earlier. With dwxt_lastFour set, 98765 is shown
    // as 8765.
    QCOMPARE(period->text(), QStringLiteral("20230101-001"));
    QCOMPARE(digits->text(), QStringLiteral("8765"));

    // The spy must exist before the double-click, since it records just the signals sent after its
    // construction.
    QSignalSpy opened(m_page, &ShapesPage::drawInformationRequested);
    QTest::mouseDClick(period, Qt::LeftButton);
    QCOMPARE(opened.count(), 1);
}

void TestShapesPage::pageClear()
{
    // A fixed seed gives the same filling on each run. The lines after it force the values whose
    // reset is checked below to differ from the cleared state, whatever the random filling chose.
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeShapesPage, 7);
    m.lv = {list({"直选", "大大大大", "大大大大"})};
    m.lv_dwxt = list({"////", "\\\\\\\\"});
    m.cb_xtrc = false;
    m.cb_zRc.setChecked(27, false);
    m_page->showFrom(m);
    // The range's control counts on from its own value: two steps up.
    auto* up = child<UpDownButtons>(m_page, QStringLiteral("ud_fe_xtrc_1"));
    QTest::mouseClick(up->upButton(), Qt::LeftButton);
    QTest::mouseClick(up->upButton(), Qt::LeftButton);

    // Another page's clear leaves this page alone.
    clearPage({m_page}, ConditionPage::buchongtiaojian);
    QCOMPARE(shapes()->rowCount(), 1);

    clearPage({m_page}, ConditionPage::xingtaicaozuo);
    QCOMPARE(shapes()->rowCount(), 0);
    QVERIFY(child<QCheckBox>(m_page, QStringLiteral("cb_xtrc"))->isChecked());
    QVERIFY(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_27"))->isChecked());
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_xtrc_0"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_xtrc_1"))->text(), QStringLiteral("0"));
    QTest::mouseClick(up->upButton(), Qt::LeftButton);
    // The reset must reach the control's own value as well as the field's text. If the control
    // still held the value from the two steps above, this click would go on from there and not
    // give 1.
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_xtrc_1"))->text(), QStringLiteral("1"));
    ConditionModel read;
    m_page->readInto(read);
    QVERIFY(read.lv_dwxt.isEmpty());
}

void TestShapesPage::captionsWhole()
{
    auto* tabs = child<QTabWidget>(m_page, QStringLiteral("tab_xingtai"));
    // clippedCaptions() skips hidden widgets, so each tab has to be the current one once for its
    // captions to be measured.
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        // Lets pending layout work finish, so that the picture and the widths are those of the
        // newly shown tab.
        QCoreApplication::processEvents();
        saveShotIfAsked(*m_page, QStringLiteral("xingtai_%1.png").arg(t + 1));
        const QStringList clipped = clippedCaptions(*m_page);
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u',')));
    }
}

QTEST_MAIN(TestShapesPage)
#include "tst_shapes_page.moc"
