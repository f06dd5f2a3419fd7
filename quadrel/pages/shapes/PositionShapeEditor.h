#pragma once

#include "draws/DrawRecord.h"
#include "model/ConditionModel.h"

#include <QGroupBox>
#include <optional>

class ClickableLabel;
class ConditionList;
class QMenu;
class QTreeWidgetItem;
class ToleranceSwitchSet;

// 定位形态 (group 1-48): the 81 fixed rows of `lv_dwxt`, each a checkable pattern of "/", "|"
// and "\" that compares a number's digits with the previous draw, shown beside the list.
class PositionShapeEditor : public QGroupBox
{
    Q_OBJECT
public:
    PositionShapeEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);
    void showDraws(const DrawHistory& draws);

    void uncheckCurrent();
    void invertChecks();
    void uncheckAll();

signals:
    // The period label was double-clicked: the draw information window should open.
    void drawInformationRequested();

private:
    void openMenu(const QPoint& position);
    void toggleFrontBack();
    void showPreviousDraw();
    QTreeWidgetItem* currentItem() const;

    ConditionList* m_list; // lv_dwxt
    ClickableLabel* m_period;
    ClickableLabel* m_digits;
    QMenu* m_menu;
    bool m_lastFour = false;
    DrawHistory m_draws;                      // the program's newest draws
    std::optional<DrawHistory> m_schemeDraws; // a scheme's own draws, which the run then uses
};
