#pragma once

#include "widgets/PanelRequest.h"

#include <QList>
#include <QObject>
#include <QPointer>

class ConditionEditor;
class ConditionTargets;
class QWidget;

// Opens the pick panels, the batch entry forms and the advanced windows the condition pages
// ask for (ConditionEditor::panelWanted), and takes the advanced windows' numbers to the kill
// and keep fields. The pages' keys for these windows stop being pending once wired.
class PanelWiring : public QObject
{
    Q_OBJECT
public:
    PanelWiring(const QList<ConditionEditor*>& pages, ConditionTargets& targets, QWidget* owner);

    // The window opened last (for tests and screenshots); null when none is open.
    QWidget* lastOpened() const { return m_last; }

    void open(const PanelRequest& request);

signals:
    // "导出到【临时大底】" of the pair and triple windows: the base-set page's result and count.
    void baseSetExportRequested(const QString& text, const QString& count);

private:
    QWidget* windowFor(const PanelRequest& request);
    QWidget* relationWindow();
    QWidget* pairWindow(int width);

    ConditionTargets& m_targets;
    QWidget* m_owner;
    QPointer<QWidget> m_last;
};
