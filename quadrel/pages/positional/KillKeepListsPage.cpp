#include "KillKeepListsPage.h"

#include "CodeListEditor.h"

void KillKeepListsPage::resetEditorsForFullClear()
{
    m_kill->resetEntry();
    m_keep->resetEntry();
}
