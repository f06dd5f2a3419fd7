#include "WinHttpDown.h"

#include "ByteSize.h"
#include "DownloadConfig.h"
#include "UpdateAddress.h"

#include <QDateTime>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <algorithm>
#include <optional>

namespace {

const QString DataSuffix = QStringLiteral(".dl");
const QString ConfigSuffix = QStringLiteral(".dl.cfg");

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
        range.first = span.left(span.indexOf('-')).toLongLong(&ok);
        if (!ok)
            return std::nullopt;
    }
    return range;
}

} // namespace

WinHttpDown::WinHttpDown(QObject* parent)
    : QObject(parent), m_network(new QNetworkAccessManager(this)),
      m_clock([] { return QDateTime::currentMSecsSinceEpoch(); })
{}

WinHttpDown::~WinHttpDown()
{
    dropReply();
    m_dataFile.close();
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
    m_responseStarted = false;
    m_alreadyComplete = false;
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

    m_reply = m_network->get(request);
    if (!m_reply)
        return false;
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &WinHttpDown::onHeaders);
    connect(m_reply, &QNetworkReply::readyRead, this, &WinHttpDown::onData);
    connect(m_reply, &QNetworkReply::finished, this, &WinHttpDown::onFinished);
    return true;
}

void WinHttpDown::onHeaders()
{
    if (m_reply && !m_responseStarted)
        beginResponse(false);
}

void WinHttpDown::onData()
{
    if (!m_reply)
        return;
    if (!m_responseStarted && !beginResponse(false))
        return;
    const QByteArray bytes = m_reply->readAll();
    if (!m_alreadyComplete)
        writeChunk(bytes);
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
    if (reply->error() != QNetworkReply::NoError && !m_alreadyComplete) {
        m_dataFile.close();
        dropReply();
        end(TransferFailed);
        return;
    }
    dropReply();
    finishFile();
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
    emit StateChanged(HeadersReceived);
    if (!m_busy)
        return false;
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
    // A whole file sent after a resume request replaces the partial data; it never follows it.
    if (status == 200 && m_offset > 0) {
        m_offset = 0;
        m_dataFile.resize(0);
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    m_expectedBody = length.isValid() && !m_alreadyComplete ? length.toLongLong() : -1;
    m_total = (m_alreadyComplete ? 0 : (m_expectedBody >= 0 ? m_expectedBody : 1)) + m_offset;
    if (!m_dataFile.seek(m_offset)) {
        m_dataFile.close();
        dropReply();
        end(SaveFailed);
        return false;
    }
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

void WinHttpDown::writeChunk(const QByteArray& bytes)
{
    if (bytes.isEmpty() || !m_busy)
        return;
    if (m_dataFile.write(bytes) != bytes.size()) {
        m_dataFile.close();
        dropReply();
        end(SaveFailed);
        return;
    }
    m_received += bytes.size();
    const qint64 done = m_offset + m_received;
    const double percent = std::min(100.0, double(done) / double(m_total) * 100.0);
    const qint64 elapsedMs = m_clock() - m_startMs;
    const qint64 speed = elapsedMs > 0 ? qint64(double(m_received) * 1000.0 / double(elapsedMs)) : 0;
    emit HttpState(ByteSize::format(m_total), float(percent), ByteSize::format(speed),
                   ByteSize::format(done));
}

void WinHttpDown::finishFile()
{
    m_dataFile.close();
    // A connection closed early is no complete file, whatever the network layer reported.
    if (m_expectedBody >= 0 && m_received != m_expectedBody) {
        end(TransferFailed);
        return;
    }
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
    m_busy = false;
    emit StateChanged(state);
}
