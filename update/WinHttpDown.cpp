#include "update/WinHttpDown.h"

#include "update/ByteSize.h"
#include "update/DownloadConfig.h"
#include "update/UpdateAddress.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <algorithm>
#include <optional>

namespace {

const QString DataSuffix = QStringLiteral(".dl");
const QString ConfigSuffix = QStringLiteral(".dl.cfg");
constexpr qsizetype ChunkBytes = 64 * 1024;

// The validator a later request can send in If-Range: a strong ETag, else Last-Modified.
QString responseValidator(const QNetworkReply& reply)
{
    const QByteArray etag = reply.rawHeader("ETag").trimmed();
    if (!etag.isEmpty() && !etag.startsWith("W/"))
        return QString::fromLatin1(etag);
    return QString::fromLatin1(reply.rawHeader("Last-Modified").trimmed());
}

struct ContentRange
{
    qint64 first = -1;    // -1 for "bytes */size"
    qint64 last = -1;     // -1 for "bytes */size"
    qint64 fullSize = -1; // -1 when the server gives "*"
};

std::optional<ContentRange> parseContentRange(const QByteArray& header)
{
    const QByteArray text = header.trimmed();
    if (!text.startsWith("bytes "))
        return std::nullopt;
    const QByteArray rest = text.mid(6).trimmed();
    const qsizetype slash = rest.indexOf('/');
    if (slash < 0)
        return std::nullopt;
    ContentRange range;
    const QByteArray span = rest.left(slash);
    const QByteArray size = rest.mid(slash + 1);
    bool ok = true;
    if (size != "*") {
        range.fullSize = size.toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    if (span != "*") {
        const qsizetype dash = span.indexOf('-');
        if (dash < 0)
            return std::nullopt;
        range.first = span.left(dash).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
        range.last = span.mid(dash + 1).toLongLong(&ok);
        if (!ok || range.last < range.first)
            return std::nullopt;
    }
    return range;
}

} // namespace

WinHttpDown::WinHttpDown(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)), m_stallTimer(new QTimer(this)),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); }), m_chunk(ChunkBytes, Qt::Uninitialized)
{
    m_stallTimer->setSingleShot(true);
    m_stallTimer->setInterval(StallTimeoutMs);
    connect(m_stallTimer, &QTimer::timeout, this, &WinHttpDown::onStalled);
}

WinHttpDown::~WinHttpDown()
{
    dropReply();
    m_dataFile.close();
}

void WinHttpDown::setStallTimeoutMs(int timeoutMs)
{
    m_stallTimer->setInterval(timeoutMs);
}

QString WinHttpDown::numberedName(const QString& fileName, int n)
{
    const qsizetype separator = std::max(fileName.lastIndexOf(u'/'), fileName.lastIndexOf(u'\\'));
    if (separator < 0)
        return {};
    const QString directory = fileName.left(separator + 1);
    const QString name = fileName.mid(separator + 1);
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString extension = dot < 0 ? QString() : name.mid(dot);
    return directory + base + u'(' + QString::number(n) + u')' + extension;
}

void WinHttpDown::GetStart()
{
    if (m_busy)
        return;
    m_busy = true;
    m_received = 0;
    m_lastProgressMs = -1;
    m_progressPending = false;
    m_alreadyComplete = false;
    m_confirming = false;
    m_completedPath.clear();
    emit StateChanged(Started);
    if (!m_busy) // paused or stopped by a receiver of the state
        return;
    chooseSideFiles();
    if (!sendRequest())
        end(RequestFailed);
}

void WinHttpDown::GetPause()
{
    if (!m_busy)
        return;
    dropReply();
    m_dataFile.close();
    end(Paused);
}

void WinHttpDown::GetStop()
{
    if (!m_busy)
        return;
    dropReply();
    m_dataFile.close();
    if (!m_configPath.isEmpty())
        QFile::remove(m_configPath);
    end(Stopped);
}

void WinHttpDown::chooseSideFiles()
{
    m_dataPath = m_fileName + DataSuffix;
    m_configPath = m_fileName + ConfigSuffix;
    m_offset = 0;
    m_storedValidator.clear();

    const bool haveData = QFileInfo::exists(m_dataPath);
    const bool haveConfig = QFileInfo::exists(m_configPath);
    if (haveData && haveConfig) {
        const std::optional<DownloadConfig> config = DownloadConfig::read(m_configPath);
        if (config && config->matchesAddress(m_url)) {
            m_offset = QFileInfo(m_dataPath).size();
            m_storedValidator = config->validator;
            return;
        }
        useNumberedSideFiles();
    } else if (haveData != haveConfig) {
        useNumberedSideFiles();
    }
}

void WinHttpDown::useNumberedSideFiles()
{
    for (int n = 1;; ++n) {
        const QString name = numberedName(m_fileName, n);
        if (name.isEmpty())
            return;
        if (!QFileInfo::exists(name + DataSuffix) && !QFileInfo::exists(name + ConfigSuffix)) {
            m_dataPath = name + DataSuffix;
            m_configPath = name + ConfigSuffix;
            return;
        }
    }
}

bool WinHttpDown::sendRequest()
{
    const QUrl url = UpdateAddress::toRequestUrl(m_url);
    if (!url.isValid() || m_fileName.isEmpty())
        return false;
    QNetworkRequest request(url);
    request.setRawHeader("Range", "bytes=" + QByteArray::number(m_offset) + '-');
    if (m_offset > 0 && !m_storedValidator.isEmpty())
        request.setRawHeader("If-Range", m_storedValidator.toLatin1());
    // The bytes on disk must be the bytes of the file, not a compressed transfer form.
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    m_responseStarted = false;
    m_responseBytes = 0;
    m_expectedBody = -1;
    m_reply = m_network->get(request);
    if (!m_reply)
        return false;
    // Without a bound the network layer reads the whole file into memory whenever the
    // window is slower than the connection.
    m_reply->setReadBufferSize(ReadBufferBytes);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &WinHttpDown::onHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &WinHttpDown::onData);
    connect(m_reply, &QNetworkReply::finished, this, &WinHttpDown::onFinished);
    m_stallTimer->start();
    return true;
}

void WinHttpDown::onHeaders()
{
    m_stallTimer->start();
    if (m_reply && !m_responseStarted)
        beginResponse(false);
}

void WinHttpDown::onData()
{
    if (!m_reply)
        return;
    m_stallTimer->start();
    if (!m_responseStarted && !beginResponse(false))
        return;
    while (m_busy && m_reply && m_reply->bytesAvailable() > 0) {
        const qint64 read = m_reply->read(m_chunk.data(), m_chunk.size());
        if (read <= 0)
            break;
        if (!m_alreadyComplete && !writeChunk(m_chunk.constData(), read))
            return;
    }
    if (m_busy)
        reportProgress(false);
}

void WinHttpDown::onFinished()
{
    if (!m_reply || !m_busy)
        return;
    QNetworkReply* reply = m_reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const bool answered = status.isValid() && (status.toInt() < 300 || status.toInt() >= 400);
    if (!m_responseStarted && reply->error() != QNetworkReply::NoError && !answered) {
        dropReply();
        end(TransferFailed);
        return;
    }
    if (!m_responseStarted && !beginResponse(true))
        return;
    onData();
    if (!m_busy)
        return;
    // A 416 that confirmed the file counts as an error status to the network layer only.
    // A cut chunked body and a body shorter than its Content-Length end here as errors.
    if (reply->error() != QNetworkReply::NoError && !m_alreadyComplete) {
        m_dataFile.close();
        dropReply();
        end(TransferFailed);
        return;
    }
    dropReply();
    finishResponse();
}

void WinHttpDown::onStalled()
{
    if (!m_busy)
        return;
    // Nothing arrived for too long: end like a dropped connection, keeping the data for a resume.
    dropReply();
    m_dataFile.close();
    end(TransferFailed);
}

bool WinHttpDown::beginResponse(bool replyFinished)
{
    const QVariant statusAttribute = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (!statusAttribute.isValid())
        return false;
    const int status = statusAttribute.toInt();
    // Redirects are followed by the network layer; only the final answer counts.
    if (status >= 300 && status < 400 && !replyFinished)
        return false;
    m_responseStarted = true;
    if (!m_confirming) {
        emit StateChanged(HeadersReceived);
        if (!m_busy)
            return false;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (m_confirming && status == 200 && (!length.isValid() || length.toLongLong() == m_offset)) {
        // A server that cannot send a part cannot confirm a length either: a body that ended
        // without an error (or a length now given that matches) is all there is to go by.
        dropReply();
        completeFile();
        return false;
    }
    if (!acceptStatus(status))
        return false;

    m_dataFile.setFileName(m_dataPath);
    if (!m_dataFile.open(QIODevice::ReadWrite)) {
        dropReply();
        end(SaveFailed);
        return false;
    }
    DownloadConfig config{m_url, m_alreadyComplete ? m_storedValidator : responseValidator(*m_reply)};
    if (!config.write(m_configPath)) {
        m_dataFile.close();
        dropReply();
        end(SaveFailed);
        return false;
    }
    m_storedValidator = config.validator;
    // A whole file sent after a resume request replaces the partial data; it never follows it.
    if (status == 200 && m_offset > 0) {
        m_offset = 0;
        m_dataFile.resize(0);
    }
    const std::optional<ContentRange> range = parseContentRange(m_reply->rawHeader("Content-Range"));
    if (m_alreadyComplete)
        m_expectedBody = -1;
    else if (length.isValid())
        m_expectedBody = length.toLongLong();
    else if (status == 206 && range && range->first >= 0)
        m_expectedBody = range->last - range->first + 1;
    // The total shown follows Content-Length; without one it reads one byte more than is on disk.
    m_total = m_offset + (m_alreadyComplete ? 0 : (length.isValid() ? length.toLongLong() : 1));
    m_done = m_offset;
    if (!m_dataFile.seek(m_offset)) {
        m_dataFile.close();
        dropReply();
        end(SaveFailed);
        return false;
    }
    if (m_confirming)
        return true;
    m_startMs = m_clock();
    emit StateChanged(Receiving);
    return m_busy;
}

bool WinHttpDown::acceptStatus(int status)
{
    const std::optional<ContentRange> range = parseContentRange(m_reply->rawHeader("Content-Range"));
    bool usable = status == 200 || status == 206 || status == 416;
    bool discardSideFiles = false;
    if (status == 206) {
        const QString validator = responseValidator(*m_reply);
        if (range && range->first != m_offset)
            usable = false;
        // A server that ignored If-Range and sent part of a changed file.
        if (!m_storedValidator.isEmpty() && !validator.isEmpty() && validator != m_storedValidator) {
            usable = false;
            discardSideFiles = true;
        }
    } else if (status == 416) {
        // Nothing left to send: fine when the data file already is the whole file.
        m_alreadyComplete = m_offset > 0 && range && range->fullSize == m_offset;
        if (!m_alreadyComplete) {
            usable = false;
            discardSideFiles = m_offset > 0;
        }
    }
    if (usable)
        return true;
    dropReply();
    if (discardSideFiles) {
        QFile::remove(m_dataPath);
        QFile::remove(m_configPath);
    }
    end(BadStatus);
    return false;
}

bool WinHttpDown::writeChunk(const char* data, qint64 size)
{
    if (m_dataFile.write(data, size) != size) {
        m_dataFile.close();
        dropReply();
        end(SaveFailed);
        return false;
    }
    m_received += size;
    m_responseBytes += size;
    m_done += size;
    return true;
}

void WinHttpDown::reportProgress(bool now)
{
    const qint64 nowMs = m_clock();
    if (!now && m_lastProgressMs >= 0 && nowMs - m_lastProgressMs < ProgressIntervalMs) {
        m_progressPending = true;
        return;
    }
    m_lastProgressMs = nowMs;
    m_progressPending = false;
    const double percent = m_total > 0 ? std::min(100.0, double(m_done) / double(m_total) * 100.0) : 100.0;
    // Only the bytes of this run count: data already on disk took no time now.
    const qint64 elapsedMs = nowMs - m_startMs;
    const qint64 speed = elapsedMs > 0 ? qint64(double(m_received) * 1000.0 / double(elapsedMs)) : 0;
    emit HttpState(ByteSize::format(m_total), float(percent), ByteSize::format(speed),
                   ByteSize::format(m_done));
}

void WinHttpDown::finishResponse()
{
    m_dataFile.close();
    if (m_progressPending)
        reportProgress(true);
    if (!m_busy)
        return;
    if (m_alreadyComplete) {
        completeFile();
        return;
    }
    if (m_expectedBody >= 0) {
        // A connection closed early is no complete file, whatever the network layer reported.
        if (m_responseBytes != m_expectedBody)
            end(TransferFailed);
        else
            completeFile();
        return;
    }
    // Without a stated length only the closing of the connection ended the body, and a cut
    // connection closes the same way. A part that brought nothing cannot be told apart either.
    if (m_confirming && m_responseBytes == 0) {
        end(TransferFailed);
        return;
    }
    confirmLength();
}

void WinHttpDown::confirmLength()
{
    // Ask for what follows the bytes on disk: 416 with that size confirms the file is whole,
    // 206 brings the rest of a cut body, and the transfer goes on.
    m_confirming = true;
    m_offset = m_done;
    if (!sendRequest())
        end(TransferFailed);
}

void WinHttpDown::completeFile()
{
    m_dataFile.close();
    QString target = m_fileName;
    for (int n = 1; QFileInfo::exists(target); ++n)
        target = numberedName(m_fileName, n);
    if (!QFile::rename(m_dataPath, target)) {
        end(SaveFailed);
        return;
    }
    QFile::remove(m_configPath);
    m_completedPath = target;
    end(Completed);
}

void WinHttpDown::dropReply()
{
    m_stallTimer->stop();
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    // An answer with an error status already counts as failed in the network layer, which
    // refuses a second failure; deleting the reply ends its connection as well.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->isRunning() && reply->error() == QNetworkReply::NoError && status < 400)
        reply->abort();
    reply->deleteLater();
}

void WinHttpDown::end(State state)
{
    m_stallTimer->stop();
    m_busy = false;
    // The last figures before the state, so the window shows what is on disk.
    if (m_progressPending)
        reportProgress(true);
    emit StateChanged(state);
}
