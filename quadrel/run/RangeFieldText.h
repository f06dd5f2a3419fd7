#pragma once

#include <QString>
#include <optional>

// How every reader takes a range field: the overall range, the groups' ranges, the 和值 range
// choices and the ranges of the tool windows. A field holds a whole number of at most nine
// ASCII digits, blanks around it allowed; anything else (empty, "2a", "1.5", "abc",
// "99999999999") is not understood, and the reader says so instead of taking it as 0.
namespace RangeFieldText {

inline constexpr int kMaxDigits = 9;

std::optional<int> value(const QString& field);

} // namespace RangeFieldText
