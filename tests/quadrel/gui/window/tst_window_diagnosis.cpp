/*
 * Drives the main window as a player would and follows each way into the number trace and the
 * check-up. A test builds its own WindowFixture, initializes the window, usually loads conditions
 * and completes a run, then triggers actions and buttons found by object name. Outcomes are read
 * from the fixture's recorded messages, from QuestionBox and from the dialogs found below the
 * window. QuestionBox keeps its state in static functions shared by all tests, which is why it is
 * reset before each one. Runs, traces and check-ups are awaited with a time limit.
 */
#include "../../backtest/BacktestFixture.h"
#include "../backtestui/ProgramFolder.h"
#include "WindowFixture.h"
#include "diagnosisui/CheckupWindow.h"
#include "diagnosisui/NumberTraceDialog.h"
#include "diagnosisui/NumberTraceTable.h"
#include "setwork/WinCheck.h"
#include "util/QuestionBox.h"
#include "window/ResultArea.h"
#include "window/SummaryPage.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Kills two numbers, so 1234 is out of the result and 0000 in it.
ConditionModel killingModel()
{
    // All other conditions keep their defaults, so these two numbers are the only thing set here
    // to thin out the result.
    ConditionModel model;
    model.fe_shazhixuan = u"1234 5678"_s;
    return model;
}

// "计算" by its key, as a player starts a run.
bool runByF5(WindowFixture& fixture)
{
    MainWindow& window = fixture.window();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window))
        return false;
    // wait() counts only signals that arrive while it is waiting. This works as long as
    // runFinished comes later from the event loop and not from within keyClick(); after 20 seconds
    // without it the function returns false.
    QSignalSpy finished(&window, &MainWindow::runFinished);
    QTest::keyClick(&window, Qt::Key_F5);
    return finished.wait(20000);
}

// The trace dialog once it shows a trace, or null after 20 s.
NumberTraceDialog* waitForTrace(WindowFixture& fixture)
{
    NumberTraceDialog* dialog = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
            // Looked up again on each poll, because the dialog may not exist yet when waiting
            // starts, or may exist before its trace is ready.
            dialog = fixture.window().findChild<NumberTraceDialog*>(u"dlg_haomazhuizong"_s);
            return dialog && dialog->table()->hasTrace();
        },
        20000);
    // After a timeout the pointer may still name a dialog without a trace, so the outcome of the
    // wait decides, not the pointer. The dialog belongs to the window and must not be deleted by
    // the caller.
    return shown ? dialog : nullptr;
}

} // namespace

// The diagnosis as reached from the main window: after a run, the number menu's 号码追踪 and
// 方案体检, the summary page's trace field and the win check's offer open on that run.
class TestWindowDiagnosis : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before every data row too, so a prepared answer or a count does not
    // leak from one row into the next.
    void init() { QuestionBox::resetForTest(); }

    void needsARun_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("message");
        QTest::newRow("号码追踪 of the menu") << u"haomazhuizong"_s << u"请先计算，再追踪号码。"_s;
        QTest::newRow("方案体检 of the menu") << u"fangantijian"_s << u"请先计算，再做方案体检。"_s;
        QTest::newRow("the summary page's field") << u"cmd_haomazhuizong"_s << u"请先计算，再追踪号码。"_s;
    }
    void needsARun()
    {
        QFETCH(QString, entry);
        QFETCH(QString, message);
        WindowFixture fixture;
        QVERIFY(fixture.window().initialize());
        fixture.window().show();
        // The entry name decides the path: the two menu names belong to actions, while
        // cmd_haomazhuizong names a button, finds no action and goes to the other branch.
        if (auto* action = fixture.window().findChild<QAction*>(entry)) {
            action->trigger();
        } else {
            // With a number in the field, the refusal cannot come from an empty input.
            fixture.find<QLineEdit>(u"txt_haomazhuizong"_s)->setText(u"1234"_s);
            fixture.find<QPushButton>(entry)->click();
        }
        QCOMPARE(fixture.messages().count(), 1);
        QCOMPARE(fixture.messages().lastText(), message);
        // Searching by type without a name catches any such window, even one that was created but
        // not shown.
        QVERIFY(!fixture.window().findChild<NumberTraceDialog*>());
        QVERIFY(!fixture.window().findChild<CheckupWindow*>());
    }

    // Every way to the trace after F5 shows why 1234 is not in the result.
    void traceAfterARun_data()
    {
        // These values are labels for the branches of the test, not object names. The win check is
        // the final else, so a new way in needs its own branch before it.
        QTest::addColumn<QString>("entry");
        QTest::newRow("号码追踪 of the menu") << u"menu"_s;
        QTest::newRow("the summary page's field") << u"summary"_s;
        QTest::newRow("the win check's offer") << u"win check"_s;
    }
    void traceAfterARun()
    {
        QFETCH(QString, entry);
        WindowFixture fixture;
        QVERIFY(fixture.window().initialize());
        fixture.window().pages().show(killingModel());
        fixture.window().show();
        QVERIFY(runByF5(fixture));
        // Makes sure the run really dropped 1234; otherwise the traces below would have nothing to
        // explain.
        QVERIFY(!fixture.window().resultArea()->result().contains(u"1234"_s));

        if (entry == u"menu"_s) {
            // The menu passes no number along, so the test hands 1234 to the opened dialog itself.
            // The other two ways must bring the number with them.
            fixture.find<QAction>(u"haomazhuizong"_s)->trigger();
            auto* dialog = fixture.find<NumberTraceDialog>(u"dlg_haomazhuizong"_s);
            QVERIFY(dialog);
            dialog->trace(u"1234"_s);
        } else if (entry == u"summary"_s) {
            // The number is typed with key events here, so the page holding the field is brought
            // to the front first.
            fixture.window().tabs()->setCurrentWidget(fixture.window().summaryPage());
            QTest::keyClicks(fixture.find<QLineEdit>(u"txt_haomazhuizong"_s), u"1234"_s);
            fixture.find<QPushButton>(u"cmd_haomazhuizong"_s)->click();
        } else {
            fixture.find<QAction>(u"result_duijiang"_s)->trigger();
            fixture.find<QLineEdit>(u"txt_duijiang"_s)->setText(u"1234"_s);
            const int asked = QuestionBox::askedCount();
            // The answer has to be set before the click, because the question is asked and
            // answered while click() runs.
            QuestionBox::setNextAnswer(true);
            fixture.find<QPushButton>(u"btn_duijiang"_s)->click();
            QCOMPARE(QuestionBox::askedCount(), asked + 1);
            QVERIFY(QuestionBox::lastText().startsWith(u"很遗憾 开奖号码为 [1234]"_s));
            QVERIFY(QuestionBox::lastText().endsWith(WinCheck::kTraceOffer));
        }
        // All three ways meet here and must end in the same state: the dialog's field holds 1234,
        // its label repeats the table's status, and at least one row is listed.
        NumberTraceDialog* dialog = waitForTrace(fixture);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLineEdit*>(u"fe_zhuizong_haoma"_s)->text(), u"1234"_s);
        QCOMPARE(dialog->findChild<QLabel*>(u"lbl_zhuizong"_s)->text(), dialog->table()->statusText());
        QVERIFY2(dialog->table()->statusText().startsWith(u"1234 不在计算结果中"_s),
                 qPrintable(dialog->table()->statusText()));
        QVERIFY(dialog->table()->rowCount() >= 1);
        QCOMPARE(fixture.messages().count(), 0);
    }

    // The offer comes with a missed four-digit number only, and "否" opens nothing.
    void winCheckOffersTheTraceForAMiss_data()
    {
        // The killed 1234 is missing and gets the question. 0000 survives the run and 12345 has
        // five digits, so both get a plain message instead.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("asked");
        QTest::newRow("missed number") << u"1234"_s << true;
        QTest::newRow("number in the result") << u"0000"_s << false;
        QTest::newRow("missed, not four digits") << u"12345"_s << false;
    }
    void winCheckOffersTheTraceForAMiss()
    {
        QFETCH(QString, typed);
        QFETCH(bool, asked);
        WindowFixture fixture;
        QVERIFY(fixture.window().initialize());
        fixture.window().pages().show(killingModel());
        fixture.window().show();
        QVERIFY(fixture.run());
        fixture.find<QAction>(u"result_duijiang"_s)->trigger();
        fixture.find<QLineEdit>(u"txt_duijiang"_s)->setText(typed);
        const int before = QuestionBox::askedCount();
        QuestionBox::setNextAnswer(false);
        fixture.find<QPushButton>(u"btn_duijiang"_s)->click();
        // Exactly one of the two appears per row: 1 question and 0 messages for 1234, 0 questions
        // and 1 message for the others.
        QCOMPARE(QuestionBox::askedCount() - before, asked ? 1 : 0);
        QCOMPARE(fixture.messages().count(), asked ? 0 : 1);
        QVERIFY(!fixture.window().findChild<NumberTraceDialog*>());
    }

    // 方案体检 after F5 works on the conditions of that run over the program's draw history.
    void checkupAfterARun()
    {
        WindowFixture fixture;
        QVERIFY(fixture.window().initialize());
        // Written to the fixture's own folder after initialize(), so the history has to be read
        // later than that for these draws to be used.
        ProgramFolder::writeHistory(fixture.dir().path(), BacktestFixture::handCheckedDraws());
        fixture.window().pages().show(BacktestFixture::handCheckedModel());
        fixture.window().show();
        QVERIFY(runByF5(fixture));
        // Changing the pages after the run does not change what the check-up looks at.
        fixture.window().pages().show(ConditionModel());

        fixture.find<QAction>(u"fangantijian"_s)->trigger();
        auto* checkup = fixture.find<CheckupWindow>(u"frm_fangantijian"_s);
        QVERIFY(checkup);
        // Connected before the start so that no signal is missed. Opening the window is not enough
        // here; the test starts the check-up itself.
        QSignalSpy finished(checkup, &CheckupWindow::checkupFinished);
        checkup->startCheckup();
        QVERIFY(finished.wait(60000));
        QCOMPARE(fixture.messages().count(), 0);
        const auto* groups = checkup->findChild<QTableView*>(u"lv_tijian_tiaojian"_s);
        // One row is expected per record of the summary page, which must still describe the run
        // although the pages were emptied.
        QCOMPARE(groups->model()->rowCount(), fixture.window().summaryPage()->records().size());
        // Without this, two empty lists would satisfy the comparison above as 0 equals 0.
        QVERIFY(groups->model()->rowCount() > 0);
        QVERIFY(checkup->findChild<QLabel*>(u"lbl_tijian"_s)->text().contains(u"测试期数："_s));
    }
};

QTEST_MAIN(TestWindowDiagnosis)
#include "tst_window_diagnosis.moc"
