#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>
#include <functional>

// One row per toolbar key: caption, where it stands, and what it does. Menus, the toolbar and
// shortcuts are built from the table, so a key exists once.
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
    bool checkable = false;
    bool onToolBar = false;
};

using CommandTable = QList<Command>;
