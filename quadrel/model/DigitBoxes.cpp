/*
 * Keeps a row of boxes as a bit mask, bit i for box i, and converts it to and from caption text.
 */
#include "model/DigitBoxes.h"

void DigitBoxes::setChecked(int index, bool checked)
{
    // Keeps bits beyond the row clear, which any() and comparison rely on.
    if (index < 0 || index >= m_count)
        return;
    if (checked)
        m_mask = std::uint16_t(m_mask | (1U << index));
    else
        m_mask = std::uint16_t(m_mask & ~(1U << index));
}

QString DigitBoxes::text() const
{
    QString out;
    for (int i = 0; i < m_count; ++i) {
        if (isChecked(i))
            out += QChar(u'0' + m_firstCaption + i);
    }
    return out;
}

bool DigitBoxes::setText(const QString& captions)
{
    std::uint16_t mask = 0;
    for (const QChar c : captions) {
        // In a row captioned from 1, '3' gives index 2.
        const int index = c.unicode() - u'0' - m_firstCaption;
        if (c.unicode() < u'0' || c.unicode() > u'9' || index < 0 || index >= m_count)
            return false;
        if (mask & (1U << index))
            return false;
        mask = std::uint16_t(mask | (1U << index));
    }
    // Stored only once every character has passed, so a refusal changes nothing.
    m_mask = mask;
    return true;
}
