#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

class PatternTabs;
class PositionShapeEditor;
class ShapeListEditor;

// The tab "形  态": the shape list fed by the pattern lists and group-shape combos, and the
// positional shape list 定位形态 with the previous draw.
class ShapesPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit ShapesPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;
    void showDraws(const DrawHistory& draws, bool P4L4) override;

signals:
    // The previous draw's period label was double-clicked: open the draw information window.
    void drawInformationRequested();

private:
    ToleranceSwitchSet m_switches; // 27, 49
    PatternTabs* m_patterns;
    ShapeListEditor* m_shapes;
    PositionShapeEditor* m_positionShapes;
};
