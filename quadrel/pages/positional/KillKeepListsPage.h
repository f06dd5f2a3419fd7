#pragma once

#include "widgets/ConditionEditor.h"
#include "widgets/ToleranceSwitchSet.h"

class CodeListEditor;

// A tab of two code-list editors, one killing and one keeping numbers, whose switches join
// the page's switch set. The page makes the editors and maps them to its model members.
class KillKeepListsPage : public ConditionEditor
{
    Q_OBJECT
public:
    void resetEditors(ConditionPage page) override;
    void resetEditorsForFullClear() override;

protected:
    KillKeepListsPage(ConditionPage page, QWidget* parent) : ConditionEditor(parent), m_page(page) {}

    ToleranceSwitchSet m_switches;
    CodeListEditor* m_kill = nullptr;
    CodeListEditor* m_keep = nullptr;

private:
    ConditionPage m_page; // the page clear that empties both lists
};
