#pragma once

#include "panels/FieldPanel.h"

class Keypad;

// "快捷点选面板": composes a digit text on a keypad with shape keys (大, 中, 小, ...) and writes
// it into the field it was opened from (`fedm`, `fe_dwlmc`, or `fe_dwlmhw` in 合值 mode).
class DigitPanel : public FieldPanel
{
    Q_OBJECT
public:
    DigitPanel(QLineEdit* target, QWidget* owner);

    const Keypad& keypad() const { return *m_keypad; }

private:
    Keypad* m_keypad;
};
