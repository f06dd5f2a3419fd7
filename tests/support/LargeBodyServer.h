#pragma once

#include <QByteArray>
#include <QHash>
#include <QSemaphore>
#include <QThread>
#include <QUrl>
#include <atomic>

// A loopback HTTP/1.1 server for large bodies, on a thread of its own so that a client whose
// thread is busy does not slow it down. The body is made as it is sent (a fixed prefix, then
// filler bytes computed from their offset) and is never held whole, so the server itself
// stays small. "Range: bytes=N-" is answered with 206, or 416 past the end.
class LargeBodyServer : public QThread
{
public:
    LargeBodyServer() = default;
    ~LargeBodyServer() override;

    // Set up before listen(): the large body at one path, small fixed answers at others.
    void setBody(const QByteArray& path, const QByteArray& prefix, qint64 size);
    void setSmallRoute(const QByteArray& path, const QByteArray& body);

    bool listen(); // starts the thread and listens on 127.0.0.1, any free port
    QUrl url(const QString& path) const;

    // Body bytes handed to the connection so far.
    qint64 bodyBytesSent() const { return m_sent.load(); }

    // Bytes [offset, offset + size) of the large body.
    QByteArray bodyPart(qint64 offset, qint64 size) const;
    static char fillerByte(qint64 offset);

protected:
    void run() override;

private:
    QByteArray m_path;
    QByteArray m_prefix;
    qint64 m_size = 0;
    QHash<QByteArray, QByteArray> m_small;
    std::atomic<int> m_port{0};
    std::atomic<qint64> m_sent{0};
    QSemaphore m_ready;
};
