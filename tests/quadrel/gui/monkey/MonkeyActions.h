#pragma once

#include "MonkeyRandom.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

class MainWindow;
class QWidget;

// The catalogue of player actions. Each action works on one window (the main window, a tool
// window or a form) and says what it did in one line; an empty line means the window offered
// nothing for that action, and the driver tries another.
class MonkeyActions
{
public:
    // Commands left out: "退出" and "启动更新" end or start other programs of the user.
    static const QStringList& excludedNames();

    // Told what an action is about to do, before it does it: an action may not return until a
    // modal form it opened is closed.
    using Announcer = std::function<void(const QString& action)>;

    MonkeyActions(MainWindow& main, MonkeyRandom& random, Announcer announcer);

    // One random action on the window.
    QString actOn(QWidget* window);
    // The main window's commands that open tool windows, panels, forms and the backtest.
    QString openWindow();

    // The window of the field a typed text still goes into, or null. Its keys come one per
    // turn of the event loop, so the window answers between two keys as it does for a player,
    // and each key is measured by itself.
    QWidget* typingWindow() const;

    // Largest text typed or pasted at once; giant pastes are refused by the program itself.
    static constexpr int kMaxPaste = 150 * 1024;

private:
    QString switchTab(QWidget* window);
    QString clickButton(QWidget* window);
    QString triggerCommand(QWidget* window);
    QString typeText(QWidget* window);
    QString typeNextKey();
    QString pasteText(QWidget* window);
    QString pressKey(QWidget* window);
    QString useItemView(QWidget* window);
    QString chooseInCombo(QWidget* window);
    QString stepSpinBox(QWidget* window);
    QString clickSomewhere(QWidget* window);
    QString closeWindow(QWidget* window);

    QString announce(const QString& what) const;
    template <typename T> QList<T*> usable(QWidget* window) const;
    QWidget* textField(QWidget* window);

    MainWindow& m_main;
    MonkeyRandom& m_random;
    Announcer m_announce;

    QPointer<QWidget> m_typingTarget;
    QString m_typingWhat;
    QString m_keysLeft;
    qsizetype m_keysTotal = 0;
};
