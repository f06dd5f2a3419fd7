#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// Small builders for the controls the number pages repeat.
namespace PageControls {
// A push button with the given object name that never becomes a dialog's default.
QPushButton* button(const QString& objectName, const QString& caption, QWidget* parent);
// A count label ("0" at start) showing how many groups the last "规范化" left in its field.
QLabel* countLabel(const QString& objectName, QWidget* parent);
} // namespace PageControls
