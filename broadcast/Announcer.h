#pragma once

#include "broadcast/AnnouncementScript.h"

#include <QObject>
#include <QString>

class ClipPlayer;

// Runs an announcement: sets the digit pictures and plays the clips one after another, each to
// its end before the next, without holding up the event loop.
class Announcer : public QObject
{
    Q_OBJECT
public:
    Announcer(const QString& programDir, ClipPlayer& player, QObject* parent = nullptr);

    // A new announcement replaces one still running.
    void announce(const BroadcastDraw& draw, bool voiceOn);
    bool isRunning() const { return m_running; }

    QString clipPath(const QString& clip) const;

signals:
    void pictureChanged(int index, QChar digit);
    void finished();

private:
    void runNext();

    QString m_programDir;
    ClipPlayer& m_player;
    QList<AnnouncementScript::Step> m_steps;
    int m_next = 0;
    bool m_voiceOn = true;
    bool m_running = false;
    quint64 m_generation = 0;
};
