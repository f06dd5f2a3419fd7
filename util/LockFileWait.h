#pragma once

class QLockFile;

// Taking a lock file that the suite's programs share to take turns at rewriting a file.
namespace LockFileWait {
enum class Result
{
    Locked,
    Busy,  // another program held the lock for the whole wait
    Failed // the lock file could not be used
};

// Waits at most waitMs for the lock (0: one attempt).
Result acquire(QLockFile& lock, int waitMs);
} // namespace LockFileWait
