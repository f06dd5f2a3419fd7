/*
 * Checks that a cancelled fetch never emits finished, not even late, and that the same HttpFetcher
 * can start the next fetch at once. For each data row init() starts a new local server with a
 * quick route and a delayed one. The rows cancel at different points: during a slow reply, or
 * before a bad address has been reported.
 */
#include "TestHttpServer.h"
#include "util/HttpFetcher.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(FetchResult)

class TestHttpFetcher : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cancelledFetchEmitsNothing_data();
    void cancelledFetchEmitsNothing();

private:
    std::unique_ptr<TestHttpServer> m_server;
};

void TestHttpFetcher::init()
{
    m_server = std::make_unique<TestHttpServer>();
    QVERIFY(m_server->listen());
    TestHttpServer::Response fresh;
    fresh.body = "fresh";
    m_server->setRoute("/fresh", fresh);
    TestHttpServer::Response slow;
    slow.body = "slow";
    slow.delayMs = 300;
    m_server->setRoute("/slow", slow);
}

void TestHttpFetcher::cleanup()
{
    m_server.reset();
}

void TestHttpFetcher::cancelledFetchEmitsNothing_data()
{
    QTest::addColumn<QString>("cancelled"); // path on the test server, or a whole address

    QTest::newRow("reply under way") << u"/slow"_s;
    QTest::newRow("failure still to be reported") << u"ftp://127.0.0.1/feed.xml"_s;
    QTest::newRow("address without host") << u"http://"_s;
}

void TestHttpFetcher::cancelledFetchEmitsNothing()
{
    QFETCH(QString, cancelled);
    const QUrl cancelledUrl = cancelled.startsWith(u'/') ? m_server->url(cancelled) : QUrl(cancelled);

    HttpFetcher fetcher;
    fetcher.setTimeoutMs(3000);
    QSignalSpy finished(&fetcher, &HttpFetcher::finished);
    fetcher.fetch(cancelledUrl);
    // Busy even for an address that can't work: the failure is reported later and not from within
    // fetch(), which leaves time to cancel it.
    QVERIFY(fetcher.isBusy());
    fetcher.cancel();
    QVERIFY(!fetcher.isBusy());

    // The fetch right after the cancel runs, and its answer is the only one.
    fetcher.fetch(m_server->url(u"/fresh"_s));
    QVERIFY(fetcher.isBusy());
    QVERIFY(finished.wait(5000));
    // 500 ms outlast the 300 ms delay of /slow, so an answer that escaped the cancel would be
    // counted below.
    QTest::qWait(500); // time for a late answer of the cancelled fetch
    QCOMPARE(finished.size(), 1);
    const auto result = finished.first().first().value<FetchResult>();
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.body, QByteArray("fresh"));
    QVERIFY(!fetcher.isBusy());
}

QTEST_GUILESS_MAIN(TestHttpFetcher)
#include "tst_http_fetcher.moc"
