#include "WindowSettings.h"

#include <QDir>

WindowSettings::WindowSettings(const QString& programDir) : m_programDir(programDir)
{
    m_ini.setINIFileName(QDir(programDir).filePath(QStringLiteral("info.ini")));
}

int WindowSettings::copyFenkuai() const
{
    bool ok = false;
    const int value = read(QStringLiteral("copy_fenkuai")).toInt(&ok);
    return ok && value > 0 ? value : 0;
}
