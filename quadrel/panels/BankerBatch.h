#pragma once

#include "panels/BatchForm.h"

class QCheckBox;

// "胆组批量手工输入": lines "12345=123" appended to the banker list `lvdm`; lines of another
// form are passed over.
class BankerBatch : public BatchForm
{
    Q_OBJECT
public:
    BankerBatch(ConditionList* target, QWidget* owner);

    void confirm();

private:
    QCheckBox* m_repeats;
};
