/*
 * Feeds multi-line text to the four batch entry dialogs and checks the rows they append to a
 * condition list. Each test that adds rows creates a Host and a dialog on its list, puts text into
 * the entry, clicks the accept button and compares the list, the recorded messages and whether the
 * dialog is still visible. Rows are added line by line, so the rows before a faulty line stay in
 * the list. A dialog that took its whole text closes without a message.
 */
#include "MessageRecorder.h"
#include "panels/BankerBatch.h"
#include "panels/PositionDigitsBatch.h"
#include "panels/PositionToleranceBatch.h"
#include "panels/SplitGroupBatch.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

using Rows = ConditionRows;

// A main window stand-in holding one condition list of three columns.
struct Host
{
    // Declared before the list because members are initialised in this order and the list's
    // initialiser takes the window's address.
    QWidget window;
    // Four columns are set up, but rows() gives three values for each row: 序号 is the running
    // number, read through the item's column 0.
    ConditionList* list = new ConditionList(QStringLiteral("lv"),
                                            {{QStringLiteral("序号"), 600},
                                             {QStringLiteral("a"), 1000},
                                             {QStringLiteral("b"), 1000},
                                             {QStringLiteral("c"), 1000}},
                                            &window);
};

class TstBatchForms : public QObject
{
    Q_OBJECT

private:
    static void type(QWidget* form, const QString& text)
    {
        form->findChild<QPlainTextEdit*>(QStringLiteral("fe"))->setPlainText(text);
    }
    static void click(QWidget* form, const QString& key)
    {
        QPushButton* b = form->findChild<QPushButton*>(key);
        // Names the missing button in the failure. QVERIFY2 returns from this helper only, so the
        // calling test carries on after it.
        QVERIFY2(b, qPrintable(key));
        b->click();
    }

private slots:
    void positionTolerance_data();
    void positionTolerance();
    void splitGroupsClosesAfterTrailingBreak();
    void positionDigitsModes_data();
    void positionDigitsModes();
    void bankersSkipOtherLines();
    void tenThousandLines();
    void captionsAndNames();
};

void TstBatchForms::positionTolerance_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("closes");
    const QString del = QStringLiteral("删除");
    // The D line stores the digits not listed: 123 becomes 0456789, while * stays as it is. The
    // full-width colons separate the parts just like the plain ones in the next case.
    QTest::newRow("capital D, full-width colons")
        << QStringLiteral("D：123/123/123/*：0-1")
        << Rows{{QStringLiteral("0456789/0456789/0456789/*"), QStringLiteral("0-1"), del}} << true;
    // With s the digits are stored as written. The second line has no part after a second colon,
    // so it is refused, yet the row from the first line is not taken back.
    QTest::newRow("second line lacks the tolerance: first row stays, window stays")
        << QStringLiteral("s:12/*/3/*:0-1\ns:1/2/3/4")
        << Rows{{QStringLiteral("12/*/3/*"), QStringLiteral("0-1"), del}} << false;
}

void TstBatchForms::positionTolerance()
{
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QFETCH(bool, closes);
    MessageRecorder messages;
    Host host;
    // QPointer turns null if the dialog is destroyed. The visibility check after the click still
    // needs the object, so closing must not delete it at once.
    QPointer<PositionToleranceBatch> form = new PositionToleranceBatch(host.list, &host.window);
    form->show();
    type(form, text);
    click(form, QStringLiteral("PushButton2"));
    QCOMPARE(host.list->rows(), rows);
    QCOMPARE(form->isVisible(), !closes);
    QCOMPARE(messages.count(), closes ? 0 : 1);
    if (!closes) {
        QCOMPARE(messages.messages().first().title, QStringLiteral("操作提示"));
        QCOMPARE(messages.lastText(), QStringLiteral("条件输入有误，请按照要求的格式书写"));
        QCOMPARE(form->entry()->toPlainText(), text); // the text stays for mending
    }
}

void TstBatchForms::splitGroupsClosesAfterTrailingBreak()
{
    MessageRecorder messages;
    Host host;
    QPointer<SplitGroupBatch> form = new SplitGroupBatch(host.list, &host.window);
    form->show();
    // The final line break leaves an empty last line, which must count neither as a row nor as an
    // error. The third column is 3 for 0123/456/789 and 2 for 12/34, in step with the number of
    // groups.
    type(form, QStringLiteral("0123/456/789:01\r\n12/34:2\r\n"));
    click(form, QStringLiteral("PushButton2"));
    QCOMPARE(host.list->rows(),
             (Rows{{QStringLiteral("0123/456/789"), QStringLiteral("01"), QStringLiteral("3")},
                   {QStringLiteral("12/34"), QStringLiteral("2"), QStringLiteral("2")}}));
    QCOMPARE(messages.count(), 0);
    QVERIFY(!form->isVisible());
}

void TstBatchForms::positionDigitsModes_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("message");
    const QString keep = QStringLiteral("保留");
    // In positional mode the digits before the colon pick the places, 1 to 4 for 千百十个, so 24 gives
    // 百个有码 and the 5 after it is the digit to keep.
    QTest::newRow("positional 24:5") << false << QStringLiteral("24:5")
                                     << Rows{{QStringLiteral("百个有码"), QStringLiteral("5"), keep}}
                                     << QString();
    // In fixed mode the whole line is digits and the places come from the combo box. 05 keeps its
    // leading zero.
    QTest::newRow("fixed 千个有码") << true << QStringLiteral("05\n7")
                                    << Rows{{QStringLiteral("千个有码"), QStringLiteral("05"), keep},
                                            {QStringLiteral("千个有码"), QStringLiteral("7"), keep}}
                                    << QString();
    // 13 gives 千十有码 and is added; 44 has no colon and is reported by its line number, 2.
    QTest::newRow("positional line without colon")
        << false << QStringLiteral("13:2\n44")
        << Rows{{QStringLiteral("千十有码"), QStringLiteral("2"), keep}}
        << QStringLiteral("第2行格式不正确，请重新检查");
    // The fixed mode takes no colon, and its message gives no line number.
    QTest::newRow("fixed with a colon")
        << true << QStringLiteral("1:2") << Rows{} << QStringLiteral("格式不正确，请重新检查");
    QTest::newRow("empty text keeps the window open silently")
        << true << QStringLiteral("  ") << Rows{} << QString();
}

void TstBatchForms::positionDigitsModes()
{
    QFETCH(bool, fixed);
    QFETCH(QString, text);
    QFETCH(Rows, rows);
    QFETCH(QString, message);
    MessageRecorder messages;
    Host host;
    const QStringList choices{QStringLiteral("千百十个有码"), QStringLiteral("千个有码")};
    QPointer<PositionDigitsBatch> form = new PositionDigitsBatch(host.list, choices, &host.window);
    form->show();
    QCOMPARE(form->findChild<QComboBox*>(QStringLiteral("cbx"))->currentText(), choices[0]);
    form->findChild<QCheckBox*>(QStringLiteral("cb"))->setChecked(fixed);
    // Set in both modes on purpose: the positional cases expect names such as 百个有码, which shows
    // that the combo box has no say there.
    form->findChild<QComboBox*>(QStringLiteral("cbx"))->setCurrentIndex(1);
    type(form, text);
    click(form, QStringLiteral("PushButton1"));
    QCOMPARE(host.list->rows(), rows);
    QCOMPARE(messages.lastText(), message);
    // The dialog closes only when rows were added and nothing was reported; blank text adds none
    // and so keeps it open.
    QCOMPARE(form->isVisible(), rows.isEmpty() || !message.isEmpty());
}

void TstBatchForms::bankersSkipOtherLines()
{
    MessageRecorder messages;
    Host host;
    QPointer<BankerBatch> form = new BankerBatch(host.list, &host.window);
    form->show();
    form->findChild<QCheckBox*>(QStringLiteral("cb"))->setChecked(true);
    // The second line has letters where digits belong. This dialog passes over it without a
    // message and still closes, unlike the tolerance and position dialogs, which stop and stay
    // open. The digits after the equals sign are stored with commas, 12 as 1,2.
    type(form, QStringLiteral("3579=12\nabc=1"));
    click(form, QStringLiteral("pb_0"));
    QCOMPARE(host.list->rows(), (Rows{{QStringLiteral("3579"), QStringLiteral("1,2"), QStringLiteral("1")}}));
    QCOMPARE(messages.count(), 0);
    QVERIFY(!form->isVisible());
}

void TstBatchForms::tenThousandLines()
{
    MessageRecorder messages;
    Host host;
    // The list's window is shown too, so the rows go into a visible list and not a hidden one.
    host.window.show();
    QPointer<SplitGroupBatch> form = new SplitGroupBatch(host.list, &host.window);
    form->show();
    QStringList lines;
    // i % 1000 repeats each text ten times, and i = 7 gives 7/456/789 with 7 in two groups. All of
    // them must be accepted, since 10000 rows are expected: neither duplicate lines nor shared
    // digits are filtered out.
    for (int i = 0; i < 10000; ++i)
        lines << QStringLiteral("%1/456/789:0").arg(i % 1000);
    type(form, lines.join(u'\n'));
    click(form, QStringLiteral("PushButton2"));
    QCOMPARE(host.list->rowCount(), 10000);
    // The running number starts at 1, so the item at index 9999 shows 10000.
    QCOMPARE(host.list->topLevelItem(9999)->text(0), QStringLiteral("10000"));
    QCOMPARE(messages.count(), 0);
}

void TstBatchForms::captionsAndNames()
{
    Host host;
    // The order matters, because the button checks below pick the dialogs by index. The empty
    // choice list shows that the position dialog can be built without any choices.
    const QList<QPair<QDialog*, QString>> forms{
        {new PositionToleranceBatch(host.list, &host.window), QStringLiteral("定位容错-批量添加")},
        {new SplitGroupBatch(host.list, &host.window), QStringLiteral("断组-批量添加")},
        {new PositionDigitsBatch(host.list, {}, &host.window), QStringLiteral("定位有码-批量添加")},
        {new BankerBatch(host.list, &host.window), QStringLiteral("胆组批量手工输入")}};
    for (const auto& [form, caption] : forms) {
        QCOMPARE(form->windowTitle(), caption);
        QVERIFY(form->isModal());
        QVERIFY(!(form->windowFlags() & Qt::WindowMinMaxButtonsHint));
    }
    // The blanks inside these captions are part of the expected text and differ in number from
    // button to button.
    QCOMPARE(forms[0].first->findChild<QPushButton*>(QStringLiteral("PushButton3"))->text(),
             QStringLiteral("退    出"));
    QCOMPARE(forms[2].first->findChild<QPushButton*>(QStringLiteral("PushButton1"))->text(),
             QStringLiteral("添  加"));
    QCOMPARE(forms[3].first->findChild<QPushButton*>(QStringLiteral("pb_1"))->text(),
             QStringLiteral("取  消"));
}

QTEST_MAIN(TstBatchForms)
#include "tst_batch_forms.moc"
