#include "ProcessEnd.h"

#include "ProcessTerminator.h"
#include "SystemClass.h"

#include <QString>
#include <csignal>
#include <unistd.h>

void ProcessEnd::endFeedService()
{
    SystemClass::TerminateProcessByNameA(QStringLiteral("QuadrelFeed"));
}

void ProcessEnd::endBroadcaster()
{
    SystemClass::TerminateProcessByNameA(QStringLiteral("VelaroBroadcast"));
}

void ProcessEnd::endOtherInstances()
{
    const pid_t self = ::getpid();
    const QList<ProcessTerminator::ProcessInfo> processes = ProcessTerminator::processesOfCurrentUser();
    for (const ProcessTerminator::ProcessInfo& process : processes)
        if (process.pid != self &&
            ProcessTerminator::matches(process.executableName, QStringLiteral("VelaroQuadrel")))
            ::kill(process.pid, SIGTERM);
}
