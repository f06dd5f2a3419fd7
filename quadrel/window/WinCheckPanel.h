#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;

// The check panel over the result: a field for the drawn number, "兑奖" and "关闭".
class WinCheckPanel : public QWidget
{
    Q_OBJECT
public:
    // `result` and `count` give the result text and the count label as shown.
    WinCheckPanel(std::function<QString()> result, std::function<QString()> count, QWidget* parent = nullptr);

    // "兑奖功能": shows the panel with the focus in its field.
    void open();
    // The automatic check on a new newest draw.
    void checkDraw(const QString& drawNumber, bool P4L4) const;

    QLineEdit* field() const { return m_field; }

private:
    void check() const;

    std::function<QString()> m_result;
    std::function<QString()> m_count;
    QLineEdit* m_field;
};
