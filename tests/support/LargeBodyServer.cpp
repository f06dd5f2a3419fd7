/*
 * Answers HTTP requests on a thread of its own, where run() creates the listening socket and
 * serves connections from the thread's event loop. The body and the small routes are read there
 * without a lock, so they must be set before listen(), which starts the thread and blocks until
 * the port is known. Each connection carries one request: its header is collected, matched against
 * the small routes and then the large path, and answered. A large body goes out in pieces, each
 * made when the socket has room, and the connection is closed once everything is written.
 */
#include "LargeBodyServer.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <algorithm>
#include <memory>

namespace {

constexpr qint64 PieceBytes = 256 * 1024;
// Checked before each piece is added, so the body bytes waiting in a socket stay below 1 MiB + 256
// KiB.
constexpr qint64 MaxPendingBytes = 1024 * 1024; // written to the socket but not yet sent

// State of one connection, shared by its callbacks. With next and end both 0, as for small answers
// and errors, there is no body to pump.
struct Transfer
{
    QByteArray head;
    qint64 next = 0; // next body offset to send
    qint64 end = 0;
    bool started = false;
};

} // namespace

LargeBodyServer::~LargeBodyServer()
{
    // The thread uses the members of this object, so it has to be finished before they are
    // destroyed.
    quit();
    wait();
}

void LargeBodyServer::setBody(const QByteArray& path, const QByteArray& prefix, qint64 size)
{
    m_path = path;
    m_prefix = prefix;
    m_size = size;
}

void LargeBodyServer::setSmallRoute(const QByteArray& path, const QByteArray& body)
{
    m_small.insert(path, body);
}

bool LargeBodyServer::listen()
{
    start();
    // run() releases this once, whether or not it could listen. The port is stored before the
    // release and stays 0 on failure, so url() is usable as soon as this returns true.
    m_ready.acquire();
    return m_port.load() > 0;
}

QUrl LargeBodyServer::url(const QString& path) const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port.load()).arg(path));
}

char LargeBodyServer::fillerByte(qint64 offset)
{
    // offset * 31 alone would repeat every 256 bytes, so a piece shifted by 256 would look right.
    // The second term prevents that: offset 0 gives 0, offset 256 gives 1.
    return char((offset * 31 + offset / 251) & 0xff);
}

QByteArray LargeBodyServer::bodyPart(qint64 offset, qint64 size) const
{
    // Cut to what is left of the body: with 10 bytes in all, offset 8 and size 4 give 2 bytes. An
    // offset past the end gives an empty array.
    size = std::max<qint64>(0, std::min(size, m_size - offset));
    QByteArray part(size, Qt::Uninitialized);
    char* out = part.data();
    const char* prefix = m_prefix.constData();
    const qint64 prefixSize = m_prefix.size();
    for (qint64 i = 0; i < size; ++i) {
        const qint64 at = offset + i;
        out[i] = at < prefixSize ? prefix[at] : fillerByte(at);
    }
    return part;
}

void LargeBodyServer::run()
{
    QTcpServer server;
    if (!server.listen(QHostAddress::LocalHost, 0)) {
        m_ready.release();
        return;
    }
    m_port.store(server.serverPort());
    // The server object is the context because it lives in this thread. The QThread object itself
    // belongs to the thread that created it, and as context it would move the callback there.
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this, &server] {
        while (QTcpSocket* socket = server.nextPendingConnection()) {
            auto transfer = std::make_shared<Transfer>();
            auto request = std::make_shared<QByteArray>();
            auto pump = [this, socket, transfer] {
                while (transfer->next < transfer->end && socket->bytesToWrite() < MaxPendingBytes) {
                    const QByteArray piece = bodyPart(transfer->next, PieceBytes);
                    socket->write(piece);
                    transfer->next += piece.size();
                    m_sent += piece.size();
                }
                // Closing waits until the socket has passed on all its data. bytesWritten calls
                // this again as the data drains, which also ends the answers that do not call it
                // themselves.
                if (transfer->next >= transfer->end && socket->bytesToWrite() == 0)
                    socket->disconnectFromHost();
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, pump);
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, transfer, request, pump] {
                *request += socket->readAll();
                // A header may arrive in several parts, so nothing happens until its closing blank
                // line is there. Data after the first request is ignored.
                if (transfer->started || !request->contains("\r\n\r\n"))
                    return;
                transfer->started = true;
                const QList<QByteArray> lines = request->left(request->indexOf("\r\n\r\n")).split('\n');
                // "GET /big?x=1 HTTP/1.1" gives "/big". value() yields an empty array where a part
                // is missing, so a malformed line causes no access out of range.
                const QByteArray path = lines.value(0).split(' ').value(1).split('?').value(0);
                QByteArray range;
                for (const QByteArray& line : lines) {
                    // Header names are compared without regard to case. Trimming also removes the
                    // carriage return left by splitting at the line feed.
                    if (line.toLower().startsWith("range:"))
                        range = line.mid(6).trimmed();
                }
                QByteArray head;
                if (m_small.contains(path)) {
                    const QByteArray body = m_small.value(path);
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) +
                                  "\r\nConnection: close\r\n\r\n" + body);
                    return; // closed once written, by the pump
                }
                if (path != m_path) {
                    socket->write("HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    return;
                }
                qint64 from = 0;
                if (range.startsWith("bytes="))
                    from = range.mid(6, range.indexOf('-') - 6).toLongLong();
                // A start equal to the size is already past the last byte. The test for from > 0
                // lets an empty body still be answered with 200 and length 0.
                if (from >= m_size && from > 0) {
                    socket->write("HTTP/1.1 416 Range Not Satisfiable\r\nContent-Range: bytes */" +
                                  QByteArray::number(m_size) +
                                  "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
                    return;
                }
                if (from > 0) {
                    head = "HTTP/1.1 206 Partial Content\r\nContent-Range: bytes " +
                           QByteArray::number(from) + '-' + QByteArray::number(m_size - 1) + '/' +
                           QByteArray::number(m_size) + "\r\n";
                } else {
                    head = "HTTP/1.1 200 OK\r\n";
                }
                head += "Content-Length: " + QByteArray::number(m_size - from) +
                        "\r\nAccept-Ranges: bytes\r\nConnection: close\r\n\r\n";
                socket->write(head);
                transfer->next = from;
                transfer->end = m_size;
                // Sends the first pieces; bytesWritten drives the rest.
                pump();
            });
        }
    });
    m_ready.release();
    exec();
}
