#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <array>

class ConditionList;
class QCheckBox;
class QLineEdit;
class ToleranceRangeField;

// "胆组过滤": banker digits with the allowed counts of them in a number, one row each in the
// list `lvdm`, with the group tolerance "胆组单独容错" and the switch "参与总容错".
class BankerGroupEditor : public ConditionEditor
{
    Q_OBJECT
public:
    explicit BankerGroupEditor(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;
    void resetEditorsForFullClear() override;

    void addRow();
    void clearRows();

private:
    void setCounts(const std::array<bool, 5>& ticked);

    QLineEdit* m_digits;
    std::array<QCheckBox*, 5> m_counts{};
    QCheckBox* m_repeatsOnce;
    ConditionList* m_list;
    QCheckBox* m_tolerance;
    ToleranceRangeField* m_range;
    ToleranceSwitchSet m_switches;
};
