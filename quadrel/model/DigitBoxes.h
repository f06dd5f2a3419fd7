#pragma once

#include <QString>
#include <cstdint>

// A row of check boxes captioned with consecutive digits: "0".."9" for the ten-box rows,
// "1".."6" for the AC row. The run reads the row as its digit text: the captions of the
// checked boxes in box order.
class DigitBoxes
{
public:
    static constexpr int kMaxBoxes = 10;

    constexpr DigitBoxes() = default;
    constexpr DigitBoxes(int count, int firstCaption) : m_count(count), m_firstCaption(firstCaption) {}

    int count() const { return m_count; }
    int firstCaption() const { return m_firstCaption; }

    bool isChecked(int index) const { return index >= 0 && index < m_count && (m_mask >> index) & 1U; }
    void setChecked(int index, bool checked);
    // By caption digit: the box captioned d (no effect for a digit the row does not carry).
    bool isCheckedDigit(int digit) const { return isChecked(digit - m_firstCaption); }
    void setCheckedDigit(int digit, bool checked) { setChecked(digit - m_firstCaption, checked); }

    bool any() const { return m_mask != 0; }
    void clear() { m_mask = 0; }
    void checkAll() { m_mask = std::uint16_t((1U << m_count) - 1U); }
    void invert() { m_mask = std::uint16_t(~m_mask & ((1U << m_count) - 1U)); }

    // Captions of the checked boxes in box order, e.g. "157".
    QString text() const;
    // Sets exactly the boxes named by a caption text. Refused (false, row unchanged) for a
    // character that is no caption of this row or a caption named twice.
    bool setText(const QString& captions);

    std::uint16_t mask() const { return m_mask; }

    friend bool operator==(const DigitBoxes&, const DigitBoxes&) = default;

private:
    int m_count = kMaxBoxes;
    int m_firstCaption = 0;
    std::uint16_t m_mask = 0;
};
