#pragma once

#include "tools/NumberTarget.h"

class MainWindow;

// Where the number tools deliver numbers in the main window: the result, the kill and keep
// number fields (through ConditionTargets, with "直选" chosen) and temporary base A.
class WindowNumberTarget : public NumberTarget
{
public:
    explicit WindowNumberTarget(MainWindow& window) : m_window(window) {}

    void deliverNumbers(Field field, const QString& numbers) override;
    QString resultText() const override;
    Field pictureField() const override;

private:
    MainWindow& m_window;
};
