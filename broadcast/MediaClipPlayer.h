#pragma once

#include "broadcast/ClipPlayer.h"

#include <QObject>

class QSoundEffect;
class QTimer;

// Plays WAV clips through Qt Multimedia's sound effect, which reads WAV itself and needs no
// media decoder. A clip that cannot be played, or never reports its end, is given up after a
// while so an announcement always goes on.
class MediaClipPlayer final : public QObject, public ClipPlayer
{
    Q_OBJECT
public:
    static constexpr int ClipLimitMs = 10000;

    explicit MediaClipPlayer(QObject* parent = nullptr);

    void play(const QString& filePath, std::function<void()> done) override;
    void stop() override;

private:
    void onStatusChanged();
    void onPlayingChanged();
    void finish();

    QSoundEffect* m_effect;
    QTimer* m_limit;
    std::function<void()> m_done;
    bool m_started = false;
    quint64 m_clip = 0; // counts plays and stops
};
