/*
 * Loads the updater's keys from section "sys" of an INI file into a plain struct and writes back
 * just one of them, the version.
 */
#include "update/UpdateSettings.h"

#include "util/SystemClass.h"

namespace {
QString key(const char16_t* name)
{
    return QString::fromUtf16(name);
}
} // namespace

UpdateSettings UpdateSettings::read(const SystemClass& ini)
{
    const QString section = key(Section);
    UpdateSettings settings;
    settings.version = ini.GetIniKey(section, key(VersionKey));
    settings.abbr = ini.GetIniKey(section, key(AbbrKey));
    settings.softname = ini.GetIniKey(section, key(SoftNameKey));
    settings.band = ini.GetIniKey(section, key(BandKey));
    settings.address = ini.GetIniKey(section, key(AddressKey));
    return settings;
}

bool UpdateSettings::writeVersion(const SystemClass& ini, const QString& version)
{
    // The result goes back unchanged, because finishUpdate() warns the user when it is false.
    return ini.WriteIniKey(key(Section), key(VersionKey), version);
}
