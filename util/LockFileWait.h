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

// A lock file that stays empty or unreadable this long is taken over (its writer died before
// writing its id).
constexpr int OwnerlessGraceMs = 1000;

// Waits at most waitMs for the lock (0: one attempt).
Result acquire(QLockFile& lock, int waitMs);
} // namespace LockFileWait
