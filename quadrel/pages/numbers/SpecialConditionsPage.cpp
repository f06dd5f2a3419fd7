/*
 * Joins the special-shape tree and the sum and difference editor in one tab and passes the page's
 * model calls on to them. Signals go the other way: requests from the tree and the editor leave
 * through the page's own signals.
 */
#include "pages/numbers/SpecialConditionsPage.h"

#include "pages/numbers/SpecialShapeTree.h"
#include "pages/numbers/SumDifferenceEditor.h"
#include "widgets/ConditionList.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QMetaMethod>
#include <QVBoxLayout>

SpecialConditionsPage::SpecialConditionsPage(const QString& programDir, QWidget* parent)
    : ConditionEditor(parent), m_tree(new SpecialShapeTree(programDir)), m_hecha(new SumDifferenceEditor)
{
    setObjectName(QStringLiteral("page_teshutiaojian"));
    auto* layout = new QHBoxLayout(this);

    auto* shapes = new QGroupBox(QStringLiteral("特殊形态"), this);
    auto* shapesLayout = new QVBoxLayout(shapes);
    // Both widgets were created without a parent; adding them to a group box's layout makes that
    // box their owner.
    shapesLayout->addWidget(m_tree);
    layout->addWidget(shapes, 2);

    auto* hecha = new QGroupBox(QStringLiteral("和差"), this);
    auto* hechaLayout = new QVBoxLayout(hecha);
    hechaLayout->addWidget(m_hecha);
    layout->addWidget(hecha, 3);

    // The tree gets a question, not an answer: it is asked when the leaf menu opens, so a viewer
    // connected after construction still enables the entry.
    m_tree->setViewerAvailable([this] {
        return isSignalConnected(QMetaMethod::fromSignal(&SpecialConditionsPage::specialNumbersRequested));
    });
    connect(m_tree, &SpecialShapeTree::numbersRequested, this,
            &SpecialConditionsPage::specialNumbersRequested);
    connect(m_hecha, &SumDifferenceEditor::panelWanted, this, &ConditionEditor::panelWanted);
}

void SpecialConditionsPage::readInto(ConditionModel& model) const
{
    model.TV = m_tree->checkedLeaves();
    m_hecha->readInto(model);
}

// Moves the list's current row only for this tab; the tree's checks are not touched here.
void SpecialConditionsPage::resetEditors(ConditionPage page)
{
    if (page == ConditionPage::teshutiaojian)
        m_hecha->list()->setCurrentRowNumber(0);
}

void SpecialConditionsPage::showFrom(const ConditionModel& model)
{
    m_tree->setCheckedLeaves(model.TV);
    m_hecha->showFrom(model);
}
