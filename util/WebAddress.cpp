#include "util/WebAddress.h"

#include <QStringList>

namespace WebAddress {

bool isHttp(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}

QUrl fromSetting(const QString& text)
{
    // Strict parsing rejects malformed text, which QUrl's default tolerant mode would try to
    // repair.
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    return isHttp(url) ? url : QUrl();
}

bool isPlaceholder(const QUrl& url)
{
    static const QStringList domains = {QStringLiteral("example.com"), QStringLiteral("example.net"),
                                        QStringLiteral("example.org")};
    const QString host = url.host().toLower();
    for (const QString& domain : domains) {
        if (host == domain || host.endsWith(u'.' + domain))
            return true;
    }
    return false;
}

bool isNotSet(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() || isPlaceholder(QUrl(trimmed));
}

} // namespace WebAddress
