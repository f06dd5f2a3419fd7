#pragma once

#include <QString>

class QDoubleSpinBox;
class QSpinBox;
class QWidget;

// The fields a backtest and a check-up share: how many of the newest draws to test, and the
// money of betting the whole result (stake per number, prize of a hit).
namespace SettingsFields {
// 0 shows "全部": every testable draw.
QSpinBox* lastDraws(const QString& name, QWidget* parent);
// Yuan, to the fen.
QDoubleSpinBox* money(const QString& name, double value, QWidget* parent);
} // namespace SettingsFields
