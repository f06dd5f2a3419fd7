/*
 * Tests the base set page through a complete window, using the same buttons, menu entries and
 * actions as a user. Sets arrive in the temporary bases A and B or in the groups A and B, an
 * operation combines them, and the tests read the page's result box, count label and messages.
 * Each test builds and initializes its own WindowFixture, so groups and messages start afresh. The
 * clipboard is shared by the process, so the test that needs it fills it first.
 */
#include "WindowFixture.h"
#include "WindowShot.h"
#include "widgets/ClickableLabel.h"
#include "window/BaseSetPage.h"
#include "window/ResultArea.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
// Replaces the result area's content and then triggers the transfer action, which works on what
// the area holds at that moment. The group letter completes the action's object name.
void toGroup(WindowFixture& fixture, const QString& result, const QString& group)
{
    fixture.window().resultArea()->setResult(result);
    fixture.find<QAction>(u"result_toGroup"_s + group)->trigger();
}

QString pageResult(WindowFixture& fixture)
{
    return fixture.find<QPlainTextEdit>(u"txt_dadijieguo"_s)->toPlainText();
}

// Matches the whole caption exactly. When nothing matches, the caption is logged before null is
// returned, so the log tells which entry was wanted.
QAction* menuEntry(QMenu* menu, const QString& caption)
{
    for (QAction* action : menu->actions())
        if (action->text() == caption)
            return action;
    qWarning("no menu entry %s", qPrintable(caption));
    return nullptr;
}
} // namespace

class TestBaseSetPage : public QObject
{
    Q_OBJECT
private slots:
    void groupIntersection_data();
    void groupIntersection();
    void differenceOfBases();
    void clearingOneGroupKeepsTheOther();
    void hundredAndFirstSetRefused();
    void formatSkipsNonNumbersInOneMessage();
    void countOnDoubleClick();
    void statusBarMarksAndFullClear();
};

// The maximum is the number of sets in the group that may lack a number. Of the three sets in
// group A, 0003 is in all of them, 0002 and 0004 are each missing from one, and 0001 and 0005 from
// two. A maximum of 0 thus keeps 0003, and 1 keeps 0002, 0003 and 0004.
void TestBaseSetPage::groupIntersection_data()
{
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("count");
    QTest::newRow("0-0") << u"0"_s << u"0003"_s << u"注数：1"_s;
    QTest::newRow("0-1") << u"1"_s << u"0002 0003 0004"_s << u"注数：3"_s;
}

void TestBaseSetPage::groupIntersection()
{
    QFETCH(QString, maximum);
    QFETCH(QString, kept);
    QFETCH(QString, count);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    toGroup(fixture, u"0001 0002 0003"_s, u"A"_s);
    toGroup(fixture, u"0002 0003 0004"_s, u"A"_s);
    toGroup(fixture, u"0003 0004 0005"_s, u"A"_s);
    auto* list = fixture.find<QTreeWidget>(u"lv_qunzuA"_s);
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(2)->text(0), u"3"_s);
    QCOMPARE(list->topLevelItem(2)->text(1), u"3"_s);
    // Group B is filled to show that it stays out of A's intersection. With its sets counted in,
    // 0003 would be missing from one of five, and the first table row would keep nothing.
    toGroup(fixture, u"0003 0009"_s, u"B"_s);
    toGroup(fixture, u"0009 0010 0011"_s, u"B"_s);
    fixture.window().resize(1400, 900);
    fixture.find<QAction>(u"result_dadi"_s)->trigger();
    saveShot(&fixture.window(), u"base_set_page"_s);

    // The radio button chooses which sets the operation buttons work on.
    fixture.find<QRadioButton>(u"rb_qunzuA"_s)->setChecked(true);
    // Index 1 is the upper end of the range; the lower end is left at its starting value.
    fixture.find<QLineEdit>(u"fe_dadiA_rc_1"_s)->setText(maximum);
    fixture.find<QPushButton>(u"btn_jiaoji"_s)->click();
    QCOMPARE(pageResult(fixture), kept);
    QCOMPARE(fixture.find<QLabel>(u"lbl_dadizhushu"_s)->text(), count);

    // "计算差集" on a group: the message, and the page result stays.
    fixture.find<QPushButton>(u"btn_chaji"_s)->click();
    QCOMPARE(fixture.messages().lastText(), u"差集计算请使用临时大底区，大底群组不参与差集计算"_s);
    QCOMPARE(pageResult(fixture), kept);

    // A row click shows its set in temporary base A.
    emit list->itemClicked(list->topLevelItem(1), 0);
    // Item 1 is the second set stored, so the order of the rows follows the order of the
    // transfers.
    QCOMPARE(fixture.find<QPlainTextEdit>(u"txt_dadiA"_s)->toPlainText(), u"0002 0003 0004"_s);
}

void TestBaseSetPage::differenceOfBases()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.find<QPlainTextEdit>(u"txt_dadiA"_s)->setPlainText(u"0001 0002 0003"_s);
    fixture.find<QPlainTextEdit>(u"txt_dadiB"_s)->setPlainText(u"0002 0003 0004"_s);
    // No radio button is touched in this test, so the operations use the temporary bases.
    QMenu* menu = fixture.window().baseSetPage()->differenceMenu();
    menuEntry(menu, u"A-B"_s)->trigger();
    QCOMPARE(pageResult(fixture), u"0001"_s);
    menuEntry(menu, u"B-A"_s)->trigger();
    // Each operation starts again from the two base boxes and replaces the previous result: B-A
    // gives 0004 whatever A-B left behind.
    QCOMPARE(pageResult(fixture), u"0004"_s);
    fixture.find<QPushButton>(u"btn_jiaoji"_s)->click();
    QCOMPARE(pageResult(fixture), u"0002 0003"_s);
    fixture.find<QPushButton>(u"btn_bingji"_s)->click();
    // 0002 and 0003 are in both bases but appear once in the union, which makes the count 4 and
    // not 6.
    QCOMPARE(pageResult(fixture), u"0001 0002 0003 0004"_s);
    QCOMPARE(fixture.find<QLabel>(u"lbl_dadizhushu"_s)->text(), u"注数：4"_s);
    QCOMPARE(fixture.messages().count(), 0);
}

void TestBaseSetPage::clearingOneGroupKeepsTheOther()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    toGroup(fixture, u"0001 0002"_s, u"A"_s);
    toGroup(fixture, u"0002 0003"_s, u"A"_s);
    toGroup(fixture, u"0005 0006"_s, u"B"_s);
    toGroup(fixture, u"0006 0007"_s, u"B"_s);
    // The label's signal is emitted directly, so the window need not be shown for a real click.
    emit fixture.find<ClickableLabel>(u"lbl_qingkongA"_s)->clicked();
    QCOMPARE(fixture.find<QTreeWidget>(u"lv_qunzuA"_s)->topLevelItemCount(), 0);
    QCOMPARE(fixture.find<QTreeWidget>(u"lv_qunzuB"_s)->topLevelItemCount(), 2);
    fixture.find<QRadioButton>(u"rb_qunzuB"_s)->setChecked(true);
    fixture.find<QPushButton>(u"btn_jiaoji"_s)->click();
    // Only 0006 is in both sets of group B. It also serves as the old result that the empty group
    // A must leave standing below.
    QCOMPARE(pageResult(fixture), u"0006"_s);
    // Group A now holds no set: its intersection does nothing.
    fixture.find<QRadioButton>(u"rb_qunzuA"_s)->setChecked(true);
    fixture.find<QPushButton>(u"btn_jiaoji"_s)->click();
    QCOMPARE(pageResult(fixture), u"0006"_s);
}

void TestBaseSetPage::hundredAndFirstSetRefused()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    BaseSetPage* page = fixture.window().baseSetPage();
    // Group index 1 is B, as the list checked below confirms. The sets are stored straight through
    // the page, while the one too many goes through the user's command, so that the refusal is
    // tested on that path.
    for (int k = 0; k < 100; ++k)
        page->storeInGroup(1, u"0001 0002"_s, 2);
    QCOMPARE(fixture.messages().count(), 0);
    toGroup(fixture, u"0009"_s, u"B"_s);
    QCOMPARE(fixture.messages().count(), 1);
    QCOMPARE(fixture.messages().lastText(), u"每个集合群组最多存放 100 个大底，请先清空后再转入"_s);
    auto* list = fixture.find<QTreeWidget>(u"lv_qunzuB"_s);
    QCOMPARE(list->topLevelItemCount(), 100);
    // The list and the stored data are checked separately, as a refused set must not slip into
    // either of them.
    QCOMPARE(page->work().group(1).size(), 100);
    // The last row still holds the hundredth set, so 0009 was refused and did not push out an
    // older one.
    QCOMPARE(list->topLevelItem(99)->text(2), u"0001 0002"_s);
    // An empty result stores nothing and says nothing.
    toGroup(fixture, QString(), u"A"_s);
    QCOMPARE(fixture.find<QTreeWidget>(u"lv_qunzuA"_s)->topLevelItemCount(), 0);
    QCOMPARE(fixture.messages().count(), 1);
}

void TestBaseSetPage::formatSkipsNonNumbersInOneMessage()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // Five items split by blanks and a CR LF. 0002 and 0001 are valid; abcd, the four symbols and
    // 12, which has two digits, make up the 3 skipped items that share one message.
    QGuiApplication::clipboard()->setText(u"0002 abcd\r\n0001 ☺☺☺☺ 12"_s);
    fixture.find<QPushButton>(u"btn_A_zhantie"_s)->click();
    fixture.find<QPushButton>(u"btn_A_geshi"_s)->click();
    // Formatting also sorts, and it leaves a blank after the last number, so the expected text
    // ends with one.
    QCOMPARE(fixture.find<QPlainTextEdit>(u"txt_dadiA"_s)->toPlainText(), u"0001 0002 "_s);
    QCOMPARE(fixture.messages().count(), 1);
    QCOMPARE(fixture.messages().lastText(), u"已跳过 3 项不是四位号码（0000-9999）的内容"_s);
    fixture.find<QPushButton>(u"btn_A_fanji"_s)->click();
    // The complement is taken over 0000 to 9999: 10000 numbers less the 2 in base A.
    QCOMPARE(fixture.find<QLabel>(u"lbl_dadizhushu"_s)->text(), u"注数：9998"_s);
}

void TestBaseSetPage::countOnDoubleClick()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    // Brings the page to the front, so that the box is visible when the double click is sent.
    fixture.find<QAction>(u"result_dadi"_s)->trigger();
    auto* box = fixture.find<QPlainTextEdit>(u"txt_dadiB"_s);
    box->setPlainText(u"  0001 0002 0003  "_s);
    // A text edit gets its mouse events through the viewport, so the click is sent there.
    QTest::mouseDClick(box->viewport(), Qt::LeftButton);
    QCOMPARE(fixture.messages().lastText(), u"所选大底的注数为：3"_s);
}

void TestBaseSetPage::statusBarMarksAndFullClear()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    auto* markA = fixture.find<QToolButton>(u"dadi_a"_s);
    auto* markB = fixture.find<QToolButton>(u"dadi_b"_s);
    fixture.window().resultArea()->setResult(u"0001 0002"_s);
    // This action fills temporary base A, not group A, and only the mark of that base is set.
    fixture.find<QAction>(u"result_toA"_s)->trigger();
    QVERIFY(markA->isChecked());
    QVERIFY(!markB->isChecked());
    QCOMPARE(fixture.find<QPlainTextEdit>(u"txt_dadiA"_s)->toPlainText(), u"0001 0002"_s);
    markA->click();
    // A click on a checkable button would normally uncheck it. The mark must stay set, because it
    // tells that the base has content; the click only leads to the page and selects the text.
    QVERIFY(markA->isChecked());
    QVERIFY(fixture.window().tabs()->currentWidget()->isAncestorOf(fixture.window().baseSetPage()));
    QCOMPARE(fixture.find<QPlainTextEdit>(u"txt_dadiA"_s)->textCursor().selectedText(), u"0001 0002"_s);

    // Groups, radio button and range are moved off their starting values, so that the checks after
    // the clear can't pass by chance.
    toGroup(fixture, u"0001"_s, u"A"_s);
    toGroup(fixture, u"0002"_s, u"B"_s);
    fixture.find<QRadioButton>(u"rb_qunzuB"_s)->setChecked(true);
    fixture.find<QLineEdit>(u"fe_dadiB_rc_1"_s)->setText(u"1"_s);
    // The answer must be in place before the command, which asks its question while trigger() is
    // running.
    QuestionBox::setNextAnswer(true);
    QVERIFY(fixture.window().trigger(u"qingkongsuoyoutiaojian"_s));
    QVERIFY(!markA->isChecked());
    QCOMPARE(fixture.find<QTreeWidget>(u"lv_qunzuA"_s)->topLevelItemCount(), 0);
    QCOMPARE(fixture.find<QTreeWidget>(u"lv_qunzuB"_s)->topLevelItemCount(), 0);
    QVERIFY(fixture.find<QRadioButton>(u"rb_linshi"_s)->isChecked());
    QCOMPARE(fixture.find<QLineEdit>(u"fe_dadiB_rc_1"_s)->text(), u"0"_s);
    QCOMPARE(fixture.find<QPlainTextEdit>(u"txt_dadiA"_s)->toPlainText(), QString());

    // The page clear alone does the same for the page.
    toGroup(fixture, u"0003"_s, u"A"_s);
    QVERIFY(fixture.window().trigger(u"dadicaozuo"_s));
    // Unlike the full clear above, this command had no answer prepared for it.
    QCOMPARE(fixture.find<QTreeWidget>(u"lv_qunzuA"_s)->topLevelItemCount(), 0);
}

QTEST_MAIN(TestBaseSetPage)
#include "tst_base_set_page.moc"
