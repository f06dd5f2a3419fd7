#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>
#include <functional>

class QTcpServer;
class QTcpSocket;

// A small HTTP/1.1 server on the loopback address for tests, with faults on demand:
// status codes, delays, dropped connections, Range support that can be switched off.
class TestHttpServer : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QByteArray method;
        QByteArray path;                       // with query
        QHash<QByteArray, QByteArray> headers; // names lower-cased
    };

    struct Response
    {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers; // extra headers, e.g. ETag
        int delayMs = 0;                              // wait before answering
        qint64 dropAfterBytes = -1;                   // close the connection after this many body bytes
        bool honorRange = true; // answer "Range: bytes=N-" with 206 (a whole 200 when If-Range
                                // names a validator other than this response's ETag/Last-Modified)
        bool sendContentLength = true;
        int bodyChunkDelayMs = 0;    // pause between 16 KiB chunks of the body
        qint64 stallAfterBytes = -1; // send this many body bytes, then nothing more, connection open
        bool chunked = false;        // Transfer-Encoding: chunked (no Content-Length); with
                                     // dropAfterBytes the terminating chunk never comes
    };

    using Handler = std::function<Response(const Request&)>;

    explicit TestHttpServer(QObject* parent = nullptr);
    ~TestHttpServer() override;

    bool listen(); // on 127.0.0.1, any free port
    quint16 port() const;
    QUrl url(const QString& path) const;

    // Fixed response for one path (without query); the handler answers everything else.
    void setRoute(const QByteArray& path, const Response& response);
    void setHandler(Handler handler);

    QList<Request> requests() const;
    int requestCount() const;

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer* m_server;
    QHash<QByteArray, Response> m_routes;
    Handler m_handler;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
    QHash<QTcpSocket*, QByteArray> m_buffers;
};
