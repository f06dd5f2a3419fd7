/*
 * Resets both editors: a page clear acts only when it names this page, while a full clear resets
 * the entry controls.
 */
#include "pages/positional/KillKeepListsPage.h"

#include "pages/positional/CodeListEditor.h"
#include "widgets/ConditionList.h"

void KillKeepListsPage::resetEditors(ConditionPage page)
{
    if (page != m_page)
        return;
    m_kill->list()->setCurrentRowNumber(0);
    m_keep->list()->setCurrentRowNumber(0);
}

void KillKeepListsPage::resetEditorsForFullClear()
{
    m_kill->resetEntry();
    m_keep->resetEntry();
}
