/*
 * Declares a tabbed page that owns one tolerance switch set and fans load, save and reset calls
 * out to its editors, which the constructor creates under Qt parents and to which the page keeps
 * plain pointers.
 */
#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

class PositionDigitsEditor;
class PositionToleranceEditor;
class ShapeSumEditor;
class SplitGroupEditor;

// The tab "补充条件": 定位容错 and 断组 on "补充一区", 定位有码 and 形态合值 on "补充二区".
class SupplementPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit SupplementPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;
    void resetEditorsForFullClear() override;

private:
    ToleranceSwitchSet m_switches; // 35, 36, 28, 43 … 48
    PositionToleranceEditor* m_positionTolerance;
    SplitGroupEditor* m_splitGroups;
    PositionDigitsEditor* m_positionDigits;
    ShapeSumEditor* m_shapeSums;
};
