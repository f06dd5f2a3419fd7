#pragma once

#include "model/ConditionModel.h"
#include "widgets/PanelRequest.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QWidget>
#include <array>

class ConditionList;
class QCheckBox;
class QLabel;
class QLineEdit;
class ToleranceRangeField;

// The 和差 editor (group 1-34): six quick fields, one per kind, that either feed the run
// directly ("快捷") or add rows to the list `lv_hecha`, with the group tolerance.
class SumDifferenceEditor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFieldCount = 6;

    explicit SumDifferenceEditor(QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }

    void readInto(ConditionModel& model) const;
    void showFrom(const ConditionModel& model);

    // The add image of field k: append the field as a row, or refuse an empty field.
    void addField(int k);

signals:
    // Double-click on field k, or its keyboard image: the 和差 pick panel for that field and its
    // 计重 box.
    void panelWanted(const PanelRequest& request);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFields();
    void askForPanel(int k);

    std::array<QLabel*, kFieldCount> m_labels{};
    std::array<QLineEdit*, kFieldCount> m_fields{};
    std::array<QCheckBox*, kFieldCount> m_counted{};
    QCheckBox* m_quick = nullptr;
    QCheckBox* m_tolerance = nullptr;
    ToleranceRangeField* m_range = nullptr;
    ConditionList* m_list = nullptr;
    ToleranceSwitchSet m_switches;
};
