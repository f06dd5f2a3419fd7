#pragma once

#include "window/CommandTable.h"

#include <QHash>
#include <QList>

class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class QWidget;

// The actions of a command table: one per row, owned by the window, placed in the menus and the
// tool bar the rows name. Menus, tool bar and context menus share these actions, so a command's
// caption, shortcut, check mark and state are held once.
class CommandActions
{
public:
    using Menus = QHash<Command::Place, QMenu*>;

    CommandActions(QWidget* window, CommandTable table, const Menus& menus, QToolBar* toolBar);

    QAction* action(const QString& key) const { return m_actions.value(key); }
    // The exclusive entries of a menu, in table order (none when it has none).
    QActionGroup* group(Command::Place place) const { return m_groups.value(place); }
    // The actions that head the result's context menu, in table order.
    QList<QAction*> resultMenuActions() const;
    const CommandTable& table() const { return m_table; }

    // The one rule for which commands can be used: a command is enabled when it has a handler;
    // one without (its window comes in a later version) is disabled and says so.
    void updateEnabled();

private:
    QAction* makeAction(QWidget* window, const Command& command);

    CommandTable m_table;
    QHash<QString, QAction*> m_actions;
    QHash<Command::Place, QActionGroup*> m_groups;
};
