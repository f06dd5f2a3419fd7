#pragma once

// Helpers of the page tests of the shape and supplement tabs, beside the common PageTestKit.h.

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
inline void saveShotIfAsked(QWidget& page, const QString& fileName)
{
    const QString folder = qEnvironmentVariable("QUADREL_SHOTS");
    if (!folder.isEmpty())
        page.grab().save(QDir(folder).filePath(fileName));
}

} // namespace PageTest
