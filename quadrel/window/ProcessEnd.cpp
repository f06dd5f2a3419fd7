/*
 * Ends processes by executable name: the two companions through SystemClass, other copies of the
 * main program by scanning the current user's processes.
 */
#include "window/ProcessEnd.h"

#include "util/ProcessTerminator.h"
#include "util/SystemClass.h"

#include <csignal>
#include <unistd.h>

void ProcessEnd::endFeedService(const QString& programDir)
{
    SystemClass::TerminateProcessByNameA(QStringLiteral("QuadrelFeed"), programDir);
}

void ProcessEnd::endBroadcaster(const QString& programDir)
{
    SystemClass::TerminateProcessByNameA(QStringLiteral("VelaroBroadcast"), programDir);
}

void ProcessEnd::endOtherInstances(const QString& programDir)
{
    // This process may match the name and folder too, so its own pid is skipped; otherwise it
    // would signal itself.
    const pid_t self = ::getpid();
    const QList<ProcessTerminator::ProcessInfo> processes = ProcessTerminator::processesOfCurrentUser();
    for (const ProcessTerminator::ProcessInfo& process : processes)
        if (process.pid != self &&
            ProcessTerminator::isMeant(process, QStringLiteral("VelaroQuadrel"), programDir))
            ::kill(process.pid, SIGTERM);
}
