#pragma once

#include <QString>

// Ending the companion programs and other copies of the main program by executable name
// (processes of the same user only, and only those whose executable lies in programDir, the
// folder of this installation: other installations and copies keep running).
namespace ProcessEnd {
// "QuadrelFeed": the draw-feed service stops when the main program closes.
void endFeedService(const QString& programDir);
// "VelaroBroadcast": on the exit command.
void endBroadcaster(const QString& programDir);
// Every other process named like the main program in this folder, so that no hidden copy keeps
// running. This process then ends by closing normally.
void endOtherInstances(const QString& programDir);
} // namespace ProcessEnd
