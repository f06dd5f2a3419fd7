#pragma once

#include <QDialog>

class QDateEdit;
class QLineEdit;

// "开奖信息设置": a draw typed in by hand when no feed runs. It only hands issue and number to
// the window's draw cache; info.ini is not written.
class DrawEntryDialog : public QDialog
{
    Q_OBJECT
public:
    explicit DrawEntryDialog(QWidget* owner);

    QDateEdit* datePicker() const { return m_date; }
    QLineEdit* datePart() const { return m_datePart; }
    QLineEdit* sequence() const { return m_sequence; }
    QLineEdit* drawNumber() const { return m_number; }

    // "确定添加".
    void add();

signals:
    void drawEntered(const QString& issue, const QString& number);

private:
    void checkSequence();

    QDateEdit* m_date;
    QLineEdit* m_datePart;
    QLineEdit* m_sequence;
    QLineEdit* m_number;
};
