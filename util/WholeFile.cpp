#include "util/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {

// The rename that replaced the file is an entry of its folder: until the folder is on the disk
// a power cut may bring back the old file. False only when the disk failed; a file system that
// cannot sync folders has no more to do.
bool syncFolderOf(const QString& fileName)
{
#ifdef Q_OS_UNIX
    const QByteArray folder = QFile::encodeName(QFileInfo(fileName).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return true;
    const bool failed = ::fsync(fd) != 0 && errno == EIO;
    ::close(fd);
    return !failed;
#else
    Q_UNUSED(fileName);
    return true; // the system's rename replaces the file in place durably enough
#endif
}

} // namespace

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

bool WholeFile::replace(const QString& fileName, const QByteArray& bytes, QString* error)
{
    // QSaveFile writes a temporary file beside the target, syncs it and renames it over the target.
    QSaveFile out(fileName);
    const auto fail = [&] {
        if (error)
            *error = out.errorString();
        return false;
    };
    if (!out.open(QIODevice::WriteOnly))
        return fail();
    if (out.write(bytes) != bytes.size()) {
        out.cancelWriting();
        return fail();
    }
    if (!out.commit())
        return fail();
    if (!syncFolderOf(fileName)) {
        if (error)
            *error = QStringLiteral("Input/output error");
        return false;
    }
    return true;
}
