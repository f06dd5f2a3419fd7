/*
 * Runs the update procedure end to end against a local fixture that publishes a package, signs it
 * and owns the program folder, and checks the steps, captions, files and requests that result. A
 * test publishes a package, takes a procedure from makeProcedure() and either drives it to its
 * close request with runUntilClosed() or waits for the downloaded caption alone. The procedure's
 * questions, messages and program starts go to recording callbacks, which fill lists shared
 * through the test object. Other tests check the caption table, compare the two ways of checking a
 * signature, and look for growth over many ticks.
 */
#include "MemoryProbe.h"
#include "TestFiles.h"
#include "UpdateCaptions.h"
#include "UpdateFixture.h"
#include "update/PackageVerifier.h"
#include "update/UpdateProcedure.h"
#include "update/WinHttpDown.h"
#include "util/MessageSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QtTest>
#include <memory>
#include <sodium.h>

// The steps of the update procedure and the captions the user sees for them, and what
// happens around the package: where it goes, what it may start, what it leaves behind.
namespace {

using TestFiles::readAll;
using TestFiles::writeFile;
using UpdateCaptions::Downloaded;

} // namespace

class TestUpdateSteps : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls init() and cleanup() around every test function and every data row, so no row
    // sees the files or recorded calls of another.
    void init();
    void cleanup();

    void showsCaptionOfEachStep_data();
    void showsCaptionOfEachStep();
    void walksTheStepsOfAnUpdate();
    void showsTheFolderTheFilesGoTo();
    void discardsWhatThePackagePrints();
    void startsOnlyTheInstallerThePackageWrote_data();
    void startsOnlyTheInstallerThePackageWrote();
    void removesDownloadsOfOtherVersions();
    void checksLargePackageAsTheOneCallCheckDoes_data();
    void checksLargePackageAsTheOneCallCheckDoes();
    void keepsNothingPerTickOrAttempt();

private:
    // Needs m_fixture, so it can be called only between init() and cleanup(). The callbacks it
    // installs hold this object and write to the lists below.
    std::unique_ptr<UpdateProcedure> makeProcedure();
    void runUntilClosed(UpdateProcedure& procedure);

    std::unique_ptr<UpdateFixture> m_fixture;
    QStringList m_messages;
    QStringList m_questions;
    QList<QPair<QString, QByteArray>> m_started; // program, its content when it was started
};

void TestUpdateSteps::init()
{
    m_fixture = std::make_unique<UpdateFixture>();
    QVERIFY(m_fixture->isReady());
    m_messages.clear();
    m_questions.clear();
    m_started.clear();
    // The handler is set through a static call and not on a procedure, so it stays in place until
    // cleanup() replaces it.
    MessageSink::setHandler(
        [this](const QString&, const QString& text, MessageSink::Icon) { m_messages.append(text); });
}

// Takes the handler away first, then the fixture. The procedures are locals of the test functions,
// so they are already gone when the fixture they were built from is destroyed.
void TestUpdateSteps::cleanup()
{
    MessageSink::setHandler({});
    m_fixture.reset();
}

std::unique_ptr<UpdateProcedure> TestUpdateSteps::makeProcedure()
{
    auto procedure = std::make_unique<UpdateProcedure>(m_fixture->programDir(), m_fixture->verifier());
    // Answers yes to every question, so a run goes on without a user, and keeps the text for tests
    // that check what was asked.
    procedure->setAsker([this](const QString&, const QString& text) {
        m_questions.append(text);
        return true;
    });
    // Starts nothing. It reads the file at the moment of the call, because its content then is
    // what would have run, and reports success only if the file exists, so a missing program looks
    // like a failed start.
    procedure->setStarter([this](const QString& program, const QString&) {
        m_started.append({program, readAll(program)});
        return QFileInfo::exists(program);
    });
    return procedure;
}

// Waits up to 20 seconds for the download, then calls tick() by hand until the procedure asks to
// be closed. A failed check returns only from this helper, not from the test that called it.
void TestUpdateSteps::runUntilClosed(UpdateProcedure& procedure)
{
    QSignalSpy closing(&procedure, &UpdateProcedure::closeRequested);
    procedure.start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure.rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    // At most 400 rounds of 20 ms, about 8 seconds, so a procedure that never finishes fails the
    // count below and does not hang. The wait runs the event loop, which lets outstanding work
    // finish between ticks.
    for (int i = 0; i < 400 && closing.isEmpty(); ++i) {
        procedure.tick();
        QTest::qWait(20);
    }
    QCOMPARE(closing.count(), 1);
}

void TestUpdateSteps::showsCaptionOfEachStep_data()
{
    QTest::addColumn<UpdateStep>("step");
    QTest::addColumn<QString>("caption");
    QTest::newRow("ready") << UpdateStep::Ready << QString();
    QTest::newRow("no version") << UpdateStep::NoVersion << QStringLiteral("未找到新版本信息");
    QTest::newRow("no address") << UpdateStep::NoAddress << QStringLiteral("未设置更新地址，无法下载");
    QTest::newRow("1") << UpdateStep::Requesting << QStringLiteral("发送请求...");
    QTest::newRow("2") << UpdateStep::ReadingHeaders << QStringLiteral("获取远程文件信息...");
    QTest::newRow("3") << UpdateStep::Receiving << QStringLiteral("开始接收数据...");
    QTest::newRow("4") << UpdateStep::TransferFailed << QStringLiteral("下载被终止...");
    QTest::newRow("5") << UpdateStep::Stopped << QStringLiteral("停止下载");
    QTest::newRow("6") << UpdateStep::Paused << QStringLiteral("暂停下载");
    QTest::newRow("7") << UpdateStep::BadStatus << QStringLiteral("连接服务器失败");
    QTest::newRow("8") << UpdateStep::RequestFailed << QStringLiteral("发送请求失败");
    QTest::newRow("9") << UpdateStep::Downloaded << QStringLiteral("下载完毕");
    QTest::newRow("10") << UpdateStep::SaveFailed << QStringLiteral("保存路径出错");
    // Shares its caption with the downloaded step: the user sees no change while the signature is
    // checked, and only the step value tells the two apart.
    QTest::newRow("checking the signature") << UpdateStep::Verifying << QStringLiteral("下载完毕");
    QTest::newRow("unpacking") << UpdateStep::Unpacking << QStringLiteral("正在解压缩文件...");
    QTest::newRow("replacing") << UpdateStep::Replacing << QStringLiteral("正在替换文件");
    QTest::newRow("signature refused")
        << UpdateStep::SignatureRefused << QStringLiteral("更新包签名校验失败，未运行更新包");
    QTest::newRow("package failed") << UpdateStep::PackageFailed
                                    << QStringLiteral("更新包运行失败，更新未完成");
    QTest::newRow("no result") << UpdateStep::NoResult << QStringLiteral("更新包未留下更新说明，更新未完成");
}

void TestUpdateSteps::showsCaptionOfEachStep()
{
    QFETCH(UpdateStep, step);
    QFETCH(QString, caption);
    QCOMPARE(UpdateSteps::caption(step), caption);
}

void TestUpdateSteps::walksTheStepsOfAnUpdate()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure();
    QList<QPair<UpdateStep, QString>> seen;
    // Reads the caption inside the signal, so the row must already show the new step when
    // stepChanged is emitted. The comparison is of the whole list: a repeated, missing or
    // reordered step fails it.
    connect(procedure.get(), &UpdateProcedure::stepChanged, this, [&](UpdateStep step) {
        seen.append({step, procedure->rowText(UpdateProcedure::StateRow)});
    });
    QCOMPARE(procedure->step(), UpdateStep::Ready);
    runUntilClosed(*procedure);
    const QList<QPair<UpdateStep, QString>> expected{
        {UpdateStep::Requesting, QStringLiteral("发送请求...")},
        {UpdateStep::ReadingHeaders, QStringLiteral("获取远程文件信息...")},
        {UpdateStep::Receiving, QStringLiteral("开始接收数据...")},
        {UpdateStep::Downloaded, QStringLiteral("下载完毕")},
        {UpdateStep::Verifying, QStringLiteral("下载完毕")},
        {UpdateStep::Unpacking, QStringLiteral("正在解压缩文件...")},
        {UpdateStep::Replacing, QStringLiteral("正在替换文件")},
    };
    QCOMPARE(seen, expected);
    QCOMPARE(m_questions, QStringList{QStringLiteral("程序更新完毕，是否重新打开？")});
}

// The folder is read before start() and compared with the place of the finished file, so the user
// is told the true destination before anything is downloaded.
void TestUpdateSteps::showsTheFolderTheFilesGoTo()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure();
    const QString shown = procedure->rowText(UpdateProcedure::SavePathRow);
    QCOMPARE(shown, QDir::toNativeSeparators(m_fixture->programDir()));
    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    QCOMPARE(QDir::toNativeSeparators(QFileInfo(procedure->downloader()->completedFileName()).absolutePath()),
             shown);
}

void TestUpdateSteps::discardsWhatThePackagePrints()
{
    // The shell's own descriptors tell where the package's output goes (read in a pipeline,
    // whose redirection leaves the shell's descriptors alone).
    const QByteArray commands = "readlink /proc/$$/fd/0 | cat > stdin-target.txt\n"
                                "readlink /proc/$$/fd/1 | cat > stdout-target.txt\n"
                                "readlink /proc/$$/fd/2 | cat > stderr-target.txt\n"
                                "head -c 4000000 /dev/zero\n"
                                "head -c 4000000 /dev/zero >&2\n";
    // The commands write 4,000,000 bytes to each output stream, far more than a pipe holds. If the
    // output went to a pipe nobody read, the package would block there and the run would never
    // close.
    const QByteArray package = UpdateFixture::packageScript("update", 0, commands);
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure();
    runUntilClosed(*procedure);
    for (const char* name : {"stdin-target.txt", "stdout-target.txt", "stderr-target.txt"})
        QCOMPARE(readAll(m_fixture->filePath(QString::fromLatin1(name))).trimmed(), QByteArray("/dev/null"));
    // The new version in the ini file shows that the package left its result in spite of all that
    // output.
    QCOMPARE(m_fixture->iniValue(QStringLiteral("version")), QStringLiteral("2.0"));
}

void TestUpdateSteps::startsOnlyTheInstallerThePackageWrote_data()
{
    QTest::addColumn<QByteArray>("commands");
    QTest::addColumn<QByteArray>("startedContent");
    QTest::newRow("package wrote no installer") << QByteArray() << QByteArray();
    QTest::newRow("package wrote its installer")
        << QByteArray("printf '%s' 'fresh installer' > lq_setup_2.0.exe\n") << QByteArray("fresh installer");
}

// An old installer with the expected name lies in the folder beforehand. If the package writes
// none, the start must find no file: the recorded content is empty, the starter returns false and
// one message appears. If the package writes its own, "fresh installer" is recorded and no message
// follows.
void TestUpdateSteps::startsOnlyTheInstallerThePackageWrote()
{
    QFETCH(QByteArray, commands);
    QFETCH(QByteArray, startedContent);
    const QString installer = m_fixture->filePath(QStringLiteral("lq_setup_2.0.exe"));
    QVERIFY(writeFile(installer, "stale installer"));
    const QByteArray package = UpdateFixture::packageScript("setup", 0, commands);
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure();
    runUntilClosed(*procedure);
    QCOMPARE(m_started.size(), 1);
    QCOMPARE(m_started.first().first, installer);
    QCOMPARE(m_started.first().second, startedContent);
    QCOMPARE(m_messages.size(), startedContent.isEmpty() ? 1 : 0); // "无法启动程序：…"
}

void TestUpdateSteps::removesDownloadsOfOtherVersions()
{
    const QByteArray package = UpdateFixture::packageScript("update");
    m_fixture->publish(package, m_fixture->sign(package));
    const auto procedure = makeProcedure();
    const QStringList otherVersions{
        QStringLiteral("lq_update_1.5.exe.dl"), QStringLiteral("lq_update_1.5.exe.dl.cfg"),
        QStringLiteral("lq_update_1.5(1).exe.dl"), QStringLiteral("lq_update_1.9.exe.dl.cfg")};
    // Each name misses one part of the pattern: another prefix, no .dl ending, or no prefix and
    // version at all. These must survive the clearing.
    const QStringList unrelated{QStringLiteral("xx_update_1.5.exe.dl"), QStringLiteral("lq_update_1.5.exe"),
                                QStringLiteral("notes.dl")};
    for (const QString& name : otherVersions + unrelated)
        QVERIFY(writeFile(m_fixture->filePath(name), "old"));
    // This version's partial download is what a resume continues.
    QVERIFY(writeFile(m_fixture->packagePath() + u".dl", package.left(1000)));
    // The .cfg file beside the partial download holds the address it came from. Here it is the
    // procedure's own address, so the partial file belongs to this download.
    QVERIFY(writeFile(m_fixture->packagePath() + u".dl.cfg", procedure->downloadAddress().toLocal8Bit()));

    procedure->start();
    QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow), Downloaded, 20000);
    for (const QString& name : otherVersions)
        QVERIFY2(!QFileInfo::exists(m_fixture->filePath(name)), qPrintable(name));
    for (const QString& name : unrelated)
        QVERIFY2(QFileInfo::exists(m_fixture->filePath(name)), qPrintable(name));
    const auto requests = m_fixture->server().requests();
    // The server also sees requests for other files, so the package's is picked by its ending. The
    // list is a local copy, which keeps the iterator valid for the checks below.
    const auto packageRequest = std::find_if(requests.cbegin(), requests.cend(), [](const auto& request) {
        return request.path.endsWith(".exe");
    });
    QVERIFY(packageRequest != requests.cend());
    // With 1000 bytes on disk the request must begin at offset 1000. The package has to be longer
    // than that, or left(1000) would be all of it. The content check below then proves that the
    // old and new parts were joined correctly.
    QCOMPARE(packageRequest->headers.value("range"), QByteArray("bytes=1000-"));
    QCOMPARE(readAll(m_fixture->packagePath()), package);
}

void TestUpdateSteps::checksLargePackageAsTheOneCallCheckDoes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<bool>("valid");
    QTest::newRow("signed by the maker") << QString() << true;
    QTest::newRow("package changed") << QStringLiteral("content") << false;
    QTest::newRow("first half of the signature changed") << QStringLiteral("R") << false;
    QTest::newRow("second half of the signature changed") << QStringLiteral("S") << false;
    QTest::newRow("second half plus the group order") << QStringLiteral("S+L") << false;
    QTest::newRow("another key") << QStringLiteral("key") << false;
    QTest::newRow("signature of zeros") << QStringLiteral("zeros") << false;
    QTest::newRow("signature too short") << QStringLiteral("short") << false;
}

// Signs the content first and then spoils one thing, so each faulty row differs from the valid one
// in a single respect. The file check and the in-memory check must give the same result for every
// row.
void TestUpdateSteps::checksLargePackageAsTheOneCallCheckDoes()
{
    QFETCH(QString, fault);
    QFETCH(bool, valid);
    // Larger than the pieces the package is read in, and not a multiple of them.
    QByteArray content(3 * 1024 * 1024 + 123, Qt::Uninitialized);
    // The i / 97 term keeps the bytes from repeating every 256, so pieces read twice or in the
    // wrong order would change the data. For i = 97 the value is 1261 + 1 = 1262, which is 0xee in
    // its low byte.
    for (qsizetype i = 0; i < content.size(); ++i)
        content[i] = char((i * 13 + i / 97) & 0xff);
    QByteArray signature = m_fixture->sign(content);
    PackageVerifier verifier = m_fixture->verifier();
    if (fault == u"content") {
        content[content.size() / 2] = char(content.at(content.size() / 2) ^ 1);
    } else if (fault == u"R") {
        signature[3] = char(signature.at(3) ^ 0x40);
    } else if (fault == u"S") {
        signature[40] = char(signature.at(40) ^ 0x01);
    } else if (fault == u"S+L") {
        // The group order L, little-endian; S + L is the same scalar in a form that is refused.
        static const unsigned char order[32] = {
            0xed, 0xd3, 0xf5, 0x5c, 0x1a, 0x63, 0x12, 0x58, 0xd6, 0x9c, 0xf7, 0xa2, 0xde, 0xf9, 0xde, 0x14,
            0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0,    0x10};
        // Adds L to the second half of the signature byte by byte, lowest first. If the first byte
        // is 0x20, 0x20 + 0xed = 0x10d, so 0x0d is stored and 1 is carried into the next. S is
        // below L, so the sum fits in 32 bytes and no carry is left.
        unsigned carry = 0;
        for (int i = 0; i < 32; ++i) {
            const unsigned sum =
                unsigned(static_cast<unsigned char>(signature.at(32 + i))) + order[i] + carry;
            signature[32 + i] = char(sum & 0xff);
            carry = sum >> 8;
        }
    } else if (fault == u"key") {
        // The key of a second fixture, while the signature still comes from the first. That
        // fixture is destroyed at the end of this statement, so the verifier must not depend on it
        // afterwards.
        verifier = UpdateFixture().verifier();
    } else if (fault == u"zeros") {
        signature.fill('\0');
    } else if (fault == u"short") {
        signature.chop(1);
    }
    const QString path = m_fixture->filePath(QStringLiteral("package.bin"));
    QVERIFY(writeFile(path, content));
    const PackageVerifier::Result expected =
        valid ? PackageVerifier::Result::Valid : PackageVerifier::Result::BadSignature;
    QCOMPARE(verifier.verifyFile(path, signature), expected);
    QCOMPARE(verifier.verify(content, signature), expected);
}

void TestUpdateSteps::keepsNothingPerTickOrAttempt()
{
    // Nothing published: every attempt ends in "连接服务器失败" and the window stays open.
    const auto procedure = makeProcedure();
    const auto attempt = [&] {
        procedure->start();
        QTRY_COMPARE_WITH_TIMEOUT(procedure->rowText(UpdateProcedure::StateRow),
                                  QStringLiteral("连接服务器失败"), 20000);
        QTest::qWait(20); // the signature's answer
    };
    // Delivers pending deletions, so objects handed to deleteLater() are counted neither in the
    // starting figures nor in the final ones.
    const auto settle = [] {
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // One attempt before measuring, so that what is allocated once on first use is part of the
    // starting figures and does not count as growth.
    attempt();
    settle();
    const qsizetype objects = procedure->findChildren<QObject*>().size();
    const qint64 memory = MemoryProbe::bytesInUse();
    // A day of steps at one every three seconds, and attempts between them.
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 2880; ++i)
            procedure->tick();
        attempt();
    }
    settle();
    QCOMPARE(procedure->findChildren<QObject*>().size(), objects);
    const qint64 growth = MemoryProbe::bytesInUse() - memory;
    // Spread over 28,800 ticks, 512 KiB is about 18 bytes each, so even a small block kept per
    // tick exceeds the limit, while ordinary allocator noise does not. The object count above must
    // match exactly.
    QVERIFY2(growth < 512 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
    QCOMPARE(procedure->step(), UpdateStep::BadStatus);
}

// Creates a QCoreApplication without a GUI, which gives the event loop that the waits and signals
// need. The moc include below is required because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestUpdateSteps)
#include "tst_update_steps.moc"
