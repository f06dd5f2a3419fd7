#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Fetches a small file (a version text, a signature) whole into memory. Answers other than
// 200 and bodies above the size limit count as failures.
class SmallFetch : public QObject
{
    Q_OBJECT
public:
    enum class Status
    {
        Idle,
        Running,
        Fetched,
        Failed
    };

    explicit SmallFetch(QObject* parent = nullptr);
    ~SmallFetch() override;

    void get(const QUrl& url, qint64 maxBytes);
    void cancel();

    Status status() const { return m_status; }
    QByteArray body() const { return m_body; }

signals:
    void finished();

private:
    void onData();
    void onFinished();
    void fail();

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QByteArray m_body;
    qint64 m_maxBytes = 0;
    Status m_status = Status::Idle;
};
