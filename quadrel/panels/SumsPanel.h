#pragma once

#include "PanelDialog.h"

#include <QList>
#include <QPointer>

class QLineEdit;
class QPushButton;

// "两码合值快捷点选面板": sums 0 … 18 picked in order, written as "3 10 12 " into `fe_dwlmhw`
// (和值 mode).
class SumsPanel : public PanelDialog
{
    Q_OBJECT
public:
    SumsPanel(QLineEdit* target, QWidget* owner);

    void toggle(int sum);
    void back();
    void confirm();
    QLineEdit* field() const { return m_field; }
    static bool isHighlighted(const QPushButton* key);

private:
    void refresh();

    QPointer<QLineEdit> m_target;
    QLineEdit* m_field;
    QList<QPushButton*> m_keys;
    QList<int> m_selection;
};
