#pragma once

#include "broadcast/ClipPlayer.h"

#include <QFileInfo>
#include <QStringList>

// Records the clips asked for; each one "plays" until the test ends it.
class RecordingClipPlayer final : public ClipPlayer
{
public:
    void play(const QString& filePath, std::function<void()> done) override
    {
        m_played.append(filePath);
        m_done = std::move(done);
    }
    void stop() override { m_done = nullptr; }

    bool isPlaying() const { return bool(m_done); }
    // Ends the clip now playing; the next one may start from within.
    void finishCurrent()
    {
        if (auto done = std::exchange(m_done, nullptr))
            done();
    }
    void finishAll()
    {
        while (isPlaying())
            finishCurrent();
    }

    // Clip names without folder and ".wav".
    QStringList names() const
    {
        QStringList names;
        for (const QString& path : m_played)
            names.append(QFileInfo(path).completeBaseName());
        return names;
    }
    const QStringList& paths() const { return m_played; }

private:
    QStringList m_played;
    std::function<void()> m_done;
};
