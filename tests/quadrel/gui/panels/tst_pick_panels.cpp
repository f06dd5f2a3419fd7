/*
 * Tests two panels that collect picks and write them to their target in one go. The shape panel
 * joins the patterns of its ticked boxes into a single list row. The multi-set panel first gathers
 * four positions into a row of its own list, and only its final key writes all rows into the
 * field. For both, cancelling must leave the target as it was.
 */
#include "MessageRecorder.h"
#include "panels/MultiSetPanel.h"
#include "panels/ShapePanel.h"
#include "widgets/ConditionList.h"
#include "widgets/MultiLineField.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

class TstPickPanels : public QObject
{
    Q_OBJECT

private:
    static void press(QWidget* panel, const QString& key)
    {
        QPushButton* b = panel->findChild<QPushButton*>(key);
        QVERIFY2(b, qPrintable(key));
        b->click();
    }
    // Types digits on the keys of one position row of the multi-set panel.
    static void keyIn(QWidget* panel, int position, const QString& digits)
    {
        // The position counts from 1, as in the key names, while panel->position() counts from 0:
        // digits keyed in at 1 appear in position(0).
        for (QChar d : digits)
            press(panel, QStringLiteral("pbsz%1_%2").arg(position).arg(d));
    }

private slots:
    void shapePanelRow();
    void shapePanelKeysAndCancel();
    void multiSetPanelRows();
    void multiSetPanelRefusals();
};

void TstPickPanels::shapePanelRow()
{
    QWidget host;
    ConditionList list(QStringLiteral("lv"), {{u"序"_s, 400}, {u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 0}});
    auto* panel = new ShapePanel(&list, &host);
    QCOMPARE(panel->findChild<QCheckBox*>(QStringLiteral("cbdx_0"))->text(), QStringLiteral("大大大大"));
    // Three values in four places give 3 × 3 × 3 × 3 = 81 patterns, so index 80 is the last one,
    // "2222".
    QCOMPARE(panel->findChild<QCheckBox*>(QStringLiteral("cb012_80"))->text(), QStringLiteral("2222"));
    // The boxes are ticked in another order than the one expected below, which shows that the row
    // follows the order of the boxes and not of the clicks.
    panel->findChild<QCheckBox*>(QStringLiteral("cb012_0"))->setChecked(true);
    panel->findChild<QCheckBox*>(QStringLiteral("cbjo_1"))->setChecked(true);
    panel->findChild<QCheckBox*>(QStringLiteral("cbdx_0"))->setChecked(true);
    press(panel, QStringLiteral("pb_0"));
    // Box order: cbdx(i), cbjo(i), cbzh(i) for each i, then the 012 boxes.
    QCOMPARE(list.rows(), (ConditionRows{{QStringLiteral("直选"), QStringLiteral("大大大大,奇奇奇偶,0000"),
                                          QStringLiteral("大大大大,奇奇奇偶,0000")}}));
}

void TstPickPanels::shapePanelKeysAndCancel()
{
    QWidget host;
    ConditionList list(QStringLiteral("lv"), {{u"序"_s, 400}, {u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 0}});
    auto* panel = new ShapePanel(&list, &host);
    press(panel, QStringLiteral("pb_cbzh_0")); // 全
    // Two values in four places give 2 × 2 × 2 × 2 = 16 patterns.
    QCOMPARE(panel->joinedPatterns().split(u',').size(), 16);
    panel->findChild<QCheckBox*>(QStringLiteral("cbzh_3"))->setChecked(false);
    press(panel, QStringLiteral("pb_cbzh_1")); // 反
    // With 15 of 16 ticked, inverting leaves just the one that was unticked. The joined text
    // covers the other groups too, so it also shows that the key did not touch them.
    QCOMPARE(panel->joinedPatterns(), panel->findChild<QCheckBox*>(QStringLiteral("cbzh_3"))->text());
    press(panel, QStringLiteral("pb_cbzh_2")); // 重置
    QCOMPARE(panel->joinedPatterns(), QString());
    // A box is ticked on purpose: cancelling must add no row even when there is something to add.
    panel->findChild<QCheckBox*>(QStringLiteral("cbdx_5"))->setChecked(true);
    press(panel, QStringLiteral("pb_1"));
    QCOMPARE(list.rowCount(), 0);
}

void TstPickPanels::multiSetPanelRows()
{
    MessageRecorder messages;
    QWidget host;
    MultiLineField field(QStringLiteral("fe_ljfs"), &host);
    // The old text makes it visible that confirming replaces the field's content and does not
    // append to it.
    field.setModelText(QStringLiteral("old"));
    auto* panel = new MultiSetPanel(&field, QStringLiteral("dfs"), &host);
    panel->show();
    keyIn(panel, 1, QStringLiteral("011")); // a digit already there is not added again
    keyIn(panel, 2, QStringLiteral("239"));
    press(panel, QStringLiteral("pbsz2_10")); // 退
    keyIn(panel, 3, QStringLiteral("45"));
    keyIn(panel, 4, QStringLiteral("67"));
    QCOMPARE(panel->position(0)->text(), QStringLiteral("01"));
    press(panel, QStringLiteral("PushButton1"));
    // A text in fe fills all four positions at once, so "19" gives the row 19, 19, 19, 19.
    panel->findChild<QLineEdit*>(QStringLiteral("fe"))->setText(QStringLiteral("19"));
    press(panel, QStringLiteral("PushButton1"));
    QCOMPARE(panel->list()->rows(),
             (ConditionRows{{u"01"_s, u"23"_s, u"45"_s, u"67"_s}, {u"19"_s, u"19"_s, u"19"_s, u"19"_s}}));
    // Adding a row empties the positions, ready for the next one.
    QCOMPARE(panel->position(3)->text(), QString());
    press(panel, QStringLiteral("PushButton2_0"));
    // Positions are joined with a slash and rows with "\r\n", with no line end after the last row.
    QCOMPARE(field.modelText(), QStringLiteral("01/23/45/67\r\n19/19/19/19"));
    QVERIFY(!panel->isVisible());
    QCOMPARE(messages.count(), 0);
}

void TstPickPanels::multiSetPanelRefusals()
{
    MessageRecorder messages;
    QWidget host;
    MultiLineField field(QStringLiteral("fe_ljfs"), &host);
    field.setModelText(QStringLiteral("old"));
    auto* panel = new MultiSetPanel(&field, QStringLiteral("dfs"), &host);
    panel->show();
    press(panel, QStringLiteral("PushButton2_0")); // empty list: nothing, stays open
    QVERIFY(panel->isVisible());
    // One position out of four is filled, so adding must be refused with a message, and no partial
    // row may reach the list.
    keyIn(panel, 1, QStringLiteral("0"));
    press(panel, QStringLiteral("PushButton1")); // three positions empty
    QCOMPARE(messages.lastText(), QStringLiteral("复式内容不完整，请检查后重新添加！"));
    QCOMPARE(panel->list()->rowCount(), 0);
    // PushButton2_1 cancels, and the field still holds the text it had before the panel was
    // opened.
    press(panel, QStringLiteral("PushButton2_1"));
    QCOMPARE(field.modelText(), QStringLiteral("old"));
}

QTEST_MAIN(TstPickPanels)
#include "tst_pick_panels.moc"
