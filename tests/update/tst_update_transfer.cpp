/*
 * Runs one downloader at a time against a test server that can be slow, silent or cut off, then
 * compares the recorded state numbers, the figures reported and the files on disk. A test sets up
 * the server's answer first, makes the downloader, and then runs it to its end through a recorder.
 * The tests of interrupted transfers read the Range header of each request to see where the
 * download went on. State lists are compared whole and in order, so an extra or repeated state
 * fails as well. In them 9 ends a run that completed its target file and 4 ends one that did not.
 */
#include "DownloadTestCase.h"
#include "LargeBodyServer.h"
#include "MemoryProbe.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <QtTest>
#include <memory>

// How the download control holds up on large files, slow or silent servers and cut
// connections, and that it keeps nothing per transfer.
namespace {

using TestFiles::readAll;

// Reads the file through the hash piece by piece, so a large download is not loaded into memory. A
// file that cannot be opened or read gives an empty array, which never equals a 32-byte digest, so
// the comparison in the caller fails.
QByteArray fileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

// Builds the expected digest from the server's own body generator, 1 MiB at a time. Each call asks
// for a full piece, so a size of 64 MiB takes exactly 64 calls, while a size that is no multiple
// of 1 MiB would depend on how bodyPart treats the end.
QByteArray largeBodyHash(const LargeBodyServer& server, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = 0; at < size; at += 1024 * 1024)
        hash.addData(server.bodyPart(at, 1024 * 1024));
    return hash.result();
}

} // namespace

class TestUpdateTransfer : public DownloadTestCase
{
    Q_OBJECT
public:
    TestUpdateTransfer() : DownloadTestCase(60000) {}

private slots:
    void init();

    void keepsMemoryFlatWhileWindowIsBusy();
    void reportsProgressAFewTimesASecond();
    void endsSilentTransferResumably_data();
    void endsSilentTransferResumably();
    void completesBodyOfUnstatedLengthOnlyWhenWhole_data();
    void completesBodyOfUnstatedLengthOnlyWhenWhole();
    void resumesCutChunkedBody();
    void countsOnlyThisRunsBytesForSpeed();
    void keepsNoObjectsOrFilesPerTransfer();
};

void TestUpdateTransfer::init()
{
    // Qt Test calls init before each test function and again before each data row. When this check
    // fails, the test or row it was meant for is not run.
    QVERIFY(setUpFolderAndServer());
}

void TestUpdateTransfer::keepsMemoryFlatWhileWindowIsBusy()
{
    // A window busy drawing (or a slow disk) stops reading for a while; the server keeps
    // sending. Whatever the file size, only a bounded amount may wait in memory meanwhile.
    constexpr qint64 size = 64 * 1024 * 1024;
    LargeBodyServer server;
    server.setBody("/big.exe", QByteArray("MZ"), size);
    QVERIFY(server.listen());
    auto down = makeDown(server.url(QStringLiteral("/big.exe")).toString());
    DownloadRecorder recorder(*down);
    // The baseline is taken after the server, downloader and recorder exist, so their own cost
    // does not count as growth.
    const qint64 before = MemoryProbe::bytesInUse();
    qint64 peak = before;
    qint64 sentWhileBusy = 0;
    bool stalled = false;
    // The flag limits the sleep to the first signal. Each signal, the first included, then takes a
    // memory sample, so a rise that comes and goes between two signals is not seen.
    connect(down.get(), &WinHttpDown::HttpState, this, [&] {
        if (!stalled) {
            stalled = true;
            const qint64 sentBefore = server.bodyBytesSent();
            QThread::msleep(2000); // the busy window
            // This can grow during the sleep only because the server sends from its own thread. It
            // is printed for the reader and not asserted.
            sentWhileBusy = server.bodyBytesSent() - sentBefore;
        }
        peak = std::max(peak, MemoryProbe::bytesInUse());
    });
    down->GetStart();
    waitEnd(recorder);
    QCOMPARE(recorder.states, (States{1, 2, 3, 9}));
    // If the signal never fired, peak would still equal before and the growth check would pass
    // with zero. This line rules that out.
    QVERIFY(stalled);
    const qint64 growth = peak - before;
    qInfo("memory in use grew by %lld KB at most while %lld MB arrived, %lld MB of them sent while the "
          "window was busy",
          growth / 1024, size >> 20, sentWhileBusy >> 20);
    // The limit of 16 MiB is a quarter of the 64 MiB body, so a downloader that held the whole
    // body in memory would fail here.
    QVERIFY2(growth < 16 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
    QCOMPARE(QFileInfo(target()).size(), size);
    QCOMPARE(fileHash(target()), largeBodyHash(server, size));
}

void TestUpdateTransfer::reportsProgressAFewTimesASecond()
{
    // 64 pieces of 16 KiB, a few milliseconds apart.
    Response response = plainResponse(makeBody(1024 * 1024));
    response.bodyChunkDelayMs = 5;
    servePackage(response);
    auto down = makeDown(url());
    QElapsedTimer clock;
    clock.start();
    const auto recorder = runToEnd(*down);
    // The clock covers the whole run, so a slow machine raises the permitted number of reports
    // too. With 64 pieces at 5 ms the run takes some 320 ms, and the integer division gives 320 /
    // 250 + 2 = 3 reports, far below one for each piece.
    const qint64 elapsedMs = clock.elapsed();
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    // One report at the start, at most four a second after it, and the final figures.
    QVERIFY2(recorder->percents.size() <= elapsedMs / 250 + 2,
             qPrintable(QStringLiteral("%1 reports in %2 ms").arg(recorder->percents.size()).arg(elapsedMs)));
    QCOMPARE(recorder->percents.last(), 100.0f);
    QCOMPARE(recorder->doneSizes.last(), QStringLiteral("1.00 MB"));
    QCOMPARE(recorder->totals.last(), QStringLiteral("1.00 MB"));
}

void TestUpdateTransfer::endsSilentTransferResumably_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<qint64>("stallAfter");
    QTest::addColumn<States>("states");
    QTest::addColumn<QByteArray>("resumeRange");
    // The delay of 60000 ms is far longer than both the 300 ms stall limit and the 10 s wait of
    // the test. Nothing has arrived when the run ends, so the states go from 1 straight to 4 and
    // the retry asks from byte 0.
    QTest::newRow("silent before answering") << 60000 << qint64(-1) << States{1, 4} << QByteArray("bytes=0-");
    // Bytes 0 to 19999 arrive before the silence, so the retry must ask from offset 20000.
    QTest::newRow("silent in the middle of the body")
        << 0 << qint64(20000) << States{1, 2, 3, 4} << QByteArray("bytes=20000-");
}

// Makes two runs with the same downloader: the first must give up by itself on a silent server,
// the second gets a normal answer and must finish from what the first one left.
void TestUpdateTransfer::endsSilentTransferResumably()
{
    QFETCH(int, delayMs);
    QFETCH(qint64, stallAfter);
    QFETCH(States, states);
    QFETCH(QByteArray, resumeRange);
    const QByteArray body = makeBody(60000);
    Response silent = plainResponse(body);
    silent.delayMs = delayMs;
    silent.stallAfterBytes = stallAfter;
    servePackage(silent);
    auto down = makeDown(url());
    // The limit stays set on the object, so the retry below runs under the same 300 ms.
    down->setStallTimeoutMs(300);
    DownloadRecorder recorder(*down);
    QElapsedTimer clock;
    clock.start();
    down->GetStart();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), 10000);
    QCOMPARE(recorder.states, states);
    // A run that ended sooner would have failed for some reason other than the silence.
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(!down->isBusy());
    QVERIFY(!QFileInfo::exists(target()));
    // Only the row that stalls inside the body has bytes to keep. The row with -1 skips these
    // checks.
    if (stallAfter > 0) {
        QCOMPARE(readAll(dataFile()), body.left(stallAfter));
        QVERIFY(QFileInfo::exists(configFile()));
    }

    servePackage(plainResponse(body));
    const auto retry = runToEnd(*down);
    QCOMPARE(retry->states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().last().headers.value("range"), resumeRange);
    // Comparing the whole body shows that the kept bytes and the new ones join without a gap or an
    // overlap.
    QCOMPARE(readAll(target()), body);
}

// In each row, first answers the first request and later answers any that follow. A dataLeft of -1
// marks a row that must end with a complete target file.
void TestUpdateTransfer::completesBodyOfUnstatedLengthOnlyWhenWhole_data()
{
    QTest::addColumn<Response>("first");
    QTest::addColumn<Response>("later");
    QTest::addColumn<QList<QByteArray>>("ranges");
    QTest::addColumn<States>("states");
    QTest::addColumn<qint64>("dataLeft"); // bytes in the data file when the transfer failed
    const QByteArray body = makeBody(100000);
    // A whole 200 with neither Content-Length nor Content-Range: only the closing connection ends it.
    Response unstated = plainResponse(body);
    unstated.sendContentLength = false;
    unstated.honorRange = false;
    Response cut = unstated;
    cut.dropAfterBytes = 30000;
    // Parts of unstated length; their Content-Range still tells how long they are.
    Response unstatedParts = plainResponse(body);
    unstatedParts.sendContentLength = false;
    Response cutParts = unstatedParts;
    cutParts.dropAfterBytes = 30000;
    // Copied from cut, so it ignores ranges and stops after 30000 bytes too. Chunked coding adds
    // an end mark, and its absence shows that the body was cut.
    Response chunkedCut = cut;
    chunkedCut.chunked = true;

    // The body's last byte is number 99999, so the second request, from 100000, asks whether
    // anything follows what has already been received.
    QTest::newRow("whole, confirmed by the server")
        << unstated << unstatedParts << QList<QByteArray>{"bytes=0-", "bytes=100000-"} << States{1, 2, 3, 9}
        << qint64(-1);
    // The first answer ends after 30000 bytes with nothing to show that it is short. The second
    // request brings the other 70000, and the state list shows no failure in between.
    QTest::newRow("cut, the rest fetched before the file is complete")
        << cut << plainResponse(body) << QList<QByteArray>{"bytes=0-", "bytes=30000-"} << States{1, 2, 3, 9}
        << qint64(-1);
    // Two answers of 30000 bytes each leave 60000 in the data file. The Content-Range of the
    // second tells that 70000 were due, so the run ends in state 4.
    QTest::newRow("cut, and the rest cut too")
        << cut << cutParts << QList<QByteArray>{"bytes=0-", "bytes=30000-"} << States{1, 2, 3, 4}
        << qint64(60000);
    // The missing last chunk is proof enough of a cut, so this run fails after one request and
    // does not ask the server again.
    QTest::newRow("chunked, cut before the last chunk")
        << chunkedCut << plainResponse(body) << QList<QByteArray>{"bytes=0-"} << States{1, 2, 3, 4}
        << qint64(30000);
    // Nothing can tell a cut from a whole body here: a clean end is all there is.
    QTest::newRow("server that cannot send parts")
        << unstated << unstated << QList<QByteArray>{"bytes=0-", "bytes=100000-"} << States{1, 2, 3, 9}
        << qint64(-1);
}

void TestUpdateTransfer::completesBodyOfUnstatedLengthOnlyWhenWhole()
{
    QFETCH(Response, first);
    QFETCH(Response, later);
    QFETCH(QList<QByteArray>, ranges);
    QFETCH(States, states);
    QFETCH(qint64, dataLeft);
    int served = 0;
    m_server->setHandler([&](const TestHttpServer::Request&) { return served++ == 0 ? first : later; });
    auto down = makeDown(url());
    // One run covers both requests: the check for missing bytes happens inside the transfer,
    // without a new start from the test.
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, states);
    QList<QByteArray> sent;
    for (const auto& request : m_server->requests())
        sent.append(request.headers.value("range"));
    // The whole list is compared, so a request too many fails just as a wrong offset does.
    QCOMPARE(sent, ranges);
    if (dataLeft < 0) {
        QCOMPARE(readAll(target()), first.body);
        QVERIFY(!QFileInfo::exists(dataFile()));
    } else {
        QVERIFY(!QFileInfo::exists(target()));
        QCOMPARE(readAll(dataFile()), first.body.left(dataLeft));
        QVERIFY(QFileInfo::exists(configFile())); // kept for a resume
    }
}

void TestUpdateTransfer::resumesCutChunkedBody()
{
    const QByteArray body = makeBody(100000);
    Response chunkedCut = plainResponse(body);
    chunkedCut.chunked = true;
    chunkedCut.honorRange = false;
    chunkedCut.dropAfterBytes = 30000;
    servePackage(chunkedCut);
    auto down = makeDown(url());
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 4}));
    Response chunked = plainResponse(body);
    chunked.chunked = true;
    // The second answer is chunked as well, but it is whole and honours ranges, so only the
    // missing 70000 bytes have to come.
    servePackage(chunked);
    const auto retry = runToEnd(*down);
    QCOMPARE(retry->states, (States{1, 2, 3, 9}));
    // Index 1 counts the request of the first run as well. value() gives a default item when there
    // is no such request, so the comparison fails instead of reading past the list.
    QCOMPARE(m_server->requests().value(1).headers.value("range"), QByteArray("bytes=30000-"));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateTransfer::countsOnlyThisRunsBytesForSpeed()
{
    // 1,000,000 bytes on disk from an earlier run, 100,000 to come, in two seconds.
    const QByteArray body = makeBody(1100000);
    servePackage(plainResponse(body));
    // The unfinished download must be on disk before the run starts, since the first request
    // already has to ask from byte 1000000.
    QVERIFY(writeUnfinishedDownload(body.left(1000000)));
    auto down = makeDown(url());
    bool started = false;
    // The first call returns 0 and each later one 2000, so the run appears to last two seconds
    // however fast the machine is.
    down->setClock([&started] {
        const qint64 now = started ? 2000 : 0;
        started = true;
        return now;
    });
    const auto recorder = runToEnd(*down);
    QCOMPARE(recorder->states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().value(0).headers.value("range"), QByteArray("bytes=1000000-"));
    // 100,000 bytes in 2 s: 50,000 bytes a second; with the bytes on disk it would read 537 KB.
    QCOMPARE(recorder->speeds.last(), QStringLiteral("48.8 KB"));
    // 1,100,000 / 1,048,576 is 1.049, shown as 1.04, so the figure is cut off and not rounded.
    // Unlike the speed, it includes the bytes from the earlier run.
    QCOMPARE(recorder->doneSizes.last(), QStringLiteral("1.04 MB"));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateTransfer::keepsNoObjectsOrFilesPerTransfer()
{
    const QByteArray body = makeBody(200 * 1024);
    Response slow = plainResponse(body);
    slow.bodyChunkDelayMs = 5;
    servePackage(slow);
    auto down = makeDown(url());
    // An object given to deleteLater stays a child until its DeferredDelete event is handled.
    // Sending those events here keeps objects that are already on their way out from being
    // counted.
    const auto settle = [] {
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    // One cycle is two runs, one paused at its first chunk and one that finishes the download.
    // Removing the target gives the next cycle the same starting point.
    const auto cycle = [&] {
        runToEnd(*down, DownloadRecorder::OnFirstChunk::Pause);
        const auto finishing = runToEnd(*down);
        QFile::remove(target());
        return finishing->states.last() == WinHttpDown::Completed;
    };
    // The first cycle is a warm-up: whatever the downloader creates once and keeps for its
    // lifetime is then part of the baseline.
    QVERIFY(cycle());
    settle();
    const qsizetype objects = down->findChildren<QObject*>().size();
    const int files = MemoryProbe::openFiles();
    // Twenty cycles are forty runs, so even one object left behind by each run would clearly
    // change the count.
    for (int i = 0; i < 20; ++i)
        QVERIFY(cycle());
    settle();
    QCOMPARE(down->findChildren<QObject*>().size(), objects);
    QVERIFY(MemoryProbe::openFiles() <= files);
    QVERIFY(!QFileInfo::exists(dataFile()));
}

QTEST_GUILESS_MAIN(TestUpdateTransfer)
#include "tst_update_transfer.moc"
