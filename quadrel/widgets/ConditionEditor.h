#pragma once

#include "draws/DrawRecord.h"
#include "model/ConditionModel.h"
#include "model/PageClearing.h"
#include "widgets/PanelRequest.h"

#include <QList>
#include <QWidget>
#include <functional>

class QAbstractButton;

// One condition page (or the main area) of the main window. The condition model is the one
// source of truth: a page only copies its widgets into the model and the model into its
// widgets. Clearing, import and schemes are model operations the window runs before showFrom.
class ConditionEditor : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Widgets → model: writes every model member this page shows, leaves all others alone.
    virtual void readInto(ConditionModel& model) const = 0;
    // Model → widgets.
    virtual void showFrom(const ConditionModel& model) = 0;

    // After the page clear `page` was applied to the model and shown: resets the controls the
    // model does not hold (entry fields, position choices, count labels) that this clear resets.
    virtual void resetEditors(ConditionPage page) { Q_UNUSED(page) }
    // After "清空所有条件": the resets only the full clearing makes to such controls.
    virtual void resetEditorsForFullClear() {}

    // The newest draws changed (start-up, the draw poll, the 前四/后四 choice).
    virtual void showDraws(const DrawHistory& draws, bool P4L4)
    {
        Q_UNUSED(draws)
        Q_UNUSED(P4L4)
    }

    // The window answers panelWanted: the keys of this page and its parts that open a window
    // stop being pending. Until then they say the window comes later (a page on its own).
    void enablePanelKeys();

signals:
    // A key or a double-click asks for a window the page does not own.
    void panelWanted(const PanelRequest& request);

protected:
    // A key whose click asks for `request()`: pending until enablePanelKeys.
    void addPanelKey(QAbstractButton* key, std::function<PanelRequest()> request);
    // A part that is an editor of its own: its requests are this page's, and so are its keys.
    void addPanelPart(ConditionEditor* part);

private:
    QList<QAbstractButton*> m_panelKeys;
    QList<ConditionEditor*> m_panelParts;
};
