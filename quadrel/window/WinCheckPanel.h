#pragma once

#include <QWidget>
#include <functional>

class QLineEdit;

// The check panel over the result: a field for the drawn number, "兑奖" and "关闭". Once a run
// can be explained, the message of a missed four-digit number offers the number trace.
class WinCheckPanel : public QWidget
{
    Q_OBJECT
public:
    // `result` and `count` give the result text and the count label as shown.
    WinCheckPanel(std::function<QString()> result, std::function<QString()> count, QWidget* parent = nullptr);

    // "兑奖功能": shows the panel with the focus in its field.
    void open();
    // The automatic check on a new newest draw.
    void checkDraw(const QString& drawNumber, bool P4L4);
    // Whether a miss offers the trace (there is a run to explain).
    void setTraceOffered(bool offered) { m_traceOffered = offered; }

    QLineEdit* field() const { return m_field; }

signals:
    // The player took the offer to trace the missed number.
    void traceRequested(const QString& number);

private:
    void check();
    // missed: the four-digit number the result lacks, or empty.
    void report(const QString& message, const QString& missed);

    std::function<QString()> m_result;
    std::function<QString()> m_count;
    QLineEdit* m_field;
    bool m_traceOffered = false;
};
