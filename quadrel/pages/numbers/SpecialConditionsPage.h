#pragma once

#include "widgets/ConditionEditor.h"

#include <QCoreApplication>

class SumDifferenceEditor;
class SpecialShapeTree;

// The tab "特殊条件": the special-shape tree (1-31) and the 和差 editor (1-34).
class SpecialConditionsPage : public ConditionEditor
{
    Q_OBJECT
public:
    explicit SpecialConditionsPage(const QString& programDir = QCoreApplication::applicationDirPath(),
                                   QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
    void resetEditors(ConditionPage page) override;

signals:
    // "查看号码" on a leaf of the tree: show that leaf's numbers in the special-pattern viewer.
    // Until something is connected here the menu entry stays disabled.
    void specialNumbersRequested(const QString& leafText);

private:
    SpecialShapeTree* m_tree;
    SumDifferenceEditor* m_hecha;
};
