#include "util/ChineseLanguage.h"
#include "util/GuardedApplication.h"
#include "util/MessageBoxRouting.h"
#include "window/MainWindow.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[])
{
    GuardedApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelaroQuadrel"));
    QApplication::setApplicationVersion(QStringLiteral(QUADREL_VERSION));
    installChineseLanguage(app);

    MainWindow window(QApplication::applicationDirPath());
    // Messages of the engine (also from the run's worker thread) as boxes over the window.
    MessageBoxRouting::install([&window] { return static_cast<QWidget*>(&window); });
    if (!window.initialize())
        return 0;
    window.resize(window.screen()->availableGeometry().size());
    window.showMaximized();
    // Keys (F5 for "计算") reach the window at once, also on a desktop without a window manager.
    window.raise();
    window.activateWindow();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openScheme(arguments.at(1));
    const int code = app.exec();
    MessageBoxRouting::uninstall();
    return code;
}
