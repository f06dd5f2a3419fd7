#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <array>

class MultiLineField;
class QCheckBox;
class QRadioButton;
class ToleranceRangeField;

// The tab "多项式": the compound straight bets 直选垃圾复式 (1-14) and the decomposition form
// 分解式 (1-15), each with its group tolerance.
class CompoundPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit CompoundPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

private:
    QWidget* buildCompound();
    QWidget* buildDecomposition();

    MultiLineField* m_ljfs = nullptr;
    std::array<QRadioButton*, 2> m_rbFs{}; // "定", "杀"
    QCheckBox* m_fsrc = nullptr;
    ToleranceRangeField* m_fsrcRange = nullptr;
    MultiLineField* m_fenjieshi = nullptr;
    QCheckBox* m_fjsrc = nullptr;
    ToleranceRangeField* m_fjsrcRange = nullptr;
    ToleranceSwitchSet m_switches;
};
