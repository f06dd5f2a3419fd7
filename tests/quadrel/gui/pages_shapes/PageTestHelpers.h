#pragma once

// Small helpers shared by the page tests of the shape and supplement tabs.

#include "widgets/ConditionList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <initializer_list>

namespace PageTest {

inline QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

inline QString name(const char* text)
{
    return QString::fromUtf8(text);
}

template <typename T> T* child(const QWidget& page, const QString& objectName)
{
    T* found = page.findChild<T*>(objectName);
    if (found == nullptr)
        qWarning("missing control %s", qPrintable(objectName));
    return found;
}

// A left click on row `row` (1-based) of a list, as the user makes it.
inline void clickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row - 1);
    list->scrollToItem(item);
    const QRect rect = list->visualItemRect(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

// A double-click on row `row` (1-based), with the press and release around it as a user's.
inline void doubleClickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row - 1);
    list->scrollToItem(item);
    const QPoint at = list->visualItemRect(item).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// One cell of every row (0: the list's column 1).
inline QStringList cells(const ConditionList* list, int column = 0)
{
    QStringList out;
    for (const QStringList& row : list->rows())
        out << row.value(column);
    return out;
}

// Every button and label on a visible page shows its whole caption at the page's size.
inline QStringList clippedCaptions(const QWidget& root)
{
    QStringList clipped;
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        // Push buttons hint a style's minimum width; what matters is the caption.
        const int needed = qobject_cast<const QPushButton*>(button) != nullptr
                               ? button->fontMetrics().horizontalAdvance(button->text()) + 6
                               : button->minimumSizeHint().width();
        if (button->width() < needed)
            clipped << button->text();
    }
    for (const QLabel* label : root.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty() || label->wordWrap())
            continue;
        if (label->width() < label->minimumSizeHint().width())
            clipped << label->text();
    }
    return clipped;
}

// Saves a picture of the page when QUADREL_SHOTS names a folder (for looking at the layout).
inline void saveShot(QWidget& page, const QString& fileName)
{
    const QString folder = qEnvironmentVariable("QUADREL_SHOTS");
    if (!folder.isEmpty())
        page.grab().save(QDir(folder).filePath(fileName));
}

} // namespace PageTest
