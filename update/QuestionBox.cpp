#include "QuestionBox.h"

#include <QMessageBox>
#include <optional>

namespace {
std::optional<bool> nextAnswer;
QString lastText;
} // namespace

bool QuestionBox::ask(QWidget* parent, const QString& title, const QString& text)
{
    lastText = text;
    if (nextAnswer) {
        const bool answer = *nextAnswer;
        nextAnswer.reset();
        return answer;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

void QuestionBox::setNextAnswer(bool yes)
{
    nextAnswer = yes;
}

QString QuestionBox::lastQuestion()
{
    return lastText;
}

void QuestionBox::resetForTest()
{
    nextAnswer.reset();
    lastText.clear();
}
