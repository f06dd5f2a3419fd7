#pragma once

#include <QList>
#include <QString>
#include <utility>

// Access to the suite's shared profile file (info.ini) and the process helper.
// Every program holds one instance; each call opens, reads or rewrites and closes the file.
class SystemClass
{
public:
    using KeyValue = std::pair<QString, QString>;

    QString INIFileName() const { return m_iniFileName; }
    void setINIFileName(const QString& path) { m_iniFileName = path; }

    // The key's value, trimmed, NULs removed; empty for an absent file, section or key.
    // Never creates the file.
    QString GetIniKey(const QString& strSection, const QString& strKey) const;

    // Creates or replaces one key (and the section and file when missing), keeping every
    // other line. Safe against concurrent writers of other processes; returns false when
    // the file could not be written.
    bool WriteIniKey(const QString& strSection, const QString& strKey, const QString& strValue) const;

    // Writes several keys of one section in one locked replacement, in the given order.
    bool WriteIniKeys(const QString& strSection, const QList<KeyValue>& keys) const;

    // Ends every process of the calling user whose executable file name, lower-cased and
    // cut to the compared prefix, contains PName (case-insensitive). True when one was ended.
    static bool TerminateProcessByNameA(const QString& PName);

    // The lock file beside the profile file that serializes its writers across processes.
    static QString lockFileName(const QString& iniFileName) { return iniFileName + QStringLiteral(".lock"); }

private:
    QString m_iniFileName;
};
