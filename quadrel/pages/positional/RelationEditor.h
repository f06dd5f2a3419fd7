#pragma once

#include "model/ConditionModel.h"

#include <QGroupBox>

class ConditionList;
class QCheckBox;
class QComboBox;
class QPushButton;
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
    // "定位关系-高级": the page answers it with the relation window.
    QPushButton* advancedKey() const { return m_advancedKey; }

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

private:
    void typeChanged(int typeIndex);
    void addClicked();

    QComboBox* m_type;
    std::array<QComboBox*, 2> m_items{};
    QComboBox* m_relation;
    ConditionList* m_list;
    QPushButton* m_advancedKey = nullptr;
    QCheckBox* m_toleranceBox;
    ToleranceRangeField* m_range;
};
