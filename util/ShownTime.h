#pragma once

#include <QString>

class QDateTime;

// The one form in which the suite shows a point in time to the player, whatever the system's
// language: "2026-12-15 11:37:05".
namespace ShownTime {
QString text(const QDateTime& when);
} // namespace ShownTime
