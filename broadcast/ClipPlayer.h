#pragma once

#include <QString>
#include <functional>

// Plays one sound file and reports when it has ended (or could not be played).
class ClipPlayer
{
public:
    virtual ~ClipPlayer() = default;
    virtual void play(const QString& filePath, std::function<void()> done) = 0;
    virtual void stop() = 0;
};
