#include "update/DownloadConfig.h"

#include "util/WholeFile.h"

#include <QFile>

bool DownloadConfig::matchesAddress(const QString& otherAddress) const
{
    return address.trimmed() == otherAddress.trimmed();
}

std::optional<DownloadConfig> DownloadConfig::read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLocal8Bit(file.readAll());
    DownloadConfig config;
    const qsizetype lineBreak = text.indexOf(u'\n');
    if (lineBreak < 0) {
        config.address = text;
    } else {
        config.address = text.left(lineBreak);
        config.validator = text.mid(lineBreak + 1).trimmed();
    }
    if (config.address.endsWith(u'\r'))
        config.address.chop(1);
    return config;
}

bool DownloadConfig::write(const QString& path) const
{
    QByteArray bytes = address.toLocal8Bit();
    if (!validator.isEmpty())
        bytes += '\n' + validator.toLocal8Bit();
    return WholeFile::replace(path, bytes);
}
