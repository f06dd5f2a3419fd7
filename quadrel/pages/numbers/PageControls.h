#pragma once

#include "pagerules/CodeTextForms.h"

#include <QString>
#include <array>

class MultiLineField;
class QBoxLayout;
class QLabel;
class QWidget;

// Small builders for the controls the number pages repeat.
namespace PageControls {
// The row "复制", "粘贴", "清空", "规范化" (named buttonNames[0..3]) under a code field, ending in
// the count label (named countName, "0" at start). "规范化" writes the field back in the form
// `normalise` gives and shows how many groups that left. Returns the count label.
QLabel* addCommandRow(QBoxLayout* layout, MultiLineField* field, const std::array<QString, 4>& buttonNames,
                      const QString& countName, CodeTextForms::Counted (*normalise)(const QString&),
                      QWidget* parent);
} // namespace PageControls
