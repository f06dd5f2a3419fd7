/*
 * Creates the sub-folders of a temporary program folder and writes its info.ini; when the
 * temporary folder is invalid, no sub-folders are made.
 */
#include "TestProgramDir.h"

#include <QDir>
#include <QFile>

TestProgramDir::TestProgramDir()
{
    if (!m_dir.isValid())
        return;
    QDir dir(m_dir.path());
    for (const char* sub : {"data", "his", "wav", "numpic", "styles"})
        dir.mkpath(QString::fromLatin1(sub));
}

void TestProgramDir::writeIni(const QByteArray& content) const
{
    QFile file(iniPath());
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}
