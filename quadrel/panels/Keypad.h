#pragma once

#include <QObject>
#include <QString>
#include <array>

class QLineEdit;
class QPushButton;

// The keypad of the digit and 和差 panels over their entry field: digit keys toggle their digit
// in the field and show red while it is there; the other keys clear, append a separator, take
// back the last character and append a space.
class Keypad : public QObject
{
    Q_OBJECT
public:
    // `keys` pbsz(0..14) and the field they type into; `separator` the caption of pbsz(11).
    Keypad(const std::array<QPushButton*, 15>& keys, QLineEdit* field, const QString& separator);

    void pressDigit(int digit);
    void clear();
    void appendSeparator();
    void backspace();
    void appendSpace();
    // Shows exactly the digits of the field in red (after the field was set from outside).
    void showDigitsOfField();

    // Digit key `digit` shows red: its digit is in the field.
    bool isLit(int digit) const { return m_lit[std::size_t(digit)]; }

private:
    void light(int digit, bool on);

    std::array<QPushButton*, 15> m_keys;
    QLineEdit* m_field;
    QString m_separator;
    std::array<bool, 10> m_lit{};
};
