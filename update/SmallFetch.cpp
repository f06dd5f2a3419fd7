#include "SmallFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace {
constexpr int TransferTimeoutMs = 30000;
}

SmallFetch::SmallFetch(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {}

SmallFetch::~SmallFetch()
{
    cancel();
}

void SmallFetch::get(const QUrl& url, qint64 maxBytes)
{
    cancel();
    m_body.clear();
    m_maxBytes = maxBytes;
    if (!url.isValid()) {
        m_status = Status::Failed;
        emit finished();
        return;
    }
    m_status = Status::Running;
    QNetworkRequest request(url);
    request.setRawHeader("Accept-Encoding", "identity");
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setTransferTimeout(TransferTimeoutMs);
    m_reply = m_network->get(request);
    connect(m_reply, &QNetworkReply::readyRead, this, &SmallFetch::onData);
    connect(m_reply, &QNetworkReply::finished, this, &SmallFetch::onFinished);
}

void SmallFetch::cancel()
{
    if (!m_reply)
        return;
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->disconnect(this);
    reply->abort();
    reply->deleteLater();
    m_status = Status::Idle;
}

void SmallFetch::onData()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    if (m_body.size() > m_maxBytes)
        fail();
}

void SmallFetch::onFinished()
{
    if (!m_reply)
        return;
    m_body += m_reply->readAll();
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (m_reply->error() != QNetworkReply::NoError || status != 200 || m_body.size() > m_maxBytes) {
        fail();
        return;
    }
    QNetworkReply* reply = m_reply;
    m_reply = nullptr;
    reply->deleteLater();
    m_status = Status::Fetched;
    emit finished();
}

void SmallFetch::fail()
{
    cancel();
    m_body.clear();
    m_status = Status::Failed;
    emit finished();
}
