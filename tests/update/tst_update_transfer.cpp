#include "DownloadRecorder.h"
#include "LargeBodyServer.h"
#include "MemoryProbe.h"
#include "TestHttpServer.h"
#include "WinHttpDown.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>
#include <memory>

// How the download control holds up on large files, slow or silent servers and cut
// connections, and that it keeps nothing per transfer.
namespace {

using Response = TestHttpServer::Response;
using States = QList<int>;

QByteArray makeBody(qsizetype size)
{
    QByteArray body(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        body[i] = char((i * 7 + i / 509) & 0xff);
    return body;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

QByteArray fileHash(const QString& path)
{
    QFile file(path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    return file.open(QIODevice::ReadOnly) && hash.addData(&file) ? hash.result() : QByteArray();
}

QByteArray largeBodyHash(const LargeBodyServer& server, qint64 size)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (qint64 at = 0; at < size; at += 1024 * 1024)
        hash.addData(server.bodyPart(at, 1024 * 1024));
    return hash.result();
}

Response plainResponse(const QByteArray& body)
{
    Response response;
    response.body = body;
    return response;
}

} // namespace

class TestUpdateTransfer : public QObject
{
    Q_OBJECT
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

private:
    QString target(const QString& name = QStringLiteral("pkg.exe")) const { return m_dir->filePath(name); }
    std::unique_ptr<WinHttpDown> makeDown(const QString& address) const
    {
        auto down = std::make_unique<WinHttpDown>();
        down->setURL(address);
        down->setFileName(target());
        return down;
    }
    static void waitEnd(const DownloadRecorder& recorder)
    {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), 60000);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;
};

void TestUpdateTransfer::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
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
    const qint64 before = MemoryProbe::bytesInUse();
    qint64 peak = before;
    qint64 sentWhileBusy = 0;
    bool stalled = false;
    connect(down.get(), &WinHttpDown::HttpState, this, [&] {
        if (!stalled) {
            stalled = true;
            const qint64 sentBefore = server.bodyBytesSent();
            QThread::msleep(2000); // the busy window
            sentWhileBusy = server.bodyBytesSent() - sentBefore;
        }
        peak = std::max(peak, MemoryProbe::bytesInUse());
    });
    down->GetStart();
    waitEnd(recorder);
    QCOMPARE(recorder.states, (States{1, 2, 3, 9}));
    QVERIFY(stalled);
    const qint64 growth = peak - before;
    qInfo("memory in use grew by %lld KB at most while %lld MB arrived, %lld MB of them sent while the "
          "window was busy",
          growth / 1024, size >> 20, sentWhileBusy >> 20);
    QVERIFY2(growth < 16 * 1024 * 1024, qPrintable(QStringLiteral("grew by %1 bytes").arg(growth)));
    QCOMPARE(QFileInfo(target()).size(), size);
    QCOMPARE(fileHash(target()), largeBodyHash(server, size));
}

void TestUpdateTransfer::reportsProgressAFewTimesASecond()
{
    // 64 pieces of 16 KiB, a few milliseconds apart.
    Response response = plainResponse(makeBody(1024 * 1024));
    response.bodyChunkDelayMs = 5;
    m_server->setRoute("/pkg.exe", response);
    auto down = makeDown(m_server->url(QStringLiteral("/pkg.exe")).toString());
    DownloadRecorder recorder(*down);
    QElapsedTimer clock;
    clock.start();
    down->GetStart();
    waitEnd(recorder);
    const qint64 elapsedMs = clock.elapsed();
    QCOMPARE(recorder.states, (States{1, 2, 3, 9}));
    // One report at the start, at most four a second after it, and the final figures.
    QVERIFY2(recorder.percents.size() <= elapsedMs / 250 + 2,
             qPrintable(QStringLiteral("%1 reports in %2 ms").arg(recorder.percents.size()).arg(elapsedMs)));
    QCOMPARE(recorder.percents.last(), 100.0f);
    QCOMPARE(recorder.doneSizes.last(), QStringLiteral("1.00 MB"));
    QCOMPARE(recorder.totals.last(), QStringLiteral("1.00 MB"));
}

void TestUpdateTransfer::endsSilentTransferResumably_data()
{
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<qint64>("stallAfter");
    QTest::addColumn<States>("states");
    QTest::addColumn<QByteArray>("resumeRange");
    QTest::newRow("silent before answering") << 60000 << qint64(-1) << States{1, 4} << QByteArray("bytes=0-");
    QTest::newRow("silent in the middle of the body")
        << 0 << qint64(20000) << States{1, 2, 3, 4} << QByteArray("bytes=20000-");
}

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
    m_server->setRoute("/pkg.exe", silent);
    auto down = makeDown(m_server->url(QStringLiteral("/pkg.exe")).toString());
    down->setStallTimeoutMs(300);
    DownloadRecorder recorder(*down);
    QElapsedTimer clock;
    clock.start();
    down->GetStart();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), 10000);
    QCOMPARE(recorder.states, states);
    QVERIFY(clock.elapsed() >= 300);
    QVERIFY(!down->isBusy());
    QVERIFY(!QFileInfo::exists(target()));
    if (stallAfter > 0) {
        QCOMPARE(readAll(target() + u".dl"), body.left(stallAfter));
        QVERIFY(QFileInfo::exists(target() + u".dl.cfg"));
    }

    m_server->setRoute("/pkg.exe", plainResponse(body));
    DownloadRecorder retry(*down);
    down->GetStart();
    waitEnd(retry);
    QCOMPARE(retry.states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().last().headers.value("range"), resumeRange);
    QCOMPARE(readAll(target()), body);
}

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
    Response chunkedCut = cut;
    chunkedCut.chunked = true;

    QTest::newRow("whole, confirmed by the server")
        << unstated << unstatedParts << QList<QByteArray>{"bytes=0-", "bytes=100000-"} << States{1, 2, 3, 9}
        << qint64(-1);
    QTest::newRow("cut, the rest fetched before the file is complete")
        << cut << plainResponse(body) << QList<QByteArray>{"bytes=0-", "bytes=30000-"} << States{1, 2, 3, 9}
        << qint64(-1);
    QTest::newRow("cut, and the rest cut too")
        << cut << cutParts << QList<QByteArray>{"bytes=0-", "bytes=30000-"} << States{1, 2, 3, 4}
        << qint64(60000);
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
    auto down = makeDown(m_server->url(QStringLiteral("/pkg.exe")).toString());
    DownloadRecorder recorder(*down);
    down->GetStart();
    waitEnd(recorder);
    QCOMPARE(recorder.states, states);
    QList<QByteArray> sent;
    for (const auto& request : m_server->requests())
        sent.append(request.headers.value("range"));
    QCOMPARE(sent, ranges);
    if (dataLeft < 0) {
        QCOMPARE(readAll(target()), first.body);
        QVERIFY(!QFileInfo::exists(target() + u".dl"));
    } else {
        QVERIFY(!QFileInfo::exists(target()));
        QCOMPARE(readAll(target() + u".dl"), first.body.left(dataLeft));
        QVERIFY(QFileInfo::exists(target() + u".dl.cfg")); // kept for a resume
    }
}

void TestUpdateTransfer::resumesCutChunkedBody()
{
    const QByteArray body = makeBody(100000);
    Response chunkedCut = plainResponse(body);
    chunkedCut.chunked = true;
    chunkedCut.honorRange = false;
    chunkedCut.dropAfterBytes = 30000;
    m_server->setRoute("/pkg.exe", chunkedCut);
    auto down = makeDown(m_server->url(QStringLiteral("/pkg.exe")).toString());
    DownloadRecorder recorder(*down);
    down->GetStart();
    waitEnd(recorder);
    QCOMPARE(recorder.states, (States{1, 2, 3, 4}));
    Response chunked = plainResponse(body);
    chunked.chunked = true;
    m_server->setRoute("/pkg.exe", chunked);
    DownloadRecorder retry(*down);
    down->GetStart();
    waitEnd(retry);
    QCOMPARE(retry.states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().value(1).headers.value("range"), QByteArray("bytes=30000-"));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateTransfer::countsOnlyThisRunsBytesForSpeed()
{
    // 1,000,000 bytes on disk from an earlier run, 100,000 to come, in two seconds.
    const QByteArray body = makeBody(1100000);
    m_server->setRoute("/pkg.exe", plainResponse(body));
    const QString address = m_server->url(QStringLiteral("/pkg.exe")).toString();
    QVERIFY(writeFile(target() + u".dl", body.left(1000000)));
    QVERIFY(writeFile(target() + u".dl.cfg", address.toLocal8Bit()));
    auto down = makeDown(address);
    bool started = false;
    down->setClock([&started] {
        const qint64 now = started ? 2000 : 0;
        started = true;
        return now;
    });
    DownloadRecorder recorder(*down);
    down->GetStart();
    waitEnd(recorder);
    QCOMPARE(recorder.states, (States{1, 2, 3, 9}));
    QCOMPARE(m_server->requests().value(0).headers.value("range"), QByteArray("bytes=1000000-"));
    // 100,000 bytes in 2 s: 50,000 bytes a second; with the bytes on disk it would read 537 KB.
    QCOMPARE(recorder.speeds.last(), QStringLiteral("48.8 KB"));
    QCOMPARE(recorder.doneSizes.last(), QStringLiteral("1.04 MB"));
    QCOMPARE(readAll(target()), body);
}

void TestUpdateTransfer::keepsNoObjectsOrFilesPerTransfer()
{
    const QByteArray body = makeBody(200 * 1024);
    Response slow = plainResponse(body);
    slow.bodyChunkDelayMs = 5;
    m_server->setRoute("/pkg.exe", slow);
    auto down = makeDown(m_server->url(QStringLiteral("/pkg.exe")).toString());
    const auto settle = [] {
        QTest::qWait(20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    const auto cycle = [&] {
        {
            DownloadRecorder pausing(*down, DownloadRecorder::OnFirstChunk::Pause);
            down->GetStart();
            waitEnd(pausing);
        }
        DownloadRecorder finishing(*down);
        down->GetStart();
        waitEnd(finishing);
        QFile::remove(target());
        return finishing.states.last() == WinHttpDown::Completed;
    };
    QVERIFY(cycle());
    settle();
    const qsizetype objects = down->findChildren<QObject*>().size();
    const int files = MemoryProbe::openFiles();
    for (int i = 0; i < 20; ++i)
        QVERIFY(cycle());
    settle();
    QCOMPARE(down->findChildren<QObject*>().size(), objects);
    QVERIFY(MemoryProbe::openFiles() <= files);
    QVERIFY(!QFileInfo::exists(target() + u".dl"));
}

QTEST_GUILESS_MAIN(TestUpdateTransfer)
#include "tst_update_transfer.moc"
