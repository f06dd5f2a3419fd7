#pragma once

#include "model/ConditionModel.h"

#include <QGroupBox>

class ConditionList;
class QCheckBox;
class QComboBox;
class ToleranceRangeField;
class ToleranceSwitchSet;

// The 定位关系 editor (1-27): a relation type, two items of that type and the relation
// between them, appended as rows of `lvdwgx`; with its group tolerance and switch.
class RelationEditor : public QGroupBox
{
    Q_OBJECT
public:
    RelationEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

private:
    void typeChanged(int typeIndex);
    void addClicked();

    QComboBox* m_type;
    std::array<QComboBox*, 2> m_items{};
    QComboBox* m_relation;
    ConditionList* m_list;
    QCheckBox* m_toleranceBox;
    ToleranceRangeField* m_range;
};
