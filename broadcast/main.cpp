#include "broadcast/BroadcastApp.h"
#include "broadcast/MediaClipPlayer.h"
#include "feed/Clock.h"
#include "feed/PollTimer.h"
#include "util/ChineseLanguage.h"
#include "util/MessageBoxRouting.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("VelaroBroadcast"));
    // The program lives in the tray; closing the notice board alone must not end it.
    app.setQuitOnLastWindowClosed(false);
    installChineseLanguage(app);

    SystemClock clock;
    QtTimerFactory timers;
    MediaClipPlayer player;
    BroadcastApp broadcast(QApplication::applicationDirPath(), clock, timers, player);
    // Boxes stand on their own in the middle of the screen: the notice board spends most of its
    // time out of sight below the screen's edge.
    MessageBoxRouting::install([]() -> QWidget* { return nullptr; });
    QObject::connect(&broadcast, &BroadcastApp::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    broadcast.start();
    const int result = app.exec();
    MessageBoxRouting::uninstall();
    return result;
}
