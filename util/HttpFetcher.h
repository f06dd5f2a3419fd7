#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

struct FetchResult
{
    bool ok = false;
    QByteArray body;
    QString error;
};

// Fetches one small document (a feed, a version text, a signature) over HTTP without blocking,
// within an overall time limit and a size cap. Answers other than 200 count as failures.
class HttpFetcher : public QObject
{
    Q_OBJECT
public:
    static constexpr int DefaultTimeoutMs = 8000;
    static constexpr qint64 DefaultMaxBytes = 1024 * 1024;

    explicit HttpFetcher(QObject* parent = nullptr);

    void setTimeoutMs(int timeoutMs) { m_timeoutMs = timeoutMs; }
    void setMaxBytes(qint64 maxBytes) { m_maxBytes = maxBytes; }
    bool isBusy() const { return !m_reply.isNull() || m_pendingFailure; }

    // Emits finished exactly once, always from the event loop (never from within this call).
    // Only http and https addresses are fetched.
    void fetch(const QUrl& url);
    // Drops a fetch under way, or its failure still to be reported, without reporting anything;
    // the fetcher is free for the next fetch at once.
    void cancel();

signals:
    void finished(const FetchResult& result);

private:
    void onFinished();
    void failLater(const QString& error);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    int m_timeoutMs = DefaultTimeoutMs;
    qint64 m_maxBytes = DefaultMaxBytes;
    bool m_tooLarge = false;
    bool m_pendingFailure = false;
    quint64 m_generation = 0; // a failure queued under an older one is dropped
};
