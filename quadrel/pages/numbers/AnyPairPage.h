#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <array>

class MultiLineField;
class QLabel;

// The tab "任二码": two-digit codes anywhere in the number, to kill (1-16) and to keep (1-17),
// typed as free text in group form.
class AnyPairPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit AnyPairPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;

private:
    struct SideNames
    {
        int switchIndex;
        QString switchCaption, field, count;
        std::array<QString, 4> buttons; // 复制, 粘贴, 清空, 规范化
    };
    QWidget* buildSide(int side, const SideNames& names);

    std::array<MultiLineField*, 2> m_fields{}; // kill, keep
    std::array<QLabel*, 2> m_counts{};
    ToleranceSwitchSet m_switches;
};
