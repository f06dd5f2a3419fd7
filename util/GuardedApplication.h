#pragma once

#include <QApplication>
#include <QString>
#include <exception>

// A window program's application object that does not let an unexpected error in an event
// handler end the program: the error is shown as "错误标识号：…" / "错误描述：…" in a box titled
// "错误提示" and the handler's work is dropped, so the window keeps its state.
class GuardedApplication : public QApplication
{
public:
    GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

    bool notify(QObject* receiver, QEvent* event) override;

    // The number and description the box gives for an error.
    struct ErrorReport
    {
        int number;
        QString description;
    };
    static ErrorReport reportOf(const std::exception& error);
    static QString messageText(const ErrorReport& report);
};
