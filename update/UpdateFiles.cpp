#include "update/UpdateFiles.h"

#include <QDir>
#include <QFile>
#include <algorithm>

namespace UpdateFiles {

bool isPlainName(const QString& text)
{
    if (text.isEmpty())
        return false;
    const bool allowedChars = std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
               c == u'.' || c == u'-' || c == u'_';
    });
    const bool onlyDots = std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == u'.'; });
    return allowedChars && !onlyDots;
}

QString versionFromFileText(QString text)
{
    while (text.endsWith(u"\r\n"))
        text.chop(2);
    return text;
}

QString packageName(const QString& abbr, const QString& version)
{
    return abbr + u"_update_" + version + u".exe";
}

QString setupName(const QString& abbr, const QString& version)
{
    return abbr + u"_setup_" + version + u".exe";
}

QString newestVersionName(const QString& abbr)
{
    return abbr + u"_version.txt";
}

int removeOtherVersionDownloads(const QString& folder, const QString& abbr, const QString& version)
{
    const QString prefix = abbr + u"_update_";
    const QStringList entries = QDir(folder).entryList({prefix + u"*.exe.dl", prefix + u"*.exe.dl.cfg"},
                                                       QDir::Files | QDir::Hidden | QDir::CaseSensitive);
    int removed = 0;
    for (const QString& name : entries) {
        if (!name.startsWith(prefix))
            continue;
        QString versionPart = name.mid(prefix.size());
        versionPart.chop(versionPart.endsWith(u".exe.dl") ? 7 : 11);
        // A numbered form of the same version's name still belongs to this version.
        if (versionPart.endsWith(u')')) {
            const qsizetype open = versionPart.lastIndexOf(u'(');
            bool number = false;
            if (open > 0)
                versionPart.mid(open + 1, versionPart.size() - open - 2).toInt(&number);
            if (number)
                versionPart.truncate(open);
        }
        if (versionPart != version && QFile::remove(QDir(folder).filePath(name)))
            ++removed;
    }
    return removed;
}

QString mainProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("VelaroQuadrel.exe");
#else
    return QStringLiteral("VelaroQuadrel");
#endif
}

QString updaterProgramName()
{
#ifdef Q_OS_WIN
    return QStringLiteral("LumoraUpdate.exe");
#else
    return QStringLiteral("LumoraUpdate");
#endif
}

} // namespace UpdateFiles
