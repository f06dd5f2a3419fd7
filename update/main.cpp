#include "LumoraUpdate.h"
#include "MessageSink.h"

#include <QApplication>
#include <QMessageBox>

namespace {
QMessageBox::Icon boxIcon(MessageSink::Icon icon)
{
    switch (icon) {
    case MessageSink::Icon::Critical:
        return QMessageBox::Critical;
    case MessageSink::Icon::Warning:
        return QMessageBox::Warning;
    case MessageSink::Icon::Question:
        return QMessageBox::Question;
    case MessageSink::Icon::Information:
        break;
    }
    return QMessageBox::Information;
}
} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("LumoraUpdate"));
    MessageSink::setHandler([](const QString& title, const QString& text, MessageSink::Icon icon) {
        QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, QApplication::activeWindow());
        box.exec();
    });

    LumoraUpdate window(QApplication::applicationDirPath());
    window.show();
    return app.exec();
}
