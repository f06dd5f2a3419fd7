/*
 * Deletes one row of a list and tells its listeners, with row number 0 meaning that none was
 * clicked.
 */
#include "panels/ListRowRemoval.h"

#include "widgets/ConditionList.h"

namespace ListRowRemoval {

bool removeCurrent(ConditionList& list)
{
    if (list.rowCount() == 0)
        return false;
    int row = list.currentRowNumber();
    if (row == 0) {
        row = list.rowCount();
        list.setCurrentRowNumber(row);
    }
    if (row > list.rowCount())
        return false;
    // takeTopLevelItem hands over ownership, so the item must be deleted here.
    delete list.takeTopLevelItem(row - 1);
    emit list.rowsChanged();
    return true;
}

} // namespace ListRowRemoval
