#pragma once

#include "model/ConditionModel.h"

#include <QWidget>

class ConditionList;
class QCheckBox;
class QMenu;
class QPushButton;
class ToleranceRangeField;
class ToleranceSwitchSet;

// The shape list `lv` (group 1-28): rows added from the pattern lists and combos, deleted and
// cleared by buttons or the list's context menu; with "形态单独容错" and its range.
class ShapeListEditor : public QWidget
{
    Q_OBJECT
public:
    ShapeListEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }
    // "点": the page answers it with the shape pick panel.
    QPushButton* pickKey() const { return m_pickKey; }

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

    // A pattern of list box `lb(family)`: refused with a message when already in the list.
    void addStraight(int family, const QString& pattern);
    // Entry `entry` of combo `cbx(family)`: always added.
    void addGroup(int family, int entry);

    // The menu's "清空列表": asks first.
    void clearAfterQuestion();

private:
    void openMenu(const QPoint& position);

    ConditionList* m_list;        // lv
    QCheckBox* m_tolerance;       // cb_xtrc
    ToleranceRangeField* m_range; // fe_xtrc
    QMenu* m_menu;
    QPushButton* m_pickKey = nullptr;
};
