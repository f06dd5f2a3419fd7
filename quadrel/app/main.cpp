#include "MainWindow.h"
#include "MessageSink.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>
#include <QThread>

namespace {
void showBox(const QString& title, const QString& text, MessageSink::Icon icon)
{
    QMessageBox::Icon boxIcon = QMessageBox::Information;
    switch (icon) {
    case MessageSink::Icon::Information:
        boxIcon = QMessageBox::Information;
        break;
    case MessageSink::Icon::Warning:
        boxIcon = QMessageBox::Warning;
        break;
    case MessageSink::Icon::Critical:
        boxIcon = QMessageBox::Critical;
        break;
    case MessageSink::Icon::Question:
        boxIcon = QMessageBox::Question;
        break;
    }
    QMessageBox box(boxIcon, title, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("VelaroQuadrel"));
    QApplication::setApplicationVersion(QStringLiteral(QUADREL_VERSION));

    // Messages of the run come from its worker thread; boxes are shown on the window's thread.
    MessageSink::setHandler([](const QString& title, const QString& text, MessageSink::Icon icon) {
        if (QThread::currentThread() == qApp->thread())
            showBox(title, text, icon);
        else
            QMetaObject::invokeMethod(qApp, [title, text, icon] { showBox(title, text, icon); }, Qt::QueuedConnection);
    });

    MainWindow window(QApplication::applicationDirPath());
    if (!window.initialize())
        return 0;
    window.resize(window.screen()->availableGeometry().size());
    window.showMaximized();
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1)
        window.openScheme(arguments.at(1));
    const int code = app.exec();
    MessageSink::setHandler({});
    return code;
}
