#pragma once

#include <QDialog>
#include <QWidget>
#include <concepts>
#include <functional>
#include <memory>

// Command handlers made from a window factory, so a command row names its window once.

// Opens the window `make` builds beside the caller, in front; it is deleted when closed.
template <typename Factory>
requires std::convertible_to<std::invoke_result_t<Factory>, QWidget*> std::function<void()>
opensWindow(Factory make)
{
    return [make = std::move(make)] {
        QWidget* window = make();
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->show();
        window->raise();
        window->activateWindow();
    };
}

// Runs the dialog `make` builds until it is answered.
template <typename Factory>
requires std::convertible_to<std::invoke_result_t<Factory>, std::unique_ptr<QDialog>> std::function<void()>
runsDialog(Factory make)
{
    return [make = std::move(make)] { make()->exec(); };
}
