#pragma once

#include "panelrules/GroupHits.h"
#include "panels/PanelDialog.h"

#include <QList>
#include <array>

class ConditionList;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class ToleranceRangeField;

// "任意两码高级功能设置" (width 2) and "任意三码高级功能设置" (width 3): rows of code groups
// with the allowed hit counts, each row keeping its own numbers; "计算" keeps the numbers
// missing from a count of row results within 容错设置. The result goes to the main window
// through the export signals.
class PairCodeWindow : public PanelDialog
{
    Q_OBJECT
public:
    static constexpr int kMaxRows = 19;

    PairCodeWindow(int width, QWidget* owner);

    void normalise(); // 规范化
    void addRow();    // 添加
    void deleteRow(); // 删除
    void clearRows(); // 清空 (list)
    void calculate(); // 计算

    QString resultText() const;
    QString countText() const;
    ConditionList* list() const { return m_list; }
    QMenu* exportMenu() const { return m_menu; }

signals:
    // text, count: 导出到【定-直选号码】, 【杀-直选号码】, 【临时大底】. The window closes after each.
    void exportToKeep(const QString& text, const QString& count);
    void exportToKill(const QString& text, const QString& count);
    void exportToBaseSet(const QString& text, const QString& count);

private:
    void buildMenu();
    void showResult(const NumberSet& set);

    GroupHits m_rules;
    QList<QCheckBox*> m_counts;   // cb_0 …
    int m_resultCount = 0;        // of the result last computed, shown by lbl_zhushu
    QCheckBox* m_repeats;         // cbcf
    ToleranceRangeField* m_range; // ferc_0, ferc_1
    QLabel* m_count;              // lbl_zhushu
    QLabel* m_groups;             // Label1
    QPlainTextEdit* m_entry;      // fe
    QPlainTextEdit* m_result;     // rt
    ConditionList* m_list;        // lv
    QMenu* m_menu = nullptr;
};
