/*
 * Answers HTTP requests from a table of canned responses and plays the faults each response asks
 * for. Bytes from a connection gather in a buffer per socket until the blank line that ends a
 * request head; the head is then parsed, recorded under the mutex and answered. The answer is
 * settled first (route, handler or 404, then the range), its head is built from the full body, and
 * only then is the body cut, chunk-coded, delayed or trickled. Everything runs on signals, so the
 * owning thread needs a running event loop.
 */
#include "TestHttpServer.h"

#include <QMutexLocker>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <memory>

namespace {

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200:
        return "OK";
    case 206:
        return "Partial Content";
    case 304:
        return "Not Modified";
    case 404:
        return "Not Found";
    case 416:
        return "Range Not Satisfiable";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

// The body in chunked transfer coding, in pieces of 16 KiB; the terminating chunk only when
// the body is whole.
QByteArray chunkedBody(const QByteArray& body, bool terminate)
{
    // A body of 20000 bytes becomes "4000" with 16384 bytes and "e20" with the remaining 3616,
    // since chunk sizes are written in hexadecimal. An empty body gives just the terminating
    // chunk, or nothing.
    constexpr qsizetype piece = 16 * 1024;
    QByteArray wire;
    for (qsizetype at = 0; at < body.size(); at += piece) {
        const QByteArray part = body.mid(at, piece);
        wire += QByteArray::number(part.size(), 16) + "\r\n" + part + "\r\n";
    }
    if (terminate)
        wire += "0\r\n\r\n";
    return wire;
}

} // namespace

TestHttpServer::TestHttpServer(QObject* parent) : QObject(parent), m_server(new QTcpServer(this))
{
    connect(m_server, &QTcpServer::newConnection, this, &TestHttpServer::onNewConnection);
}

TestHttpServer::~TestHttpServer() = default;

bool TestHttpServer::listen()
{
    // Port 0 lets the system pick a free port, so port() and url() are useful only after this has
    // succeeded.
    return m_server->listen(QHostAddress::LocalHost, 0);
}

quint16 TestHttpServer::port() const
{
    return m_server->serverPort();
}

QUrl TestHttpServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
}

void TestHttpServer::setRoute(const QByteArray& path, const Response& response)
{
    // Keyed without a query, because answer() strips it before the lookup; a second call for the
    // same path replaces the response.
    m_routes.insert(path, response);
}

void TestHttpServer::setHandler(Handler handler)
{
    m_handler = std::move(handler);
}

QList<TestHttpServer::Request> TestHttpServer::requests() const
{
    // The list is returned as a copy, so the caller can go through it while new requests are being
    // appended.
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

int TestHttpServer::requestCount() const
{
    QMutexLocker lock(&m_mutex);
    return int(m_requests.size());
}

void TestHttpServer::onNewConnection()
{
    // One signal may stand for several waiting connections, so the queue is emptied each time.
    while (QTcpSocket* socket = m_server->nextPendingConnection()) {
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QTcpSocket::disconnected, this, [this, socket] {
            // The buffer is keyed by the socket's address, which a later socket may reuse, so the
            // entry goes before the socket does. deleteLater is needed because the socket is still
            // emitting this signal.
            m_buffers.remove(socket);
            socket->deleteLater();
        });
    }
}

void TestHttpServer::onReadyRead(QTcpSocket* socket)
{
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    // A head may arrive in several reads; until its blank line is there the bytes just stay in the
    // buffer.
    const int end = int(buffer.indexOf("\r\n\r\n"));
    if (end < 0)
        return;
    const QByteArray head = buffer.left(end);
    buffer.remove(0, end + 4);

    Request request;
    // Splitting at the line feed leaves a carriage return on each line, which trimmed() removes.
    // value() gives an empty array for a missing part, so a malformed request line does not go out
    // of bounds.
    const QList<QByteArray> lines = head.split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (int i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines.at(i).trimmed();
        const int colon = int(line.indexOf(':'));
        if (colon > 0)
            request.headers.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
    }
    {
        // Recorded before the answer goes out, so a client that has its response can count on the
        // request being listed.
        QMutexLocker lock(&m_mutex);
        m_requests.append(request);
    }
    answer(socket, request);
}

void TestHttpServer::answer(QTcpSocket* socket, const Request& request)
{
    // "/a.exe?x=1" finds the route "/a.exe", while the handler still sees the query. A route wins
    // over the handler.
    const QByteArray routeKey = request.path.split('?').value(0);
    Response response;
    if (m_routes.contains(routeKey))
        response = m_routes.value(routeKey);
    else if (m_handler)
        response = m_handler(request);
    else
        response.status = 404;

    QByteArray body = response.body;
    int status = response.status;
    QList<QPair<QByteArray, QByteArray>> headers = response.headers;
    const QByteArray range = request.headers.value("range");
    // If-Range: the range only applies while the client's validator names this very body.
    bool rangeStillValid = true;
    if (request.headers.contains("if-range")) {
        const QByteArray clientValidator = request.headers.value("if-range");
        rangeStillValid = false;
        for (const auto& header : headers) {
            const QByteArray name = header.first.toLower();
            if ((name == "etag" || name == "last-modified") && header.second == clientValidator)
                rangeStillValid = true;
        }
    }
    if (status == 200 && response.honorRange && rangeStillValid && range.startsWith("bytes=")) {
        const QByteArray byteRange = range.mid(6);
        const qint64 from = byteRange.left(byteRange.indexOf('-')).toLongLong();
        if (from >= body.size()) {
            status = 416;
            headers.append({"Content-Range", "bytes */" + QByteArray::number(body.size())});
            body.clear();
        } else {
            status = 206;
            headers.append({"Content-Range", "bytes " + QByteArray::number(from) + '-' +
                                                 QByteArray::number(body.size() - 1) + '/' +
                                                 QByteArray::number(body.size())});
            body = body.mid(from);
        }
    }

    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    // Chunked coding takes precedence over a length. The length is that of the body after the
    // range was applied but before any drop.
    if (response.chunked)
        head += "Transfer-Encoding: chunked\r\n";
    else if (response.sendContentLength)
        head += "Content-Length: " + QByteArray::number(body.size()) + "\r\n";
    if (response.honorRange)
        head += "Accept-Ranges: bytes\r\n";
    for (const auto& header : headers)
        head += header.first + ": " + header.second + "\r\n";
    head += "Connection: close\r\n\r\n";

    // Cut only after the head is built: with 1000 bytes and a drop after 300, the client is
    // promised 1000 and gets 300.
    if (response.dropAfterBytes >= 0 && response.dropAfterBytes < body.size())
        body.truncate(response.dropAfterBytes);
    const bool drop = response.dropAfterBytes >= 0;
    const bool closeWithoutLength = !response.sendContentLength;
    if (response.stallAfterBytes >= 0) {
        // Headers and the first bytes, then silence on an open connection.
        socket->write(head + body.left(response.stallAfterBytes));
        socket->flush();
        return;
    }
    if (response.chunked)
        body = chunkedBody(body, !drop);

    // The client may hang up during the delay, and the disconnected handler then deletes the
    // socket; the pointer turns null instead of dangling.
    QPointer<QTcpSocket> guarded(socket);
    auto send = [guarded, head, body, drop, closeWithoutLength, chunkDelay = response.bodyChunkDelayMs]() {
        if (!guarded)
            return;
        guarded->write(head);
        if (chunkDelay <= 0) {
            guarded->write(body);
            // abort() discards what is still waiting to be written, so the bytes are pushed out
            // first. disconnectFromHost() sends the rest by itself.
            guarded->flush();
            if (drop)
                guarded->abort();
            else if (closeWithoutLength)
                guarded->disconnectFromHost();
            else
                guarded->disconnectFromHost();
            return;
        }
        // Trickle the body in chunks so a client can pause or be stopped mid-transfer.
        auto offset = std::make_shared<qint64>(0);
        // As a child of the socket the timer dies with it, which ends the trickle when the client
        // leaves.
        auto timer = new QTimer(guarded);
        timer->setInterval(chunkDelay);
        QObject::connect(timer, &QTimer::timeout, guarded, [guarded, timer, body, offset, drop] {
            if (!guarded)
                return;
            // 40 KiB go out as 16, 16 and 8 KiB on three ticks, the first one a full interval
            // after the head.
            constexpr qint64 chunk = 16 * 1024;
            guarded->write(body.mid(*offset, chunk));
            *offset += chunk;
            if (*offset >= body.size()) {
                timer->stop();
                guarded->flush();
                if (drop)
                    guarded->abort();
                else
                    guarded->disconnectFromHost();
            }
        });
        timer->start();
    };
    if (response.delayMs > 0)
        QTimer::singleShot(response.delayMs, socket, send);
    else
        send();
}
