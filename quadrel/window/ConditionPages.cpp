/*
 * Moves conditions between one model and a list of editors. Both clears read the editors first, so
 * unsaved input on other pages survives clearing one page, then show the changed model and reset
 * the editors last.
 */
#include "window/ConditionPages.h"

#include "widgets/ConditionEditor.h"

ConditionModel ConditionPages::read() const
{
    ConditionModel model = m_unshown;
    for (const ConditionEditor* editor : m_editors)
        editor->readInto(model);
    return model;
}

void ConditionPages::show(const ConditionModel& model)
{
    // Kept whole, but read() lets the editors write over a copy, so just the members they leave
    // alone come from here.
    m_unshown = model;
    for (ConditionEditor* editor : m_editors)
        editor->showFrom(model);
}

void ConditionPages::clearPage(ConditionPage page)
{
    ConditionModel model = read();
    ClearPage(model, page);
    show(model);
    for (ConditionEditor* editor : m_editors)
        editor->resetEditors(page);
}

void ConditionPages::clearAll()
{
    ConditionModel model = read();
    ClearAllConditions(model);
    show(model);
    for (int p = 0; p < kConditionPageCount; ++p)
        for (ConditionEditor* editor : m_editors)
            editor->resetEditors(ConditionPage(p));
    for (ConditionEditor* editor : m_editors)
        editor->resetEditorsForFullClear();
}
