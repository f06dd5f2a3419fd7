#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

class CodeListEditor;

// The tab "定位三码": the kill and keep lists of digit triples at three fixed positions.
class DingWeiSanMaPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit DingWeiSanMaPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditorsForFullClear() override;

private:
    ToleranceSwitchSet m_switches;
    CodeListEditor* m_kill;
    CodeListEditor* m_keep;
};
