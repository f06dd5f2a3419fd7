/*
 * Carries the overall tolerance between its range field and the condition model, and shows a group
 * count beside it. The range travels as texts, out through readInto() and back through showFrom().
 * The count is for display only: it starts at 0, changes through showRGroups() and is never
 * written to the model.
 */
#include "window/OverallToleranceEditor.h"

#include "widgets/ToleranceRangeField.h"
#include "widgets/UpDownButtons.h"

#include <QHBoxLayout>
#include <QLabel>

OverallToleranceEditor::OverallToleranceEditor(QWidget* parent)
    : ConditionEditor(parent),
      m_range(new ToleranceRangeField(QStringLiteral("fe_zRc"), 0, ToleranceRangeField::Kind::Step, 0, this)),
      m_count(new QLabel(QStringLiteral("0"), this))
{
    setObjectName(QStringLiteral("overallTolerance"));
    m_range->control(0)->setObjectName(QStringLiteral("ud_zRc_0"));
    m_range->control(1)->setObjectName(QStringLiteral("ud_zRc_1"));
    m_count->setObjectName(QStringLiteral("lbl_tiaojianshu"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("总容错："), this));
    layout->addWidget(m_range);
    layout->addWidget(new QLabel(QStringLiteral("条件数"), this));
    layout->addWidget(m_count);
    layout->addStretch();
}

// Writes fe_zRc alone, so whatever other editors have put into the same model stays.
void OverallToleranceEditor::readInto(ConditionModel& model) const
{
    model.fe_zRc = m_range->texts();
}

void OverallToleranceEditor::showFrom(const ConditionModel& model)
{
    m_range->setTexts(model.fe_zRc);
}

void OverallToleranceEditor::showRGroups(int count)
{
    m_count->setText(QString::number(count));
}
