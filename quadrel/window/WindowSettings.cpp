/*
 * Reads and writes the settings kept in info.ini in the program folder. The addresses belong to
 * section `sys` and the block size to `user`, so loading and saving an installation each take two
 * routes, which must name the same keys.
 */
#include "window/WindowSettings.h"

#include "update/UpdateSettings.h"
#include "util/FeedKeys.h"

#include <QDir>

namespace {

QString copyFenkuaiKey()
{
    return QStringLiteral("copy_fenkuai");
}

QString updateAddressKey()
{
    return QString::fromUtf16(UpdateSettings::AddressKey);
}

} // namespace

WindowSettings::WindowSettings(const QString& programDir) : m_programDir(programDir)
{
    m_ini.setINIFileName(QDir(programDir).filePath(QStringLiteral("info.ini")));
}

int WindowSettings::copyFenkuai() const
{
    bool ok = false;
    const int value = read(copyFenkuaiKey()).toInt(&ok);
    // "500" gives 500; "abc", an empty text and "-5" give 0.
    return ok && value > 0 ? value : 0;
}

InstallationSettings WindowSettings::installation() const
{
    const QString sys = FeedKeys::sysSection();
    return {m_ini.GetIniKey(sys, FeedKeys::serviceFeedUrl()),
            m_ini.GetIniKey(sys, FeedKeys::broadcastFeedUrl()), m_ini.GetIniKey(sys, updateAddressKey()),
            read(copyFenkuaiKey())};
}

bool WindowSettings::writeInstallation(const InstallationSettings& settings) const
{
    const bool addresses =
        m_ini.WriteIniKeys(FeedKeys::sysSection(), {{FeedKeys::serviceFeedUrl(), settings.feedUrl},
                                                    {FeedKeys::broadcastFeedUrl(), settings.broadcastFeedUrl},
                                                    {updateAddressKey(), settings.updateUrl}});
    // A failed address write skips the block size. If this second write alone fails, the result is
    // false although the addresses are stored.
    return addresses && write(copyFenkuaiKey(), settings.blockSize);
}
