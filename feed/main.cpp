#include "feed/FeedApp.h"
#include "util/ChineseLanguage.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("QuadrelFeed"));
    installChineseLanguage(app);
    // The window stays hidden; the service runs until it is ended from outside.
    app.setQuitOnLastWindowClosed(false);
    FeedApp feed(QApplication::applicationDirPath());
    feed.start();
    return app.exec();
}
