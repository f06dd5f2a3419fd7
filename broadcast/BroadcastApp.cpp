/*
 * Joins the broadcaster's signals to the tray and the notice board, and the tray's clicks back to
 * the broadcaster. start() loads the settings, places the board and begins polling, in that order.
 * When the board is asked for, its place is worked out again and the motion then supplies each new
 * top, while the left edge stays in m_boardLeft. Closing the board and the tray's exit entry both
 * lead to requestClose().
 */
#include "broadcast/BroadcastApp.h"

#include "broadcast/BroadcastTray.h"
#include "broadcast/Broadcaster.h"
#include "broadcast/NoticeBoardMotion.h"
#include "broadcast/NoticeBoardWindow.h"
#include "util/ClsIcon.h"
#include "util/QuestionBox.h"
#include "util/compC.h"

#include <QDir>
#include <QGuiApplication>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {

constexpr int WindowIconIndex = 7;

} // namespace

BroadcastApp::BroadcastApp(const QString& programDir, Clock& clock, TimerFactory& timers, ClipPlayer& player,
                           QObject* parent)
    : QObject(parent), m_programDir(programDir),
      m_broadcaster(new Broadcaster(programDir, clock, timers, player, this)),
      m_tray(new BroadcastTray(this)), m_board(new NoticeBoardWindow),
      m_motion(new NoticeBoardMotion(timers, this))
{
    // Without a readable icon file the board simply keeps the icon it has.
    const QDir dir(programDir);
    ClsIcon windowIcon;
    if (windowIcon.LoadFromFile(dir.filePath(u"lm2.ico"_s)))
        windowIcon.SetWndIcon(m_board, WindowIconIndex);
    // Ties closing the window to the same question as the exit entry; false means the user
    // declined.
    m_board->setCloseGuard([this] { return requestClose(); });

    connect(m_broadcaster, &Broadcaster::drawShown, this,
            [this](const BroadcastDraw& draw) { m_board->setDraw(draw.issue, draw.feedTime); });
    connect(m_broadcaster, &Broadcaster::pictureChanged, m_board, &NoticeBoardWindow::setPicture);
    connect(m_broadcaster, &Broadcaster::noticeBoardRequested, this, [this] {
        // The frame is known only once the window system has decorated the shown board.
        updateBoardPlace();
        m_motion->rise();
    });
    // The tray program has no window for its log; its lines go to the program's error output.
    connect(m_broadcaster, &Broadcaster::logAdded, this,
            [](const QString& line) { qInfo("%s", qUtf8Printable(line)); });
    connect(m_broadcaster, &Broadcaster::balloonRequested, m_tray, &BroadcastTray::showBalloon);
    // The motion knows only the vertical position; the left edge is read afresh at each move.
    connect(m_motion, &NoticeBoardMotion::topChanged, this,
            [this](int top) { m_board->move(m_boardLeft, top); });

    // The tray does not change its own captions, so every click that alters a setting must be
    // followed by this.
    auto refreshMenu = [this] { m_tray->updateEntries(m_broadcaster->settings()); };
    connect(m_tray, &BroadcastTray::voiceClicked, this, [this, refreshMenu] {
        m_broadcaster->toggleVoice();
        refreshMenu();
    });
    connect(m_tray, &BroadcastTray::noticeBoardClicked, this, [this, refreshMenu] {
        m_broadcaster->setStyle(BroadcastSettings::NoticeBoardStyle);
        refreshMenu();
    });
    connect(m_tray, &BroadcastTray::balloonClicked, this, [this, refreshMenu] {
        m_broadcaster->setStyle(BroadcastSettings::BalloonStyle);
        refreshMenu();
    });
    connect(m_tray, &BroadcastTray::effectClicked, this, [this, refreshMenu] {
        m_broadcaster->toggleEffect();
        refreshMenu();
    });
    connect(m_tray, &BroadcastTray::exitClicked, this, [this] { requestClose(); });
}

BroadcastApp::~BroadcastApp()
{
    // The board is created without a parent, so it is not freed with the other members, which are
    // children of this object.
    delete m_board;
}

bool BroadcastApp::start()
{
    // The icon is shown before the settings are read, so it is there even when start() returns
    // false. The captions have to wait, since they are derived from the loaded settings.
    m_tray->setIconFile(QDir(m_programDir).filePath(u"lm.ico"_s));
    m_tray->show();
    if (!m_broadcaster->loadSettings())
        return false;
    m_tray->updateEntries(m_broadcaster->settings());
    placeBoard();
    m_broadcaster->startPolling();
    return true;
}

BroadcastApp::BoardPlace BroadcastApp::boardPlace(const QRect& screen, const QRect& workArea,
                                                  const QSize& frameSize)
{
    // y + height is the first row below the screen; QRect::bottom() would be one less. For a
    // 1920x1080 screen at 0,0 with a work area 1040 high and a frame of 300x200, the task bar is
    // 40 high, left is 1620, restTop 840 and hiddenTop 1080.
    const int screenBottom = screen.y() + screen.height();
    const int taskBarHeight = screenBottom - (workArea.y() + workArea.height());
    return {screen.x() + screen.width() - frameSize.width(),
            screenBottom - frameSize.height() - taskBarHeight, screenBottom};
}

void BroadcastApp::updateBoardPlace()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // With no screen a 1024x768 one is assumed, without a task bar, as the work area is then the
    // same rectangle.
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect workArea = screen ? screen->availableGeometry() : screenRect;
    // Window positions are those of the frame, so the frame's size decides where the board fits.
    const BoardPlace place = boardPlace(screenRect, workArea, m_board->frameGeometry().size());
    // Set before the motion gets its geometry, so that a move caused by that call would already
    // use the new left edge.
    m_boardLeft = place.left;
    m_motion->setGeometry(place.restTop, place.hiddenTop);
}

void BroadcastApp::placeBoard()
{
    updateBoardPlace();
    compC::SetWindowTopMost(m_board, m_boardLeft, m_motion->top(), m_board->width(), m_board->height());
    m_board->show();
}

bool BroadcastApp::requestClose()
{
    const QString question = u"【注意】，关闭开间播报功能，将无法实时更新历史数据\r\n\r\n您确定要关闭么？"_s;
    if (!QuestionBox::askOkCancel(m_board, u"操作提示"_s, question))
        return false;
    // Reached only after OK. Polling stops before the settings are written, and quitting itself is
    // left to the receiver of quitRequested().
    m_tray->hide();
    m_broadcaster->stopPolling();
    m_broadcaster->saveSettings();
    emit quitRequested();
    return true;
}
