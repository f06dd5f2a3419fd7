#pragma once

// Ending the companion programs and other copies of the main program by executable name
// (processes of the same user only).
namespace ProcessEnd {
// "QuadrelFeed": the draw-feed service stops when the main program closes.
void endFeedService();
// "VelaroBroadcast": on the exit command.
void endBroadcaster();
// Every other process named like the main program, so that no hidden copy keeps running. This
// process then ends by closing normally.
void endOtherInstances();
} // namespace ProcessEnd
