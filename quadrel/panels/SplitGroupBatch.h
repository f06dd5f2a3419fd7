#pragma once

#include "panels/PasteAddBatchForm.h"

// "断组-批量添加": lines "123/456/789:01" appended to `lv_duanzu`.
class SplitGroupBatch : public PasteAddBatchForm
{
    Q_OBJECT
public:
    SplitGroupBatch(ConditionList* target, QWidget* owner);
};
