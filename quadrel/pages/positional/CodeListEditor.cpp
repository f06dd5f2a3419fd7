/*
 * Builds one code-list editor from a Setup record and gives its page plain getters and setters for
 * the state. Whatever differs between editors, such as object names, captions and the two rule
 * functions, arrives through Setup, so the widget code never asks whether it kills or keeps, or
 * handles pairs or triples. Text goes from the entry field through the setup's add function, whose
 * outcome decides whether a row joins the list, a message appears or nothing happens. The
 * tolerance switch is registered in the caller's set, so it has no getter here.
 */
#include "pages/positional/CodeListEditor.h"

#include "pages/positional/EntryNotice.h"
#include "pages/positional/EntryTextField.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/Clipboard.h"
#include "widgets/ToleranceRangeField.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

// The setup is copied because its normalise and add functions run on later clicks, when the
// caller's Setup, often a temporary, is gone.
CodeListEditor::CodeListEditor(const Setup& setup, ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(setup.title, parent), m_setup(setup)
{
    auto* layout = new QVBoxLayout(this);
    // Created once for both layouts: it is placed here at the top when switchHeads is set,
    // otherwise below the mode row.
    QCheckBox* switchBox = switches.add(setup.switchIndex, setup.switchCaption, this);
    if (setup.switchHeads)
        layout->addWidget(switchBox);

    auto* positionRow = new QHBoxLayout;
    positionRow->addWidget(new QLabel(QStringLiteral("定位："), this));
    for (int i = 0; i < setup.positionChoices.size(); ++i) {
        if (i > 0)
            positionRow->addWidget(new QLabel(setup.positionSeparator, this));
        auto* choice = new QComboBox(this);
        choice->setObjectName(setup.positionChoices[i]);
        choice->addItems(setup.positionItems);
        choice->setCurrentIndex(0);
        positionRow->addWidget(choice);
        // Creation order is the order in which addClicked passes the indices to the add rule, so
        // it must match positionChoices.
        m_positions << choice;
    }
    positionRow->addStretch();
    layout->addLayout(positionRow);

    m_field = new EntryTextField(setup.field, this);
    layout->addWidget(m_field);

    auto* buttons = new QGridLayout;
    buttons->setHorizontalSpacing(4);
    // The order is binding: the connections below pick the buttons by index, and the grid fills
    // rows of three, so index 4 (删除) lands in row 1, column 1.
    const QList<QPair<QString, QString>> buttonNames{
        {setup.addButton, QStringLiteral("添加")},    {setup.formatButton, QStringLiteral("规范化")},
        {setup.copyButton, QStringLiteral("复制")},   {setup.pasteButton, QStringLiteral("粘贴")},
        {setup.deleteButton, QStringLiteral("删除")}, {setup.clearButton, QStringLiteral("清空")},
    };
    QList<QPushButton*> made;
    for (int i = 0; i < buttonNames.size(); ++i) {
        made << makeEditorButton(buttonNames[i].first, buttonNames[i].second, this);
        buttons->addWidget(made.last(), i / 3, i % 3);
    }
    layout->addLayout(buttons);

    m_list = new ConditionList(setup.list, setup.columns, this);
    m_list->setDeleteRule(setup.deleteRule);
    layout->addWidget(m_list, 1);

    auto* toleranceRow = new QHBoxLayout;
    m_toleranceBox = new QCheckBox(setup.toleranceCaption, this);
    m_toleranceBox->setObjectName(setup.toleranceBox);
    m_toleranceBox->setChecked(true);
    m_range = new ToleranceRangeField(setup.rangeField, 0, ToleranceRangeField::Kind::Step, 100, this);
    toleranceRow->addWidget(m_toleranceBox);
    toleranceRow->addWidget(m_range);
    toleranceRow->addStretch();
    layout->addLayout(toleranceRow);

    auto* modeRow = new QHBoxLayout;
    m_intersection = new QRadioButton(QStringLiteral("计算交集模式"), this);
    m_intersection->setObjectName(QStringLiteral("rb_dwduoma_") + QString::number(setup.firstModeIndex));
    m_union = new QRadioButton(QStringLiteral("计算并集模式"), this);
    m_union->setObjectName(QStringLiteral("rb_dwduoma_") + QString::number(setup.firstModeIndex + 1));
    // The group confines exclusivity to these two buttons, and checking one here means the pair
    // starts with a selection.
    m_modeGroup = new QButtonGroup(this);
    m_modeGroup->addButton(m_intersection);
    m_modeGroup->addButton(m_union);
    m_intersection->setChecked(true);
    modeRow->addWidget(m_intersection);
    modeRow->addWidget(m_union);
    modeRow->addStretch();
    layout->addLayout(modeRow);

    if (!setup.switchHeads)
        layout->addWidget(switchBox);

    connect(made[0], &QPushButton::clicked, this, &CodeListEditor::addClicked);
    connect(made[1], &QPushButton::clicked, this,
            [this] { m_field->setPlainText(m_setup.normalise(m_field->toPlainText())); });
    connect(made[2], &QPushButton::clicked, this, &CodeListEditor::copyClicked);
    connect(made[3], &QPushButton::clicked, this, &CodeListEditor::pasteClicked);
    connect(made[4], &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
    connect(made[5], &QPushButton::clicked, m_list, &ConditionList::clearRows);
}

// Hands the choice indices and the raw field text to the setup's rule. The field is emptied only
// when a row was appended; after a refusal the text stays so that the user can correct it.
void CodeListEditor::addClicked()
{
    QList<int> positions;
    for (const QComboBox* choice : m_positions)
        positions << choice->currentIndex();
    const EntryOutcome outcome = m_setup.add(positions, m_field->toPlainText());
    switch (outcome.kind) {
    case EntryOutcome::Kind::Nothing:
        break;
    case EntryOutcome::Kind::Refused:
        showRefusal(outcome);
        break;
    case EntryOutcome::Kind::Row:
        m_list->appendRow(outcome.row);
        m_field->clear();
        break;
    }
}

void CodeListEditor::copyClicked()
{
    Clipboard::setText(m_field->toPlainText());
}

void CodeListEditor::pasteClicked()
{
    Clipboard::pasteInto(m_field);
}

ConditionRows CodeListEditor::rows() const
{
    return m_list->rows();
}

void CodeListEditor::setRows(const ConditionRows& rows)
{
    m_list->setRows(rows);
}

bool CodeListEditor::toleranceOn() const
{
    return m_toleranceBox->isChecked();
}

void CodeListEditor::setToleranceOn(bool on)
{
    m_toleranceBox->setChecked(on);
}

ConditionModel::Text2 CodeListEditor::range() const
{
    return m_range->texts();
}

void CodeListEditor::setRange(const ConditionModel::Text2& range)
{
    m_range->setTexts(range);
}

std::array<bool, 2> CodeListEditor::modes() const
{
    return {m_intersection->isChecked(), m_union->isChecked()};
}

// Only ever checks a button and lets the group uncheck the other, since an exclusive group does
// not let its checked button be switched off directly. For example, {false, true} selects 并集.
void CodeListEditor::setModes(const std::array<bool, 2>& modes)
{
    // The pair is exclusive: the model holds exactly one of them selected.
    if (modes[0])
        m_intersection->setChecked(true);
    else
        m_union->setChecked(true);
}

// Touches the entry controls only; the list, tolerance, range and mode pair keep their state.
void CodeListEditor::resetEntry()
{
    m_field->clear();
    for (QComboBox* choice : m_positions)
        choice->setCurrentIndex(0);
}
