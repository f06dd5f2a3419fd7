/*
 * Installs the Chinese texts and the message box routing before the window is constructed, then
 * runs the event loop until it ends.
 */
#include "update/LumoraUpdate.h"
#include "util/ChineseLanguage.h"
#include "util/MessageBoxRouting.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LumoraUpdate"));
    installChineseLanguage(app);
    MessageBoxRouting::install();

    LumoraUpdate window(QApplication::applicationDirPath());
    window.show();
    return app.exec();
}
