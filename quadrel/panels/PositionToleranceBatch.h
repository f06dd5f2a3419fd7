#pragma once

#include "panels/PasteAddBatchForm.h"

// "定位容错-批量添加": lines "d:123/123/123/*:0-1" or "s:…" appended to `lv_dwrc`.
class PositionToleranceBatch : public PasteAddBatchForm
{
    Q_OBJECT
public:
    PositionToleranceBatch(ConditionList* target, QWidget* owner);
};
