#pragma once

#include "model/ConditionModel.h"
#include "model/PageClearing.h"

#include <QList>

class ConditionEditor;

// Every condition editor of the window as one model: reading gathers them all into a condition
// model, showing spreads a model over them, and the page clears are the engine's model
// operations followed by the editors' own resets. Members no control shows (the history
// working text, a scheme's own draws) are kept here, so a scheme opened and saved again stays
// the same.
class ConditionPages
{
public:
    void add(ConditionEditor* editor) { m_editors.append(editor); }
    const QList<ConditionEditor*>& editors() const { return m_editors; }

    ConditionModel read() const;
    void show(const ConditionModel& model);

    void clearPage(ConditionPage page);
    void clearAll();

private:
    QList<ConditionEditor*> m_editors;
    ConditionModel m_unshown; // only its members without a control count
};
