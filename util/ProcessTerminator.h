#pragma once

#include <QList>
#include <QString>
#include <sys/types.h>

// Finds the calling user's processes by executable file name and ends them. Only processes
// whose executable lies in a given program folder are ended: a second installation of the
// suite, or a copy kept for another lottery, runs programs of the same names and lives on.
namespace ProcessTerminator {

struct ProcessInfo
{
    pid_t pid = 0;
    QString executableName; // file name only
    QString executablePath; // full path; empty when the system does not tell it
};

// Every process of the calling user that has an executable name.
QList<ProcessInfo> processesOfCurrentUser();

// The file name of a process's executable: the target of /proc/<pid>/exe, or the first field of
// its command line when that is unreadable. Empty for kernel threads and vanished processes.
QString executableNameOf(pid_t pid);

// The full path of a process's executable (the target of /proc/<pid>/exe); empty when unreadable.
QString executablePathOf(pid_t pid);

// Whether a process with this executable name is meant: the name lower-cased and cut to the
// compared prefix (nine characters, or the wanted name's length when longer) contains it.
bool matches(const QString& executableName, const QString& wantedName);

// Whether the executable lies directly in the folder; both compared as canonical paths, so links
// and "." or ".." parts do not matter. An unknown path lies nowhere.
bool liesIn(const QString& executablePath, const QString& folder);

// Whether a process is meant: its name matches and its executable lies in the program folder.
bool isMeant(const ProcessInfo& process, const QString& wantedName, const QString& programDir);

// Asks every process meant (isMeant) to end, ends by force those still running after a short grace
// time, and ends the calling process last when it matches too. True when one was ended. The
// wait runs none of the caller's events (no timers, queued calls or input), so the caller is
// never entered again from within; only repaints its windows have asked for are done.
bool terminateByName(const QString& wantedName, const QString& programDir);

} // namespace ProcessTerminator
