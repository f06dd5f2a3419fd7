#include "update/UpdateAddress.h"

#include "util/WebAddress.h"

#include <QRegularExpression>

namespace UpdateAddress {

QString withScheme(const QString& address)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*://"));
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty() || scheme.match(trimmed).hasMatch())
        return trimmed;
    return u"http://" + trimmed;
}

QUrl toRequestUrl(const QString& address)
{
    return WebAddress::fromSetting(withScheme(address));
}

QString asDirectory(const QString& address)
{
    const QString full = withScheme(address);
    if (full.isEmpty() || full.endsWith(u'/'))
        return full;
    return full + u'/';
}

QUrl fileInFolder(const QString& folderSetting, const QString& fileName)
{
    if (folderSetting.trimmed().isEmpty() || !toRequestUrl(folderSetting).isValid())
        return {};
    return toRequestUrl(asDirectory(folderSetting) + fileName);
}

} // namespace UpdateAddress
