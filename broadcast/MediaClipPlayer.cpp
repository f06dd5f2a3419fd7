#include "broadcast/MediaClipPlayer.h"

#include <QAudioDevice>
#include <QFileInfo>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <utility>

MediaClipPlayer::MediaClipPlayer(QObject* parent)
    : QObject(parent), m_effect(new QSoundEffect(this)), m_limit(new QTimer(this))
{
    m_limit->setSingleShot(true);
    connect(m_limit, &QTimer::timeout, this, &MediaClipPlayer::finish);
    connect(m_effect, &QSoundEffect::statusChanged, this, &MediaClipPlayer::onStatusChanged);
    connect(m_effect, &QSoundEffect::playingChanged, this, &MediaClipPlayer::onPlayingChanged);
}

void MediaClipPlayer::play(const QString& filePath, std::function<void()> done)
{
    m_done = std::move(done);
    m_started = false;
    const quint64 clip = ++m_clip;
    // Without a file or a sound device there is nothing to wait for; report from the event loop,
    // as a played clip would, unless the clip was stopped or replaced meanwhile: a late end must
    // never end the clip played next.
    if (!QFileInfo::exists(filePath) || QMediaDevices::defaultAudioOutput().isNull()) {
        QTimer::singleShot(0, this, [this, clip] {
            if (clip == m_clip)
                finish();
        });
        return;
    }
    m_limit->start(ClipLimitMs);
    const QUrl source = QUrl::fromLocalFile(filePath);
    if (m_effect->source() == source && m_effect->status() == QSoundEffect::Ready) {
        m_started = true;
        m_effect->play();
        return;
    }
    m_effect->setSource(source); // plays once loaded, see onStatusChanged
}

void MediaClipPlayer::stop()
{
    ++m_clip;
    m_done = nullptr;
    m_started = false;
    m_limit->stop();
    m_effect->stop();
}

void MediaClipPlayer::onStatusChanged()
{
    if (!m_done)
        return;
    if (m_effect->status() == QSoundEffect::Error) {
        finish();
    } else if (m_effect->status() == QSoundEffect::Ready && !m_started) {
        m_started = true;
        m_effect->play();
    }
}

void MediaClipPlayer::onPlayingChanged()
{
    if (m_started && !m_effect->isPlaying())
        finish();
}

void MediaClipPlayer::finish()
{
    m_limit->stop();
    m_started = false;
    if (auto done = std::exchange(m_done, nullptr))
        done();
}
