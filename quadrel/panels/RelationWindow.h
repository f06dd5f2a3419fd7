#pragma once

#include "panelrules/RelationRows.h"
#include "panels/PanelDialog.h"

#include <QList>

class ConditionList;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

// "定位关系-高级设置": rows of six relations between the position digits; "计算结果" gives the
// numbers that match no row of the list as it stands, and they become the working set.
// The result goes to the main window through the export signals.
class RelationWindow : public PanelDialog
{
    Q_OBJECT
public:
    explicit RelationWindow(QWidget* owner);

    void addRow();     // +添加条件+
    void deleteRow();  // 删除
    void clearRows();  // 清空
    void calculate();  // 计算结果
    void complement(); // 计算反集
    void saveToFile(); // 导出号码至文件

    QString sampleText() const;
    QString resultText() const;
    QComboBox* choice(int i) const { return m_choices[i]; }
    ConditionList* list() const { return m_list; }
    QMenu* numberMenu() const { return m_menu; }

signals:
    // 导出号码至【定-直选号码】 / 【杀-直选号码】: the field's 直选 choice and text. The window
    // closes after each.
    void exportToKeep(const QString& text);
    void exportToKill(const QString& text);

private:
    void buildMenu();
    void updateSample();
    RelationRows::Relations chosen() const;
    void showResult(const QString& text, int count);

    NumberSet m_working = NumberSet::all();
    QList<QComboBox*> m_choices; // cbx_gx_0 … cbx_gx_5
    QLabel* m_sample;            // Label2
    QLabel* m_count;             // Label4
    QPlainTextEdit* m_result;    // rt
    ConditionList* m_list;       // lv
    QMenu* m_menu = nullptr;
};
