#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

class ConditionList;
class QCheckBox;
class QComboBox;
class QLineEdit;
class ToleranceRangeField;

// "定位两码合值" (lv_dwlmhw) or "定位两码差值" (lv_dwlmc): rows of 杀/留, a position pair and
// the sums or differences of its two digits, with the group tolerance "单独容错：" and the
// group's switch.
class PairValueEditor : public ConditionEditor
{
    Q_OBJECT
public:
    enum class Kind
    {
        Sum,
        Difference,
    };

    explicit PairValueEditor(Kind kind, QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;
    void resetEditorsForFullClear() override;

    void addRow();

private:
    Kind m_kind;
    QComboBox* m_killOrKeep;
    QComboBox* m_pair;
    QLineEdit* m_field;
    QCheckBox* m_mode; // Sum: checked "合值", else "和值"; Difference: checked "绝对差", else "进位差"
    ConditionList* m_list;
    QCheckBox* m_tolerance;
    ToleranceRangeField* m_range;
    ToleranceSwitchSet m_switches;
};
