/*
 * Tests that re-showing the pages from the model keeps what the player was doing on them. A test
 * puts rows or a value on a page, makes a click or types, then calls reshow(), which triggers one
 * of five actions belonging to other pages. Afterwards it compares what is shown and presses a
 * button, since the remembered row and a control's own value come to light in what the next click
 * does. The counterpart is tested too: clearing the page that owns the list or field has to forget
 * that state.
 */
#include "WindowFixture.h"
#include "widgets/ConditionList.h"
#include "window/BaseSetPage.h"
#include "window/ResultArea.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {

// What re-shows every page of the window without touching the list under test.
enum class Reshow
{
    ClearHaoma,   // 清空号码页条件
    ClearRenErMa, // 清空【任意二码】条件
    Import,       // 导入外部数据, a key of the main area
    SummaryCheck, // a summary row's check mark
    BaseSetKill,  // 转入【杀-直选号码】 of the base-set page
};

// Returns void because QVERIFY and QCOMPARE return on failure. Inside a helper that leaves the
// helper alone: the failure is recorded and the calling test carries on.
void reshow(WindowFixture& fixture, Reshow how)
{
    MainWindow& window = fixture.window();
    switch (how) {
    case Reshow::ClearHaoma:
        QVERIFY(window.trigger(u"haoma"_s));
        return;
    case Reshow::ClearRenErMa:
        QVERIFY(window.trigger(u"renyierma"_s));
        return;
    case Reshow::Import:
        // The import takes its data from the clipboard. Reading 05 back from the model afterwards
        // proves that the import took place, and with it the re-show under test.
        QApplication::clipboard()->setText(u"[DW_Q@S=05]\r\n"_s);
        QVERIFY(window.trigger(u"daoruwaibuwenjian"_s));
        QCOMPARE(window.pages().read().cbq.text(), u"05"_s);
        return;
    case Reshow::SummaryCheck: {
        // The summary has rows only after a run with an active condition, so the caller has to set
        // one up first; rememberedRowKept() does so through fe_jshz.
        QVERIFY(fixture.run());
        auto* summary = fixture.find<QTreeWidget>(u"lvhuizong"_s);
        QVERIFY(summary && summary->topLevelItemCount() > 0);
        QTreeWidgetItem* first = summary->topLevelItem(0);
        QCOMPARE(first->checkState(0), Qt::Checked);
        first->setCheckState(0, Qt::Unchecked); // its tolerance switch follows: a re-show
        return;
    }
    case Reshow::BaseSetKill:
        emit window.baseSetPage()->killNumbersRequested(u"1234"_s);
        QCOMPARE(window.pages().read().fe_shazhixuan, u"1234"_s);
        return;
    }
}

// Brings the tabs holding `widget` to the front, as the player opens its page.
void bringToFront(QWidget* widget)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so a page is recognised by its parent
    // being a stack whose own parent is a tab widget. The walk goes on to the top, which also
    // brings outer tabs to the front when tabs are nested.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget())
        if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
            if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()))
                tabs->setCurrentWidget(w);
}

void clickRow(ConditionList* list, int row)
{
    bringToFront(list);
    // Row numbers count from 1 here, as currentRowNumber() does, while the items count from 0: row
    // 4 is item 3.
    QTreeWidgetItem* item = list->topLevelItem(row - 1);
    QVERIFY(item);
    // A row scrolled out of view has its rectangle outside the viewport, and the click would miss
    // it. The click goes to the viewport because that is where an item view receives the mouse.
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    QCOMPARE(list->currentRowNumber(), row);
}

ConditionRows fiveRows(const QString& list)
{
    ConditionRows rows;
    // The two lists have different columns, four cells for lv_hecha and three for the other. The
    // number r makes the rows distinct, so a comparison tells which one was deleted.
    for (int r = 1; r <= 5; ++r)
        if (list == u"lv_hecha"_s)
            rows << QStringList{u"两码合"_s, QString::number(r), u"1"_s, u"1"_s};
        else
            rows << QStringList{QString::number(r) + u"/*/*/*"_s, u"0-0"_s, u"删除"_s};
    return rows;
}

void showRows(MainWindow& window, const QString& list, const ConditionRows& rows)
{
    // Starts from the model as the pages hold it, so replacing one list leaves the other
    // conditions as they are. Any name other than lv_hecha selects lv_dwrc.
    ConditionModel model = window.pages().read();
    (list == u"lv_hecha"_s ? model.lv_hecha : model.lv_dwrc) = rows;
    window.pages().show(model);
}

} // namespace

// Lets the enum serve as a data column. The macro specialises a Qt template and so has to stand at
// global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Reshow)

// Re-showing every page (page clears, the import, the summary's check marks, the base-set
// export) leaves the lists and controls of the other pages as the player left them.
class TestEditorReshow : public QObject
{
    Q_OBJECT

private slots:
    void rememberedRowKept_data();
    void rememberedRowKept();
    void ownPageClearForgetsRow_data();
    void ownPageClearForgetsRow();
    void valueControlKeepsItsValue_data();
    void valueControlKeepsItsValue();
};

void TestEditorReshow::rememberedRowKept_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("deleteButton");
    QTest::addColumn<Reshow>("how");
    // Each row pairs a list with a re-show caused from elsewhere; the clear of the list's own page
    // belongs to the next test, which expects the opposite.
    QTest::newRow("lv_hecha, 号码 cleared") << u"lv_hecha"_s << u"pb_hecha_6"_s << Reshow::ClearHaoma;
    QTest::newRow("lv_dwrc, 任二码 cleared") << u"lv_dwrc"_s << u"pb_dwrc_1"_s << Reshow::ClearRenErMa;
    QTest::newRow("lv_dwrc, import") << u"lv_dwrc"_s << u"pb_dwrc_1"_s << Reshow::Import;
    QTest::newRow("lv_hecha, summary check") << u"lv_hecha"_s << u"pb_hecha_6"_s << Reshow::SummaryCheck;
    QTest::newRow("lv_dwrc, base-set kill") << u"lv_dwrc"_s << u"pb_dwrc_1"_s << Reshow::BaseSetKill;
}

void TestEditorReshow::rememberedRowKept()
{
    QFETCH(QString, list);
    QFETCH(QString, deleteButton);
    QFETCH(Reshow, how);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    // The click below needs a window that is laid out and on the screen, or the row's rectangle
    // could not be relied on.
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    ConditionModel start = fixture.window().pages().read();
    start.fe_jshz[0] = u"1 3"_s; // an active group for the summary
    fixture.window().pages().show(start);
    const ConditionRows rows = fiveRows(list);
    showRows(fixture.window(), list, rows);
    auto* shown = fixture.find<ConditionList>(list);
    QVERIFY(shown);
    clickRow(shown, 4);

    reshow(fixture, how);
    QCOMPARE(shown->rows(), rows);
    QCOMPARE(shown->currentRowNumber(), 4);
    // The delete button shows which row is remembered: item 3 has to go, leaving rows 1, 2, 3 and
    // 5. A forgotten row would cost row 1 instead.
    fixture.find<QAbstractButton>(deleteButton)->click();
    ConditionRows expected = rows;
    expected.removeAt(3);
    QCOMPARE(shown->rows(), expected);
}

void TestEditorReshow::ownPageClearForgetsRow_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("deleteButton");
    QTest::addColumn<QString>("pageClear");
    QTest::addColumn<bool>("emptyFirst");
    QTest::newRow("lv_dwrc with rows") << u"lv_dwrc"_s << u"pb_dwrc_1"_s << u"buchongtiaojian"_s << false;
    // Rows deleted one by one leave the remembered row past the end; the clear still forgets it.
    QTest::newRow("lv_dwrc emptied first") << u"lv_dwrc"_s << u"pb_dwrc_1"_s << u"buchongtiaojian"_s << true;
    QTest::newRow("lv_hecha") << u"lv_hecha"_s << u"pb_hecha_6"_s << u"teshutiaojian"_s << false;
    QTest::newRow("lv_dwrc, full clear")
        << u"lv_dwrc"_s << u"pb_dwrc_1"_s << u"qingkongsuoyoutiaojian"_s << true;
}

void TestEditorReshow::ownPageClearForgetsRow()
{
    QFETCH(QString, list);
    QFETCH(QString, deleteButton);
    QFETCH(QString, pageClear);
    QFETCH(bool, emptyFirst);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    const ConditionRows rows = fiveRows(list);
    showRows(fixture.window(), list, rows);
    auto* shown = fixture.find<ConditionList>(list);
    clickRow(shown, 4);
    auto* remove = fixture.find<QAbstractButton>(deleteButton);
    if (emptyFirst) {
        // With row 4 remembered, the first two clicks take rows 4 and 5, and then the number
        // points past the three that are left. The list still has to run empty, and the number
        // remains 4.
        for (int i = 0; i < 5; ++i)
            remove->click();
        QCOMPARE(shown->rowCount(), 0);
        QCOMPARE(shown->currentRowNumber(), 4);
    }

    // Has a yes ready in case the clear asks for confirmation.
    QuestionBox::setNextAnswer(true);
    QVERIFY(fixture.window().trigger(pageClear));
    QCOMPARE(shown->rowCount(), 0);
    // The same five rows come back, so row 4 exists again and a number that survived the clear
    // would delete it instead of row 1.
    showRows(fixture.window(), list, rows);
    remove->click();
    QCOMPARE(shown->rows(), rows.mid(1)); // no row remembered: row 1 goes
}

void TestEditorReshow::valueControlKeepsItsValue_data()
{
    QTest::addColumn<Reshow>("how");
    QTest::newRow("号码 cleared") << Reshow::ClearHaoma;
    QTest::newRow("import") << Reshow::Import;
    QTest::newRow("base-set kill") << Reshow::BaseSetKill;
}

// "the next click continues from the control's own value", also after another page's clear
void TestEditorReshow::valueControlKeepsItsValue()
{
    QFETCH(Reshow, how);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));
    auto* field = fixture.find<QLineEdit>(u"fe_hcrc_0"_s);
    auto* up = fixture.find<QAbstractButton>(u"ud_fe_hcrc_0_up"_s);
    bringToFront(field);
    // Selecting first makes the typed 7 replace the old text instead of joining it.
    field->selectAll();
    QTest::keyClicks(field, u"7"_s);
    QCOMPARE(field->text(), u"7"_s);

    reshow(fixture, how);
    QCOMPARE(field->text(), u"7"_s);
    // Typing changed the field but not the control behind the buttons, which still stands at 0.
    // One step up therefore gives 1; 8 would mean the re-show had copied the field's 7 into the
    // control.
    up->click();
    QCOMPARE(field->text(), u"1"_s);

    // The clear of its own page sets field and control to 0.
    field->selectAll();
    QTest::keyClicks(field, u"7"_s);
    // The control stands at 1 by now, so this clear is put to the test: a control that kept its
    // value would go to 2 on the next click, not to 1.
    QVERIFY(fixture.window().trigger(u"teshutiaojian"_s));
    QCOMPARE(field->text(), u"0"_s);
    up->click();
    QCOMPARE(field->text(), u"1"_s);
}

QTEST_MAIN(TestEditorReshow)
#include "tst_editor_reshow.moc"
