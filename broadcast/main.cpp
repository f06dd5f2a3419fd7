#include "BroadcastApp.h"
#include "Clock.h"
#include "MediaClipPlayer.h"
#include "MessageSink.h"
#include "PollTimer.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("VelaroBroadcast"));
    // The program lives in the tray; closing the notice board alone must not end it.
    app.setQuitOnLastWindowClosed(false);
    MessageSink::setHandler([](const QString& title, const QString& text, MessageSink::Icon icon) {
        QMessageBox box(icon == MessageSink::Icon::Critical ? QMessageBox::Critical
                                                            : QMessageBox::Information,
                        title, text, QMessageBox::Ok);
        box.exec();
    });

    SystemClock clock;
    QtTimerFactory timers;
    MediaClipPlayer player;
    BroadcastApp broadcast(QApplication::applicationDirPath(), clock, timers, player);
    QObject::connect(&broadcast, &BroadcastApp::quitRequested, &app, &QApplication::quit,
                     Qt::QueuedConnection);
    broadcast.start();
    const int result = app.exec();
    MessageSink::setHandler({});
    return result;
}
