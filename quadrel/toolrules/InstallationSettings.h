#pragma once

#include <QString>

// The installation's settings a player edits in "设置…" instead of in info.ini by hand: the
// addresses of the draw feed, of the broadcaster's feed and of the update folder, and the block
// size of the result's copy menu. Texts as typed; check() tells whether they may be stored.
struct InstallationSettings
{
    static constexpr int kMaxBlockSize = 10000; // the result never holds more numbers

    QString feedUrl;
    QString broadcastFeedUrl;
    QString updateUrl;
    QString blockSize;

    // Empty when every field may be stored; otherwise a message naming the first field that may
    // not. An address must be a full http or https address (one left blank stays unset); the
    // block size a whole number from 1 to kMaxBlockSize.
    QString check() const;

    // The values as they are stored: blanks trimmed, the block size as a plain number.
    InstallationSettings normalized() const;

    friend bool operator==(const InstallationSettings&, const InstallationSettings&) = default;
};
