/*
 * Runs WinHttpDown against a loopback HTTP server and checks what it reports and what it leaves on
 * disk, along with the size texts of ByteSize and the configuration file behind a resume. A test
 * serves a response, makes a download object for a target file, runs it to an end state and then
 * compares the state numbers, the request headers and the files. The data file (.dl) and its
 * configuration (.dl.cfg) carry an unfinished download over to a later object, so many tests ask
 * when that pair is reused, passed over or deleted. The response has to be served before the
 * start, and the recorder connected before GetStart(), because states can already be reported
 * inside that call.
 */
#include "DownloadTestCase.h"
#include "update/ByteSize.h"
#include "update/DownloadConfig.h"

#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QtTest>
#include <limits>
#include <memory>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

} // namespace

// Qt Test calls the private slots by name, with init() before each test function and again before
// each data row, so no test sees the files or requests of another. The state sequences are
// compared as plain numbers: a change in the numbering or in the order of reports shows up here as
// a failure.
class TestUpdateDownload : public DownloadTestCase
{
    Q_OBJECT
public:
    TestUpdateDownload() : DownloadTestCase(20000) {}

private slots:
    void init();

    // A slot ending in _data is not a test of its own: it fills the table, and the slot with the
    // same name then runs once for each row.
    void formatsByteSizes_data();
    void formatsByteSizes();
    void numbersNames_data();
    void numbersNames();
    void readsConfigurationWithAndWithoutValidator();

    void downloadsFreshFile();
    void putsSchemeInFrontOnlyWhenMissing();
    void followsRedirect();
    void ignoresStartWhileBusy();
    void pausesAndResumesInNewObject();
    void resumesFromExistingDataFile();
    void stopsAndDeletesConfiguration();
    void usesNumberedSideFilesWhenPairDoesNotMatch_data();
    void usesNumberedSideFilesWhenPairDoesNotMatch();
    void givesFinishedFileNumberedNameWhenTargetExists_data();
    void givesFinishedFileNumberedNameWhenTargetExists();
    void reportsErrorStatus_data();
    void reportsErrorStatus();
    void reportsServerDown();
    void refusesUnusableAddresses_data();
    void refusesUnusableAddresses();
    void reportsUnwritableTarget();
    void keepsPartialDataAfterDroppedConnection();
    void replacesPartialDataWhenServerSendsWholeFile();
    void handlesMissingContentLength();
    void resumesOnlyWhileValidatorMatches_data();
    void resumesOnlyWhileValidatorMatches();
    void finishesWhenServerConfirmsFileComplete();
    void discardsPairThatNoLongerFits();
    void resumesBeyondFourGigabytes();

private:
    static Response delayedResponse(const QByteArray& body, int delayMs);
    // Sent in 16 KiB pieces with pauses between them, so a transfer can be paused half-way.
    static Response slowResponse(const QByteArray& body);
};

void TestUpdateDownload::init()
{
    // When this check fails, Qt Test does not go on to the test function, so the tests need not
    // ask again whether folder and server are there.
    QVERIFY(setUpFolderAndServer());
}

TestUpdateDownload::Response TestUpdateDownload::delayedResponse(const QByteArray& body, int delayMs)
{
    Response response = plainResponse(body);
    response.delayMs = delayMs;
    return response;
}

// With 16 KiB pieces, 200 KiB go out as 13 pieces with 12 gaps of 30 ms, about 360 ms in all. That
// leaves time for a pause or stop on the first chunk to take effect while data is still missing.
TestUpdateDownload::Response TestUpdateDownload::slowResponse(const QByteArray& body)
{
    Response response = plainResponse(body);
    response.bodyChunkDelayMs = 30;
    return response;
}

void TestUpdateDownload::formatsByteSizes_data()
{
    // The rows pin down three rules. The unit changes as soon as the number would need four
    // digits, so 1000 bytes are 1000 / 1024 = 0.976 KB. Three digits are shown from KB upward:
    // 1.50, 10.5, 345. Further digits are cut, not rounded, so 0.976 becomes 0.97.
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero") << qint64(0) << QStringLiteral("0 字节");
    QTest::newRow("below a thousand") << qint64(999) << QStringLiteral("999 字节");
    QTest::newRow("a thousand is under one KB") << qint64(1000) << QStringLiteral("0.97 KB");
    QTest::newRow("one and a half KB") << qint64(1536) << QStringLiteral("1.50 KB");
    QTest::newRow("ten and a half KB") << qint64(10752) << QStringLiteral("10.5 KB");
    // This is one byte short of 1 MB: 1048575 / 1048576 = 0.999999. Rounding would print 1.00 MB;
    // cutting gives 0.99.
    QTest::newRow("cut, not rounded") << qint64(1023 * 1024 + 1023) << QStringLiteral("0.99 MB");
    QTest::newRow("one MB") << qint64(1024 * 1024) << QStringLiteral("1.00 MB");
    QTest::newRow("hundreds of MB") << qint64(345) * 1024 * 1024 << QStringLiteral("345 MB");
    QTest::newRow("over 2 GB") << qint64(3) * 1024 * 1024 * 1024 << QStringLiteral("3.00 GB");
    QTest::newRow("over 4 GB") << qint64(5) * 1024 * 1024 * 1024 + qint64(512) * 1024 * 1024
                               << QStringLiteral("5.50 GB");
    // The largest qint64 is 2^63 - 1, one byte short of 8 EB, so this row checks both the last
    // unit and that the calculation does not overflow on the way there.
    QTest::newRow("largest count") << std::numeric_limits<qint64>::max() << QStringLiteral("7.99 EB");
}

void TestUpdateDownload::formatsByteSizes()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(ByteSize::format(bytes), text);
}

void TestUpdateDownload::numbersNames_data()
{
    // The number goes in front of the last dot of the file name, which is why b.tar.gz becomes
    // b.tar(2).gz. A dot in a folder name does not count, and both kinds of slash end the folder
    // part. A name without a folder gives an empty result.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("numbered");
    QTest::newRow("extension") << QStringLiteral("/a/b.exe") << 1 << QStringLiteral("/a/b(1).exe");
    QTest::newRow("two dots") << QStringLiteral("/a/b.tar.gz") << 2 << QStringLiteral("/a/b.tar(2).gz");
    QTest::newRow("no extension") << QStringLiteral("/a/b") << 3 << QStringLiteral("/a/b(3)");
    QTest::newRow("dot in folder only") << QStringLiteral("/a.d/b") << 1 << QStringLiteral("/a.d/b(1)");
    QTest::newRow("backslash folder")
        << QStringLiteral("D:\\a\\b.exe") << 1 << QStringLiteral("D:\\a\\b(1).exe");
    QTest::newRow("no folder") << QStringLiteral("b.exe") << 1 << QString();
}

void TestUpdateDownload::numbersNames()
{
    QFETCH(QString, fileName);
    QFETCH(int, n);
    QFETCH(QString, numbered);
    QCOMPARE(WinHttpDown::numberedName(fileName, n), numbered);
}

void TestUpdateDownload::readsConfigurationWithAndWithoutValidator()
{
    const QString path = target(QStringLiteral("x.dl.cfg"));
    // The spaces around the address are there on purpose: matchesAddress() has to find the bare
    // address equal. A file with one line is valid too and leaves the validator empty.
    QVERIFY(writeFile(path, "  http://h/p.exe "));
    const auto plain = DownloadConfig::read(path);
    QVERIFY(plain);
    QVERIFY(plain->matchesAddress(QStringLiteral("http://h/p.exe")));
    QVERIFY(!plain->matchesAddress(QStringLiteral("http://h/q.exe")));
    QVERIFY(plain->validator.isEmpty());

    // The validator takes the second line, with its quotation marks and without a line end after
    // it. The quotes belong to the ETag value and have to survive the round trip, since the value
    // goes back to the server as it was.
    QVERIFY((DownloadConfig{QStringLiteral("h/p.exe"), QStringLiteral("\"v1\"")}.write(path)));
    QCOMPARE(readAll(path), QByteArray("h/p.exe\n\"v1\""));
    const auto withValidator = DownloadConfig::read(path);
    QVERIFY(withValidator);
    QCOMPARE(withValidator->address, QStringLiteral("h/p.exe"));
    QCOMPARE(withValidator->validator, QStringLiteral("\"v1\""));
    QVERIFY(!DownloadConfig::read(target(QStringLiteral("missing.cfg"))));
}

void TestUpdateDownload::downloadsFreshFile()
{
    const QByteArray body = makeBody(100000);
    servePackage(plainResponse(body));
    auto down = makeDown(url());
    DownloadRecorder recorder(*down);
    down->GetStart();
    // GetStart() returns before the transfer is done, yet the object already counts as busy,
    // before the event loop has run once.
    QVERIFY(down->isBusy());
    waitEnd(recorder);

    // The whole sequence is compared, so a state that is missing, repeated or out of order fails
    // the test, not just a wrong ending.
    QCOMPARE(recorder.states, (States{1, 2, 3, 9}));
    QVERIFY(!down->isBusy());
    QCOMPARE(readAll(target()), body);
    QCOMPARE(down->completedFileName(), target());
    QVERIFY(!QFileInfo::exists(dataFile()));
    QVERIFY(!QFileInfo::exists(configFile()));
    // A fresh download asks for a range as well, starting at 0. value(0) returns an empty request
    // if none arrived, so the test then fails on the comparison instead of reading past the end of
    // the list.
    QCOMPARE(m_server->requests().value(0).headers.value("range"), QByteArray("bytes=0-"));
    QVERIFY(!recorder.percents.isEmpty());
    QCOMPARE(recorder.percents.last(), 100.0f);
    QCOMPARE(recorder.totals.last(), ByteSize::format(body.size()));
    QCOMPARE(recorder.doneSizes.last(), ByteSize::format(body.size()));
}

void TestUpdateDownload::putsSchemeInFrontOnlyWhenMissing()
{
    const QByteArray body = makeBody(5000);
    servePackage(plainResponse(body));
    // Address and port stand without a scheme and with spaces around them; the download succeeds
    // only if the spaces are dropped and the scheme is added.
    auto down = makeDown(QStringLiteral("  127.0.0.1:%1/pkg.exe ").arg(m_server->port()));
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states.last(), 9);
    QCOMPARE(readAll(target()), body);
}

void TestUpdateDownload::followsRedirect()
{
    const QByteArray body = makeBody(3000);
    servePackage(plainResponse(body));
    Response redirect;
    redirect.status = 302;
    redirect.headers = {{"Location", m_server->url(QStringLiteral("/pkg.exe")).toEncoded()}};
    m_server->setRoute("/old.exe", redirect);
    auto down = makeDown(url(QStringLiteral("/old.exe")));
    const auto recorder = runToEnd(*down);
    // The redirect leaves no trace in the states: the sequence is the same as for a direct
    // download, and the body comes from the second address.
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateDownload::ignoresStartWhileBusy()
{
    // The answer is held back for 200 ms, so the second GetStart() surely meets a running request.
    // If it were not ignored, there would be a second request or additional states.
    servePackage(delayedResponse(makeBody(1000), 200));
    auto down = makeDown(url());
    DownloadRecorder recorder(*down);
    down->GetStart();
    down->GetStart();
    waitEnd(recorder);
    QCOMPARE(recorder.states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requestCount(), 1);
}

void TestUpdateDownload::pausesAndResumesInNewObject()
{
    const QByteArray body = makeBody(200 * 1024);
    servePackage(slowResponse(body));
    // The inner block destroys the first object before the second is made, so only the two side
    // files can carry the position over.
    qint64 pausedAt = 0;
    {
        auto first = makeDown(url());
        const auto recorder = runToEnd(*first, DownloadRecorder::OnFirstChunk::Pause);
        QCOMPARE(recorder->states, (States{1, 2, 3, 6}));
        pausedAt = QFileInfo(dataFile()).size();
        QVERIFY(pausedAt > 0 && pausedAt < body.size());
        // The paused data file must be an exact beginning of the body. A hole or a doubled chunk
        // would go unnoticed in the size but spoil the resumed file. The configuration holds only
        // the address, because this response gave no validator.
        QCOMPARE(readAll(dataFile()), body.left(pausedAt));
        QCOMPARE(readAll(configFile()), url().toLocal8Bit());
        QVERIFY(!QFileInfo::exists(target()));
    }
    auto second = makeDown(url()); // as in a later run of the program
    const auto recorder = runToEnd(*second);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    // Byte positions start at 0, so the size of the partial file is also the position of the first
    // missing byte.
    QCOMPARE(m_server->requests().last().headers.value("range"),
             "bytes=" + QByteArray::number(pausedAt) + '-');
    QCOMPARE(readAll(target()), body);
    // Progress counts the bytes already on disk.
    QVERIFY(recorder->percents.first() > float(pausedAt) / float(body.size()) * 100.0f);
    QCOMPARE(recorder->totals.first(), ByteSize::format(body.size()));
}

void TestUpdateDownload::resumesFromExistingDataFile()
{
    const QByteArray body = makeBody(50000);
    servePackage(plainResponse(body));
    QVERIFY(writeUnfinishedDownload(body.left(1000)));
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    // 1000 bytes are on disk, positions 0 to 999, so the request continues at 1000. No If-Range
    // goes out, because there is no stored validator to send.
    QCOMPARE(m_server->requests().value(0).headers.value("range"), QByteArray("bytes=1000-"));
    QVERIFY(!m_server->requests().value(0).headers.contains("if-range"));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateDownload::stopsAndDeletesConfiguration()
{
    servePackage(slowResponse(makeBody(200 * 1024)));
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down, DownloadRecorder::OnFirstChunk::Stop);
    // Unlike a pause, a stop deletes the configuration and leaves the data file. A data file alone
    // no longer counts as a resumable pair, so a later start for the same target passes it over
    // and uses numbered side files.
    QCOMPARE(recorder->states, (States{1, 2, 3, 5}));
    QVERIFY(QFileInfo::exists(dataFile()));
    QVERIFY(!QFileInfo::exists(configFile()));
    QVERIFY(!QFileInfo::exists(target()));
    down->GetStop(); // not busy: nothing happens
    down->GetPause();
    QCOMPARE(recorder->states.size(), 4);
}

void TestUpdateDownload::usesNumberedSideFilesWhenPairDoesNotMatch_data()
{
    // A pair is resumed only if both files are there and the address matches. The first three rows
    // break one of these conditions each. In the last row number 1 is taken as well, although only
    // by a configuration file, so the search has to go on to number 2.
    QTest::addColumn<bool>("withData");
    QTest::addColumn<bool>("withConfig");
    QTest::addColumn<bool>("firstNumberTaken");
    QTest::newRow("pair of another address") << true << true << false;
    QTest::newRow("data file alone") << true << false << false;
    QTest::newRow("configuration alone") << false << true << false;
    QTest::newRow("first numbered pair taken too") << true << true << true;
}

void TestUpdateDownload::usesNumberedSideFilesWhenPairDoesNotMatch()
{
    QFETCH(bool, withData);
    QFETCH(bool, withConfig);
    QFETCH(bool, firstNumberTaken);
    const QByteArray body = makeBody(20000);
    servePackage(plainResponse(body));
    const QByteArray oldData = "old partial data";
    const QByteArray oldConfig = "http://elsewhere.example/other.exe";
    if (withData)
        QVERIFY(writeFile(dataFile(), oldData));
    if (withConfig)
        QVERIFY(writeFile(configFile(), oldConfig));
    if (firstNumberTaken)
        QVERIFY(writeFile(target(QStringLiteral("pkg(1).exe.dl.cfg")), oldConfig));
    const QString numbered =
        target(firstNumberTaken ? QStringLiteral("pkg(2).exe") : QStringLiteral("pkg(1).exe"));

    auto down = makeDown(url());
    QString dataFileWhileReceiving;
    bool configBesideIt = false;
    // The side files are gone once the download has finished, so their names have to be picked up
    // while it is receiving. The connection is made before the run for that reason. The check also
    // shows that the configuration is already on disk by then, so an interruption from there on
    // can be resumed.
    connect(down.get(), &WinHttpDown::StateChanged, this, [&](int state) {
        if (state == WinHttpDown::Receiving) {
            dataFileWhileReceiving = down->dataFileName();
            configBesideIt = QFileInfo::exists(numbered + u".dl.cfg");
        }
    });
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(dataFileWhileReceiving, numbered + u".dl");
    QVERIFY(configBesideIt);
    QCOMPARE(m_server->requests().value(0).headers.value("range"), QByteArray("bytes=0-"));
    QCOMPARE(readAll(target()), body); // the target name itself was free
    // Files that were passed over belong to something else: they must neither vanish nor change,
    // and a missing half of the pair must not be created beside them.
    QCOMPARE(QFileInfo::exists(dataFile()), withData);
    QCOMPARE(QFileInfo::exists(configFile()), withConfig);
    if (withData)
        QCOMPARE(readAll(dataFile()), oldData);
    if (withConfig)
        QCOMPARE(readAll(configFile()), oldConfig);
    QVERIFY(!QFileInfo::exists(numbered + u".dl"));
    QVERIFY(!QFileInfo::exists(numbered + u".dl.cfg"));
}

void TestUpdateDownload::givesFinishedFileNumberedNameWhenTargetExists_data()
{
    // Numbers are tried upward from 1: with pkg.exe and pkg(1).exe present, the first free name is
    // pkg(2).exe.
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QString>("finalName");
    QTest::newRow("target present") << QStringList{QStringLiteral("pkg.exe")} << QStringLiteral("pkg(1).exe");
    QTest::newRow("target and first number present")
        << QStringList{QStringLiteral("pkg.exe"), QStringLiteral("pkg(1).exe")}
        << QStringLiteral("pkg(2).exe");
}

void TestUpdateDownload::givesFinishedFileNumberedNameWhenTargetExists()
{
    QFETCH(QStringList, present);
    QFETCH(QString, finalName);
    const QByteArray body = makeBody(7000);
    servePackage(plainResponse(body));
    for (const QString& name : present)
        QVERIFY(writeFile(target(name), "existing " + name.toUtf8()));
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states.last(), 9);
    QCOMPARE(down->completedFileName(), target(finalName));
    QCOMPARE(readAll(target(finalName)), body);
    // Each existing file was given its own name as content, so an overwritten or exchanged file is
    // noticed.
    for (const QString& name : present)
        QCOMPARE(readAll(target(name)), "existing " + name.toUtf8());
}

void TestUpdateDownload::reportsErrorStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::newRow("not found") << 404;
    QTest::newRow("server error") << 500;
    QTest::newRow("forbidden") << 403;
}

void TestUpdateDownload::reportsErrorStatus()
{
    QFETCH(int, status);
    Response response;
    response.status = status;
    response.body = "<html>error page</html>";
    servePackage(response);
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    // State 3 does not occur: with an error status the body is not received as a file. Otherwise
    // the HTML error page would end up on disk as the package.
    QCOMPARE(recorder->states, (States{1, 2, 7}));
    QVERIFY(!down->isBusy());
    QVERIFY(!QFileInfo::exists(target()));
    QVERIFY(!QFileInfo::exists(dataFile()));
    QVERIFY(!QFileInfo::exists(configFile()));
}

void TestUpdateDownload::reportsServerDown()
{
    // Listening on port 0 lets the system choose a free port. Closing the socket again leaves a
    // port number on which nobody answers, so the connection is refused at once and no timeout has
    // to run out.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    const quint16 closedPort = probe.serverPort();
    probe.close();
    auto down = makeDown(QStringLiteral("http://127.0.0.1:%1/pkg.exe").arg(closedPort));
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 4}));
    QVERIFY(!QFileInfo::exists(dataFile()));
}

void TestUpdateDownload::refusesUnusableAddresses_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("withFileName");
    QTest::newRow("local file scheme") << QStringLiteral("file:///etc/passwd") << true;
    QTest::newRow("ftp scheme") << QStringLiteral("ftp://127.0.0.1/pkg.exe") << true;
    QTest::newRow("no host") << QStringLiteral("http:///pkg.exe") << true;
    QTest::newRow("empty address") << QString() << true;
    QTest::newRow("empty file name") << QStringLiteral("http://127.0.0.1/pkg.exe") << false;
}

void TestUpdateDownload::refusesUnusableAddresses()
{
    QFETCH(QString, address);
    QFETCH(bool, withFileName);
    auto down = makeDown(address);
    if (!withFileName)
        down->setFileName(QString());
    DownloadRecorder recorder(*down);
    down->GetStart();
    // The result is compared right after GetStart() without waiting, so the refusal has to be
    // reported inside the call, before any network access.
    QCOMPARE(recorder.states, (States{1, 8}));
    QVERIFY(!down->isBusy());
}

void TestUpdateDownload::reportsUnwritableTarget()
{
    // A folder that cannot be created because its parent is a file; holds even for a superuser.
    QVERIFY(writeFile(target(QStringLiteral("afile")), "x"));
    servePackage(plainResponse(makeBody(1000)));
    auto down = makeDown(url());
    down->setFileName(target(QStringLiteral("afile/pkg.exe")));
    const auto recorder = runToEnd(*down);
    // State 2 comes first, as it does with an error status and unlike a server that is down. The
    // target folder therefore becomes a problem only after the server has been reached, and state
    // 3 is not reported.
    QCOMPARE(recorder->states, (States{1, 2, 10}));
    QVERIFY(!down->isBusy());
}

void TestUpdateDownload::keepsPartialDataAfterDroppedConnection()
{
    const QByteArray body = makeBody(120 * 1024);
    Response dropping = slowResponse(body);
    // The connection ends inside the fifth piece, since 70 KiB is four pieces of 16 KiB and 6 KiB
    // more. How much of that reaches the file is not fixed, so the test only asks for a true,
    // incomplete beginning of the body.
    dropping.dropAfterBytes = 70 * 1024;
    servePackage(dropping);
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 4}));
    QVERIFY(!QFileInfo::exists(target()));
    const QByteArray partial = readAll(dataFile());
    QVERIFY(partial.size() > 0 && partial.size() < body.size());
    QCOMPARE(partial, body.left(partial.size()));
    QVERIFY(QFileInfo::exists(configFile()));

    servePackage(plainResponse(body));
    // The same object is started again after its failure, and it must pick up its position from
    // the partial file.
    const auto retry = runToEnd(*down);
    QCOMPARE(retry->states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().last().headers.value("range"),
             "bytes=" + QByteArray::number(partial.size()) + '-');
    QCOMPARE(readAll(target()), body);
}

void TestUpdateDownload::replacesPartialDataWhenServerSendsWholeFile()
{
    const QByteArray body = makeBody(30000);
    Response noRanges = plainResponse(body);
    noRanges.honorRange = false;
    servePackage(noRanges);
    // The old data consists of bytes that do not fit the body, so keeping them would show. The
    // server ignores the range and sends all 30000 bytes. Appending them would give 34000 bytes,
    // so the 4000 old ones must be dropped first.
    QVERIFY(writeUnfinishedDownload(QByteArray(4000, 'z')));
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().value(0).headers.value("range"), QByteArray("bytes=4000-"));
    QCOMPARE(readAll(target()), body);
    QCOMPARE(recorder->totals.last(), ByteSize::format(body.size()));
}

void TestUpdateDownload::handlesMissingContentLength()
{
    const QByteArray body = makeBody(40 * 1024);
    Response response = slowResponse(body);
    response.sendContentLength = false;
    servePackage(response);
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(readAll(target()), body);
    QVERIFY(!recorder->percents.isEmpty());
    // Without a length there is nothing to divide by. Progress then stays at 100 from the first
    // report on, and the total is shown as the text for one byte.
    for (float percent : recorder->percents)
        QCOMPARE(percent, 100.0f);
    QCOMPARE(recorder->totals.first(), ByteSize::format(1));
}

void TestUpdateDownload::resumesOnlyWhileValidatorMatches_data()
{
    QTest::addColumn<QByteArray>("header");
    QTest::addColumn<QByteArray>("oldValue");
    QTest::addColumn<QByteArray>("newValue");
    const QByteArray monday = "Mon, 02 Jan 2023 10:00:00 GMT";
    const QByteArray tuesday = "Tue, 03 Jan 2023 10:00:00 GMT";
    QTest::newRow("same ETag") << QByteArray("ETag") << QByteArray("\"v1\"") << QByteArray("\"v1\"");
    QTest::newRow("changed ETag") << QByteArray("ETag") << QByteArray("\"v1\"") << QByteArray("\"v2\"");
    QTest::newRow("same Last-Modified") << QByteArray("Last-Modified") << monday << monday;
    QTest::newRow("changed Last-Modified") << QByteArray("Last-Modified") << monday << tuesday;
}

void TestUpdateDownload::resumesOnlyWhileValidatorMatches()
{
    QFETCH(QByteArray, header);
    QFETCH(QByteArray, oldValue);
    QFETCH(QByteArray, newValue);
    const QByteArray oldBody = makeBody(200 * 1024, 1);
    // When the validator changes, the new body is shorter too, 180 KiB instead of 200 KiB. A file
    // joined from both versions would differ in content or in length.
    const QByteArray newBody = oldValue == newValue ? oldBody : makeBody(180 * 1024, 7);
    Response first = slowResponse(oldBody);
    first.headers = {{header, oldValue}};
    servePackage(first);
    {
        auto down = makeDown(url());
        const auto recorder = runToEnd(*down, DownloadRecorder::OnFirstChunk::Pause);
        QCOMPARE(recorder->states.last(), 6);
        const auto config = DownloadConfig::read(configFile());
        QVERIFY(config);
        QCOMPARE(config->validator, QString::fromLatin1(oldValue));
    }
    const qint64 pausedAt = QFileInfo(dataFile()).size();
    Response second = plainResponse(newBody);
    second.headers = {{header, newValue}};
    servePackage(second);
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    const TestHttpServer::Request request = m_server->requests().last();
    QCOMPARE(request.headers.value("range"), "bytes=" + QByteArray::number(pausedAt) + '-');
    // The client does not judge the validator itself: it sends Range together with If-Range in
    // both cases. The server continues the file if the value still holds and sends the whole new
    // one if not, and the client has to handle either answer.
    QCOMPARE(request.headers.value("if-range"), oldValue);
    QCOMPARE(readAll(target()), newBody);
}

void TestUpdateDownload::finishesWhenServerConfirmsFileComplete()
{
    const QByteArray body = makeBody(9000);
    servePackage(plainResponse(body));
    // All 9000 bytes are on disk, positions 0 to 8999, so the request starts at 9000, where
    // nothing is left to send. This must count as finished and not as an error.
    QVERIFY(writeUnfinishedDownload(body));
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateDownload::discardsPairThatNoLongerFits()
{
    const QByteArray body = makeBody(9000);
    servePackage(plainResponse(body));
    QVERIFY(writeUnfinishedDownload(makeBody(12000))); // longer than the file on the server
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    // Here the request starts at 12000, past the end of a file of 9000 bytes. The partial data
    // cannot belong to it and is deleted, because keeping it would make each later start fail in
    // the same way. The retry then starts from nothing and succeeds.
    QCOMPARE(recorder->states, (States{1, 2, 7}));
    QVERIFY(!QFileInfo::exists(target()));
    QVERIFY(!QFileInfo::exists(dataFile()));

    const auto retry = runToEnd(*down);
    QCOMPARE(retry->states, (States{1, 2, 3, 9}));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateDownload::resumesBeyondFourGigabytes()
{
    // The position 5368709120 does not fit in 32 bits; cut to 32 bits it would be 1073741824. The
    // test therefore finds any place where a size or position passes through a type that is too
    // small.
    const qint64 offset = qint64(5) * 1024 * 1024 * 1024; // a sparse file: no disk space used
    const QByteArray tail = makeBody(4096);
    {
        QFile data(dataFile());
        QVERIFY(data.open(QIODevice::WriteOnly));
        if (!data.resize(offset))
            QSKIP("the temporary folder holds no sparse file this large");
    }
    QVERIFY(writeFile(configFile(), url().toLocal8Bit()));
    m_server->setHandler([&](const TestHttpServer::Request& request) {
        Response response;
        // The body is already the requested part. The server must not apply the range a second
        // time, as position 5368709120 lies far outside these 4096 bytes.
        response.honorRange = false;
        if (request.headers.value("range") != "bytes=" + QByteArray::number(offset) + '-') {
            response.status = 400;
            return response;
        }
        response.status = 206;
        response.body = tail;
        // Content-Range names the last position, not the one after it: bytes
        // 5368709120-5368713215/5368713216. The total has to come from here, as the body itself is
        // only 4096 bytes long.
        response.headers = {{"Content-Range", "bytes " + QByteArray::number(offset) + '-' +
                                                  QByteArray::number(offset + tail.size() - 1) + '/' +
                                                  QByteArray::number(offset + tail.size())}};
        return response;
    });
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(recorder->totals.last(), ByteSize::format(offset + tail.size()));
    QCOMPARE(recorder->doneSizes.last(), QStringLiteral("5.00 GB"));
    QCOMPARE(recorder->percents.last(), 100.0f);
    QFile result(target());
    QCOMPARE(result.size(), offset + tail.size());
    QVERIFY(result.open(QIODevice::ReadOnly));
    // Only the end is read: loading the whole file would take more than 5 GB of memory.
    QVERIFY(result.seek(offset));
    QCOMPARE(result.readAll(), tail);
}

// A core application without a GUI is enough, since the tests need only an event loop for sockets
// and timers. The class with Q_OBJECT is declared in this source file, so the matching .moc file
// has to be included after it.
QTEST_GUILESS_MAIN(TestUpdateDownload)
#include "tst_update_download.moc"
