#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;

// "和值": the sums 四星和值, 前三和值 and 后三和值. Each is either a typed list of sums to remove
// (field fe_hz_k) or, with "范围" ticked, a range of sums to keep (choices fe_hz_1_2k and
// fe_hz_1_2k+1).
class SumsEditor : public ConditionEditor
{
    Q_OBJECT
public:
    explicit SumsEditor(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

private:
    struct SumRow
    {
        QLineEdit* field = nullptr;
        QCheckBox* rangeMode = nullptr;
        std::array<QComboBox*, 2> range{};
    };

    // The user switched sum k to range mode or back.
    void switchMode(int k, bool rangeMode);
    void showEnabled(int k);

    std::array<SumRow, 3> m_sums;
    ToleranceSwitchSet m_switches;
};
