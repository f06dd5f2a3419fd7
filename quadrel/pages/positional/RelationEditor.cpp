/*
 * Lets the user build relations between two positional items and collects them as list rows. The
 * chosen type fills both item boxes, and adding passes the two items, the relation and the present
 * rows to the entry rule, which yields a row, a refusal or nothing. Only the rows and the group
 * tolerance go to and from the model; the current choices are not stored. The tolerance switch
 * lives in the caller's set, so the owning page transfers it.
 */
#include "pages/positional/RelationEditor.h"

#include "pagerules/RelationEntry.h"
#include "pages/positional/EntryNotice.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/ConditionList.h"
#include "widgets/ToleranceRangeField.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

RelationEditor::RelationEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(QStringLiteral("定位关系"), parent)
{
    auto* layout = new QVBoxLayout(this);

    auto* choices = new QGridLayout;
    m_type = new QComboBox(this);
    m_type->setObjectName(QStringLiteral("cbx_gx_maintype"));
    m_type->addItems(RelationEntry::relationTypes());
    choices->addWidget(new QLabel(QStringLiteral("关系类型："), this), 0, 0);
    choices->addWidget(m_type, 0, 1, 1, 3);
    // The two boxes start empty; typeChanged fills them once the constructor has finished its
    // wiring.
    for (int i = 0; i < 2; ++i) {
        m_items[std::size_t(i)] = new QComboBox(this);
        m_items[std::size_t(i)]->setObjectName(QStringLiteral("cbx_dwA_") + QString::number(i));
    }
    m_relation = new QComboBox(this);
    m_relation->setObjectName(QStringLiteral("cbx_gx"));
    m_relation->addItems(RelationEntry::relations());
    m_relation->setCurrentIndex(-1); // the user must choose a relation
    choices->addWidget(new QLabel(QStringLiteral("关系项："), this), 1, 0);
    choices->addWidget(m_items[0], 1, 1);
    choices->addWidget(m_relation, 1, 2);
    choices->addWidget(m_items[1], 1, 3);
    choices->setColumnStretch(1, 1);
    choices->setColumnStretch(2, 1);
    choices->setColumnStretch(3, 1);
    layout->addLayout(choices);

    auto* buttons = new QHBoxLayout;
    QPushButton* add = makeEditorButton(QStringLiteral("pb_dwgx_0"), QStringLiteral("添加"), this);
    QPushButton* clear = makeEditorButton(QStringLiteral("pb_dwgx_1"), QStringLiteral("清空"), this);
    QPushButton* remove = makeEditorButton(QStringLiteral("pb_dwgx_2"), QStringLiteral("删除"), this);
    // Kept as a member and left unconnected here, because the page attaches the window it opens
    // through advancedKey().
    m_advancedKey = makeEditorButton(QStringLiteral("pb_dwgx_3"), QStringLiteral("定位关系-高级"), this);
    for (QPushButton* button : {add, clear, remove, m_advancedKey})
        buttons->addWidget(button);
    buttons->addStretch();
    layout->addLayout(buttons);

    m_list = new ConditionList(QStringLiteral("lvdwgx"),
                               {{QStringLiteral("序号"), 800},
                                {QStringLiteral("第一位"), 1800},
                                {QStringLiteral("关系"), 1200},
                                {QStringLiteral("第二位"), 1800}},
                               this);
    layout->addWidget(m_list, 1);

    auto* toleranceRow = new QHBoxLayout;
    m_toleranceBox = new QCheckBox(QStringLiteral("关系单独容错"), this);
    m_toleranceBox->setObjectName(QStringLiteral("cb_gxrc"));
    m_toleranceBox->setChecked(true);
    m_range =
        new ToleranceRangeField(QStringLiteral("fe_gxrc"), 0, ToleranceRangeField::Kind::Value, 100, this);
    toleranceRow->addWidget(m_toleranceBox);
    toleranceRow->addWidget(m_range);
    toleranceRow->addStretch();
    // Joins the caller's set under index 26, which is why neither readInto nor showFrom below
    // mentions it.
    toleranceRow->addWidget(switches.add(26, QStringLiteral("参与总容错"), this));
    layout->addLayout(toleranceRow);

    // The type box was filled before this connection, so its initial selection did not reach
    // typeChanged.
    connect(m_type, &QComboBox::currentIndexChanged, this, &RelationEditor::typeChanged);
    connect(add, &QPushButton::clicked, this, &RelationEditor::addClicked);
    connect(clear, &QPushButton::clicked, m_list, &ConditionList::clearRows);
    connect(remove, &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
    // The double-click has made the row current with its first click.
    connect(m_list, &QTreeWidget::itemDoubleClicked, m_list, &ConditionList::deleteCurrent);

    m_type->setCurrentIndex(0);
    // Called directly because the box already selects its first item when it is filled, so setting
    // index 0 again emits no change signal. Without this call both item boxes would stay empty
    // until the user picked another type.
    typeChanged(0);
}

// Gives both boxes the items of the new type and selects the first in each. Clearing first keeps
// items of the previous type from remaining, but rows already in the list are left alone.
void RelationEditor::typeChanged(int typeIndex)
{
    for (QComboBox* items : m_items) {
        items->clear();
        items->addItems(RelationEntry::relationItems(typeIndex));
        items->setCurrentIndex(0);
    }
}

// Works on the displayed texts, not on indices. The relation starts unselected, so until the user
// picks one its text reaches the rule empty. The current rows go along so that the rule can take
// them into account. The choices are kept after adding, which makes it quick to enter a similar
// relation.
void RelationEditor::addClicked()
{
    const EntryOutcome outcome = RelationEntry::addRelation(
        m_items[0]->currentText(), m_relation->currentText(), m_items[1]->currentText(), m_list->rows());
    if (outcome.kind == EntryOutcome::Kind::Refused)
        showRefusal(outcome);
    else if (outcome.kind == EntryOutcome::Kind::Row)
        m_list->appendRow(outcome.row);
}

void RelationEditor::readInto(ConditionModel& model) const
{
    model.lvdwgx = m_list->rows();
    model.cb_gxrc = m_toleranceBox->isChecked();
    model.fe_gxrc = m_range->texts();
}

// Restores the list and its tolerance only; the type, item and relation boxes keep what the user
// last chose.
void RelationEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(model.lvdwgx);
    m_toleranceBox->setChecked(model.cb_gxrc);
    m_range->setTexts(model.fe_gxrc);
}
