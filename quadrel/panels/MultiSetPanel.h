#pragma once

#include "panels/PanelDialog.h"

#include <array>

class ConditionList;
class MultiLineField;
class QLineEdit;
class QMenu;

// "复式点选面板": compound bets built per position with digit keys (or one set for all four
// positions), listed, and written as lines "01/23/45/67" into the compound field `fe_ljfs`.
class MultiSetPanel : public PanelDialog
{
    Q_OBJECT
public:
    // `flag` "dfs" or "sfs", as the compound page asks.
    MultiSetPanel(MultiLineField* target, const QString& flag, QWidget* owner);

    void addCompound();   // 添加复式
    void confirm();       // 确认添加
    void deleteCurrent(); // 删除所选

    ConditionList* list() const { return m_list; }
    QLineEdit* position(int p) const { return m_positions[std::size_t(p)]; }

private:
    MultiLineField* m_target;
    QString m_flag;
    std::array<QLineEdit*, 4> m_positions{}; // fe1 … fe4
    QLineEdit* m_entry;                      // fe
    ConditionList* m_list;                   // lv
    QMenu* m_menu;
};
