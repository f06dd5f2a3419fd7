#pragma once

#include "model/ConditionModel.h"

#include <QGroupBox>
#include <array>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class ToleranceSwitchSet;

// 形态合值 (groups 1-49 … 1-54): per digit family (奇数 偶数 质数 合数 大数 小数) a field of sums,
// "定"/"杀", and whether the sums are read as tails (合值) or whole (和值).
class ShapeSumEditor : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr int kFamilies = 6;

    ShapeSumEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

private:
    void showSumForm(int family);

    std::array<QLineEdit*, kFamilies> m_fields{};       // fe_jshz
    std::array<QCheckBox*, kFamilies> m_tailForm{};     // cb_a_xthz: ticked "合值", else "和值"
    std::array<QLabel*, kFamilies> m_formLabels{};      // lbl(34 + k)
    std::array<QRadioButton*, 2 * kFamilies> m_modes{}; // rb_jshz: (2k) "定", (2k + 1) "杀"
};
