#pragma once

#include "model/ConditionModel.h"

#include <QGroupBox>

class ConditionList;
class DigitBoxRow;
class QCheckBox;
class QComboBox;
class QPushButton;
class ToleranceRangeField;
class ToleranceSwitchSet;

// 定位有码 (group 1-35): a set of positions must hold one of the ticked digits; rows in the
// list `lv_ym`, with the group's own tolerance "单独容错".
class PositionDigitsEditor : public QGroupBox
{
    Q_OBJECT
public:
    PositionDigitsEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }
    // "批量添加": the page answers it with the batch form.
    QPushButton* batchKey() const { return m_batchKey; }
    // The position choices of cbx_ym, in order.
    QStringList positionChoices() const;

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

    // The page clear: the digit boxes unticked.
    void resetForPageClear();

    void add();

private:
    QComboBox* m_positions;  // cbx_ym
    DigitBoxRow* m_digits;   // cb_YM
    ConditionList* m_list;   // lv_ym
    QCheckBox* m_tolerance;  // cb_ym_rc
    ToleranceRangeField* m_range; // fe_ym_rc
    QPushButton* m_batchKey = nullptr;
};
