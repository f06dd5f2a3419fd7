#pragma once

#include <QString>
#include <QTemporaryDir>

// A temporary program folder for a test: info.ini and the usual sub-folders.
class TestProgramDir
{
public:
    TestProgramDir();

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    QString iniPath() const { return filePath(QStringLiteral("info.ini")); }

    // Writes info.ini with the given raw content (UTF-8).
    void writeIni(const QByteArray& content) const;

private:
    QTemporaryDir m_dir;
};
