#pragma once

#include <QString>
#include <optional>

class QWidget;

// Questions with the information icon. A test answers the next question in advance and reads
// what was asked, so no box waits for a click.
class QuestionBox
{
public:
    // True for OK.
    static bool askOkCancel(QWidget* parent, const QString& title, const QString& text);
    enum class Default
    {
        Yes,
        No, // where Yes loses something (replacing a file)
    };
    // True for Yes.
    static bool askYesNo(QWidget* parent, const QString& title, const QString& text,
                         Default defaultAnswer = Default::Yes);

    // The answer of the next question, which is then not shown; cleared once used.
    static void setNextAnswer(bool answer) { s_nextAnswer = answer; }
    static int askedCount() { return s_asked; }
    static QString lastText() { return s_lastText; }
    static void resetForTest();

private:
    static std::optional<bool> takePresetAnswer(const QString& text);

    static inline std::optional<bool> s_nextAnswer;
    static inline int s_asked = 0;
    static inline QString s_lastText;
};
