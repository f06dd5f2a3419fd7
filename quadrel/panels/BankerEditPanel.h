#pragma once

#include "panels/PanelDialog.h"

#include <QList>
#include <QPointer>

class ConditionList;
class QCheckBox;
class QLineEdit;

// "胆码修改面板": edits one row (1-based `row`) of the banker list `lvdm`: its digits, counts and
// repeat flag. It stands near the main window's lower left corner.
class BankerEditPanel : public PanelDialog
{
    Q_OBJECT
public:
    BankerEditPanel(ConditionList* list, int row, QWidget* owner);

    void confirm();
    QLineEdit* field() const { return m_field; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPointer<ConditionList> m_list;
    int m_row;
    QLineEdit* m_field;             // fe
    QList<QCheckBox*> m_countBoxes; // Cb11_0 … Cb11_4
    QCheckBox* m_repeats;           // Cb11_5
};
