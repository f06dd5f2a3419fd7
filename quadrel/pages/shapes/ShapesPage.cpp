/*
 * Puts the pattern tabs above the shape list and the positional shape editor, and wires the tabs'
 * choices into the shape list. Loading and saving pass through both editors and then the switch
 * set, which the two share by reference and which the page itself copies to and from cb_zRc.
 */
#include "pages/shapes/ShapesPage.h"

#include "pages/shapes/PatternTabs.h"
#include "pages/shapes/PositionShapeEditor.h"
#include "pages/shapes/ShapeListEditor.h"
#include "widgets/ConditionList.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// m_switches is declared ahead of the editor pointers in the class, so it is already constructed
// when the editors receive it here.
ShapesPage::ShapesPage(QWidget* parent)
    : ConditionEditor(parent), m_patterns(new PatternTabs(this)),
      m_shapes(new ShapeListEditor(m_switches, this)),
      m_positionShapes(new PositionShapeEditor(m_switches, this))
{
    setObjectName(QStringLiteral("page_xingtai"));

    auto* lists = new QHBoxLayout;
    lists->addWidget(m_shapes, 1);
    lists->addWidget(m_positionShapes, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_patterns, 3);
    layout->addLayout(lists, 2);

    connect(m_patterns, &PatternTabs::straightChosen, m_shapes, &ShapeListEditor::addStraight);
    connect(m_patterns, &PatternTabs::groupChosen, m_shapes, &ShapeListEditor::addGroup);
    connect(m_positionShapes, &PositionShapeEditor::drawInformationRequested, this,
            &ShapesPage::drawInformationRequested);
    addPanelKey(m_shapes->pickKey(),
                [this] { return PanelRequest::intoList(PanelRequest::Window::Shapes, m_shapes->list()); });
}

void ShapesPage::readInto(ConditionModel& model) const
{
    m_shapes->readInto(model);
    m_positionShapes->readInto(model);
    m_switches.readInto(model.cb_zRc);
}

void ShapesPage::resetEditors(ConditionPage page)
{
    // For any other page value the list keeps its current row.
    if (page == ConditionPage::xingtaicaozuo)
        m_shapes->list()->setCurrentRowNumber(0);
}

void ShapesPage::showFrom(const ConditionModel& model)
{
    m_shapes->showFrom(model);
    m_positionShapes->showFrom(model);
    m_switches.showFrom(model.cb_zRc);
}

void ShapesPage::showDraws(const DrawHistory& draws, bool P4L4)
{
    // The front/back-four choice of the window is the win check's; this group has its own.
    Q_UNUSED(P4L4)
    m_positionShapes->showDraws(draws);
}
