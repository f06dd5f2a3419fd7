#include "UpdateFiles.h"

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
