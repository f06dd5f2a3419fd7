#pragma once

#include "widgets/ConditionEditor.h"

class QLabel;
class ToleranceRangeField;

// The overall tolerance panel: range fe_zRc(0..1) with its up/down controls ud_zRc and the
// label beside "条件数" that shows how many groups the last run marked "R".
class OverallToleranceEditor : public ConditionEditor
{
    Q_OBJECT
public:
    explicit OverallToleranceEditor(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

    void showRGroups(int count);

private:
    ToleranceRangeField* m_range;
    QLabel* m_count;
};
