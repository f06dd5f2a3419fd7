/*
 * Passes numbers from the number tools to the part of the main window that owns the chosen field,
 * and reads the result back for them. It keeps no numbers itself, so both directions work on what
 * the window holds at the time of the call.
 */
#include "window/WindowNumberTarget.h"

#include "window/BaseSetPage.h"
#include "window/ConditionTargets.h"
#include "window/MainWindow.h"
#include "window/ResultArea.h"

void WindowNumberTarget::deliverNumbers(Field field, const QString& numbers)
{
    switch (field) {
    case Field::Result:
        m_window.resultArea()->setResult(numbers);
        return;
    case Field::KillStraight:
    case Field::KeepStraight:
        // The field with 直选 chosen; its count label stays as it was.
        m_window.conditionTargets().deliver(field == Field::KillStraight ? ConditionTargets::Field::Kill
                                                                         : ConditionTargets::Field::Keep,
                                            numbers, {.chooseStraight = true, .count = std::nullopt});
        return;
    case Field::TemporaryBaseA:
        m_window.baseSetPage()->setBase(0, numbers);
        return;
    }
}

QString WindowNumberTarget::resultText() const
{
    return m_window.resultArea()->result();
}

NumberTarget::Field WindowNumberTarget::pictureField() const
{
    // The cast checks nothing: the value of qrTarget() must follow the numbering of Field.
    return Field(m_window.qrTarget());
}
