/*
 * Turns a condition page's request for a panel into an open window. Each page's panelWanted signal
 * reaches open(), where windowFor() picks and builds the window and open() then shows it. Most
 * panels get the request's list or field to work on directly. The relation and pair windows
 * instead emit their numbers, which go to the keep and kill fields through the targets or leave as
 * baseSetExportRequested.
 */
#include "window/PanelWiring.h"

#include "panels/BankerBatch.h"
#include "panels/BankerEditPanel.h"
#include "panels/DigitPanel.h"
#include "panels/MultiSetPanel.h"
#include "panels/PairCodeWindow.h"
#include "panels/PositionDigitsBatch.h"
#include "panels/PositionToleranceBatch.h"
#include "panels/RelationWindow.h"
#include "panels/ShapePanel.h"
#include "panels/SplitGroupBatch.h"
#include "panels/SumDifferencePanel.h"
#include "panels/SumsPanel.h"
#include "widgets/ConditionEditor.h"
#include "widgets/ConditionList.h"
#include "window/ConditionTargets.h"

// The targets are held by reference and used whenever a window exports, so they must outlive this
// object. The owner becomes the parent of this object and of the windows it opens.
PanelWiring::PanelWiring(const QList<ConditionEditor*>& pages, ConditionTargets& targets, QWidget* owner)
    : QObject(owner), m_targets(targets), m_owner(owner)
{
    for (ConditionEditor* page : pages) {
        connect(page, &ConditionEditor::panelWanted, this, &PanelWiring::open);
        page->enablePanelKeys();
    }
}

// m_last is a QPointer, so it becomes null by itself once the window has been deleted.
void PanelWiring::open(const PanelRequest& request)
{
    QWidget* window = windowFor(request);
    m_last = window;
    window->show(); // modal dialog: the main window waits without a nested event loop
}

QWidget* PanelWiring::windowFor(const PanelRequest& request)
{
    using Window = PanelRequest::Window;
    switch (request.window) {
    case Window::PositionToleranceBatch:
        return new PositionToleranceBatch(request.list, m_owner);
    case Window::SplitGroupBatch:
        return new SplitGroupBatch(request.list, m_owner);
    case Window::PositionDigitsBatch:
        return new PositionDigitsBatch(request.list, request.choices, m_owner);
    case Window::BankerBatch:
        return new BankerBatch(request.list, m_owner);
    case Window::BankerEdit:
        // The list's current row is set before the panel is built, so the list and the panel start
        // on the same row.
        request.list->setCurrentRowNumber(request.row);
        return new BankerEditPanel(request.list, request.row, m_owner);
    case Window::Relation:
        return relationWindow();
    case Window::PairCodes:
        return pairWindow(2);
    case Window::TripleCodes:
        return pairWindow(3);
    case Window::Shapes:
        return new ShapePanel(request.list, m_owner);
    case Window::MultiSet:
        return new MultiSetPanel(request.text, request.flag, m_owner);
    case Window::Hecha:
        return new SumDifferencePanel(request.field, request.box, m_owner);
    case Window::Digits:
        return new DigitPanel(request.field, m_owner);
    case Window::Sums:
        return new SumsPanel(request.field, m_owner);
    }
    // The switch has no default, so a new Window value needs its own case above; reaching this
    // point is undefined behaviour.
    Q_UNREACHABLE();
}

QWidget* PanelWiring::relationWindow()
{
    auto* window = new RelationWindow(m_owner);
    // The field and its 直选 choice change; the count labels stay as they were.
    const ConditionTargets::Options straight{.chooseStraight = true, .count = std::nullopt};
    connect(window, &RelationWindow::exportToKeep, this, [this, straight](const QString& text) {
        m_targets.deliver(ConditionTargets::Field::Keep, text, straight);
    });
    connect(window, &RelationWindow::exportToKill, this, [this, straight](const QString& text) {
        m_targets.deliver(ConditionTargets::Field::Kill, text, straight);
    });
    return window;
}

// The width is 2 for pairs and 3 for triples; both share this window class and these connections.
QWidget* PanelWiring::pairWindow(int width)
{
    auto* window = new PairCodeWindow(width, m_owner);
    // The field and its count change; the 直选/组选 choice stays as it was.
    connect(window, &PairCodeWindow::exportToKeep, this, [this](const QString& text, const QString& count) {
        m_targets.deliver(ConditionTargets::Field::Keep, text, {.chooseStraight = false, .count = count});
    });
    connect(window, &PairCodeWindow::exportToKill, this, [this](const QString& text, const QString& count) {
        m_targets.deliver(ConditionTargets::Field::Kill, text, {.chooseStraight = false, .count = count});
    });
    // Signal to signal: this class only passes the base-set numbers on, and wireTools() connects
    // them to the base-set page.
    connect(window, &PairCodeWindow::exportToBaseSet, this, &PanelWiring::baseSetExportRequested);
    return window;
}
