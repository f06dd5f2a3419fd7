#pragma once

#include <QDir>
#include <QFile>
#include <QtGlobal>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__)
#include <cstddef>
// From the sanitizer runtime (its header does not come with every compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

// What the process holds in memory now, for tests that must see it stay flat. With the
// address sanitizer: the bytes allocated and not yet freed by every thread (its quarantine
// of freed blocks would hide any trend in the resident size); otherwise the resident size.
namespace MemoryProbe {
inline qint64 bytesInUse()
{
#if defined(__SANITIZE_ADDRESS__)
    return qint64(__sanitizer_get_current_allocated_bytes());
#else
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.value(1).toLongLong() * sysconf(_SC_PAGESIZE);
#endif
}

// Open file descriptors of the process.
inline int openFiles()
{
    return int(QDir(QStringLiteral("/proc/self/fd"))
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}
} // namespace MemoryProbe
