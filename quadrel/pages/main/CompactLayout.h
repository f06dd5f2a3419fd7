#pragma once

#include <QBoxLayout>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeView>

// Small layout helpers of the main area: it sits in a narrow column, so lists show a few rows
// and scroll, and box layouts run tight.
namespace CompactLayout {

// Height for the header and `rows` rows; the list scrolls beyond that.
inline void showRows(QTreeView* list, int rows)
{
    const int rowHeight = list->fontMetrics().height() + 6;
    list->setFixedHeight(list->header()->sizeHint().height() + rows * rowHeight + 2 * list->frameWidth() + 2);
}

inline void tighten(QBoxLayout* layout)
{
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
}

} // namespace CompactLayout
