// The tab "关  系": bindings, the eight digit rows, the 定位关系 editor and the page clear.
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/positional/RelationsPage.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace PageTestKit;

namespace {
// The position in this list is part of the binding: row r belongs to the clear button pb_6_r, and
// a digit box is named by the row name, an underscore and the digit, such as cb_zdz_7. Reordering
// it breaks the pairing with the buttons and with the model fields listed in digitRowClear().
const QStringList kRowNames{QStringLiteral("cb_zdz"),  QStringLiteral("cb_zxz"),  QStringLiteral("cb_zwjw"),
                            QStringLiteral("cb_fwjw"), QStringLiteral("cb_hkhw"), QStringLiteral("cb_hkc"),
                            QStringLiteral("cb_hkzh"), QStringLiteral("cb_hkzc")};

// Five different relations that share one operator. No item pair occurs twice, so comparing whole
// rows shows exactly which one was removed.
ConditionRows fiveRelations()
{
    const QString greater = QStringLiteral("大于");
    return {{QStringLiteral("千位"), greater, QStringLiteral("百位")},
            {QStringLiteral("千位"), greater, QStringLiteral("十位")},
            {QStringLiteral("千位"), greater, QStringLiteral("个位")},
            {QStringLiteral("百位"), greater, QStringLiteral("十位")},
            {QStringLiteral("百位"), greater, QStringLiteral("个位")}};
}
} // namespace

// Works the page through its named widgets and checks the widgets, the ConditionModel read from
// the page and the recorded messages. The add tests depend on state built up step by step within
// one function.
class TestRelationsPage : public PageTestCase<RelationsPage>
{
    Q_OBJECT
private slots:
    // A page is opened before each test function and each data row, so ticks, rows and choices do
    // not carry over. If it fails to open, QtTest does not run the test body.
    void init() { QVERIFY(openPage()); }
    void cleanup() { closePage(); }

    void controlsAtStart();
    void digitRowClear_data();
    void digitRowClear();
    void typeSwitch_data();
    void typeSwitch();
    void addSteps();
    void deleteRule();
    void doubleClickDeletesRow();
    void toleranceStepping();
    void pageClear();
    void screenshot();

private:
    void choose(const QString& name, const QString& text);
};

// Selects an entry by its text and not by its index, because the item boxes are refilled with
// other entries when the relation type changes. A missing text is reported as a failure with box
// name and text, and the selection is then left as it was.
void TestRelationsPage::choose(const QString& name, const QString& text)
{
    auto* box = child<QComboBox>(m_page, name);
    const int index = box->findText(text);
    QVERIFY2(index >= 0, qPrintable(name + QLatin1Char(' ') + text));
    box->setCurrentIndex(index);
}

void TestRelationsPage::controlsAtStart()
{
    const QList<QPair<QString, QString>> captions{
        {QStringLiteral("cb_zRc_21"), QStringLiteral("最大值")},
        {QStringLiteral("cb_zRc_22"), QStringLiteral("最小值")},
        {QStringLiteral("cb_zRc_23"), QStringLiteral("正位积合")},
        {QStringLiteral("cb_zRc_24"), QStringLiteral("反位积合")},
        {QStringLiteral("cb_zRc_25"), QStringLiteral("合跨和尾")},
        {QStringLiteral("cb_zRc_37"), QStringLiteral("合跨差值")},
        {QStringLiteral("cb_zRc_38"), QStringLiteral("合跨总和")},
        {QStringLiteral("cb_zRc_39"), QStringLiteral("合跨总差")},
        {QStringLiteral("cb_zRc_26"), QStringLiteral("参与总容错")},
        {QStringLiteral("cb_gxrc"), QStringLiteral("关系单独容错")},
        {QStringLiteral("pb_dwgx_0"), QStringLiteral("添加")},
        {QStringLiteral("pb_dwgx_1"), QStringLiteral("清空")},
        {QStringLiteral("pb_dwgx_2"), QStringLiteral("删除")},
        {QStringLiteral("pb_dwgx_3"), QStringLiteral("定位关系-高级")},
    };
    for (const auto& [name, caption] : captions)
        QCOMPARE(child<QAbstractButton>(m_page, name)->text(), caption);
    // Eight rows with ten digit boxes each. The row index ties the button's number to the row
    // name, and the box's caption must equal the digit in its object name.
    for (int r = 0; r < 8; ++r) {
        QCOMPARE(child<QAbstractButton>(m_page, QStringLiteral("pb_6_") + QString::number(r))->text(),
                 QStringLiteral("清空"));
        for (int d = 0; d < 10; ++d)
            QCOMPARE(child<QCheckBox>(m_page, kRowNames[r] + QLatin1Char('_') + QString::number(d))->text(),
                     QString::number(d));
    }
    // The advanced window is not there yet: the button says so instead of doing nothing.
    checkPending(child<QPushButton>(m_page, QStringLiteral("pb_dwgx_3")));

    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_gx_maintype"))->currentText(),
             QStringLiteral("定位关系"));
    // No operator is selected at the start although six are offered. The first step of addSteps()
    // relies on this.
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_gx"))->currentIndex(), -1);
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_gx"))->count(), 6);
    // Both item boxes begin on the same entry, so choosing an operator is not yet enough to add a
    // relation; addSteps() uses that as its second step.
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dwA_0"))->currentText(), QStringLiteral("千位"));
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dwA_1"))->currentText(), QStringLiteral("千位"));

    auto* list = child<ConditionList>(m_page, QStringLiteral("lvdwgx"));
    const QStringList titles{QStringLiteral("序号"), QStringLiteral("第一位"), QStringLiteral("关系"),
                             QStringLiteral("第二位")};
    // At 15 twips to the pixel: 800 / 15 = 53.3, cut to 53, while 1800 and 1200 give exactly 120
    // and 80. Column 0 is the row number, so the three relation cells start at column 1.
    const QList<int> widths{53, 120, 80, 120}; // 800, 1800, 1200, 1800 twips
    for (int c = 0; c < 4; ++c) {
        QCOMPARE(list->headerItem()->text(c), titles[c]);
        QCOMPARE(list->columnWidth(c), widths[c]);
    }
}

// One data row for each clear button, named after the button so that a failure names it directly.
void TestRelationsPage::digitRowClear_data()
{
    QTest::addColumn<int>("row");
    for (int r = 0; r < 8; ++r)
        QTest::newRow(qPrintable(QStringLiteral("pb_6_") + QString::number(r))) << r;
}

void TestRelationsPage::digitRowClear()
{
    // "清空" of a row unticks its ten boxes and no other box.
    QFETCH(int, row);
    // The same three digits, including the first and the last box, are ticked in all eight rows.
    // Clearing a wrong row or just part of a row then changes one of the texts below.
    for (const QString& name : kRowNames)
        for (int d : {0, 4, 9})
            child<QCheckBox>(m_page, name + QLatin1Char('_') + QString::number(d))->setChecked(true);
    click(m_page, QStringLiteral("pb_6_") + QString::number(row));

    // Reading the page into a model replaces checking eighty boxes: the text of a row is its
    // ticked digits in ascending order, here "049".
    ConditionModel model;
    m_page->readInto(model);
    // Must be in the order of kRowNames, since the loop compares by index.
    const QList<QString> texts{model.cb_zdz.text(),  model.cb_zxz.text(),  model.cb_zwjw.text(),
                               model.cb_fwjw.text(), model.cb_hkhw.text(), model.cb_hkc.text(),
                               model.cb_hkzh.text(), model.cb_hkzc.text()};
    // For row = 2 the third text has to be empty and the other seven must still be "049".
    for (int r = 0; r < 8; ++r)
        QCOMPARE(texts[r], r == row ? QString() : QStringLiteral("049"));
}

// Lists the exact items and their order for four relation types. 定位合、差关系 has no row here because
// typeSwitch() uses it as the type to switch away from.
void TestRelationsPage::typeSwitch_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("定位关系") << QStringLiteral("定位关系")
                              << QStringList{QStringLiteral("千位"), QStringLiteral("百位"),
                                             QStringLiteral("十位"), QStringLiteral("个位")};
    QTest::newRow("合跨关系") << QStringLiteral("合跨关系")
                              << QStringList{QStringLiteral("合值"), QStringLiteral("跨度")};
    QTest::newRow("定位两码组合关系")
        << QStringLiteral("定位两码组合关系")
        << QStringList{QStringLiteral("千百组合"), QStringLiteral("千十组合"), QStringLiteral("千个组合"),
                       QStringLiteral("百十组合"), QStringLiteral("百个组合"), QStringLiteral("十个组合")};
    QTest::newRow("定位三码组合关系")
        << QStringLiteral("定位三码组合关系")
        << QStringList{QStringLiteral("千百十组合"), QStringLiteral("千百个组合"),
                       QStringLiteral("千十个组合"), QStringLiteral("百十个组合")};
}

// Leaving the starting type first also matters for the 定位关系 case: the page opens with that type,
// and selecting an entry that is already current would emit no change signal and refill nothing.
void TestRelationsPage::typeSwitch()
{
    QFETCH(QString, type);
    QFETCH(QStringList, items);
    // Start from another type with other items chosen, so the switch must refill both.
    choose(QStringLiteral("cbx_gx_maintype"), QStringLiteral("定位合、差关系"));
    auto* first = child<QComboBox>(m_page, QStringLiteral("cbx_dwA_0"));
    auto* second = child<QComboBox>(m_page, QStringLiteral("cbx_dwA_1"));
    QCOMPARE(first->count(), 30);
    QCOMPARE(first->currentText(), QStringLiteral("千百十合"));
    QCOMPARE(second->itemText(29), QStringLiteral("十个绝对差"));
    // Both positions lie beyond the longest list in the data, which has six items. An index kept
    // across the switch could not pass for the expected 0.
    first->setCurrentIndex(12);
    second->setCurrentIndex(29);

    choose(QStringLiteral("cbx_gx_maintype"), type);
    // Both boxes receive the same items, and both go back to the first one.
    for (QComboBox* box : {first, second}) {
        QStringList shown;
        for (int i = 0; i < box->count(); ++i)
            shown << box->itemText(i);
        QCOMPARE(shown, items);
        QCOMPARE(box->currentIndex(), 0);
    }
}

// One continuous sequence. The message count is a running total, so an unchanged count after a
// press means that the press raised no message.
void TestRelationsPage::addSteps()
{
    auto* list = child<ConditionList>(m_page, QStringLiteral("lvdwgx"));
    // Right after start: no relation chosen.
    click(m_page, QStringLiteral("pb_dwgx_0"));
    // At this point two things are wrong, no operator and equal items. The single message is about
    // the operator, so that check comes first.
    QCOMPARE(m_messages->count(), 1);
    QCOMPARE(m_messages->lastText(), QStringLiteral("关系指标未给出，请指明关系操作符"));
    QCOMPARE(m_messages->messages().last().title, QStringLiteral("操作提示"));
    // A relation, but both items "千位".
    choose(QStringLiteral("cbx_gx"), QStringLiteral("大于"));
    click(m_page, QStringLiteral("pb_dwgx_0"));
    QCOMPARE(m_messages->count(), 2);
    QCOMPARE(m_messages->lastText(), QStringLiteral("关系项重复，请重新选择！"));
    QCOMPARE(m_messages->messages().last().icon, MessageSink::Icon::Critical);
    QCOMPARE(list->rowCount(), 0);

    // Changing the second item alone makes the relation valid: 千位 大于 百位 is added and the count
    // stays at 2.
    choose(QStringLiteral("cbx_dwA_1"), QStringLiteral("百位"));
    click(m_page, QStringLiteral("pb_dwgx_0"));
    QCOMPARE(m_messages->count(), 2);
    QCOMPARE(list->rows(),
             (ConditionRows{{QStringLiteral("千位"), QStringLiteral("大于"), QStringLiteral("百位")}}));
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1"));
    // The choices keep their selection, so a second press finds the same row.
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dwA_1"))->currentText(), QStringLiteral("百位"));
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_gx"))->currentText(), QStringLiteral("大于"));
    // An identical relation is refused with an information message, whereas equal items above gave
    // a critical one.
    click(m_page, QStringLiteral("pb_dwgx_0"));
    QCOMPARE(m_messages->count(), 3);
    QCOMPARE(m_messages->lastText(), QStringLiteral("记录重复录入，请重新选择！"));
    QCOMPARE(m_messages->messages().last().icon, MessageSink::Icon::Information);
    QCOMPARE(list->rowCount(), 1);

    // Another type: items of that type.
    choose(QStringLiteral("cbx_gx_maintype"), QStringLiteral("合跨关系"));
    // The type has to be chosen before the items, because switching refills both boxes and selects
    // 合值 in each. Moving the second box to 跨度 is then enough to make them differ.
    choose(QStringLiteral("cbx_dwA_1"), QStringLiteral("跨度"));
    choose(QStringLiteral("cbx_gx"), QStringLiteral("小于等于"));
    click(m_page, QStringLiteral("pb_dwgx_0"));
    // The new row goes to the end and is numbered 2. The row of the earlier type stays in the
    // list, so one list can mix types.
    QCOMPARE(list->rows().last(),
             (QStringList{QStringLiteral("合值"), QStringLiteral("小于等于"), QStringLiteral("跨度")}));
    QCOMPARE(list->topLevelItem(1)->text(0), QStringLiteral("2"));
    QCOMPARE(m_messages->count(), 3);
}

void TestRelationsPage::deleteRule()
{
    auto* list = child<ConditionList>(m_page, QStringLiteral("lvdwgx"));
    list->setRows(fiveRelations());
    click(m_page, QStringLiteral("pb_dwgx_2")); // no row clicked: row 1
    // Cell 2 is the second item. The original five are 百位, 十位, 个位, 十位, 个位, so the missing 百位 shows
    // that the first row went.
    QCOMPARE(column(list, 2), (QStringList{QStringLiteral("十位"), QStringLiteral("个位"),
                                           QStringLiteral("十位"), QStringLiteral("个位")}));
    QCOMPARE(column(list, 0).first(), QStringLiteral("千位"));

    // The last of five rows clicked and deleted, then delete again: the new last row (row 4).
    list->setRows(fiveRelations());
    clickRow(list, 5);
    click(m_page, QStringLiteral("pb_dwgx_2"));
    click(m_page, QStringLiteral("pb_dwgx_2"));
    // Both deletions took a row from the end, 5 and then 4, which leaves the first three in their
    // old order.
    QCOMPARE(list->rows(), fiveRelations().mid(0, 3));

    click(m_page, QStringLiteral("pb_dwgx_1"));
    QCOMPARE(list->rowCount(), 0);
    // Deleting from an empty list does nothing and raises no message, as the count of 0 confirms.
    click(m_page, QStringLiteral("pb_dwgx_2"));
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(m_messages->count(), 0);
}

void TestRelationsPage::doubleClickDeletesRow()
{
    auto* list = child<ConditionList>(m_page, QStringLiteral("lvdwgx"));
    list->setRows(fiveRelations());
    // As a mouse delivers it: a click, then a press that is also a double-click, a release.
    const QPoint third = list->visualItemRect(list->topLevelItem(2)).center();
    // The point is worked out once, before the first event. After the deletion the former fourth
    // row lies under it, so a handler that fired twice in this sequence would remove a second row.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mousePress(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, third);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, third);
    // The zero-based index 2 is the third row, the one clicked. Comparing whole rows also shows
    // that no other row went with it.
    ConditionRows expected = fiveRelations();
    expected.removeAt(2);
    QCOMPARE(list->rows(), expected);
}

void TestRelationsPage::toleranceStepping()
{
    // Value kind, 0 … 100: the arrows continue from their own value, not from a typed text.
    auto* low = child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_0"));
    auto* up = child<QAbstractButton>(m_page, QStringLiteral("ud_fe_gxrc_0_up"));
    auto* down = child<QAbstractButton>(m_page, QStringLiteral("ud_fe_gxrc_0_down"));
    // Down at the lower limit keeps 0 and does not go negative. The two up steps that follow reach
    // 2, so the refused step was not stored as a debt.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(low->text(), QStringLiteral("0"));
    QTest::mouseClick(up, Qt::LeftButton);
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(low->text(), QStringLiteral("2"));
    // Text set in the field does not change the value held for the arrows: the next step goes from
    // 2 to 3 and not from 50 to 51.
    low->setText(QStringLiteral("50"));
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(low->text(), QStringLiteral("3"));

    ConditionModel shown;
    shown.fe_gxrc = {QStringLiteral("0"), QStringLiteral("100")};
    // Showing a model, unlike setting the field's text, does update the value the arrows step
    // from. Had it stayed at 0, the first press up would show 1 instead of 100.
    m_page->showFrom(shown);
    auto* high = child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_1"));
    QTest::mouseClick(child<QAbstractButton>(m_page, QStringLiteral("ud_fe_gxrc_1_up")), Qt::LeftButton);
    QCOMPARE(high->text(), QStringLiteral("100"));
    // A single step down from the upper limit gives 99, so the press beyond 100 was not counted.
    QTest::mouseClick(child<QAbstractButton>(m_page, QStringLiteral("ud_fe_gxrc_1_down")), Qt::LeftButton);
    QCOMPARE(high->text(), QStringLiteral("99"));
}

void TestRelationsPage::pageClear()
{
    // Moves the controls away from their starting state before the clear: one tick in each digit
    // row, the check boxes off, the tolerance range at 1 to 2 and one relation in the list.
    for (const QString& name : kRowNames)
        child<QCheckBox>(m_page, name + QStringLiteral("_3"))->setChecked(true);
    // The nine boxes whose captions controlsAtStart() checks. They are switched off here because
    // the clear has to switch them on, the opposite of the digit boxes.
    for (int index : {21, 22, 23, 24, 25, 26, 37, 38, 39})
        child<QCheckBox>(m_page, QStringLiteral("cb_zRc_") + QString::number(index))->setChecked(false);
    child<QCheckBox>(m_page, QStringLiteral("cb_gxrc"))->setChecked(false);
    child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_0"))->setText(QStringLiteral("1"));
    child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_1"))->setText(QStringLiteral("2"));
    choose(QStringLiteral("cbx_gx_maintype"), QStringLiteral("合跨关系"));
    choose(QStringLiteral("cbx_dwA_1"), QStringLiteral("跨度"));
    choose(QStringLiteral("cbx_gx"), QStringLiteral("等于"));
    click(m_page, QStringLiteral("pb_dwgx_0"));
    // Confirms that the relation really was added; otherwise the empty list after the clear would
    // prove nothing.
    QCOMPARE(child<ConditionList>(m_page, QStringLiteral("lvdwgx"))->rowCount(), 1);

    clearPage({m_page}, ConditionPage::guanxidanzhi);

    // Checks all ten boxes of each row and not just digit 3, so a clear that ticked another box
    // would be noticed.
    for (const QString& name : kRowNames)
        for (int d = 0; d < 10; ++d)
            QVERIFY(!child<QCheckBox>(m_page, name + QLatin1Char('_') + QString::number(d))->isChecked());
    for (int index : {21, 22, 23, 24, 25, 26, 37, 38, 39})
        QVERIFY(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_") + QString::number(index))->isChecked());
    QVERIFY(child<QCheckBox>(m_page, QStringLiteral("cb_gxrc"))->isChecked());
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_0"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_1"))->text(), QStringLiteral("0"));
    QCOMPARE(child<ConditionList>(m_page, QStringLiteral("lvdwgx"))->rowCount(), 0);
    // The range's arrows start over from 0 as well.
    QTest::mouseClick(child<QAbstractButton>(m_page, QStringLiteral("ud_fe_gxrc_1_up")), Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_gxrc_1"))->text(), QStringLiteral("1"));
}

void TestRelationsPage::screenshot()
{
    child<QCheckBox>(m_page, QStringLiteral("cb_zdz_7"))->setChecked(true);
    // The type goes first because 千百个绝对差 has to be among the items before it can be chosen. The
    // first box stays on 千百十合, so the two items differ and the relation is accepted.
    choose(QStringLiteral("cbx_gx_maintype"), QStringLiteral("定位合、差关系"));
    choose(QStringLiteral("cbx_dwA_1"), QStringLiteral("千百个绝对差"));
    choose(QStringLiteral("cbx_gx"), QStringLiteral("小于等于"));
    click(m_page, QStringLiteral("pb_dwgx_0"));
    saveShot(m_page, QStringLiteral("guanxi"));
    // The file name has to match the name handed to saveShot().
    QVERIFY(QFile::exists(QStringLiteral("/tmp/shots/guanxi.png")));
}

// Supplies main() and runs the test class. The moc file follows because the Q_OBJECT class is
// defined in this .cpp.
QTEST_MAIN(TestRelationsPage)
#include "tst_relations_page.moc"
