#pragma once

#include "panels/PanelDialog.h"

#include <QList>
#include <QPointer>

class Keypad;
class QCheckBox;
class QLineEdit;

// "和差快捷点选面板": digits on a keypad, the allowed counts and the repeat option, written as
// "0123=12:1" into the 和差 field `fe_hecha(k)` with its box `cb_hc(k)`.
class SumDifferencePanel : public PanelDialog
{
    Q_OBJECT
public:
    SumDifferencePanel(QLineEdit* targetField, QCheckBox* targetBox, QWidget* owner);

    void confirm();
    QLineEdit* field() const { return m_field; }

private:
    QPointer<QLineEdit> m_targetField;
    QPointer<QCheckBox> m_targetBox;
    QLineEdit* m_field;             // fe
    QLineEdit* m_counts;            // fe_cs
    QList<QCheckBox*> m_countBoxes; // cb_cs_0 … cb_cs_9
    QCheckBox* m_repeats;           // cb_cf
    Keypad* m_keypad;
};
