#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

class QWidget;

// One row per command: its key (the action's object name), caption, where it stands and what
// it does. CommandActions makes one action per row and places it in menus, tool bar and the
// result's context menu, so a command exists once.
struct Command
{
    enum Place
    {
        FileMenu,
        EditMenu,
        ClearMenu, // "清空条件" under the edit menu
        NumberMenu,
        TextMenu,
        SkinMenu, // "换肤"
        QrMenu,   // "二维码转入设置"
        HelpMenu,
        ToolBarOnly,
        StatusBar,
    };

    QString key;
    QString caption;
    Place place;
    std::function<void()> handler; // empty: the window behind it comes in a later version
    QKeySequence shortcut = {};
    // Where the shortcut acts: the whole window when none, else while the focus is in this part.
    QWidget* shortcutArea = nullptr;
    bool checkable = false;
    bool exclusive = false; // one checked among the exclusive rows of its menu
    bool onToolBar = false;
    bool inResultMenu = false; // also heads the result's context menu
    bool separatorAfter = false;
    QString toolCaption = {}; // the tool bar's caption, when it differs from the menu's
};

using CommandTable = QList<Command>;
