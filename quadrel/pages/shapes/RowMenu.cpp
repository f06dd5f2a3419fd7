/*
 * Opens a list's context menu for the row under the pointer, after making that row the list's
 * current one.
 */
#include "pages/shapes/RowMenu.h"

#include "widgets/ConditionList.h"

#include <QMenu>

void popUpRowMenu(ConditionList* list, QMenu* menu, const QPoint& position)
{
    QTreeWidgetItem* item = list->itemAt(position);
    if (item == nullptr)
        return;
    list->setCurrentItem(item);
    // The index counts from 0 and the row number from 1, so the first row gets number 1.
    list->setCurrentRowNumber(list->indexOfTopLevelItem(item) + 1);
    menu->popup(list->viewport()->mapToGlobal(position));
}
