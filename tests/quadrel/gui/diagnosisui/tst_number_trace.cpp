/*
 * Compares the trace dialog with the text DiagnosisCommand::explain() writes for the same model,
 * context and number. The dialog's table is turned into that same tab-separated text, so titles,
 * cells and row order are checked in one comparison, while the label is checked separately. The
 * first trace of a dialog finishes later, through the event loop, and later ones finish within the
 * call; traceToEnd() copes with both. The dialog and the runner have to be given the same
 * RunContext, or their reasons could differ for causes that have nothing to do with the dialog.
 */
#include "../../diagnosis/DiagnosisFixture.h"
#include "MessageRecorder.h"
#include "diagnosis/DiagnosisCommand.h"
#include "diagnosisui/NumberTraceDialog.h"
#include "diagnosisui/NumberTraceTable.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// The table as the runner writes it: "NNNN<TAB>0|1", the header, one line per reason.
QString tableText(const NumberTraceTable& table, const QString& number, bool inResult)
{
    // For number "0005" outside the result the first line is "0005", a tab and "0". The flag is
    // handed in by the caller, who took it from the runner's text; the dialog's own verdict is
    // checked through its label and row count.
    QString text = number + u'\t' + (inResult ? u'1' : u'0') + u'\n';
    QStringList titles;
    for (int c = 0; c < table.columnCount(); ++c)
        titles.append(table.headerData(c, Qt::Horizontal).toString());
    text += titles.join(u'\t') + u'\n';
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells.append(table.index(r, c).data().toString());
        text += cells.join(u'\t') + u'\n';
    }
    return text;
}

// A QTextStream on a QString appends straight to the string, so the text is complete without a
// flush.
QString explained(const ConditionModel& model, const RunContext& context, int number)
{
    QString text;
    QTextStream out(&text);
    DiagnosisCommand::explain(model, context, number, out);
    return text;
}

} // namespace

class TestNumberTrace : public QObject
{
    Q_OBJECT

private:
    // One folder for the whole test object: the contexts of all tests read their data from its
    // path.
    HeavyScheme::DataFolder m_data;

    RunContext context(const ConditionModel& m, const DrawHistory& draws) const
    {
        return RunContext::make(draws, m.P4L4, m_data.path(), QString());
    }

    // A trace that finishes inside trace() has already filled the spy, and waiting then would run
    // into the 60 second limit, so the spy is looked at first. A refused number never emits the
    // signal and would cost the full wait.
    static bool traceToEnd(NumberTraceDialog& dialog, const QString& text)
    {
        QSignalSpy traced(&dialog, &NumberTraceDialog::traced);
        dialog.trace(text);
        return !traced.isEmpty() || traced.wait(60000);
    }

private slots:
    // The dialog shows, row for row, what the runner's --explain writes for the same scheme.
    void sameReasonsAsTheRunner_data()
    {
        QTest::addColumn<int>("scheme"); // -1: the hand-checked scheme with quick filters; else a seed
        QTest::addColumn<QStringList>("numbers");
        // " 0900 " goes to the dialog with its blanks, so the dialog has to trim it; the test
        // trims its own copy for the label and the runner.
        QTest::newRow("hand-checked, quick filters")
            << -1
            << QStringList{u"3456"_s, u"0005"_s, u"1002"_s, u"2302"_s, u"9999"_s, u"1234"_s, u" 0900 "_s};
        QTest::newRow("random scheme 7") << 7 << QStringList{u"0000"_s, u"1357"_s, u"4821"_s, u"9090"_s};
        QTest::newRow("random scheme 21") << 21 << QStringList{u"0001"_s, u"2468"_s, u"5555"_s, u"8642"_s};
    }
    void sameReasonsAsTheRunner()
    {
        QFETCH(int, scheme);
        QFETCH(QStringList, numbers);
        ConditionModel model;
        DrawHistory draws;
        if (scheme < 0) {
            model = DiagnosisFixture::handModel();
            model.fe_kuaijie = u" 9 "_s;
            model.cb_kuaijie[0] = true; // 豹子
            model.cb_kuaijie[7] = true; // 四连
            draws = DiagnosisFixture::handDraws();
        } else {
            model = DiagnosisFixture::RandomScheme(quint32(scheme)).model();
            draws = HeavyScheme::someDraws();
        }
        const RunContext runContext = context(model, draws);
        MessageRecorder messages;
        NumberTraceDialog dialog(model, runContext);
        int notInResult = 0;
        for (const QString& text : numbers) {
            QVERIFY(traceToEnd(dialog, text));
            const QString number = text.trimmed();
            // toInt() reads decimal and drops leading zeros: "0005" becomes 5. The comparison
            // below then requires explain() to write all four digits again.
            const QString runner = explained(model, runContext, number.toInt());
            // The first line ends with the flag and not with the number: "1234", tab, "0" is
            // outside the result, although a 1 occurs in the number.
            const bool inResult = runner.section(u'\n', 0, 0).endsWith(u'1');
            notInResult += inResult ? 0 : 1;
            QCOMPARE(tableText(*dialog.table(), number, inResult), runner);
            QCOMPARE(dialog.findChild<QLabel*>(u"lbl_zhuizong"_s)->text(),
                     number + (inResult ? u" 在计算结果中。"_s : u" 不在计算结果中，原因如下："_s));
            // Reasons are listed exactly when the number is missing from the result.
            QCOMPARE(dialog.table()->rowCount() == 0, inResult);
        }
        QVERIFY(notInResult > 0); // some reasons were compared
        QCOMPARE(messages.count(), 0);

        const QString shot = qEnvironmentVariable("QUADREL_TRACE_SCREENSHOT");
        if (!shot.isEmpty() && scheme < 0) {
            // The loop ended on another number, so 1002 is traced again for the picture.
            QVERIFY(traceToEnd(dialog, u"1002"_s));
            dialog.resize(1366, 768);
            dialog.show();
            QVERIFY(dialog.grab().save(shot));
        }
    }

    // Anything but four digits is refused with one message and leaves the last trace shown.
    void badNumberIsRefused_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        QTest::newRow("three digits") << u"123"_s;
        QTest::newRow("five digits") << u"12345"_s;
        QTest::newRow("letter") << u"12a4"_s;
        // QChar::isDigit() accepts full-width digits, so a check of length and isDigit() alone
        // would let these four through.
        QTest::newRow("full-width digits") << u"１２３４"_s;
    }
    void badNumberIsRefused()
    {
        QFETCH(QString, text);
        const ConditionModel model = DiagnosisFixture::handModel();
        MessageRecorder messages;
        NumberTraceDialog dialog(model, context(model, DiagnosisFixture::handDraws()));
        // This trace supplies the row and label that must survive the refusal. It also gets the
        // preparation over with, so the button can be clicked and an accepted number would be
        // signalled at once.
        QVERIFY(traceToEnd(dialog, u"0005"_s));
        QCOMPARE(dialog.table()->rowCount(), 1);

        auto* field = dialog.findChild<QLineEdit*>(u"fe_zhuizong_haoma"_s);
        field->setText(text);
        // A new spy, so the signal of the good trace is not counted.
        QSignalSpy traced(&dialog, &NumberTraceDialog::traced);
        dialog.findChild<QPushButton*>(u"cmd_zhuizong"_s)->click();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastText(), u"请输入四位号码！"_s);
        QCOMPARE(traced.count(), 0);
        QCOMPARE(dialog.table()->rowCount(), 1);
        QCOMPARE(dialog.findChild<QLabel*>(u"lbl_zhuizong"_s)->text(), u"0005 不在计算结果中，原因如下："_s);
    }

    // The first trace prepares off the window's thread: the button waits, the window does not.
    void firstTraceIsPreparedOffThread()
    {
        const ConditionModel model = DiagnosisFixture::RandomScheme(3).model();
        NumberTraceDialog dialog(model, context(model, HeavyScheme::someDraws()));
        auto* button = dialog.findChild<QPushButton*>(u"cmd_zhuizong"_s);
        QSignalSpy traced(&dialog, &NumberTraceDialog::traced);
        dialog.trace(u"1234"_s);
        // No event loop runs between trace() and these checks, so the result cannot have been
        // delivered yet.
        QVERIFY(dialog.isPreparing());
        QVERIFY(!button->isEnabled());
        QCOMPARE(dialog.findChild<QLabel*>(u"lbl_zhuizong"_s)->text(), u"正在分析方案…"_s);
        // Asked again before the result arrives: one preparation, the last number shown once.
        dialog.trace(u"5678"_s);
        QVERIFY(traced.wait(60000));
        QVERIFY(button->isEnabled());
        QVERIFY(!dialog.isPreparing());
        // Gives a second, unwanted signal time to arrive before the signals are counted.
        QTest::qWait(50);
        QCOMPARE(traced.count(), 1);
        QVERIFY(dialog.findChild<QLabel*>(u"lbl_zhuizong"_s)->text().startsWith(u"5678"_s));
        // Later traces are look-ups, shown at once.
        dialog.trace(u"4321"_s);
        // There is no wait here on purpose of the check: the count has to rise from 1 to 2 within
        // the call.
        QCOMPARE(traced.count(), 2);
    }
};

QTEST_MAIN(TestNumberTrace)
#include "tst_number_trace.moc"
