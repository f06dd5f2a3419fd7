#include "WholeFile.h"

#include <QFile>
#include <QSaveFile>

bool WholeFile::readIfPresent(const QString& fileName, QByteArray* bytes)
{
    QFile file(fileName);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly))
        return false;
    *bytes = file.readAll();
    return file.error() == QFileDevice::NoError;
}

bool WholeFile::replace(const QString& fileName, const QByteArray& bytes)
{
    QSaveFile out(fileName);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}
