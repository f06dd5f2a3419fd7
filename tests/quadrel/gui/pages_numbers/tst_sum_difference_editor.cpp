/*
 * Drives an editor that turns short typed entries into four-column list rows. Text goes into one
 * of six fields, the add button with the same index parses it, and the row lands in the shared
 * list lv_hecha. Each test builds its own page on the stack, fills it by typing or through
 * showFrom(), and checks the widgets or a model filled by readInto(). Deletes depend on a current
 * row that the list remembers between clicks, so the order of clickRow(), delete and clear
 * matters. MessageRecorder stands by where a prompt, or its absence, is part of the result.
 */
#include "MessageRecorder.h"
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/numbers/SpecialConditionsPage.h"
#include "widgets/ConditionList.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using PageTestKit::child;
using PageTestKit::clickRow;

// The 和差 editor of the tab "特殊条件": quick fields, adds, refusals, the list and its clears.
class TestSumDifferenceEditor : public QObject
{
    Q_OBJECT

private slots:
    void addFromField_data();
    void addFromField();
    void emptyFieldIsRefused();
    void repeatBoxRewritesField();
    void fieldActions();
    void deleteWalksUpwards();
    void deleteBeforeAnyClickRemovesRowOne();
    void clearList();
    void pageClear();
    void fullClear();
};

namespace {

// The row is counted from 0, unlike clickRow(), which counts from 1. value() yields an empty list
// for a row that does not exist, so a missing row shows up as a failed comparison and not as a
// crash.
QStringList listRow(ConditionList* list, int row)
{
    return list->rows().value(row);
}

// Five rows that differ only in their second column, r1 to r5. The number equals the row's
// starting position counted from 1, so the labels that remain tell which rows were deleted.
ConditionRows fiveRows()
{
    ConditionRows rows;
    for (int r = 1; r <= 5; ++r)
        rows << QStringList{QStringLiteral("两码合"), QStringLiteral("r%1").arg(r), QStringLiteral("12"),
                            QStringLiteral("1")};
    return rows;
}

// Picks the column that holds the r1 to r5 labels of fiveRows().
QStringList valuesOf(const ConditionList* list)
{
    return PageTestKit::column(list, ListColumns::ZhiBiaoNeiRong);
}

} // namespace

// Qt Test pairs this with addFromField() by the _data suffix and runs that test once per row. An
// entry reads content=values:flag: "0123=12:0" gives 0123, 12 and 0. With content alone, as in
// "0123", the values become 123456789 (without 0) and the flag becomes 1.
void TestSumDifferenceEditor::addFromField_data()
{
    // The index that ends the object names of the field and its add button; it also decides the
    // kind written in the first column of the row.
    QTest::addColumn<int>("k");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("row");
    QTest::newRow("两码合 full form") << 0 << QStringLiteral("0123=12:0")
                                      << QStringList{QStringLiteral("两码合"), QStringLiteral("0123"),
                                                     QStringLiteral("12"), QStringLiteral("0")};
    QTest::newRow("两码合 plain") << 0 << QStringLiteral("0123")
                                  << QStringList{QStringLiteral("两码合"), QStringLiteral("0123"),
                                                 QStringLiteral("123456789"), QStringLiteral("1")};
    QTest::newRow("两码差") << 1 << QStringLiteral("4")
                            << QStringList{QStringLiteral("两码差"), QStringLiteral("4"),
                                           QStringLiteral("123456789"), QStringLiteral("1")};
    QTest::newRow("两码合差") << 2 << QStringLiteral("78=3:1")
                              << QStringList{QStringLiteral("两码合差"), QStringLiteral("78"),
                                             QStringLiteral("3"), QStringLiteral("1")};
    QTest::newRow("三码合") << 3 << QStringLiteral("9")
                            << QStringList{QStringLiteral("三码合"), QStringLiteral("9"),
                                           QStringLiteral("123456789"), QStringLiteral("1")};
    QTest::newRow("三码差") << 4 << QStringLiteral("56=01:0")
                            << QStringList{QStringLiteral("三码差"), QStringLiteral("56"),
                                           QStringLiteral("01"), QStringLiteral("0")};
    QTest::newRow("三码合差") << 5 << QStringLiteral("2")
                              << QStringList{QStringLiteral("三码合差"), QStringLiteral("2"),
                                             QStringLiteral("123456789"), QStringLiteral("1")};
}

void TestSumDifferenceEditor::addFromField()
{
    QFETCH(int, k);
    QFETCH(QString, typed);
    QFETCH(QStringList, row);

    MessageRecorder messages;
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    auto* list = child<ConditionList>(&page, QStringLiteral("lv_hecha"));
    // A row already in the list shows that an add appends: the new row must come at index 1 and
    // leave this one in place.
    list->appendRow(
        {QStringLiteral("三码合"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")});
    auto* field = child<QLineEdit>(&page, QStringLiteral("fe_hecha_%1").arg(k));
    QTest::keyClicks(field, typed);
    QTest::mouseClick(child<QToolButton>(&page, QStringLiteral("img_hecha_add_%1").arg(k)), Qt::LeftButton);

    // An accepted entry raises no prompt.
    QCOMPARE(messages.count(), 0);
    QCOMPARE(list->rowCount(), 2);
    QCOMPARE(listRow(list, 1), row);
    // Column 0 of the widget holds the running number, which rows() leaves out; the second row
    // therefore shows 2.
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2"));
    // A successful add empties the field, ready for the next entry.
    QCOMPARE(field->text(), QString());
}

// Clicking add with nothing typed must leave the list empty and raise exactly one critical prompt.
void TestSumDifferenceEditor::emptyFieldIsRefused()
{
    MessageRecorder messages;
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    auto* list = child<ConditionList>(&page, QStringLiteral("lv_hecha"));
    QTest::mouseClick(child<QToolButton>(&page, QStringLiteral("img_hecha_add_3")), Qt::LeftButton);
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.lastText(), QStringLiteral("输入的数据有误，请检查！"));
    QCOMPARE(messages.messages().last().title, QStringLiteral("操作提示"));
    QCOMPARE(messages.messages().last().icon, MessageSink::Icon::Critical);
}

void TestSumDifferenceEditor::repeatBoxRewritesField()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    QVERIFY(PageTestKit::showPage(page));
    ConditionModel m;
    // Field 0 agrees with its box (flag 0, unchecked), while field 1 has flag 1 with an unchecked
    // box. Only such a mismatch can reveal a page that rewrites fields while showing them.
    m.fe_hecha[0] = QStringLiteral("0123=12:0");
    m.cb_hc[0] = false;
    m.fe_hecha[1] = QStringLiteral("45=1:1");
    m.cb_hc[1] = false; // shown as stored: showing never rewrites a field
    page.showFrom(m);
    auto* field = child<QLineEdit>(&page, QStringLiteral("fe_hecha_0"));
    auto* box = child<QCheckBox>(&page, QStringLiteral("cb_hc_0"));
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hecha_1"))->text(), QStringLiteral("45=1:1"));

    // A user click rewrites just the part after the colon: 0123=12:0 becomes 0123=12:1, and the
    // second click turns it back. Content and values are kept.
    QTest::mouseClick(box, Qt::LeftButton);
    QVERIFY(box->isChecked());
    QCOMPARE(field->text(), QStringLiteral("0123=12:1"));
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(field->text(), QStringLiteral("0123=12:0"));
    // Other fields are left alone.
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hecha_1"))->text(), QStringLiteral("45=1:1"));
    QCOMPARE(box->toolTip(), QStringLiteral("勾选：多个相同数字算一个；不勾选：多个相同数字算多个"));
}

void TestSumDifferenceEditor::fieldActions()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    QList<PanelRequest> panel;
    // Collects the requests instead of opening a panel, so their number and contents can be
    // checked.
    connect(&page, &ConditionEditor::panelWanted, this, [&panel](const PanelRequest& r) { panel << r; });
    auto* field = child<QLineEdit>(&page, QStringLiteral("fe_hecha_4"));
    field->setText(QStringLiteral("12"));
    auto* clear = child<QToolButton>(&page, QStringLiteral("img_hecha_clear_4"));
    QCOMPARE(clear->toolTip(), QStringLiteral("清空输入内容"));
    QTest::mouseClick(clear, Qt::LeftButton);
    QCOMPARE(field->text(), QString());

    field->setText(QStringLiteral("34"));
    auto* label = child<QLabel>(&page, QStringLiteral("lbl_hecha_4"));
    QCOMPARE(label->text(), QStringLiteral("三码差："));
    // A right click on the label is a second way to empty the field. The event goes straight to
    // the label, so its position is given in the label's own coordinates.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, label->rect().center(),
                                 label->mapToGlobal(label->rect().center()));
    QApplication::sendEvent(label, &rightClick);
    QCOMPARE(field->text(), QString());

    // Each trigger must send exactly one request, hence the size of 1 here and 2 after the
    // keyboard button.
    QTest::mouseDClick(field, Qt::LeftButton);
    QCOMPARE(panel.size(), 1);
    QVERIFY(panel.at(0).window == PanelRequest::Window::Hecha);
    // The request has to carry the very widgets of index 4, both the field and its repeat box, not
    // just some field of the same kind.
    QCOMPARE(panel.at(0).field, field);
    QCOMPARE(panel.at(0).box, child<QCheckBox>(&page, QStringLiteral("cb_hc_4")));
    // The keyboard image opens the same panel as the double-click.
    auto* keyboard = child<QToolButton>(&page, QStringLiteral("img_hecha_panel_4"));
    QCOMPARE(keyboard->toolTip(), QStringLiteral("快捷点选面板"));
    QVERIFY(keyboard->isEnabled());
    QTest::mouseClick(keyboard, Qt::LeftButton);
    QCOMPARE(panel.size(), 2);
    QCOMPARE(panel.at(1).field, field);
    QCOMPARE(panel.at(1).box, child<QCheckBox>(&page, QStringLiteral("cb_hc_4")));
    QCOMPARE(child<QCheckBox>(&page, QStringLiteral("cb_HCKJ"))->toolTip(),
             QStringLiteral("提示：勾选此复选框后，计算将不再参考列表项，而是直接对文本框中内容进行计算"));
}

// After a delete the current row moves up by one, so repeated deletes remove rows from the clicked
// one upwards.
void TestSumDifferenceEditor::deleteWalksUpwards()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    QVERIFY(PageTestKit::showPage(page));
    ConditionModel m;
    m.lv_hecha = fiveRows();
    page.showFrom(m);
    auto* list = child<ConditionList>(&page, QStringLiteral("lv_hecha"));
    auto* remove = child<QPushButton>(&page, QStringLiteral("pb_hecha_6"));

    // The current row goes 5, 4, 3 over the three clicks, which removes r5, r4 and r3.
    clickRow(list, 5);
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(valuesOf(list), (QStringList{QStringLiteral("r1"), QStringLiteral("r2")}));

    // From row 1 the walk ends at row 0, which deletes row 1 again.
    page.showFrom(m);
    // Row 2 is r2. Its removal leaves the current row at 1.
    clickRow(list, 2);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(valuesOf(list), (QStringList{QStringLiteral("r1"), QStringLiteral("r3"), QStringLiteral("r4"),
                                          QStringLiteral("r5")}));
    // This click removes r1 and takes the current row to 0; the next one, at 0, removes the first
    // remaining row, r3. That leaves r4 and r5.
    QTest::mouseClick(remove, Qt::LeftButton);
    QTest::mouseClick(remove, Qt::LeftButton);
    QCOMPARE(valuesOf(list), (QStringList{QStringLiteral("r4"), QStringLiteral("r5")}));
}

// Covers the current rows that do not match a row: none chosen yet, a number past the end, and an
// empty list.
void TestSumDifferenceEditor::deleteBeforeAnyClickRemovesRowOne()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    ConditionModel m;
    m.lv_hecha = fiveRows();
    page.showFrom(m);
    auto* list = child<ConditionList>(&page, QStringLiteral("lv_hecha"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_hecha_6")), Qt::LeftButton);
    QCOMPARE(valuesOf(list), (QStringList{QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4"),
                                          QStringLiteral("r5")}));
    // A current row past the end removes the last row.
    list->setCurrentRowNumber(9);
    // Four rows are left and the current row is 9, so the delete falls back to the fourth and
    // removes r5.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_hecha_6")), Qt::LeftButton);
    QCOMPARE(valuesOf(list), (QStringList{QStringLiteral("r2"), QStringLiteral("r3"), QStringLiteral("r4")}));

    page.showFrom(ConditionModel{});
    // With no rows there is nothing to fall back to, and the click has no effect.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_hecha_6")), Qt::LeftButton);
    QCOMPARE(list->rowCount(), 0);
}

// This button empties the list alone; what stands in the entry fields survives, as the model read
// back shows.
void TestSumDifferenceEditor::clearList()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    ConditionModel m;
    m.lv_hecha = fiveRows();
    m.fe_hecha[0] = QStringLiteral("0123");
    page.showFrom(m);
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_hecha_7")), Qt::LeftButton);
    ConditionModel read;
    page.readInto(read);
    QVERIFY(read.lv_hecha.isEmpty());
    QCOMPARE(read.fe_hecha[0], QStringLiteral("0123"));
}

void TestSumDifferenceEditor::pageClear()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    QVERIFY(PageTestKit::showPage(page));
    // Starts from a randomized model so that the rest of the page is filled too. The values set
    // below all differ from those expected after the clear, so each of them has to be reset for
    // the test to pass.
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeSpecialConditionsPage, 5);
    m.lv_hecha = fiveRows();
    m.fe_hecha[2] = QStringLiteral("12=3:0");
    m.cb_hc[2] = false;
    m.cb_HCKJ = true;
    m.cb_hcrc = false;
    m.fe_hcrc = {QStringLiteral("3"), QStringLiteral("4")};
    m.cb_zRc.setChecked(33, false);
    page.showFrom(m);
    auto* list = child<ConditionList>(&page, QStringLiteral("lv_hecha"));
    // Sets the current row to 4 before the clear; the last check of this test depends on it.
    clickRow(list, 4);

    PageTestKit::clearPage({&page}, ConditionPage::teshutiaojian);

    // Runs over all six fields. An empty field goes with a checked repeat box, so the box does not
    // simply return to unchecked.
    for (int k = 0; k < 6; ++k) {
        QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hecha_%1").arg(k))->text(), QString());
        QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_hc_%1").arg(k))->isChecked());
    }
    QVERIFY(!child<QCheckBox>(&page, QStringLiteral("cb_HCKJ"))->isChecked());
    // A clear does not mean unchecked for every box: this one and cb_zRc_33 return to checked,
    // while cb_HCKJ above returns to unchecked.
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_hcrc"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_33"))->isChecked());
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hcrc_0"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hcrc_1"))->text(), QStringLiteral("0"));
    QCOMPARE(list->rowCount(), 0);

    // The row clicked before the clear is forgotten: a delete removes row 1 again.
    ConditionModel refill;
    // Reading the page first keeps everything else as the clear left it, so the refill changes
    // only the list.
    page.readInto(refill);
    refill.lv_hecha = fiveRows();
    page.showFrom(refill);
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_hecha_6")), Qt::LeftButton);
    // If row 4 were still remembered, r4 would go and r1 would stay first. Finding r2 first shows
    // that the delete took row 1.
    QCOMPARE(valuesOf(list).value(0), QStringLiteral("r2"));
}

// Checks the clear of all pages on the same editor: list and field are emptied, the
// compute-from-fields box is off and the tolerance shows 0 again.
void TestSumDifferenceEditor::fullClear()
{
    SpecialConditionsPage page(QStringLiteral("/nonexistent"));
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeSpecialConditionsPage, 9);
    m.lv_hecha = fiveRows();
    m.cb_HCKJ = true;
    m.fe_hecha[5] = QStringLiteral("7");
    page.showFrom(m);
    PageTestKit::clearAll({&page});
    QCOMPARE(child<ConditionList>(&page, QStringLiteral("lv_hecha"))->rowCount(), 0);
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hecha_5"))->text(), QString());
    QVERIFY(!child<QCheckBox>(&page, QStringLiteral("cb_HCKJ"))->isChecked());
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_hcrc_1"))->text(), QStringLiteral("0"));
}

// Q_OBJECT is used inside a .cpp file, so the moc output is included at the end, after the class.
QTEST_MAIN(TestSumDifferenceEditor)
#include "tst_sum_difference_editor.moc"
