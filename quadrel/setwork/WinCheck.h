#pragma once

#include <QString>
#include <optional>

// The texts of the win check: whether the result holds the typed or drawn number, searched as
// a plain substring of the result text ("12" is found in "0123").
namespace WinCheck {

inline const QString kTitle = QStringLiteral("兑奖提示");
// Added to the message of a missed four-digit number when the number trace can explain it.
inline const QString kTraceOffer = QStringLiteral("\r\n\r\n是否打开“号码追踪”，查看该号码被哪些条件排除？");

// Whether the result text holds the number (a plain substring, as both messages read it).
inline bool holds(const QString& result, const QString& number)
{
    return !number.isEmpty() && result.contains(number);
}
// The four digits of a draw the result is checked for: the first four when P4L4 is true.
inline QString fourOf(const QString& drawNumber, bool P4L4)
{
    return P4L4 ? drawNumber.left(4) : drawNumber.right(4);
}

// By hand; nothing when the typed text is empty.
std::optional<QString> manualMessage(const QString& typed, const QString& result, const QString& countLabel);
// On a new draw: the first four digits when P4L4 is true, else the last four.
QString automaticMessage(const QString& drawNumber, bool P4L4, const QString& result,
                         const QString& countLabel);

} // namespace WinCheck
