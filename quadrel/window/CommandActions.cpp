/*
 * Turns a table of command rows into shared actions and puts each into the menu and tool bar its
 * row asks for. The constructor walks the table once, so entries stand in table order, and sets
 * the enabled states only after the last action exists. Later lookups go through the row's key,
 * which therefore has to be unique.
 */
#include "window/CommandActions.h"

#include "widgets/PendingFeature.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QToolBar>

CommandActions::CommandActions(QWidget* window, CommandTable table, const Menus& menus, QToolBar* toolBar)
    : m_table(std::move(table))
{
    for (const Command& command : std::as_const(m_table)) {
        QAction* action = makeAction(window, command);
        // Null for a place that was given no menu; the action is still made and can be fetched by
        // its key.
        QMenu* menu = menus.value(command.place);
        if (menu)
            menu->addAction(action);
        // A ToolBarOnly row reaches the tool bar even when its onToolBar flag is false.
        if (command.onToolBar || command.place == Command::ToolBarOnly)
            toolBar->addAction(action);
        if (menu && command.separatorAfter)
            menu->addSeparator();
    }
    updateEnabled();
}

QAction* CommandActions::makeAction(QWidget* window, const Command& command)
{
    auto* action = new QAction(command.caption, window);
    action->setObjectName(command.key);
    if (!command.toolCaption.isEmpty())
        action->setIconText(command.toolCaption);
    action->setCheckable(command.checkable);
    if (command.handler)
        QObject::connect(action, &QAction::triggered, window, command.handler);
    if (command.exclusive) {
        // A reference into the hash: the first exclusive row of a place finds null here, and the
        // group assigned below is stored for the rows that follow.
        QActionGroup*& group = m_groups[command.place];
        if (!group)
            group = new QActionGroup(window);
        group->addAction(action);
    }
    // The action is also added to a widget because a shortcut works only through one that holds
    // its action, and a row may have no menu or tool bar.
    if (!command.shortcut.isEmpty()) {
        action->setShortcut(command.shortcut);
        // A shortcut of one part acts only while the focus is there; elsewhere the fields keep
        // their own (Ctrl+C in a text field copies the field).
        if (command.shortcutArea)
            action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        (command.shortcutArea ? command.shortcutArea : window)->addAction(action);
    }
    m_actions.insert(command.key, action);
    return action;
}

QList<QAction*> CommandActions::resultMenuActions() const
{
    QList<QAction*> actions;
    for (const Command& command : m_table)
        if (command.inResultMenu)
            actions << m_actions.value(command.key);
    return actions;
}

void CommandActions::updateEnabled()
{
    for (const Command& command : std::as_const(m_table)) {
        QAction* action = m_actions.value(command.key);
        if (command.handler)
            action->setEnabled(true);
        else
            PendingFeature::mark(action);
    }
}
