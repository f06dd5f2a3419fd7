/*
 * Collects split-group conditions: four digit fields and five 断 boxes form one entry, which add()
 * has SupplementRows check and turn into a list row. Only the rows travel to and from the model;
 * the fields and boxes are a scratch entry, emptied after a successful add. Switch 36 is placed
 * here but belongs to the caller's set.
 */
#include "pages/shapes/SplitGroupEditor.h"

#include "pagerules/SupplementRows.h"
#include "pages/shapes/EditorButton.h"
#include "widgets/ConditionList.h"
#include "widgets/Notice.h"
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

SplitGroupEditor::SplitGroupEditor(ToleranceSwitchSet& switches, QWidget* parent)
    : QGroupBox(QStringLiteral("断组计算"), parent), m_fields(QStringLiteral("fe_duanzu"), this),
      m_list(new ConditionList(QStringLiteral("lv_duanzu"),
                               {{QStringLiteral("序号"), 600},
                                {QStringLiteral("断组内容"), 2400},
                                {QStringLiteral("断组操作方式"), 1800},
                                {QStringLiteral("断组个数"), 1200}},
                               this))
{
    setObjectName(QStringLiteral("gb_duanzu"));

    auto* fieldsRow = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            fieldsRow->addWidget(new QLabel(QStringLiteral("/"), this));
        fieldsRow->addWidget(m_fields.field(i), 1);
    }
    QPushButton* paste = makeNarrowButton(QStringLiteral("pb_duanzu_3"), QStringLiteral("P"), this);
    fieldsRow->addWidget(paste);

    auto* countsRow = new QHBoxLayout;
    // Box i stands for count i, and add() relies on that when it passes the ticks on as counts[i].
    for (std::size_t i = 0; i < m_counts.size(); ++i) {
        auto* box = new QCheckBox(QStringLiteral("断") + QString::number(i), this);
        box->setObjectName(QStringLiteral("cb_duanzu_") + QString::number(i));
        m_counts[i] = box;
        countsRow->addWidget(box);
    }
    countsRow->addStretch();
    countsRow->addWidget(switches.add(36, QStringLiteral("参与总容错"), this));

    // makeListButtonsRow hands back the add key through this pointer and the batch key through
    // m_batchKey, so it must run before the connect below. Inside the constructor the local name
    // hides the method add().
    QPushButton* add = nullptr;
    QHBoxLayout* buttonsRow =
        makeListButtonsRow(QStringLiteral("pb_duanzu"), m_list, this, &add, &m_batchKey);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fieldsRow);
    layout->addLayout(countsRow);
    layout->addLayout(buttonsRow);
    layout->addWidget(m_list, 1);

    connect(add, &QPushButton::clicked, this, &SplitGroupEditor::add);
    connect(paste, &QPushButton::clicked, this, [this] { m_fields.paste(); });
}

void SplitGroupEditor::readInto(ConditionModel& model) const
{
    model.lv_duanzu = m_list->rows();
}

void SplitGroupEditor::showFrom(const ConditionModel& model)
{
    m_list->setRows(model.lv_duanzu);
}

void SplitGroupEditor::resetForPageClear()
{
    for (QCheckBox* box : m_counts)
        box->setChecked(false);
}

// Builds on the page clear, so a box reset changed there takes effect here too; both leave the
// list rows alone.
void SplitGroupEditor::resetForFullClear()
{
    resetForPageClear();
    m_fields.clear();
}

void SplitGroupEditor::add()
{
    std::array<bool, 5> counts{};
    for (std::size_t i = 0; i < m_counts.size(); ++i)
        counts[i] = m_counts[i]->isChecked();
    const SupplementRows::SplitGroupOutcome outcome = SupplementRows::splitGroupRow(m_fields.texts(), counts);
    switch (outcome.refusal) {
    case SupplementRows::SplitGroupOutcome::Refusal::NoCountChosen:
        Notice::error(SupplementRows::noCountChosenMessage());
        return;
    // Refused without a message; the fields and boxes keep their content, as after the message
    // above.
    case SupplementRows::SplitGroupOutcome::Refusal::Nothing:
        return;
    case SupplementRows::SplitGroupOutcome::Refusal::None:
        break;
    }
    // The entry is emptied only after its row is in the list, so a refused one can be corrected
    // and added again.
    m_list->appendRow(outcome.row);
    m_fields.clear();
    resetForPageClear();
}
