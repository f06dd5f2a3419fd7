#pragma once

#include <QString>
#include <optional>

class QWidget;

// An OK/Cancel question; tests give the next answer instead of a person.
class QuestionBox
{
public:
    static bool askOkCancel(QWidget* parent, const QString& title, const QString& text);

    // The answer of the next question, which is then not shown; cleared once used.
    static void setNextAnswer(bool ok) { s_nextAnswer = ok; }
    static int askedCount() { return s_asked; }
    static QString lastText() { return s_lastText; }

private:
    static inline std::optional<bool> s_nextAnswer;
    static inline int s_asked = 0;
    static inline QString s_lastText;
};
