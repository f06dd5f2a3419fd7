/*
 * Walks through the steps of a draw: announce() loads them and runNext() carries on until a clip
 * has to play, then returns and is called again by that clip's end. With the voice off nothing
 * waits, so all pictures and finished() are emitted before announce() returns.
 */
#include "broadcast/Announcer.h"

#include "broadcast/ClipPlayer.h"

#include <QDir>

Announcer::Announcer(const QString& programDir, ClipPlayer& player, QObject* parent)
    : QObject(parent), m_programDir(programDir), m_player(player)
{}

QString Announcer::clipPath(const QString& clip) const
{
    return QDir(m_programDir).filePath(QStringLiteral("wav/") + clip + QStringLiteral(".wav"));
}

void Announcer::announce(const BroadcastDraw& draw, bool voiceOn)
{
    if (m_running)
        m_player.stop();
    // From here on, callbacks of earlier announcements no longer match and are ignored.
    ++m_generation;
    m_steps = AnnouncementScript::steps(draw);
    m_next = 0;
    m_voiceOn = voiceOn;
    m_running = true;
    runNext();
}

void Announcer::runNext()
{
    while (m_next < m_steps.size()) {
        const AnnouncementScript::Step step = m_steps.at(m_next++);
        if (step.kind == AnnouncementScript::Step::Kind::Picture) {
            emit pictureChanged(step.pictureIndex, step.digit);
            continue;
        }
        if (!m_voiceOn)
            continue;
        // A clip that ends after a newer announcement took over must not drive that one.
        const quint64 generation = m_generation;
        m_player.play(clipPath(step.clip), [this, generation] {
            if (generation == m_generation && m_running)
                runNext();
        });
        return;
    }
    // Cleared before the signal, so that a slot of finished() sees isRunning() as false.
    m_running = false;
    emit finished();
}
