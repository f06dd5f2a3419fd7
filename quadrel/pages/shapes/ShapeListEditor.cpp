/*
 * Collects straight and group patterns in one list and carries it, with its tolerance, to and from
 * the model. addStraight() and addGroup() take the same arguments as the PatternTabs signals
 * straightChosen and groupChosen, and let ShapePatterns build the row. Single rows are deleted by
 * the button "删除" or from the context menu, both through ConditionList::deleteCurrent; the menu
 * first makes the row under the pointer current.
 */
#include "pages/shapes/ShapeListEditor.h"

#include "pagerules/ShapePatterns.h"
#include "pages/shapes/EditorButton.h"
#include "pages/shapes/RowMenu.h"
#include "util/QuestionBox.h"
#include "widgets/ConditionList.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceRangeField.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QVBoxLayout>

// The column "形态真实内容" is given width 0: its cells belong to the rows without taking room on
// screen, and addStraight() compares them to find duplicates.
ShapeListEditor::ShapeListEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QWidget(parent), m_list(new ConditionList(QStringLiteral("lv"),
                                                {{QStringLiteral("序"), 400},
                                                 {QStringLiteral("直、组选"), 1000},
                                                 {QStringLiteral("形态内容"), 1000},
                                                 {QStringLiteral("形态真实内容"), 0}},
                                                this)),
      m_tolerance(new QCheckBox(QStringLiteral("形态单独容错"), this)),
      m_range(
          new ToleranceRangeField(QStringLiteral("fe_xtrc"), 0, ToleranceRangeField::Kind::Value, 100, this)),
      m_menu(new QMenu(this))
{
    setObjectName(QStringLiteral("shape_list_editor"));
    // Beyond the last row, the last row goes and its number becomes the current row.
    m_list->setDeleteRule(ConditionList::DeleteRule::FirstWhenNoneLastWhenBeyondRememberLast);
    m_tolerance->setObjectName(QStringLiteral("cb_xtrc"));
    m_tolerance->setChecked(true);

    m_menu->setObjectName(QStringLiteral("menu_lv"));
    QAction* deleteAction = m_menu->addAction(QStringLiteral("删除当前项"));
    deleteAction->setObjectName(QStringLiteral("act_lv_delete"));
    QAction* clearAction = m_menu->addAction(QStringLiteral("清空列表"));
    clearAction->setObjectName(QStringLiteral("act_lv_clear"));
    connect(deleteAction, &QAction::triggered, m_list, &ConditionList::deleteCurrent);
    // The menu entry asks before clearing, while the button "清空" clears at once.
    connect(clearAction, &QAction::triggered, this, &ShapeListEditor::clearAfterQuestion);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_list, &QWidget::customContextMenuRequested, this, &ShapeListEditor::openMenu);

    auto* buttonsRow = new QHBoxLayout;
    QPushButton* remove = makeEditorButton(QStringLiteral("pb_32"), QStringLiteral("删除"), this);
    QPushButton* clear = makeEditorButton(QStringLiteral("pb_33"), QStringLiteral("清空"), this);
    m_pickKey = makeNarrowButton(QStringLiteral("pb_34"), QStringLiteral("点"), this);
    buttonsRow->addWidget(remove);
    buttonsRow->addWidget(clear);
    buttonsRow->addWidget(m_pickKey);
    buttonsRow->addStretch();

    auto* toleranceRow = new QHBoxLayout;
    toleranceRow->addWidget(m_tolerance);
    toleranceRow->addWidget(m_range);
    toleranceRow->addStretch();

    auto* switchRow = new QHBoxLayout;
    switchRow->addWidget(switches.add(27, QStringLiteral("参与总容错"), this));
    switchRow->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttonsRow);
    layout->addLayout(toleranceRow);
    layout->addLayout(switchRow);

    connect(remove, &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
    connect(clear, &QPushButton::clicked, m_list, &ConditionList::clearRows);
}

void ShapeListEditor::readInto(ConditionModel& model) const
{
    model.lv = m_list->rows();
    model.cb_xtrc = m_tolerance->isChecked();
    model.fe_xtrc = m_range->texts();
}

void ShapeListEditor::showFrom(const ConditionModel& model)
{
    // The model's rows go in directly, without the duplicate check of addStraight().
    m_list->setRows(model.lv);
    m_tolerance->setChecked(model.cb_xtrc);
    m_range->setTexts(model.fe_xtrc);
}

void ShapeListEditor::addStraight(int family, const QString& pattern)
{
    // The row is built before the check because the comparison needs its real content, not the
    // pattern text that was clicked.
    const QStringList row = ShapePatterns::straightRow(family, pattern);
    // value() yields an empty string if the row has no such cell, where operator[] would require a
    // valid index.
    if (ShapePatterns::isDuplicate(m_list->rows(), row.value(ListColumns::XingTaiZhenShiNeiRong))) {
        Notice::info(ShapePatterns::duplicateMessage());
        return;
    }
    m_list->appendRow(row);
}

void ShapeListEditor::addGroup(int family, int entry)
{
    // The caller passes only an index, so the entries are fetched again. They must come in the
    // order in which the combo was filled: entry 2 is the third text of that family's combo.
    const QList<ShapePatterns::GroupEntry> entries = ShapePatterns::groupEntries(family);
    // This rejects -1, Qt's index for no choice, and anything past the end; with five entries the
    // last valid index is 4.
    if (entry < 0 || entry >= entries.size())
        return;
    // Group rows are not compared with the existing ones, so choosing the same entry twice gives
    // two rows.
    m_list->appendRow(ShapePatterns::groupRow(family, entries[entry]));
}

void ShapeListEditor::clearAfterQuestion()
{
    // Unless the question is answered with yes, the list stays as it was.
    if (QuestionBox::askYesNo(this, QStringLiteral("操作提示"),
                              QStringLiteral("此操作将清空列表中内容，是否继续？")))
        m_list->clearRows();
}

void ShapeListEditor::openMenu(const QPoint& position)
{
    popUpRowMenu(m_list, m_menu, position);
}
