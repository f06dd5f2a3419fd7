#pragma once

#include <QString>

class SystemClass;

// The keys of section "sys" in info.ini that the updater and its launcher use.
struct UpdateSettings
{
    static constexpr char16_t Section[] = u"sys";
    static constexpr char16_t VersionKey[] = u"version";
    static constexpr char16_t AbbrKey[] = u"SoftNameAbbr";
    static constexpr char16_t SoftNameKey[] = u"softname";
    static constexpr char16_t BandKey[] = u"band";
    // Full address of the maker's update folder, e.g. "https://example.com/uploadimages/2012-3/".
    static constexpr char16_t AddressKey[] = u"updateurl";

    QString version;
    QString abbr;
    QString softname;
    QString band;
    QString address;

    static UpdateSettings read(const SystemClass& ini);
    static bool writeVersion(const SystemClass& ini, const QString& version);
};
