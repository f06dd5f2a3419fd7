#pragma once

#include <QString>
#include <optional>

// The texts of the win check: whether the result holds the typed or drawn number, searched as
// a plain substring of the result text ("12" is found in "0123").
namespace WinCheck {

inline const QString kTitle = QStringLiteral("兑奖提示");

// By hand; nothing when the typed text is empty.
std::optional<QString> manualMessage(const QString& typed, const QString& result, const QString& countLabel);
// On a new draw: the first four digits when P4L4 is true, else the last four.
QString automaticMessage(const QString& drawNumber, bool P4L4, const QString& result,
                         const QString& countLabel);

} // namespace WinCheck
