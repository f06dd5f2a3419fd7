#pragma once

#include "toolrules/InstallationSettings.h"
#include "util/SystemClass.h"

#include <QString>

// The main window's keys of info.ini (section `user`), and the installation's settings the
// "设置…" dialog edits, in one place.
class WindowSettings
{
public:
    explicit WindowSettings(const QString& programDir);

    QString programDir() const { return m_programDir; }
    QString iniFile() const { return m_ini.INIFileName(); }

    QString style() const { return read(QStringLiteral("style")); }
    bool writeStyle(const QString& name) const { return write(QStringLiteral("style"), name); }
    QString qrTarget() const { return read(QStringLiteral("qr_target")); }
    bool writeQrTarget(const QString& value) const { return write(QStringLiteral("qr_target"), value); }
    bool showtime() const { return read(QStringLiteral("showtime")) == QStringLiteral("1"); }
    bool writeShowtime(bool on) const
    {
        return write(QStringLiteral("showtime"), on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The block size of the result's copy menu; 0 for a missing or unreadable value.
    int copyFenkuai() const;
    // The promotion text; the stored "1" stands for none.
    QString tuiguang() const { return promotionOf(storedTuiguang()); }
    static QString promotionOf(const QString& stored)
    {
        return stored == QStringLiteral("1") ? QString() : stored;
    }
    // The promotion text as stored ("1" for none).
    QString storedTuiguang() const { return read(QStringLiteral("tuiguang")); }
    bool writeTuiguang(const QString& text) const { return write(QStringLiteral("tuiguang"), text); }

    // The feed, broadcast-feed and update addresses (section `sys`) and copy_fenkuai.
    InstallationSettings installation() const;
    // Writes checked, normalized settings through the locked writer: the addresses in one write,
    // then the block size. False when the file could not be written.
    bool writeInstallation(const InstallationSettings& settings) const;

private:
    QString read(const QString& key) const { return m_ini.GetIniKey(QStringLiteral("user"), key); }
    bool write(const QString& key, const QString& value) const
    {
        return m_ini.WriteIniKey(QStringLiteral("user"), key, value);
    }

    QString m_programDir;
    SystemClass m_ini;
};
