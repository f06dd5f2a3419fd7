#include "WindowNumberTarget.h"

#include "BaseSetPage.h"
#include "MainWindow.h"
#include "ResultArea.h"

#include <QAction>

void WindowNumberTarget::deliverNumbers(Field field, const QString& numbers)
{
    switch (field) {
    case Field::Result:
        m_window.resultArea()->setResult(numbers);
        return;
    case Field::KillStraight:
    case Field::KeepStraight: {
        ConditionModel model = m_window.pages().read();
        if (field == Field::KillStraight) {
            model.fe_shazhixuan = numbers;
            model.rb_s_hm = 0;
        } else {
            model.fe_dingzhixuan = numbers;
            model.rb_d_hm = 0;
        }
        m_window.pages().show(model);
        return;
    }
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
    static const char* const keys[] = {"qrtoresult", "qrtoshazhixuan", "qrtodingzhixuan", "qrtolinshidadi"};
    for (int i = 0; i < 4; ++i)
        if (QAction* action = m_window.action(QString::fromLatin1(keys[i])); action && action->isChecked())
            return Field(i + 1);
    return Field::Result;
}
