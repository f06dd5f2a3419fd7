/*
 * Runs one GET at a time and reports its outcome through the finished signal. An accepted address
 * starts a reply whose end arrives in onFinished, while a rejected one queues a failure; m_reply
 * and m_pendingFailure mark these two busy states. cancel clears both and raises m_generation,
 * which silences a failure already queued.
 */
#include "util/HttpFetcher.h"

#include "util/WebAddress.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

HttpFetcher::HttpFetcher(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

void HttpFetcher::fetch(const QUrl& url)
{
    // A call while busy is ignored: the running fetch keeps its reply and reports its own result.
    if (isBusy())
        return;
    if (!WebAddress::isHttp(url)) {
        failLater(QStringLiteral("invalid address: %1").arg(url.toDisplayString()));
        return;
    }

    QNetworkRequest request(url);
    request.setTransferTimeout(m_timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(3);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    m_tooLarge = false;
    m_reply = m_network->get(request);
    QNetworkReply* reply = m_reply;
    connect(reply, &QNetworkReply::downloadProgress, this, [this, reply](qint64 received, qint64 total) {
        // total is -1 while the server declares no length, so received has to be watched too; a
        // declared length over the cap ends the transfer early.
        if (received > m_maxBytes || total > m_maxBytes) {
            m_tooLarge = true;
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, &HttpFetcher::onFinished);
    // The transfer timeout only notices silence; a server that trickles gets the same limit overall.
    QTimer::singleShot(m_timeoutMs, reply, [reply] { reply->abort(); });
}

void HttpFetcher::cancel()
{
    ++m_generation;
    m_pendingFailure = false;
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    m_reply.clear();
    // abort() makes the reply emit finished, so the connections are cut first and a cancelled
    // transfer reports nothing.
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
}

void HttpFetcher::onFinished()
{
    QNetworkReply* reply = m_reply;
    if (!reply)
        return;
    reply->deleteLater();
    // Cleared before the signal goes out, so that a slot connected to finished can start the next
    // fetch at once.
    m_reply.clear();

    FetchResult result;
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Tested first because abort() also sets an error on the reply, whose text would hide the real
    // reason.
    if (m_tooLarge) {
        result.error = QStringLiteral("response larger than %1 bytes").arg(m_maxBytes);
    } else if (reply->error() != QNetworkReply::NoError) {
        result.error = reply->errorString();
    } else if (status != 200) {
        result.error = QStringLiteral("HTTP status %1").arg(status);
    } else {
        result.body = reply->readAll();
        if (result.body.size() > m_maxBytes)
            result.error = QStringLiteral("response larger than %1 bytes").arg(m_maxBytes);
        else
            result.ok = true;
        if (!result.ok)
            result.body.clear();
    }
    emit finished(result);
}

void HttpFetcher::failLater(const QString& error)
{
    m_pendingFailure = true;
    QTimer::singleShot(0, this, [this, error, generation = m_generation] {
        if (generation != m_generation)
            return;
        m_pendingFailure = false;
        emit finished(FetchResult{false, {}, error});
    });
}
