#pragma once

#include <QString>

class QWidget;

// Yes/No questions with the information icon. A test answers the next question in
// advance and reads what was asked, so no box waits for a click.
class QuestionBox
{
public:
    static bool ask(QWidget* parent, const QString& title, const QString& text);

    static void setNextAnswer(bool yes);
    static QString lastQuestion();
    static void resetForTest();
};
