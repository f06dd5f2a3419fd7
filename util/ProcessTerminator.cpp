#include "util/ProcessTerminator.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <poll.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace ProcessTerminator {
namespace {

constexpr qsizetype kComparedPrefix = 9;
constexpr int kGraceMs = 2000;
constexpr int kPollStepMs = 50;

QString procPath(pid_t pid, const char* entry)
{
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(entry));
}

// A process handle pins the process: its id cannot be reused while the handle is open.
int openPidFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(::syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    errno = ENOSYS;
    return -1;
#endif
}

bool signalProcess(int pidFd, pid_t pid, int signal)
{
#ifdef SYS_pidfd_send_signal
    if (pidFd >= 0)
        return ::syscall(SYS_pidfd_send_signal, pidFd, signal, nullptr, 0) == 0;
#endif
    return ::kill(pid, signal) == 0;
}

bool hasEnded(int pidFd, pid_t pid)
{
    if (pidFd >= 0) {
        pollfd entry{pidFd, POLLIN, 0};
        return ::poll(&entry, 1, 0) > 0;
    }
    // Without a handle: gone, or a zombie waiting for its parent.
    QFile stat(procPath(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly))
        return true;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() && line.at(close + 2) == 'Z';
}

// Repaints what the calling program's windows have asked to repaint, and runs nothing else: no
// timers, queued calls or input. The caller (an exit handler, say) is not entered again meanwhile.
void repaintRequestedWindows()
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (app != nullptr && app->thread() == QThread::currentThread())
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

struct Target
{
    pid_t pid = 0;
    int pidFd = -1;
};

// Waits up to waitMs for one of the running targets to end; false when none is running.
bool waitForAnEnd(const QList<Target>& targets, int waitMs)
{
    std::vector<pollfd> handles;
    bool withoutHandle = false;
    for (const Target& target : targets) {
        if (hasEnded(target.pidFd, target.pid))
            continue;
        if (target.pidFd >= 0)
            handles.push_back({target.pidFd, POLLIN, 0});
        else
            withoutHandle = true;
    }
    if (handles.empty() && !withoutHandle)
        return false;
    if (withoutHandle)
        ::usleep(useconds_t(waitMs) * 1000); // such a process can only be looked at again
    else
        ::poll(handles.data(), nfds_t(handles.size()), waitMs);
    return true;
}

} // namespace

QString executablePathOf(pid_t pid)
{
    QString target = QFile::symLinkTarget(procPath(pid, "exe"));
    // A program file replaced on disk while it runs (as the updater does) carries this mark.
    static const QString deletedMark = QStringLiteral(" (deleted)");
    if (target.endsWith(deletedMark))
        target.chop(deletedMark.size());
    return target;
}

QString executableNameOf(pid_t pid)
{
    const QString path = executablePathOf(pid);
    if (!path.isEmpty())
        return QFileInfo(path).fileName();
    QFile cmdline(procPath(pid, "cmdline"));
    if (!cmdline.open(QIODevice::ReadOnly))
        return {};
    const QByteArray first = cmdline.readAll().split('\0').value(0);
    return QFileInfo(QFile::decodeName(first)).fileName();
}

QList<ProcessInfo> processesOfCurrentUser()
{
    QList<ProcessInfo> result;
    const uid_t user = ::getuid();
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isNumber = false;
        const pid_t pid = pid_t(entry.toInt(&isNumber));
        if (!isNumber || pid <= 0)
            continue;
        struct stat info
        {
        };
        const QByteArray path = QFile::encodeName(QStringLiteral("/proc/") + entry);
        if (::stat(path.constData(), &info) != 0 || info.st_uid != user)
            continue;
        const QString executable = executablePathOf(pid);
        const QString name = executable.isEmpty() ? executableNameOf(pid) : QFileInfo(executable).fileName();
        if (!name.isEmpty())
            result.append({pid, name, executable});
    }
    return result;
}

bool matches(const QString& executableName, const QString& wantedName)
{
    const QString wanted = wantedName.toLower();
    // An empty name would match every program of the user, the caller included.
    if (wanted.isEmpty())
        return false;
    const qsizetype prefix = std::max(kComparedPrefix, wanted.size());
    return executableName.toLower().left(prefix).contains(wanted);
}

bool liesIn(const QString& executablePath, const QString& folder)
{
    if (executablePath.isEmpty() || folder.isEmpty())
        return false;
    const QString executableFolder = QDir(QFileInfo(executablePath).absolutePath()).canonicalPath();
    const QString wantedFolder = QDir(folder).canonicalPath();
    return !wantedFolder.isEmpty() && executableFolder == wantedFolder;
}

bool isMeant(const ProcessInfo& process, const QString& wantedName, const QString& programDir)
{
    return matches(process.executableName, wantedName) && liesIn(process.executablePath, programDir);
}

bool terminateByName(const QString& wantedName, const QString& programDir)
{
    const pid_t self = ::getpid();
    bool endsSelf = false;
    QList<Target> targets;
    for (const ProcessInfo& process : processesOfCurrentUser()) {
        if (!isMeant(process, wantedName, programDir))
            continue;
        if (process.pid == self) {
            endsSelf = true;
            continue;
        }
        Target target{process.pid, openPidFd(process.pid)};
        // With the handle held, make sure the id still names the same program.
        if (target.pidFd >= 0 &&
            !isMeant({process.pid, executableNameOf(process.pid), executablePathOf(process.pid)}, wantedName,
                     programDir)) {
            ::close(target.pidFd);
            continue;
        }
        if (signalProcess(target.pidFd, target.pid, SIGTERM))
            targets.append(target);
        else if (target.pidFd >= 0)
            ::close(target.pidFd);
    }

    // Ask first so that the programs can finish writing their files, then insist.
    const QDeadlineTimer grace(kGraceMs);
    while (!targets.isEmpty()) {
        repaintRequestedWindows();
        if (grace.hasExpired() ||
            !waitForAnEnd(targets, int(std::min<qint64>(kPollStepMs, grace.remainingTime()))))
            break;
    }
    for (const Target& target : std::as_const(targets)) {
        if (!hasEnded(target.pidFd, target.pid))
            signalProcess(target.pidFd, target.pid, SIGKILL);
        if (target.pidFd >= 0)
            ::close(target.pidFd);
    }

    if (endsSelf) {
        // A program that names itself ends at once with exit code 0, as it asked.
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return !targets.isEmpty();
}

} // namespace ProcessTerminator
