#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

#include <array>

class MultiLineField;

// The tab "任三码": three-digit codes anywhere in the number, to kill (1-20) and to keep
// (1-21), typed as free text in group form.
class AnyTriplePage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit AnyTriplePage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

private:
    struct SideNames
    {
        QString caption;
        int switchIndex;
        QString switchCaption, field, note;
        std::array<QString, 3> buttons; // 规范化, 粘贴, 清空
    };
    QWidget* buildSide(int side, const SideNames& names);

    std::array<MultiLineField*, 2> m_fields{}; // kill, keep
    ToleranceSwitchSet m_switches;
};
