/*
 * Asks OK/Cancel and Yes/No questions in a modal message box unless an answer was set beforehand.
 * Both go through takePresetAnswer first, which records the text and gives out a preset answer
 * once; a box is built only without one.
 */
#include "util/QuestionBox.h"

#include <QMessageBox>

std::optional<bool> QuestionBox::takePresetAnswer(const QString& text)
{
    ++s_asked;
    s_lastText = text;
    std::optional<bool> answer = s_nextAnswer;
    s_nextAnswer.reset();
    return answer;
}

bool QuestionBox::askOkCancel(QWidget* parent, const QString& title, const QString& text)
{
    if (const auto answer = takePresetAnswer(text))
        return *answer;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}

bool QuestionBox::askYesNo(QWidget* parent, const QString& title, const QString& text, Default defaultAnswer)
{
    if (const auto answer = takePresetAnswer(text))
        return *answer;
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Yes | QMessageBox::No, parent);
    box.setDefaultButton(defaultAnswer == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
    // Escape or closing the box counts as No, whichever button is the default.
    return box.exec() == QMessageBox::Yes;
}

void QuestionBox::resetForTest()
{
    s_nextAnswer.reset();
    s_lastText.clear();
}
