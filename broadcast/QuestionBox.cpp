/*
 * Asks through a modal box unless an answer was set beforehand; either way the question is counted
 * and its text kept.
 */
#include "QuestionBox.h"

#include <QMessageBox>

bool QuestionBox::askOkCancel(QWidget* parent, const QString& title, const QString& text)
{
    ++s_asked;
    s_lastText = text;
    if (s_nextAnswer) {
        const bool answer = *s_nextAnswer;
        s_nextAnswer.reset();
        return answer;
    }
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok | QMessageBox::Cancel, parent);
    return box.exec() == QMessageBox::Ok;
}
