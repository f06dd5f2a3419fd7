#pragma once

#include "pagerules/SupplementRows.h"

#include <array>

class QLineEdit;
class QWidget;

// The four entry fields of the 定位容错 and 断组 editors (name_0 .. name_3), with the paste
// command "P" that both share.
class FourFields
{
public:
    FourFields(const QString& name, QWidget* parent);

    QLineEdit* field(int index) const { return m_fields[std::size_t(index)]; }
    SupplementRows::Fields texts() const;
    void clear();

    // Spreads the clipboard text over the four fields; a text that does not split into four
    // pieces is refused with a message and leaves the fields as they were.
    void paste();

private:
    std::array<QLineEdit*, 4> m_fields{};
};
