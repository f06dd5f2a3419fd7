#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <array>

class DigitBoxRow;
class RelationEditor;

// The tab "关  系": eight rows of digits the run reads directly (最大值 … 合跨总差) and the
// 定位关系 list.
class RelationsPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit RelationsPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;

private:
    static constexpr int kRows = 8;

    ToleranceSwitchSet m_switches;
    std::array<DigitBoxRow*, kRows> m_rows{};
    RelationEditor* m_relations;
};
