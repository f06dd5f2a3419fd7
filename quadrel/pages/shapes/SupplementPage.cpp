/*
 * Spreads four condition editors over two tabs, hands them one tolerance switch set, and ties each
 * batch key to a panel request aimed at its editor's list. Model copies run through the editors
 * and then the switch set, which the page itself copies to and from cb_zRc. The sum editor takes
 * no part in the clears.
 */
#include "pages/shapes/SupplementPage.h"

#include "pages/shapes/PositionDigitsEditor.h"
#include "pages/shapes/PositionToleranceEditor.h"
#include "pages/shapes/ShapeSumEditor.h"
#include "pages/shapes/SplitGroupEditor.h"
#include "widgets/ConditionList.h"

#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

SupplementPage::SupplementPage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("page_buchongtiaojian"));
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tab_buchong"));

    auto* first = new QWidget(tabs);
    m_positionTolerance = new PositionToleranceEditor(m_switches, first);
    m_splitGroups = new SplitGroupEditor(m_switches, first);
    auto* firstLayout = new QVBoxLayout(first);
    firstLayout->addWidget(m_positionTolerance, 1);
    firstLayout->addWidget(m_splitGroups, 1);
    tabs->addTab(first, QStringLiteral("补充一区"));

    auto* second = new QWidget(tabs);
    m_positionDigits = new PositionDigitsEditor(m_switches, second);
    m_shapeSums = new ShapeSumEditor(m_switches, second);
    auto* secondLayout = new QVBoxLayout(second);
    // Spare height goes to the position digits; the sum editor gets no stretch.
    secondLayout->addWidget(m_positionDigits, 1);
    secondLayout->addWidget(m_shapeSums);
    tabs->addTab(second, QStringLiteral("补充二区"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs);

    using Window = PanelRequest::Window;
    addPanelKey(m_positionTolerance->batchKey(), [this] {
        return PanelRequest::intoList(Window::PositionToleranceBatch, m_positionTolerance->list());
    });
    addPanelKey(m_splitGroups->batchKey(),
                [this] { return PanelRequest::intoList(Window::SplitGroupBatch, m_splitGroups->list()); });
    // Besides the target list this form needs the chosen positions. They are read when the lambda
    // runs, so the request carries the choice of that moment.
    addPanelKey(m_positionDigits->batchKey(), [this] {
        PanelRequest request = PanelRequest::intoList(Window::PositionDigitsBatch, m_positionDigits->list());
        request.choices = m_positionDigits->positionChoices();
        return request;
    });
}

void SupplementPage::readInto(ConditionModel& model) const
{
    m_positionTolerance->readInto(model);
    m_splitGroups->readInto(model);
    m_positionDigits->readInto(model);
    m_shapeSums->readInto(model);
    m_switches.readInto(model.cb_zRc);
}

void SupplementPage::showFrom(const ConditionModel& model)
{
    m_positionTolerance->showFrom(model);
    m_splitGroups->showFrom(model);
    m_positionDigits->showFrom(model);
    m_shapeSums->showFrom(model);
    m_switches.showFrom(model.cb_zRc);
}

void SupplementPage::resetEditors(ConditionPage page)
{
    // The clear names one page; for any other, the entries here stay as they are.
    if (page != ConditionPage::buchongtiaojian)
        return;
    // The shape sum editor has neither a list nor a reset method, so it is absent here and below.
    for (ConditionList* list : {m_positionTolerance->list(), m_splitGroups->list(), m_positionDigits->list()})
        list->setCurrentRowNumber(0);
    m_positionTolerance->resetForPageClear();
    m_splitGroups->resetForPageClear();
    m_positionDigits->resetForPageClear();
}

// Takes no page argument and so needs no guard. The position digits get the same reset in both
// clears; the other two use their fuller one, which for the split groups also empties the four
// fields.
void SupplementPage::resetEditorsForFullClear()
{
    m_positionTolerance->resetForFullClear();
    m_splitGroups->resetForFullClear();
    m_positionDigits->resetForPageClear();
}
