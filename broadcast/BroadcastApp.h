#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>

class Broadcaster;
class BroadcastTray;
class ClipPlayer;
class Clock;
class NoticeBoardMotion;
class NoticeBoardWindow;
class TimerFactory;

// Puts the broadcaster together: tray, notice board, its movement and the closing question.
class BroadcastApp : public QObject
{
    Q_OBJECT
public:
    BroadcastApp(const QString& programDir, Clock& clock, TimerFactory& timers, ClipPlayer& player,
                 QObject* parent = nullptr);
    ~BroadcastApp() override;

    // The start-up steps; false when the settings could not be read (nothing is polled then).
    bool start();
    // Asks whether to close; on OK removes the tray icon, writes the settings and asks to quit.
    bool requestClose();

    Broadcaster& broadcaster() { return *m_broadcaster; }
    BroadcastTray& tray() { return *m_tray; }
    NoticeBoardWindow& board() { return *m_board; }
    NoticeBoardMotion& motion() { return *m_motion; }
    int boardLeft() const { return m_boardLeft; }

    // Where the board goes, its window frame included: right edge on the screen's right edge,
    // at rest just above the task bar, hidden just below the screen.
    struct BoardPlace
    {
        int left = 0;
        int restTop = 0;
        int hiddenTop = 0;
    };
    static BoardPlace boardPlace(const QRect& screen, const QRect& workArea, const QSize& frameSize);

signals:
    void quitRequested();

private:
    void placeBoard();
    void updateBoardPlace();

    QString m_programDir;
    Broadcaster* m_broadcaster;
    BroadcastTray* m_tray;
    NoticeBoardWindow* m_board;
    NoticeBoardMotion* m_motion;
    int m_boardLeft = 0;
};
