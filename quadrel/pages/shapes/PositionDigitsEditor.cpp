/*
 * Builds list rows out of a position choice and ticked digits, and carries the list and its
 * tolerance to and from the model. add() turns the current choice into one row of m_list;
 * readInto() and showFrom() then move the rows, the check box and the range texts together. The
 * position choice and the ticked digits are only input for the next row and do not reach the model
 * by themselves. The switch "参与总容错" is created through the ToleranceSwitchSet passed in, and its
 * state is not read or restored here.
 */
#include "pages/shapes/PositionDigitsEditor.h"

#include "pages/shapes/EditorButton.h"
#include "widgets/ConditionList.h"
#include "widgets/DigitBoxRow.h"
#include "widgets/ToleranceRangeField.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

PositionDigitsEditor::PositionDigitsEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(QStringLiteral("定位有码"), parent), m_positions(new QComboBox(this)),
      m_digits(new DigitBoxRow(QStringLiteral("cb_YM"), 10, 0, this)),
      m_list(new ConditionList(QStringLiteral("lv_ym"),
                               {{QStringLiteral("序号"), 600, true},
                                {QStringLiteral("有码设置"), 2000, true},
                                {QStringLiteral("有码内容"), 2000, true},
                                {QStringLiteral("附加值"), 1200, true}},
                               this)),
      m_tolerance(new QCheckBox(QStringLiteral("单独容错"), this)),
      m_range(
          new ToleranceRangeField(QStringLiteral("fe_ym_rc"), 0, ToleranceRangeField::Kind::Step, 100, this))
{
    setObjectName(QStringLiteral("gb_ym"));
    m_positions->setObjectName(QStringLiteral("cbx_ym"));
    // These are the six pairs and four triples of the four positions, ten entries in all. add()
    // stores the chosen text itself in the row, so a changed caption changes the content of new
    // rows, not just the display.
    m_positions->addItems({QStringLiteral("千百有码"), QStringLiteral("千十有码"), QStringLiteral("千个有码"),
                           QStringLiteral("百十有码"), QStringLiteral("百个有码"), QStringLiteral("十个有码"),
                           QStringLiteral("千百十有码"), QStringLiteral("千百个有码"),
                           QStringLiteral("千十个有码"), QStringLiteral("百十个有码")});
    m_positions->setCurrentIndex(0);
    m_tolerance->setObjectName(QStringLiteral("cb_ym_rc"));
    m_tolerance->setChecked(true);
    m_list->setDeleteRule(ConditionList::DeleteRule::LastWhenNoneOrBeyond);

    auto* choiceRow = new QHBoxLayout;
    choiceRow->addWidget(m_positions);
    choiceRow->addWidget(m_digits);
    choiceRow->addStretch();

    auto* buttonsRow = new QHBoxLayout;
    QPushButton* add = makeEditorButton(QStringLiteral("pb_YM_0"), QStringLiteral("添加"), this);
    QPushButton* clear = makeEditorButton(QStringLiteral("pb_YM_1"), QStringLiteral("清空"), this);
    QPushButton* remove = makeEditorButton(QStringLiteral("pb_YM_2"), QStringLiteral("删除"), this);
    m_batchKey = makeEditorButton(QStringLiteral("pb_YM_3"), QStringLiteral("批量添加"), this);
    for (QPushButton* button : {add, clear, remove, m_batchKey})
        buttonsRow->addWidget(button);
    buttonsRow->addStretch();

    auto* toleranceRow = new QHBoxLayout;
    toleranceRow->addWidget(m_tolerance);
    toleranceRow->addWidget(m_range);
    toleranceRow->addStretch();
    toleranceRow->addWidget(switches.add(28, QStringLiteral("参与总容错"), this));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choiceRow);
    layout->addLayout(buttonsRow);
    layout->addLayout(toleranceRow);
    layout->addWidget(m_list, 1);

    connect(add, &QPushButton::clicked, this, &PositionDigitsEditor::add);
    // Clearing and deleting go straight to the list, while adding has to read the choice and the
    // digits first.
    connect(clear, &QPushButton::clicked, m_list, &ConditionList::clearRows);
    connect(remove, &QPushButton::clicked, m_list, &ConditionList::deleteCurrent);
}

QStringList PositionDigitsEditor::positionChoices() const
{
    // Reading the texts back from the combo keeps these choices identical to the ones add()
    // stores.
    QStringList choices;
    for (int i = 0; i < m_positions->count(); ++i)
        choices << m_positions->itemText(i);
    return choices;
}

void PositionDigitsEditor::readInto(ConditionModel& model) const
{
    model.lv_ym = m_list->rows();
    model.cb_ym_rc = m_tolerance->isChecked();
    model.fe_ym_rc = m_range->texts();
}

void PositionDigitsEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(model.lv_ym);
    m_tolerance->setChecked(model.cb_ym_rc);
    m_range->setTexts(model.fe_ym_rc);
}

// Rows, position choice and tolerance are left alone.
void PositionDigitsEditor::resetForPageClear()
{
    m_digits->clear();
}

void PositionDigitsEditor::add()
{
    const QString digits = m_digits->value().text();
    if (digits.isEmpty())
        return;
    // The row has three cells for four columns, because "序号" is not supplied here. With "千百有码"
    // chosen and the digits text "12", the cells are "千百有码", "12" and "保留".
    m_list->appendRow({m_positions->currentText(), digits, QStringLiteral("保留")});
    // Only the ticks go; the position choice stays for the next row.
    m_digits->clear();
}
