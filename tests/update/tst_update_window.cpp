/*
 * Operates the updater's window through its buttons against a package published by a fixture, and
 * reads the outcome from the widgets, the program folder and the recorded messages. The fixture is
 * made anew before each test, and each test that downloads publishes its package before it clicks
 * the start button. After the download, the tests that go on to the end call tick themselves until
 * the window closes. Message and question handling is shared by the whole process, so it is set or
 * reset around each test.
 */
#include "ScreenCheck.h"
#include "UpdateCaptions.h"
#include "UpdateFixture.h"
#include "update/LumoraUpdate.h"
#include "update/UpdateProcedure.h"
#include "util/MessageSink.h"
#include "util/QuestionBox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

using namespace UpdateCaptions;

class TestUpdateWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void showsListButtonsAndSteps();
    void refusesCloseWhileDownloadingUntilPaused();
    void updatesThroughTheButtons();
    void closingQuestionIsDrawn_data();
    void closingQuestionIsDrawn();

private:
    QPushButton* button(LumoraUpdate& window, const char* name) const
    {
        // The lookup goes by object name and type, so the names given to the window's widgets are
        // part of what these tests rely on.
        return window.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Column 1 holds the value and column 0 the caption. The row number comes from
    // UpdateProcedure, so the test follows if the rows are reordered there.
    static QString stateShown(LumoraUpdate& window)
    {
        return window.findChild<QTreeWidget*>(QStringLiteral("detailList"))
            ->topLevelItem(UpdateProcedure::StateRow)
            ->text(1);
    }

    std::unique_ptr<UpdateFixture> m_fixture;
    QStringList m_messages;
};

void TestUpdateWindow::init()
{
    m_fixture = std::make_unique<UpdateFixture>();
    QVERIFY(m_fixture->isReady());
    m_messages.clear();
    // The handler collects texts in m_messages, so a test can require an exact list of messages or
    // none. It captures this, which is why cleanup takes it away again.
    MessageSink::setHandler(
        [this](const QString&, const QString& text, MessageSink::Icon) { m_messages.append(text); });
    // An answer or a text left over from an earlier test must not reach this one.
    QuestionBox::resetForTest();
}

void TestUpdateWindow::cleanup()
{
    MessageSink::setHandler({});
    // The windows are local to the test functions and are already destroyed here, so none of them
    // outlives the fixture it was built on.
    m_fixture.reset();
}

void TestUpdateWindow::showsListButtonsAndSteps()
{
    LumoraUpdate window(m_fixture->programDir(), m_fixture->verifier());
    QCOMPARE(window.windowTitle(), QStringLiteral("LumoraUpdate"));
    // Equal minimum and maximum sizes mean that the user cannot resize the window.
    QCOMPARE(window.minimumSize(), window.maximumSize());
    QCOMPARE(window.findChild<QLabel*>(QStringLiteral("hintLabel"))->text(),
             QStringLiteral("点击【开始】按钮，进行软件更新......"));

    auto* list = window.findChild<QTreeWidget*>(QStringLiteral("detailList"));
    QVERIFY(list);
    QCOMPARE(list->headerItem()->text(0), QStringLiteral("下载参数列表"));
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("详细信息列表"));
    const QStringList captions{QStringLiteral("保存路径"), QStringLiteral("文件大小"),
                               QStringLiteral("下载速度"), QStringLiteral("已下载大小"),
                               QStringLiteral("进度"),     QStringLiteral("状态")};
    // The count is checked first because the loop below uses topLevelItem(row) directly, and that
    // returns null for a row that does not exist.
    QCOMPARE(list->topLevelItemCount(), captions.size());
    for (int row = 0; row < captions.size(); ++row)
        QCOMPARE(list->topLevelItem(row)->text(0), captions.at(row));
    QCOMPARE(list->topLevelItem(0)->text(1), QDir::toNativeSeparators(m_fixture->programDir()));
    QVERIFY(list->topLevelItem(1)->text(1).isEmpty());

    auto* progress = window.findChild<QProgressBar*>(QStringLiteral("progressBar"));
    QCOMPARE(progress->minimum(), 0);
    QCOMPARE(progress->maximum(), 100);
    QCOMPARE(button(window, "startButton")->text(), QStringLiteral("开始更新"));
    QCOMPARE(button(window, "pauseButton")->text(), QStringLiteral("暂  停"));
    QCOMPARE(button(window, "stopButton")->text(), QStringLiteral("停  止"));
    QVERIFY(button(window, "startButton")->isEnabled());
    QVERIFY(!button(window, "pauseButton")->isEnabled());
    QVERIFY(!button(window, "stopButton")->isEnabled());

    auto* steps = window.findChild<QTimer*>(QStringLiteral("stepTimer"));
    QVERIFY(steps && steps->isActive());
    // At one step every three seconds, waiting for the timer would be slow, so the tests below
    // call tick themselves.
    QCOMPARE(steps->interval(), 3000);
}

void TestUpdateWindow::refusesCloseWhileDownloadingUntilPaused()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package), 40);
    LumoraUpdate window(m_fixture->programDir(), m_fixture->verifier());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    button(window, "startButton")->click();
    // No events are processed between the click and these checks, so the buttons must change
    // within the click itself.
    QVERIFY(!button(window, "startButton")->isEnabled());
    QVERIFY(button(window, "pauseButton")->isEnabled());
    QTRY_COMPARE_WITH_TIMEOUT(stateShown(window), Receiving, 20000);

    // close() delivers its event at once. A window that is still visible afterwards has refused
    // it, and the user must have seen exactly one warning.
    window.close();
    QVERIFY(window.isVisible());
    QCOMPARE(m_messages, QStringList{CloseWarning});
    // Escape is a separate way to close a dialog, so it is tried besides close().
    QTest::keyClick(&window, Qt::Key_Escape);
    QVERIFY(window.isVisible());

    button(window, "pauseButton")->click();
    // Compared without waiting: the pause must show as soon as the click returns, and only then
    // may the window close.
    QCOMPARE(stateShown(window), Paused);
    QVERIFY(button(window, "startButton")->isEnabled());
    window.close();
    QVERIFY(!window.isVisible());
    // Kept for resuming in a later run; no package file is left.
    QVERIFY(QFileInfo::exists(m_fixture->packagePath() + u".dl"));
    QVERIFY(!QFileInfo::exists(m_fixture->packagePath()));
}

void TestUpdateWindow::updatesThroughTheButtons()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    LumoraUpdate window(m_fixture->programDir(), m_fixture->verifier());
    QStringList started;
    // The starter takes the place of a real program start. It notes the program and reports
    // success, so nothing is launched during the test.
    window.procedure()->setStarter([&](const QString& program, const QString&) {
        started.append(program);
        return true;
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The answer has to be in place before the procedure reaches its closing question, so it is
    // set before the start.
    QuestionBox::setNextAnswer(true);
    button(window, "startButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(stateShown(window), Downloaded, 20000);
    QCOMPARE(window.findChild<QProgressBar*>(QStringLiteral("progressBar"))->value(), 100);
    QVERIFY(!button(window, "startButton")->isEnabled());
    QVERIFY(!button(window, "pauseButton")->isEnabled());

    // Gives the steps at most 400 rounds of 20 ms, about 8 seconds, and stops early once the
    // window has closed itself. The wait lets events run between two steps.
    for (int i = 0; i < 400 && window.isVisible(); ++i) {
        window.procedure()->tick();
        QTest::qWait(20);
    }
    QVERIFY(!window.isVisible());
    QCOMPARE(QuestionBox::lastText(), QStringLiteral("程序更新完毕，是否重新打开？"));
    // The prepared answer was yes, so the program must be started again, and only once.
    QCOMPARE(started.size(), 1);
    QCOMPARE(m_fixture->iniValue(QStringLiteral("version")), QStringLiteral("2.0"));
    QVERIFY(m_messages.isEmpty());
}

// The word put into the package's readme decides which question the updater asks at the end.
void TestUpdateWindow::closingQuestionIsDrawn_data()
{
    QTest::addColumn<QByteArray>("readme");
    QTest::addColumn<QString>("question");
    QTest::newRow("update") << QByteArray("update") << QStringLiteral("程序更新完毕，是否重新打开？");
    QTest::newRow("setup") << QByteArray("setup") << QStringLiteral("是否现在开始安装？");
}

// The question at the end of an update is a real box on the screen, drawn with its text and
// buttons, while the updater's window is still open behind it.
void TestUpdateWindow::closingQuestionIsDrawn()
{
    QFETCH(QByteArray, readme);
    QFETCH(QString, question);
    const QByteArray package = UpdateFixture::packageScript(readme);
    m_fixture->publish(package, m_fixture->sign(package));
    LumoraUpdate window(m_fixture->programDir(), m_fixture->verifier());
    window.procedure()->setStarter([](const QString&, const QString&) { return true; });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Unlike in updatesThroughTheButtons, no answer is prepared, so a real message box opens.
    button(window, "startButton")->click();
    QTRY_COMPARE_WITH_TIMEOUT(stateShown(window), Downloaded, 20000);

    // The box runs its own event loop inside a step; the look is taken from within it.
    QString asked;
    QTimer look;
    look.setInterval(20);
    // Until the box is up there is no visible modal message box, and the timer simply tries again
    // 20 ms later.
    connect(&look, &QTimer::timeout, &look, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        // Stopped before the drawing check, so the timer cannot fire again if that check lets
        // events run.
        look.stop();
        asked = box->text();
        ScreenCheck::verifyDrawn(*box, QStringLiteral("update_question_") + QString::fromLatin1(readme));
        // The click ends the box's event loop. Without it the tick call below would not return.
        box->button(QMessageBox::No)->click();
    });
    look.start();
    for (int i = 0; i < 400 && window.isVisible(); ++i) {
        window.procedure()->tick();
        QTest::qWait(20);
    }
    QVERIFY(!window.isVisible());
    // If no box ever appeared, asked is still empty and this check fails.
    QVERIFY2(asked.contains(question), qPrintable(asked));
}

QTEST_MAIN(TestUpdateWindow)
#include "tst_update_window.moc"
