/*
 * Turns key clicks into edits of one line field and colours the digit keys to match. The text
 * lives in the field alone, while m_lit records which digits are shown red; light changes the
 * record and the colour together. The object listens to its keys, not to the field, so code that
 * sets the text itself must call showDigitsOfField.
 */
#include "panels/Keypad.h"

#include <QLineEdit>
#include <QPushButton>

// The field becomes the parent, so the keypad is destroyed with it. Key 14 gets no connection
// here.
Keypad::Keypad(const std::array<QPushButton*, 15>& keys, QLineEdit* field, const QString& separator)
    : QObject(field), m_keys(keys), m_field(field), m_separator(separator)
{
    for (int d = 0; d < 10; ++d)
        connect(m_keys[std::size_t(d)], &QPushButton::clicked, this, [this, d] { pressDigit(d); });
    connect(m_keys[10], &QPushButton::clicked, this, &Keypad::clear);
    connect(m_keys[11], &QPushButton::clicked, this, &Keypad::appendSeparator);
    connect(m_keys[12], &QPushButton::clicked, this, &Keypad::backspace);
    connect(m_keys[13], &QPushButton::clicked, this, &Keypad::appendSpace);
}

void Keypad::light(int digit, bool on)
{
    m_lit[std::size_t(digit)] = on;
    m_keys[std::size_t(digit)]->setStyleSheet(on ? QStringLiteral("color: rgb(255, 0, 0);")
                                                 : QStringLiteral("color: rgb(0, 0, 0);"));
}

void Keypad::pressDigit(int digit)
{
    const QString d = QString::number(digit);
    QString text = m_field->text();
    const bool present = text.contains(d);
    // Each occurrence goes, not just the last: pressing 1 on "1,21" leaves ",2".
    if (present)
        text.remove(d);
    else
        text += d;
    m_field->setText(text);
    light(digit, !present);
}

void Keypad::clear()
{
    m_field->clear();
    for (int d = 0; d < 10; ++d)
        light(d, false);
}

void Keypad::appendSeparator()
{
    // One separator between entries: pressing it twice gives one.
    if (!m_field->text().endsWith(m_separator))
        m_field->setText(m_field->text() + m_separator);
}

void Keypad::backspace()
{
    QString text = m_field->text();
    if (text.isEmpty())
        return;
    const QChar last = text.back();
    text.chop(1);
    m_field->setText(text);
    if (last >= u'0' && last <= u'9')
        light(last.unicode() - u'0', false);
}

void Keypad::appendSpace()
{
    m_field->setText(m_field->text() + u' ');
}

void Keypad::showDigitsOfField()
{
    for (int d = 0; d < 10; ++d)
        light(d, m_field->text().contains(QString::number(d)));
}
