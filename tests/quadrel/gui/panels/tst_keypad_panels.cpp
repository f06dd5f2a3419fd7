/*
 * Clicks the keys of the keypad panels by object name and checks the text they build, the keys
 * they light and the value they hand back to the field or list they were opened on. Each test
 * creates its own host and target, then the panel, because the panel reads its starting value from
 * the target. A confirm key writes the result to the target, while a cancel or a refused confirm
 * must leave it as it was. Panels that can refuse are shown first, so that staying open can be
 * told from closing.
 */
#include "MessageRecorder.h"
#include "panels/BankerEditPanel.h"
#include "panels/DigitPanel.h"
#include "panels/Keypad.h"
#include "panels/SumDifferencePanel.h"
#include "panels/SumsPanel.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// A failed QVERIFY2 returns from this helper alone: the test is marked as failed, but the caller
// goes on with its next line.
void press(QWidget* panel, const QString& key)
{
    QPushButton* b = panel->findChild<QPushButton*>(key);
    QVERIFY2(b, qPrintable(key));
    b->click();
}
// The digits whose keys are lit; a key shows red exactly when it is lit.
QString litDigits(const DigitPanel* panel)
{
    // Two sources are compared for each digit: the colour in the key's style sheet and the state
    // in the keypad. If they disagree, the returned sentence can equal no digit string, so the
    // caller's QCOMPARE fails and names the key.
    QString lit;
    for (int d = 0; d < 10; ++d) {
        const bool red = panel->findChild<QPushButton*>(QStringLiteral("pbsz_%1").arg(d))
                             ->styleSheet()
                             .contains(QStringLiteral("rgb(255, 0, 0)"));
        if (panel->keypad().isLit(d) != red)
            return QStringLiteral("key %1 shows otherwise").arg(d);
        if (red)
            lit += QString::number(d);
    }
    return lit;
}
} // namespace

class TstKeypadPanels : public QObject
{
    Q_OBJECT

private slots:
    void digitPanelKeys();
    void digitPanelConfirmAndCancel();
    void sumsPanel();
    void hechaPanel();
    void hechaPanelRefusesWithoutCounts();
    void bankerEditPanel();
};

void TstKeypadPanels::digitPanelKeys()
{
    QWidget host;
    QLineEdit target;
    auto* panel = new DigitPanel(&target, &host);
    // Digit keys toggle. The field goes 3, 35, 5, because the second press of 3 takes it out
    // again.
    for (const QString& key : {u"pbsz_3"_s, u"pbsz_5"_s, u"pbsz_3"_s})
        press(panel, key);
    QCOMPARE(panel->field()->text(), QStringLiteral("5"));
    QCOMPARE(litDigits(panel), QStringLiteral("5"));
    // A shortcut key replaces the digits instead of adding to them; the cancel test below shows it
    // best, where 13 becomes 0369 and the 1 is gone.
    press(panel, QStringLiteral("pbxt_0")); // 大
    QCOMPARE(panel->field()->text(), QStringLiteral("56789"));
    QCOMPARE(litDigits(panel), QStringLiteral("56789"));
    // The second press adds nothing, as a comma is not put directly after another comma.
    press(panel, QStringLiteral("pbsz_11"));
    press(panel, QStringLiteral("pbsz_11"));
    QCOMPARE(panel->field()->text(), QStringLiteral("56789,"));
    press(panel, QStringLiteral("pbsz_12")); // ← takes the comma
    press(panel, QStringLiteral("pbsz_12")); // ← takes the 9: key 9 goes black
    QCOMPARE(panel->field()->text(), QStringLiteral("5678"));
    QCOMPARE(litDigits(panel), QStringLiteral("5678"));
    press(panel, QStringLiteral("pbsz_13"));
    QCOMPARE(panel->field()->text(), QStringLiteral("5678 "));
    // Clearing empties the text and puts out the lights in one step, so the two cannot drift
    // apart.
    press(panel, QStringLiteral("pbsz_10"));
    QCOMPARE(panel->field()->text(), QString());
    QCOMPARE(litDigits(panel), QString());
}

void TstKeypadPanels::digitPanelConfirmAndCancel()
{
    QWidget host;
    QLineEdit target;
    target.setText(QStringLiteral("13"));
    auto* panel = new DigitPanel(&target, &host);
    QCOMPARE(panel->field()->text(), QStringLiteral("13")); // opens on the field's value
    QCOMPARE(litDigits(panel), QStringLiteral("13"));
    press(panel, QStringLiteral("pbxt_7"));
    // pb_1 cancels: the panel's own field has already changed to the shortcut's digits, but the
    // target keeps 13.
    press(panel, QStringLiteral("pb_1"));
    QCOMPARE(target.text(), QStringLiteral("13"));
    // A new panel starts from the unchanged target, so the same shortcut is now followed by pb_0,
    // which does write to it.
    panel = new DigitPanel(&target, &host);
    press(panel, QStringLiteral("pbxt_7"));
    press(panel, QStringLiteral("pb_0"));
    QCOMPARE(target.text(), QStringLiteral("0369"));
}

void TstKeypadPanels::sumsPanel()
{
    QWidget host;
    QLineEdit target;
    auto* panel = new SumsPanel(&target, &host);
    // Sums toggle as whole entries, each followed by a space: "10 ", "10 3 ", "3 ", "3 5 ". The
    // second 10 removes the first and its highlight.
    for (int s : {10, 3, 10, 5})
        press(panel, QStringLiteral("PushButton1_%1").arg(s));
    QCOMPARE(panel->field()->text(), QStringLiteral("3 5 "));
    QVERIFY(panel->isHighlighted(5));
    QVERIFY(panel->findChild<QPushButton*>(QStringLiteral("PushButton1_5"))->font().bold());
    QVERIFY(!panel->isHighlighted(10));
    QVERIFY(!panel->findChild<QPushButton*>(QStringLiteral("PushButton1_10"))->font().bold());
    // The back key takes the last entry together with its space, not one character, and its key
    // loses the highlight and the bold font.
    press(panel, QStringLiteral("PushButton1_19")); // 退
    QCOMPARE(panel->field()->text(), QStringLiteral("3 "));
    QVERIFY(!panel->isHighlighted(5));
    QVERIFY(!panel->findChild<QPushButton*>(QStringLiteral("PushButton1_5"))->font().bold());
    QVERIFY(panel->findChild<QPushButton*>(QStringLiteral("PushButton1_3"))->font().bold());
    press(panel, QStringLiteral("PushButton1_12"));
    // The trailing space is part of the value handed to the target.
    press(panel, QStringLiteral("PushButton2"));
    QCOMPARE(target.text(), QStringLiteral("3 12 "));
}

void TstKeypadPanels::hechaPanel()
{
    QWidget host;
    QLineEdit field;
    QCheckBox counted;
    auto* panel = new SumDifferencePanel(&field, &counted, &host);
    for (int d : {0, 1, 2, 3})
        press(panel, QStringLiteral("pbsz_%1").arg(d));
    // The count boxes write their numbers side by side into fe_cs, so boxes 1 and 2 give "12".
    panel->findChild<QCheckBox*>(QStringLiteral("cb_cs_1"))->setChecked(true);
    panel->findChild<QCheckBox*>(QStringLiteral("cb_cs_2"))->setChecked(true);
    panel->findChild<QCheckBox*>(QStringLiteral("cb_cf"))->setChecked(true);
    QCOMPARE(panel->findChild<QLineEdit*>(QStringLiteral("fe_cs"))->text(), QStringLiteral("12"));
    press(panel, QStringLiteral("PushButton1_0"));
    // The entry is put together from the digits 0123, an equals sign, the counts 12 and, with
    // cb_cf ticked, ":1". The box passed to the constructor is ticked along with it.
    QCOMPARE(field.text(), QStringLiteral("0123=12:1"));
    QVERIFY(counted.isChecked());
    // Opened again on that field, the panel shows its entry.
    auto* again = new SumDifferencePanel(&field, &counted, &host);
    QCOMPARE(again->field()->text(), QStringLiteral("0123"));
    QVERIFY(again->findChild<QCheckBox*>(QStringLiteral("cb_cs_2"))->isChecked());
    // Unticking a box that was set from the field's text must still rewrite fe_cs, here from "12"
    // to "1".
    again->findChild<QCheckBox*>(QStringLiteral("cb_cs_2"))->setChecked(false);
    QCOMPARE(again->findChild<QLineEdit*>(QStringLiteral("fe_cs"))->text(), QStringLiteral("1"));
}

void TstKeypadPanels::hechaPanelRefusesWithoutCounts()
{
    QWidget host;
    QLineEdit field;
    QCheckBox counted;
    auto* panel = new SumDifferencePanel(&field, &counted, &host);
    // Without show() the isVisible() checks below would fail whatever the panel did with the
    // entry.
    panel->show();
    press(panel, QStringLiteral("pbsz_4"));
    press(panel, QStringLiteral("PushButton1_0"));
    QVERIFY(panel->isVisible());
    QCOMPARE(field.text(), QString());
    press(panel, QStringLiteral("pbsz_11")); // "4:" does not read as a number
    // With a count ticked, the unreadable digits "4:" are the one reason left for the refusal.
    panel->findChild<QCheckBox*>(QStringLiteral("cb_cs_0"))->setChecked(true);
    press(panel, QStringLiteral("PushButton1_0"));
    QVERIFY(panel->isVisible());
    QCOMPARE(field.text(), QString());
}

void TstKeypadPanels::bankerEditPanel()
{
    MessageRecorder messages;
    QWidget host;
    ConditionList list(QStringLiteral("lvdm"),
                       {{u"序号"_s, 600}, {u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 1000}});
    list.appendRow({QStringLiteral("357"), QStringLiteral("1,2"), QStringLiteral("1")});
    // The row number counts from one: 1 means the row that rows().at(0) returns.
    auto* panel = new BankerEditPanel(&list, 1, &host);
    panel->show();
    QCOMPARE(panel->field()->text(), QStringLiteral("357"));
    // The second column "1,2" ticks boxes 1 and 2 of the five count boxes. Cb11_5 stands apart
    // from them and follows the third column.
    for (int k = 0; k < 5; ++k)
        QCOMPARE(panel->findChild<QCheckBox*>(QStringLiteral("Cb11_%1").arg(k))->isChecked(),
                 k == 1 || k == 2);
    QVERIFY(panel->findChild<QCheckBox*>(QStringLiteral("Cb11_5"))->isChecked());
    panel->findChild<QCheckBox*>(QStringLiteral("Cb11_1"))->setChecked(false);
    panel->findChild<QCheckBox*>(QStringLiteral("Cb11_2"))->setChecked(false);
    // With no count box ticked the confirm key shows a message, keeps the panel open and leaves
    // the row untouched.
    press(panel, QStringLiteral("pb_0"));
    QCOMPARE(messages.lastText(), QStringLiteral("胆码出数未设置，请重新设置"));
    QVERIFY(panel->isVisible());
    QCOMPARE(list.rows().at(0), (QStringList{u"357"_s, u"1,2"_s, u"1"_s}));
    press(panel, QStringLiteral("pbsz_3"));
    press(panel, QStringLiteral("pbsz_9"));
    panel->findChild<QCheckBox*>(QStringLiteral("Cb11_0"))->setChecked(true);
    panel->findChild<QCheckBox*>(QStringLiteral("Cb11_3"))->setChecked(true);
    panel->findChild<QCheckBox*>(QStringLiteral("Cb11_5"))->setChecked(false);
    press(panel, QStringLiteral("pb_0"));
    // Unlike in DigitPanel, pressing a digit that is already there does not remove it: 357 with 3
    // and 9 pressed gives 3579. The ticked counts are joined with a comma, and the unticked Cb11_5
    // is stored as "0".
    QCOMPARE(list.rows().at(0), (QStringList{u"3579"_s, u"0,3"_s, u"0"_s}));
}

// Q_OBJECT is used in a .cpp file here, so the moc output named after this file has to be included
// below the class.
QTEST_MAIN(TstKeypadPanels)
#include "tst_keypad_panels.moc"
