/*
 * Turns four position fields, a mode and a tolerance range into one list row at a time. add()
 * hands these inputs to SupplementRows::positionToleranceRow, which decides whether a row results;
 * this class shows the messages and appends the row. Only the list rows travel to and from the
 * model, so showFrom() leaves the fields, the mode and the range untouched. The full reset builds
 * on the page reset, and neither removes rows.
 */
#include "pages/shapes/PositionToleranceEditor.h"

#include "pagerules/SupplementRows.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/ConditionList.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceRangeField.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

PositionToleranceEditor::PositionToleranceEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(QStringLiteral("定位容错计算"), parent), m_fields(QStringLiteral("fe_dwrc"), this),
      m_mode(new QComboBox(this)), m_keep(new QCheckBox(QStringLiteral("选项"), this)),
      m_range(new ToleranceRangeField(QStringLiteral("fe_dwrc_rc"), 0, ToleranceRangeField::Kind::Value, 4,
                                      this)),
      m_list(new ConditionList(QStringLiteral("lv_dwrc"),
                               {{QStringLiteral("序号"), 600},
                                {QStringLiteral("定位容错内容"), 2500},
                                {QStringLiteral("容错值"), 1000},
                                {QStringLiteral("操作方式"), 1000}},
                               this))
{
    setObjectName(QStringLiteral("gb_dwrc"));
    m_mode->setObjectName(QStringLiteral("cbx_dwrc"));
    // add() and resetForFullClear() go by the index, with 0 standing for "定", so the order of
    // these entries matters.
    m_mode->addItems({QStringLiteral("定"), QStringLiteral("杀")});
    m_mode->setCurrentIndex(1);
    m_keep->setObjectName(QStringLiteral("cb_dwrc"));
    m_keep->setChecked(true);

    auto* fieldsRow = new QHBoxLayout;
    const QStringList positions{QStringLiteral("千位"), QStringLiteral("百位"), QStringLiteral("十位"),
                                QStringLiteral("个位")};
    for (int i = 0; i < 4; ++i) {
        fieldsRow->addWidget(new QLabel(positions[i], this));
        fieldsRow->addWidget(m_fields.field(i), 1);
        // Sends the field's events through eventFilter() first, which is what lets a double click
        // empty it.
        m_fields.field(i)->installEventFilter(this);
    }
    QPushButton* paste = makeNarrowButton(QStringLiteral("pb_dwrc_3"), QStringLiteral("P"), this);
    fieldsRow->addWidget(paste);

    auto* optionsRow = new QHBoxLayout;
    optionsRow->addWidget(m_mode);
    optionsRow->addWidget(m_keep);
    optionsRow->addSpacing(12);
    optionsRow->addWidget(new QLabel(QStringLiteral("容错值"), this));
    optionsRow->addWidget(m_range);
    optionsRow->addStretch();
    optionsRow->addWidget(switches.add(35, QStringLiteral("参与总容错"), this));

    QPushButton* add = nullptr;
    // This call already connects delete and clear to the list, so only add is connected below. It
    // names its buttons pb_dwrc_0, _1, _2 and _4; the paste button above has _3.
    QHBoxLayout* buttonsRow = makeListButtonsRow(QStringLiteral("pb_dwrc"), m_list, this, &add, &m_batchKey);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldsRow);
    layout->addLayout(optionsRow);
    layout->addLayout(buttonsRow);
    layout->addWidget(m_list, 1);

    connect(add, &QPushButton::clicked, this, &PositionToleranceEditor::add);
    connect(paste, &QPushButton::clicked, this, [this] { m_fields.paste(); });
}

void PositionToleranceEditor::readInto(ConditionModel& model) const
{
    model.lv_dwrc = m_list->rows();
}

void PositionToleranceEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(model.lv_dwrc);
}

void PositionToleranceEditor::resetForPageClear()
{
    m_range->reset();
    m_keep->setChecked(true);
}

void PositionToleranceEditor::resetForFullClear()
{
    // Whatever the page clear resets is thereby reset here as well.
    resetForPageClear();
    m_fields.clear();
    m_mode->setCurrentIndex(0);
}

void PositionToleranceEditor::add()
{
    const std::array<QString, 2> range = m_range->texts();
    const SupplementRows::PositionToleranceOutcome outcome = SupplementRows::positionToleranceRow(
        m_fields.texts(), m_mode->currentIndex() == 0, range[0], range[1]);
    // The notices come before the refusal is examined, so they appear even when no row is added.
    for (const QString& notice : outcome.notices)
        Notice::info(notice);
    switch (outcome.refusal) {
    case SupplementRows::PositionToleranceOutcome::Refusal::Range:
        Notice::error(SupplementRows::rangeRefusedMessage());
        return;
    case SupplementRows::PositionToleranceOutcome::Refusal::Nothing:
        // Apart from the notices above, the command ends here without a message.
        return;
    case SupplementRows::PositionToleranceOutcome::Refusal::None:
        break;
    }
    m_list->appendRow(outcome.row);
    // This point is reached only after a row was added, so refused input stays in the fields for
    // correction, whatever "选项" says.
    if (!m_keep->isChecked())
        m_fields.clear();
}

bool PositionToleranceEditor::eventFilter(QObject* watched, QEvent* event)
{
    // Double-clicking a field empties it.
    if (event->type() == QEvent::MouseButtonDblClick) {
        for (int i = 0; i < 4; ++i) {
            if (watched == m_fields.field(i)) {
                m_fields.field(i)->clear();
                // Returning true stops the event, so the line edit does not also apply its own
                // double-click selection.
                return true;
            }
        }
    }
    return QGroupBox::eventFilter(watched, event);
}
