#pragma once

#include "panels/BatchForm.h"

class QCheckBox;
class QComboBox;

// "定位有码-批量添加": lines "123:012" (positions and digits) appended to `lv_ym`, or with the
// box "快捷定位选项固定" lines of digits for the one position choice `cbx`.
class PositionDigitsBatch : public BatchForm
{
    Q_OBJECT
public:
    // `positionChoices`: the texts of the editor's position choice `cbx_ym`.
    PositionDigitsBatch(ConditionList* target, const QStringList& positionChoices, QWidget* owner);

    void confirm();

private:
    QCheckBox* m_fixed;
    QComboBox* m_positions;
};
