/*
 * Drives UpdateProcedure through whole updates without a window: a loopback server hands out a
 * package, which is a shell script, and its signature, and the tests play the user and the step
 * timer. start() begins the download, which runs on the event loop; after that tick() moves the
 * procedure on through signature check, unpacking, question and version write. Messages, questions
 * and started programs are caught in lists, so nothing is shown and no main program is launched.
 * Settings, version file and package have to be in place before the procedure is made and started.
 * The last tests cover UpdateLauncher, which fetches the newest version number and starts the
 * updater.
 */
#include "TestFiles.h"
#include "UpdateCaptions.h"
#include "UpdateFixture.h"
#include "update/UpdateAddress.h"
#include "update/UpdateFiles.h"
#include "update/UpdateLauncher.h"
#include "update/UpdateProcedure.h"
#include "update/WinHttpDown.h"
#include "util/MessageSink.h"
#include "util/SystemClass.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSignalSpy>
#include <QtTest>
#include <memory>

namespace {

using namespace UpdateCaptions;
using Row = UpdateProcedure::Row;
using TestFiles::readAll;

// One message or question as the user would have seen it; both lists hold their entries in the
// order of appearance.
struct Shown
{
    QString title;
    QString text;
};

} // namespace

// The procedure is a local variable in each test, so it is destroyed before cleanup() removes the
// server and the folder it works with.
class TestUpdateProcedure : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void acceptsOnlyPlainNames_data();
    void acceptsOnlyPlainNames();
    void putsSchemeInFrontOnlyWhenMissing_data();
    void putsSchemeInFrontOnlyWhenMissing();
    void takesPackageNameFromVersionFile_data();
    void takesPackageNameFromVersionFile();
    void takesDownloadAddressFromSetting_data();
    void takesDownloadAddressFromSetting();
    void closesWhenThereIsNoVersion();
    void staysWhenThereIsNoAddress();

    void updatesEndToEnd_data();
    void updatesEndToEnd();
    void refusesUnverifiedPackage_data();
    void refusesUnverifiedPackage();
    void movesOneStepPerTick();
    void asksOnceWhileQuestionIsOpen_data();
    void asksOnceWhileQuestionIsOpen();
    void startsOnceTheVersionIsWritten_data();
    void startsOnceTheVersionIsWritten();
    void endsClosableWhenPackageGivesNoResult_data();
    void endsClosableWhenPackageGivesNoResult();
    void refusesCloseWhileDownloadingAndResumesAfterPause();
    void stopDiscardsPartialData();
    void downloadFailureLeavesWindowClosable();
    void closingDeletesPackage();

    void launcherStartsUpdater();
    void launcherReportsWhyItDidNotStart_data();
    void launcherReportsWhyItDidNotStart();

private:
    std::unique_ptr<UpdateProcedure> makeProcedure(const PackageVerifier& verifier);
    // Ticks until the state row shows text, letting the package run between ticks.
    static bool tickUntilState(UpdateProcedure& procedure, const QString& text);
    // Returns whether done became true within the limit, so callers have to wrap it in QVERIFY.
    static bool tickUntil(UpdateProcedure& procedure, const std::function<bool()>& done);

    std::unique_ptr<UpdateFixture> m_fixture;
    QList<Shown> m_messages;
    QList<Shown> m_questions;
    QStringList m_started;
    // The asker reads this at the moment of the question, not when the procedure is made.
    bool m_answer = true;
};

void TestUpdateProcedure::init()
{
    // Each test and each data row gets a new folder, server and key pair, because the tests change
    // info.ini, delete the version file and leave packages behind.
    m_fixture = std::make_unique<UpdateFixture>();
    QVERIFY(m_fixture->isReady());
    m_messages.clear();
    m_questions.clear();
    m_started.clear();
    m_answer = true;
    MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon) {
        m_messages.append({title, text});
    });
}

void TestUpdateProcedure::cleanup()
{
    // The handler holds a pointer to this object, so it must not stay installed after the test.
    MessageSink::setHandler({});
    m_fixture.reset();
}

// Makes a procedure that can run unattended. Its version and first state are settled before
// start(), so a test has to write its settings and version file before calling this.
std::unique_ptr<UpdateProcedure> TestUpdateProcedure::makeProcedure(const PackageVerifier& verifier)
{
    auto procedure = std::make_unique<UpdateProcedure>(m_fixture->programDir(), verifier);
    procedure->setAsker([this](const QString& title, const QString& text) {
        m_questions.append({title, text});
        return m_answer;
    });
    // Only the program path is recorded and success is reported; no process is started. The
    // procedure therefore behaves as if the main program or the setup were running.
    procedure->setStarter([this](const QString& program, const QString&) {
        m_started.append(program);
        return true;
    });
    return procedure;
}

// Stands in for the step timer. The wait after each tick runs the event loop, in which the
// signature check and the package can go on. The limit is 400 rounds of 20 ms, at least 8 seconds.
// The condition is tested before each tick, so the procedure is not pushed past the state that was
// waited for, and once more at the end for a change during the last wait.
bool TestUpdateProcedure::tickUntil(UpdateProcedure& procedure, const std::function<bool()>& done)
{
    for (int i = 0; i < 400 && !done(); ++i) {
        procedure.tick();
        QTest::qWait(20);
    }
    return done();
}

bool TestUpdateProcedure::tickUntilState(UpdateProcedure& procedure, const QString& text)
{
    return tickUntil(procedure, [&] { return procedure.rowText(UpdateProcedure::StateRow) == text; });
}

void TestUpdateProcedure::acceptsOnlyPlainNames_data()
{
    // The version becomes part of a file name and of an address, so it may hold only ASCII
    // letters, digits, dot, dash and underscore as in these rows. Dots are allowed within a
    // version, yet a name of two dots is refused, as it means the parent folder.
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("plain");
    QTest::newRow("version") << QStringLiteral("2.0.13") << true;
    QTest::newRow("letters, dash, underscore") << QStringLiteral("v2_1-beta") << true;
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("parent folder") << QStringLiteral("..") << false;
    QTest::newRow("climbing path") << QStringLiteral("../../bin/x") << false;
    QTest::newRow("slash") << QStringLiteral("2/0") << false;
    QTest::newRow("backslash") << QStringLiteral("2\\0") << false;
    QTest::newRow("space") << QStringLiteral("2.0 beta") << false;
    QTest::newRow("line break") << QStringLiteral("2.0\n") << false;
    QTest::newRow("non-ASCII letter") << QStringLiteral("版本2") << false;
}

void TestUpdateProcedure::acceptsOnlyPlainNames()
{
    QFETCH(QString, text);
    QFETCH(bool, plain);
    QCOMPARE(UpdateFiles::isPlainName(text), plain);
}

void TestUpdateProcedure::putsSchemeInFrontOnlyWhenMissing_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("address");
    QTest::newRow("no scheme") << QStringLiteral(" example.com/up ")
                               << QStringLiteral("http://example.com/up");
    QTest::newRow("http") << QStringLiteral("http://example.com/up")
                          << QStringLiteral("http://example.com/up");
    QTest::newRow("https kept") << QStringLiteral("https://example.com/up")
                                << QStringLiteral("https://example.com/up");
    // The scheme is recognised in either case and stays as written; only a missing one is added.
    // In the last row the colon belongs to the port and must not be taken for the end of a scheme.
    QTest::newRow("upper-case scheme")
        << QStringLiteral("HTTP://example.com") << QStringLiteral("HTTP://example.com");
    QTest::newRow("host and port") << QStringLiteral("127.0.0.1:8080/x")
                                   << QStringLiteral("http://127.0.0.1:8080/x");
}

void TestUpdateProcedure::putsSchemeInFrontOnlyWhenMissing()
{
    QFETCH(QString, setting);
    QFETCH(QString, address);
    QCOMPARE(UpdateAddress::withScheme(setting), address);
}

void TestUpdateProcedure::takesPackageNameFromVersionFile_data()
{
    QTest::addColumn<QByteArray>("fileText");
    QTest::addColumn<QString>("packageName");
    // Line ends are removed only as CR LF pairs. A lone line feed stays in the text, the version
    // is then no plain name, and no package path results.
    QTest::newRow("two CR LF pairs") << QByteArray("2.0\r\n\r\n") << QStringLiteral("lq_update_2.0.exe");
    QTest::newRow("no line end") << QByteArray("3.1.4") << QStringLiteral("lq_update_3.1.4.exe");
    QTest::newRow("climbing out of the folder") << QByteArray("../../tmp/evil\r\n") << QString();
    QTest::newRow("absolute path") << QByteArray("/tmp/evil") << QString();
    QTest::newRow("lone line feed left over") << QByteArray("2.0\n") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestUpdateProcedure::takesPackageNameFromVersionFile()
{
    QFETCH(QByteArray, fileText);
    QFETCH(QString, packageName);
    // For the row without text the file is removed altogether, so a missing version file is
    // covered as well.
    if (fileText.isEmpty())
        QFile::remove(m_fixture->filePath(QStringLiteral("tempVersion.txt")));
    else
        m_fixture->writeVersionFile(fileText);
    const auto procedure = makeProcedure(m_fixture->verifier());
    // A version that is refused gives an empty path, never one outside the folder. The row with
    // the save path still shows the program folder in that case.
    QCOMPARE(procedure->packagePath(), packageName.isEmpty() ? QString() : m_fixture->filePath(packageName));
    // The folder the package and its side files really go to.
    QCOMPARE(procedure->rowText(UpdateProcedure::SavePathRow),
             QDir::toNativeSeparators(m_fixture->programDir()));
}

void TestUpdateProcedure::takesDownloadAddressFromSetting_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<QString>("address");
    // The address is put together from scheme, folder and package name, with a slash added where
    // the setting has none. A scheme other than http and https gives no address at all.
    QTest::newRow("without scheme or slash")
        << QStringLiteral("example.com/uploadimages/2012-3")
        << QStringLiteral("http://example.com/uploadimages/2012-3/lq_update_2.0.exe");
    QTest::newRow("https") << QStringLiteral("https://example.com/up/")
                           << QStringLiteral("https://example.com/up/lq_update_2.0.exe");
    QTest::newRow("absent") << QString() << QString();
    QTest::newRow("local file") << QStringLiteral("file:///tmp/") << QString();
}

void TestUpdateProcedure::takesDownloadAddressFromSetting()
{
    QFETCH(QString, setting);
    QFETCH(QString, address);
    m_fixture->writeSettings(setting);
    const auto procedure = makeProcedure(m_fixture->verifier());
    QCOMPARE(procedure->downloadAddress(), address);
}

void TestUpdateProcedure::closesWhenThereIsNoVersion()
{
    // A version that is no plain name is treated like a missing one.
    m_fixture->writeVersionFile("../evil");
    const auto procedure = makeProcedure(m_fixture->verifier());
    QSignalSpy closing(procedure.get(), &UpdateProcedure::closeRequested);
    // The state is already shown before start(). start() then asks for the window to be closed
    // within the call, without having sent a request.
    QCOMPARE(procedure->rowText(UpdateProcedure::StateRow), NoVersion);
    procedure->start();
    QCOMPARE(closing.count(), 1);
    QVERIFY(!procedure->inProgress());
    QCOMPARE(m_fixture->server().requestCount(), 0);
}

void TestUpdateProcedure::staysWhenThereIsNoAddress()
{
    m_fixture->writeSettings(QString());
    const auto procedure = makeProcedure(m_fixture->verifier());
    QSignalSpy closing(procedure.get(), &UpdateProcedure::closeRequested);
    procedure->start();
    // A missing address, unlike a missing version, leaves the window open, so that the reason can
    // be read in the state row.
    QCOMPARE(closing.count(), 0);
    QCOMPARE(procedure->rowText(UpdateProcedure::StateRow), NoAddress);
    QVERIFY(!procedure->inProgress());
    QVERIFY(procedure->mayClose());
}

void TestUpdateProcedure::updatesEndToEnd_data()
{
    // The first word found in readme.txt decides what follows: update restarts the main program,
    // setup starts the unpacked installer. Case does not matter, and other text may stand around
    // the word, as in "Update done". An empty program name means that nothing may be started.
    QTest::addColumn<QByteArray>("readme");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("startedProgram");
    const QString setupQuestion =
        QStringLiteral("程序更新完毕，新文件为【安装文件】，是否现在开始安装？\r\n\r\n"
                       "选择【是】直接进行安装，选择【否】稍后手动安装\r\n\r\n"
                       "注：软件安装文件位于软件安装目录内");
    QTest::newRow("update, restart") << QByteArray("update") << true << UpdateQuestion
                                     << UpdateFiles::mainProgramName();
    QTest::newRow("update, later") << QByteArray("Update done") << false << UpdateQuestion << QString();
    QTest::newRow("setup, install now")
        << QByteArray("SETUP") << true << setupQuestion << QStringLiteral("lq_setup_2.0.exe");
    QTest::newRow("setup, install later") << QByteArray("setup") << false << setupQuestion << QString();
}

void TestUpdateProcedure::updatesEndToEnd()
{
    QFETCH(QByteArray, readme);
    QFETCH(bool, answer);
    QFETCH(QString, question);
    QFETCH(QString, startedProgram);
    const QByteArray package = UpdateFixture::packageScript(readme);
    m_fixture->publish(package, m_fixture->sign(package));
    m_answer = answer;
    const auto procedure = makeProcedure(m_fixture->verifier());
    QSignalSpy closing(procedure.get(), &UpdateProcedure::closeRequested);

    procedure->start();
    QVERIFY(procedure->inProgress());
    QVERIFY(!procedure->canStart());
    QVERIFY(procedure->canPause() && procedure->canStop());
    // No tick is made while waiting here: the download proceeds on the event loop alone. The state
    // stays at Downloaded until the first tick, so the checks that follow cannot be overtaken.
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QCOMPARE(procedure->progress(), 100);
    QCOMPARE(procedure->rowText(UpdateProcedure::ProgressRow), QStringLiteral("100.00%"));
    QVERIFY(procedure->rowText(UpdateProcedure::SpeedRow).endsWith(u"/s"));
    QVERIFY(!procedure->canStart() && !procedure->canPause());
    QVERIFY(!procedure->mayClose()); // installing: the warning is shown and the window stays
    // mayClose() is more than a query: when it refuses, it shows the warning itself, so each
    // refused call adds a message.
    QCOMPARE(m_messages.size(), 1);

    QVERIFY(tickUntil(*procedure, [&] { return closing.count() > 0; }));
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.first().title, QStringLiteral("安装提示"));
    QCOMPARE(m_questions.first().text, question);
    // The starter gets the full path inside the program folder. With the answer no, the list must
    // stay empty.
    QCOMPARE(m_started,
             startedProgram.isEmpty() ? QStringList() : QStringList{m_fixture->filePath(startedProgram)});
    QVERIFY(QFileInfo::exists(m_fixture->unpackedMark()));
    QCOMPARE(readAll(m_fixture->filePath(QStringLiteral("readme.txt"))), readme);
    // The new version is recorded whatever the answer was, since the files have been unpacked by
    // then. The other keys in info.ini must survive the write.
    QCOMPARE(m_fixture->iniValue(QStringLiteral("version")), QStringLiteral("2.0"));
    QCOMPARE(m_fixture->iniValue(QStringLiteral("SoftNameAbbr")), QStringLiteral("lq"));
    // Version file and package have served their purpose and are removed, so the folder does not
    // look like an update that is still to be done.
    QVERIFY(!QFileInfo::exists(m_fixture->filePath(QStringLiteral("tempVersion.txt"))));
    QVERIFY(!QFileInfo::exists(m_fixture->packagePath()));
    QVERIFY(!procedure->inProgress());
    QVERIFY(procedure->mayClose());
}

void TestUpdateProcedure::refusesUnverifiedPackage_data()
{
    QTest::addColumn<QString>("fault");
    QTest::newRow("package changed after signing") << QStringLiteral("tampered");
    QTest::newRow("no signature on the server") << QStringLiteral("unsigned");
    QTest::newRow("signed with another key") << QStringLiteral("other key");
    QTest::newRow("updater built without a key") << QStringLiteral("no key");
}

void TestUpdateProcedure::refusesUnverifiedPackage()
{
    QFETCH(QString, fault);
    // The signature is made over the unchanged package. The branches below then alter exactly one
    // thing each: the served bytes, the signature or the key.
    const QByteArray package = UpdateFixture::packageScript("update");
    QByteArray served = package;
    QByteArray signature = m_fixture->sign(package);
    PackageVerifier verifier = m_fixture->verifier();
    // The change also renames the mark the script leaves. If the altered package were run,
    // unpacked.TXT would appear instead of unpacked.txt, which is why the test looks for both
    // names.
    if (fault == u"tampered")
        served.replace("unpacked.txt", "unpacked.TXT");
    else if (fault == u"unsigned")
        signature.clear();
    else if (fault == u"other key")
        verifier = UpdateFixture().verifier();
    else
        verifier = PackageVerifier(QByteArray());
    m_fixture->publish(served, signature);

    const auto procedure = makeProcedure(verifier);
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QVERIFY(tickUntilState(*procedure, SignatureRefused));
    // Further ticks must not lead out of the refusal, neither into a second check nor into
    // unpacking.
    for (int i = 0; i < 3; ++i)
        procedure->tick();
    QCOMPARE(procedure->rowText(UpdateProcedure::StateRow), SignatureRefused);
    QVERIFY(!QFileInfo::exists(m_fixture->unpackedMark()));
    QVERIFY(!QFileInfo::exists(m_fixture->filePath(QStringLiteral("unpacked.TXT"))));
    QVERIFY(!QFileInfo::exists(m_fixture->packagePath()));
    // The version file and the old version number stay, so the same update can be started again
    // later. The package itself is deleted and would have to be fetched anew.
    QVERIFY(QFileInfo::exists(m_fixture->filePath(QStringLiteral("tempVersion.txt"))));
    QCOMPARE(m_fixture->iniValue(QStringLiteral("version")), QStringLiteral("1.0"));
    QVERIFY(m_questions.isEmpty());
    QVERIFY(m_started.isEmpty());
    QVERIFY(!procedure->inProgress());
    QVERIFY(procedure->canStart());
    QVERIFY(procedure->mayClose());
}

void TestUpdateProcedure::movesOneStepPerTick()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure(m_fixture->verifier());
    procedure->start();
    procedure->tick(); // downloading: nothing to step yet
    QVERIFY(procedure->rowText(UpdateProcedure::StateRow) != Unpacking);
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    // The signature is fetched by a request of its own, which may still be on its way when the
    // package is complete. Without this wait the next tick might find no signature yet, and the
    // single tick below would not lead to Unpacking.
    QTRY_VERIFY(m_fixture->server().requestCount() == 2); // package and signature both asked for
    QTest::qWait(100);                                    // let the signature arrive

    procedure->tick(); // checks the signature off the window's thread, then runs the package
    // Only the event loop runs here, without another tick, so the one tick above must be enough to
    // get from the check to the running package.
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Unpacking, 10000);
    // The script writes the readme after its commands, so its presence shows that the package is
    // as good as done.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_fixture->filePath(QStringLiteral("readme.txt"))), 10000);
    QVERIFY(tickUntilState(*procedure, Replacing));
    // The state Replacing is shown one tick before the question, so the user can see it before the
    // box opens.
    QVERIFY(m_questions.isEmpty());
    procedure->tick();
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_questions.first().text, UpdateQuestion);
}

void TestUpdateProcedure::startsOnceTheVersionIsWritten_data()
{
    // Both rows end with the main program started. They differ in whether the version is in
    // info.ini at that moment or still queued.
    QTest::addColumn<bool>("lockReleased");
    QTest::newRow("lock released") << true;
    QTest::newRow("lock kept") << false;
}

// The version write may find info.ini locked by another program (the feed writing a draw).
// The answered procedure then waits from the event loop, never on the lock: the step returns at
// once, no question comes twice, and the program starts once the version is in the file, or
// after the bounded wait when the lock stays busy.
void TestUpdateProcedure::startsOnceTheVersionIsWritten()
{
    QFETCH(bool, lockReleased);
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure(m_fixture->verifier());
    QSignalSpy closing(procedure.get(), &UpdateProcedure::closeRequested);
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QVERIFY(tickUntilState(*procedure, Replacing));

    const QString iniPath = m_fixture->filePath(QStringLiteral("info.ini"));
    // The lock file carries the name that SystemClass itself uses for info.ini, so holding it here
    // has the same effect as another program writing to the file. It is taken after Replacing is
    // reached and before the tick that writes.
    QLockFile otherProgram(SystemClass::lockFileName(iniPath));
    QVERIFY(otherProgram.tryLock(0));
    procedure->tick(); // asks, is answered, writes the version: queued behind the lock
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_started.isEmpty());
    QCOMPARE(closing.count(), 0);
    QVERIFY(procedure->inProgress());
    // While the write is waiting, a tick must neither ask again nor write again.
    procedure->tick();
    QCOMPARE(m_questions.size(), 1);

    if (lockReleased) {
        // Within these 200 ms the event loop runs with the lock still held, so a start that did
        // not wait for the write would be seen here.
        QTest::qWait(200);
        QVERIFY(m_started.isEmpty());
        otherProgram.unlock();
        QTRY_COMPARE(closing.count(), 1);
        // In the file when the program starts, not only in this process's view of it.
        QCOMPARE(SystemClass::pendingWriteCount(), 0);
    } else {
        // The limit is the longest wait of the procedure plus 3 seconds of margin. One write is
        // still pending afterwards: the program was started without it, and the version is not
        // lost but stays queued.
        QTRY_COMPARE_WITH_TIMEOUT(closing.count(), 1, UpdateProcedure::VersionWriteWaitMs + 3000);
        QCOMPARE(SystemClass::pendingWriteCount(), 1);
    }
    QCOMPARE(m_started, QStringList{m_fixture->filePath(UpdateFiles::mainProgramName())});
    QVERIFY(!procedure->inProgress());
    // In the first row the lock has been released before, and a second unlock() does nothing. In
    // the other row this lets the queued write through.
    otherProgram.unlock();
    QVERIFY(SystemClass::flushPendingWrites(1000));
    // The file is read directly, because a read through SystemClass could also answer from the
    // queued value.
    QVERIFY(readAll(iniPath).contains("version=2.0\r\n"));
}

void TestUpdateProcedure::asksOnceWhileQuestionIsOpen_data()
{
    QTest::addColumn<QByteArray>("readme");
    QTest::addColumn<QString>("startedProgram");
    // Both kinds of result are tested, since each has its own question and its own program to
    // start.
    QTest::newRow("update") << QByteArray("update") << UpdateFiles::mainProgramName();
    QTest::newRow("setup") << QByteArray("setup") << QStringLiteral("lq_setup_2.0.exe");
}

void TestUpdateProcedure::asksOnceWhileQuestionIsOpen()
{
    QFETCH(QByteArray, readme);
    QFETCH(QString, startedProgram);
    const QByteArray package = UpdateFixture::packageScript(readme);
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure(m_fixture->verifier());
    // A question box runs its own event loop, in which the step timer goes on firing.
    procedure->setAsker([&](const QString& title, const QString& text) {
        m_questions.append({title, text});
        // These ticks arrive while the outer tick is still waiting for the answer. The procedure
        // must have noted that it is asking before it calls the asker; otherwise each of them
        // would open a further question.
        for (int i = 0; i < 3; ++i)
            procedure->tick();
        return true;
    });
    QSignalSpy closing(procedure.get(), &UpdateProcedure::closeRequested);
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QVERIFY(tickUntil(*procedure, [&] { return closing.count() > 0; }));
    QCOMPARE(m_questions.size(), 1);
    QCOMPARE(m_started, QStringList{m_fixture->filePath(startedProgram)});
    // The nested ticks must not lead to a second close request or a second start either.
    QCOMPARE(closing.count(), 1);
    QCOMPARE(m_fixture->iniValue(QStringLiteral("version")), QStringLiteral("2.0"));
}

void TestUpdateProcedure::endsClosableWhenPackageGivesNoResult_data()
{
    QTest::addColumn<QByteArray>("package");
    QTest::addColumn<QString>("finalState");
    // The readme of this package holds the right word, but the script ends with exit code 3. The
    // exit code wins, and the word is not acted upon.
    QTest::newRow("package fails") << UpdateFixture::packageScript("update", 3) << PackageFailed;
    QTest::newRow("no readme") << UpdateFixture::packageScript(QByteArray()) << NoResult;
    QTest::newRow("readme with neither word") << UpdateFixture::packageScript("done") << NoResult;
}

void TestUpdateProcedure::endsClosableWhenPackageGivesNoResult()
{
    QFETCH(QByteArray, package);
    QFETCH(QString, finalState);
    // Creates an empty readme.txt before the update starts. A file left from earlier must not be
    // taken for the result of this package.
    QVERIFY(QFile(m_fixture->filePath(QStringLiteral("readme.txt"))).open(QIODevice::WriteOnly)); // stale
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure(m_fixture->verifier());
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QVERIFY(tickUntilState(*procedure, finalState));
    // The mark proves that the package did run, so the end state comes from its result and not
    // from a refusal before it.
    QVERIFY(QFileInfo::exists(m_fixture->unpackedMark()));
    QVERIFY(m_questions.isEmpty());
    QCOMPARE(m_fixture->iniValue(QStringLiteral("version")), QStringLiteral("1.0"));
    QVERIFY(!procedure->inProgress());
    QVERIFY(procedure->mayClose());
    // The failure is told in the state row only, without a message. mayClose() in the line before
    // agreed and so showed no warning.
    QVERIFY(m_messages.isEmpty());
}

void TestUpdateProcedure::refusesCloseWhileDownloadingAndResumesAfterPause()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    // The delay between chunks keeps the transfer open long enough to try closing and pausing in
    // the middle of it.
    m_fixture->publish(package, m_fixture->sign(package), 40);
    const auto procedure = makeProcedure(m_fixture->verifier());
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Receiving, 20000);

    QVERIFY(!procedure->mayClose());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().title, QStringLiteral("操作提示"));
    QCOMPARE(m_messages.first().text, CloseWarning);

    procedure->pause();
    // pause() takes effect within the call: state and buttons are right without the event loop
    // having run. From then on the window may be closed, as the partial data is kept.
    QCOMPARE(procedure->rowText(UpdateProcedure::StateRow), Paused);
    QVERIFY(procedure->canStart());
    QVERIFY(!procedure->canPause());
    QVERIFY(procedure->mayClose());
    const qint64 pausedAt = QFileInfo(m_fixture->packagePath() + u".dl").size();

    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    const auto requests = m_fixture->server().requests();
    // The list holds requests for the signature as well, so the search runs from the end to the
    // last one for the package. That is the resumed one; the first request for the same path
    // started at 0.
    const auto resumed = std::find_if(requests.crbegin(), requests.crend(),
                                      [](const auto& request) { return request.path.endsWith(".exe"); });
    QVERIFY(resumed != requests.crend());
    QCOMPARE(resumed->headers.value("range"), "bytes=" + QByteArray::number(pausedAt) + '-');
    QCOMPARE(readAll(m_fixture->packagePath()), package);
}

void TestUpdateProcedure::stopDiscardsPartialData()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package), 40);
    const auto procedure = makeProcedure(m_fixture->verifier());
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Receiving, 20000);
    procedure->stop();
    QCOMPARE(procedure->rowText(UpdateProcedure::StateRow), Stopped);
    // WinHttpDown leaves its data file behind on a stop, so the procedure has to delete it. A
    // leftover .dl without its configuration would push the next download onto numbered side
    // files.
    QVERIFY(!QFileInfo::exists(m_fixture->packagePath() + u".dl"));
    QVERIFY(!QFileInfo::exists(m_fixture->packagePath() + u".dl.cfg"));
    QVERIFY(procedure->canStart());
    QVERIFY(procedure->mayClose());

    procedure->start(); // starts over under the same name
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QCOMPARE(procedure->downloader()->completedFileName(), m_fixture->packagePath());
}

void TestUpdateProcedure::downloadFailureLeavesWindowClosable()
{
    const auto procedure = makeProcedure(m_fixture->verifier()); // nothing published: 404
    procedure->start();
    // The server answers 404 for a path without a route. The failure ends in a state from which
    // the user can start again or close.
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), BadStatus, 20000);
    QVERIFY(!procedure->inProgress());
    QVERIFY(procedure->canStart());
    QVERIFY(procedure->mayClose());
    // A tick after a failed download must not go on to check or unpack a package that is not
    // there.
    procedure->tick();
    QCOMPARE(procedure->rowText(UpdateProcedure::StateRow), BadStatus);
}

void TestUpdateProcedure::closingDeletesPackage()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure(m_fixture->verifier());
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    // Without a tick after the download the package is neither checked nor run, so it still lies
    // in the folder. Closing at this point has to remove it.
    QVERIFY(QFileInfo::exists(m_fixture->packagePath()));
    procedure->cleanUpOnClose();
    QVERIFY(!QFileInfo::exists(m_fixture->packagePath()));
}

void TestUpdateProcedure::launcherStartsUpdater()
{
    TestHttpServer::Response newest;
    newest.body = "2.1\r\n";
    m_fixture->server().setRoute("/uploadimages/2012-3/lq_version.txt", newest);
    const QString fakeUpdater = m_fixture->filePath(QStringLiteral("fake-updater.sh"));
    {
        QFile script(fakeUpdater);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // Instead of updating anything, the script writes its working folder into a file. That
        // shows both that it was started and where.
        script.write("#!/bin/sh\nprintf '%s' \"$(pwd)\" > updater-started.txt\n");
    }
    // The inner block has closed the script by now, so its text is on disk before it is run. It
    // also needs the right to be executed, which a newly written file does not have.
    QVERIFY(QFile::setPermissions(fakeUpdater, QFile::permissions(fakeUpdater) | QFileDevice::ExeOwner));
    UpdateLauncher launcher(m_fixture->programDir());
    launcher.setUpdaterProgram(fakeUpdater);
    QSignalSpy finished(&launcher, &UpdateLauncher::finished);
    launcher.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first().first().value<UpdateLauncher::Outcome>(), UpdateLauncher::Outcome::Started);
    // The launcher stores the answer unchanged, line end included, as the procedure strips it when
    // it reads the file.
    QCOMPARE(readAll(m_fixture->filePath(QStringLiteral("tempVersion.txt"))), QByteArray("2.1\r\n"));
    const QString startedMark = m_fixture->filePath(QStringLiteral("updater-started.txt"));
    // The shell creates the file before printf writes to it, so the test waits for content and not
    // just for the file.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(startedMark).size() > 0, 10000);
    // Both paths are resolved first, because the temporary folder may be reached through a
    // symbolic link and pwd may then name it differently.
    QCOMPARE(QFileInfo(QString::fromLocal8Bit(readAll(startedMark))).canonicalFilePath(),
             QFileInfo(m_fixture->programDir()).canonicalFilePath());

    // What the updater then finds.
    const auto procedure = makeProcedure(m_fixture->verifier());
    QCOMPARE(procedure->newVersion(), QStringLiteral("2.1"));
}

void TestUpdateProcedure::launcherReportsWhyItDidNotStart_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("address");
    QTest::addColumn<UpdateLauncher::Outcome>("outcome");
    // The answer ends in a line feed and still equals the installed version 1.0, so the launcher
    // compares without the line end.
    QTest::newRow("already newest") << 200 << QByteArray("1.0\n") << QString()
                                    << UpdateLauncher::Outcome::UpToDate;
    QTest::newRow("path in version") << 200 << QByteArray("../../x") << QString()
                                     << UpdateLauncher::Outcome::BadVersion;
    // These 4096 digits would form a plain name, yet the answer is refused for its length, as a
    // failed fetch and not as a bad version.
    QTest::newRow("oversized answer")
        << 200 << QByteArray(4096, '1') << QString() << UpdateLauncher::Outcome::FetchFailed;
    QTest::newRow("not found") << 404 << QByteArray() << QString() << UpdateLauncher::Outcome::FetchFailed;
    QTest::newRow("no address") << 200 << QByteArray("2.1") << QStringLiteral("none")
                                << UpdateLauncher::Outcome::NoAddress;
}

void TestUpdateProcedure::launcherReportsWhyItDidNotStart()
{
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QString, address);
    QFETCH(UpdateLauncher::Outcome, outcome);
    if (address == u"none")
        m_fixture->writeSettings(QString());
    // The fixture has put a version file there. It is removed so that the last check can tell
    // whether the launcher wrote one: without a start, no version may be left for an updater to
    // find.
    QFile::remove(m_fixture->filePath(QStringLiteral("tempVersion.txt")));
    TestHttpServer::Response response;
    response.status = status;
    response.body = body;
    m_fixture->server().setRoute("/uploadimages/2012-3/lq_version.txt", response);
    UpdateLauncher launcher(m_fixture->programDir());
    // There is no program at this path, so a launcher that went on to the start by mistake could
    // not report the expected outcome.
    launcher.setUpdaterProgram(m_fixture->filePath(QStringLiteral("no-such-updater")));
    QSignalSpy finished(&launcher, &UpdateLauncher::finished);
    launcher.start();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(finished.first().first().value<UpdateLauncher::Outcome>(), outcome);
    QVERIFY(!UpdateLauncher::message(outcome).isEmpty());
    QVERIFY(!QFileInfo::exists(m_fixture->filePath(QStringLiteral("tempVersion.txt"))));
}

// No GUI is needed, as ticks, questions and messages all come through calls and handlers that the
// tests control.
QTEST_GUILESS_MAIN(TestUpdateProcedure)
#include "tst_update_procedure.moc"
