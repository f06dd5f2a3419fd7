#pragma once

class ConditionList;
class QMenu;
class QPoint;

// A list's context menu at `position` (in the list's viewport): the row under the pointer
// becomes the current row first; away from the rows there is no menu.
void popUpRowMenu(ConditionList* list, QMenu* menu, const QPoint& position);
