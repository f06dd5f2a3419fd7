#pragma once

#include "PanelDialog.h"

#include <QPointer>

class Keypad;
class QLineEdit;

// "快捷点选面板": composes a digit text on a keypad with shape keys (大, 中, 小, ...) and writes
// it into the field it was opened from (`fedm`, `fe_dwlmc`, or `fe_dwlmhw` in 合值 mode).
class DigitPanel : public PanelDialog
{
    Q_OBJECT
public:
    DigitPanel(QLineEdit* target, QWidget* owner);

    void confirm();
    QLineEdit* field() const { return m_field; }

private:
    QPointer<QLineEdit> m_target;
    QLineEdit* m_field; // fe
    Keypad* m_keypad;
};
