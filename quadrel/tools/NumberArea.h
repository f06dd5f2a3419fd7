#pragma once

#include <QGroupBox>

class QPlainTextEdit;
class QPushButton;
class QHBoxLayout;

// A titled text area of a tool window with its button row; buttons are added by the window
// ("粘贴", "清空", "复制", "格式化" come ready-made).
class NumberArea : public QGroupBox
{
    Q_OBJECT

public:
    explicit NumberArea(const QString& title, QWidget* parent = nullptr);

    QPlainTextEdit* edit() const { return m_edit; }
    QString text() const;
    void setText(const QString& text);

    QPushButton* addButton(const QString& caption);
    QPushButton* addPaste();
    QPushButton* addClear();
    QPushButton* addCopy();
    // Regroups the text into numbers of `width` digits, each followed by a space.
    QPushButton* addFormat(int width);

private:
    QPlainTextEdit* m_edit;
    QHBoxLayout* m_buttons;
};
