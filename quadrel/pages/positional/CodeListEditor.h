#pragma once

#include "model/ConditionModel.h"
#include "pagerules/EntryOutcome.h"
#include "widgets/ConditionList.h"

#include <QGroupBox>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class EntryTextField;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class ToleranceRangeField;
class ToleranceSwitchSet;

// One editor of the position-pair and position-triple lists: position choices, an entry field,
// the add/normalise/copy/paste/delete/clear buttons, the list, its group tolerance with the
// intersection/union mode pair and the group's tolerance switch.
class CodeListEditor : public QGroupBox
{
    Q_OBJECT
public:
    struct Setup
    {
        QString title;               // group box title; empty when the switch heads the editor
        QStringList positionChoices; // object names of the position choices
        QStringList positionItems;   // their items; the first is preselected
        QString positionSeparator;   // shown between two position choices
        QString field;               // entry field
        // Buttons: 添加, 规范化, 复制, 粘贴, 删除, 清空.
        QString addButton, formatButton, copyButton, pasteButton, deleteButton, clearButton;
        QString list;
        QList<ConditionList::Column> columns;
        ConditionList::DeleteRule deleteRule = ConditionList::DeleteRule::FirstWhenNoneLastWhenBeyond;
        QString toleranceBox;     // group tolerance check box
        QString toleranceCaption; // its caption
        QString rangeField;       // range fields rangeField_0, rangeField_1 (step kind)
        int firstModeIndex = 0;   // rb_dwduoma_<first> "计算交集模式", <first + 1> "计算并集模式"
        int switchIndex = 0;
        QString switchCaption;
        bool switchHeads = false; // the switch stands at the top as the editor's caption
        // The field in normalised form (规范化).
        std::function<QString(const QString& field)> normalise;
        // The add rule: position choice indices and the field's text.
        std::function<EntryOutcome(const QList<int>& positions, const QString& field)> add;
    };

    CodeListEditor(const Setup& setup, ToleranceSwitchSet& switches, QWidget* parent = nullptr);

    ConditionList* list() const { return m_list; }

    ConditionRows rows() const;
    void setRows(const ConditionRows& rows);

    bool toleranceOn() const;
    void setToleranceOn(bool on);
    ConditionModel::Text2 range() const;
    void setRange(const ConditionModel::Text2& range);

    // The mode pair as the model holds it: {交集 selected, 并集 selected}.
    std::array<bool, 2> modes() const;
    void setModes(const std::array<bool, 2>& modes);

    // Entry field emptied, position choices back on their first item.
    void resetEntry();

private:
    void addClicked();
    void copyClicked();
    void pasteClicked();

    Setup m_setup;
    QList<QComboBox*> m_positions;
    EntryTextField* m_field;
    ConditionList* m_list;
    QCheckBox* m_toleranceBox;
    ToleranceRangeField* m_range;
    QRadioButton* m_intersection;
    QRadioButton* m_union;
    QButtonGroup* m_modeGroup;
};
