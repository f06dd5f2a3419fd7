#pragma once

#include "model/ConditionModel.h"
#include "pages/shapes/FourFields.h"

#include <QGroupBox>

class ConditionList;
class QCheckBox;
class QPushButton;
class QComboBox;
class ToleranceRangeField;
class ToleranceSwitchSet;

// 定位容错 (group 1-39): the digits forbidden or allowed per position, with a row tolerance,
// collected into the list `lv_dwrc`.
class PositionToleranceEditor : public QGroupBox
{
    Q_OBJECT
public:
    PositionToleranceEditor(ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }
    // "批量": the page answers it with the batch form.
    QPushButton* batchKey() const { return m_batchKey; }

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

    // The page clear: row range 0 … 0 and "选项" ticked.
    void resetForPageClear();
    // The full clearing, besides: the four fields emptied and "定" chosen.
    void resetForFullClear();

    void add();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FourFields m_fields;
    QComboBox* m_mode;            // cbx_dwrc: "定" / "杀"
    QCheckBox* m_keep;            // cb_dwrc "选项": keep the fields after adding
    ToleranceRangeField* m_range; // fe_dwrc_rc
    ConditionList* m_list;
    QPushButton* m_batchKey = nullptr; // lv_dwrc
};
