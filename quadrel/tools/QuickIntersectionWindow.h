#pragma once

#include <QWidget>

class QPlainTextEdit;
class QLabel;
class NumberTarget;

// "快捷交集": intersects two pasted sets and hands the result to the condition fields. Modeless,
// owned by the main window.
class QuickIntersectionWindow : public QWidget
{
    Q_OBJECT

public:
    explicit QuickIntersectionWindow(NumberTarget* target, QWidget* parent = nullptr);

    QPlainTextEdit* boxA() const { return m_a; }
    QPlainTextEdit* boxB() const { return m_b; }
    QPlainTextEdit* resultBox() const { return m_result; }
    QLabel* countLabel() const { return m_count; }

    void compute();

private:
    QPlainTextEdit* m_a;
    QPlainTextEdit* m_b;
    QPlainTextEdit* m_result;
    QLabel* m_count;
};
