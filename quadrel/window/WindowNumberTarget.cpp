#include "WindowNumberTarget.h"

#include "BaseSetPage.h"
#include "MainWindow.h"
#include "ResultArea.h"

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
    return Field(m_window.qrTarget());
}
