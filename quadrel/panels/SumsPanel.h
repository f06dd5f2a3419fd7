#pragma once

#include "panels/FieldPanel.h"

#include <QList>

class QPushButton;

// "两码合值快捷点选面板": sums 0 … 18 picked in order, written as "3 10 12 " into `fe_dwlmhw`
// (和值 mode).
class SumsPanel : public FieldPanel
{
    Q_OBJECT
public:
    SumsPanel(QLineEdit* target, QWidget* owner);

    void toggle(int sum);
    void back();
    // Key `sum` is highlighted: the sum is picked.
    bool isHighlighted(int sum) const { return m_selection.contains(sum); }

private:
    void refresh();

    QList<QPushButton*> m_keys;
    QList<int> m_selection;
};
