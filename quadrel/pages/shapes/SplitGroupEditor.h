#pragma once

#include "model/ConditionModel.h"
#include "pages/shapes/FourFields.h"

#include <QGroupBox>
#include <array>

class ConditionList;
class QCheckBox;
class QPushButton;
class ToleranceSwitchSet;

// 断组 (group 1-40): the digits split into up to four groups and the allowed counts of missed
// groups, collected into the list `lv_duanzu`.
class SplitGroupEditor : public QGroupBox
{
    Q_OBJECT
public:
    SplitGroupEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }
    // "批量": the page answers it with the batch form.
    QPushButton* batchKey() const { return m_batchKey; }

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

    // The page clear: the 断 boxes unticked.
    void resetForPageClear();
    // The full clearing, besides: the four fields emptied.
    void resetForFullClear();

    void add();

private:
    FourFields m_fields;                  // fe_duanzu
    std::array<QCheckBox*, 5> m_counts{}; // cb_duanzu "断0" … "断4"
    ConditionList* m_list;
    QPushButton* m_batchKey = nullptr; // lv_duanzu
};
