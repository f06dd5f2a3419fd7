/*
 * Builds a QMenu entry by entry, with copy() and toFile() both going through deliver(), and the
 * reference each returns lets calls be chained. The menu belongs to the owner widget, not to the
 * builder.
 */
#include "widgets/ExportMenu.h"

#include "widgets/Clipboard.h"

#include <QAction>
#include <QMenu>

ExportMenu::ExportMenu(QWidget* owner, TextSource text, const QString& objectName)
    : m_menu(new QMenu(owner)), m_text(std::move(text))
{
    if (!objectName.isEmpty())
        m_menu->setObjectName(objectName);
}

ExportMenu& ExportMenu::copy(const QString& caption, Then then)
{
    return deliver(QStringLiteral("mnu_copy"), caption, &Clipboard::setText, std::move(then));
}

ExportMenu& ExportMenu::toFile(const QString& caption, TextSink save)
{
    return deliver(QStringLiteral("mnu_file"), caption, std::move(save));
}

ExportMenu& ExportMenu::deliver(const QString& name, const QString& caption, TextSink deliver, Then then)
{
    QAction* action = m_menu->addAction(caption);
    action->setObjectName(name);
    // The entry holds its own copies of the callbacks, so it works after the builder is gone. The
    // text is fetched and delivered before then(), which may close the window.
    QObject::connect(action, &QAction::triggered, m_menu,
                     [text = m_text, deliver = std::move(deliver), then = std::move(then)] {
                         deliver(text());
                         if (then)
                             then();
                     });
    return *this;
}

ExportMenu& ExportMenu::separator()
{
    m_menu->addSeparator();
    return *this;
}

void ExportMenu::popupBelow(QMenu* menu, const QWidget* button)
{
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
}
