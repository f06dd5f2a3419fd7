#pragma once

#include <QString>

class QWidget;
class QMenu;
class QPlainTextEdit;
class NumberTarget;

// Small helpers the number tool windows share: saving a text file and the export menu
// ("导出号码至文件", "导出号码至【定直选号码】", "导出号码至【杀直选号码】").
namespace ToolText {
// Save dialog with the text-file filter, then the text written; false when cancelled or failed
// (a failure is reported to the user).
bool saveWithDialog(QWidget* parent, const QString& title, const QString& text);

// The export menu of a result area; `dashed` chooses the captions "【定-直选号码】"/"【杀-直选号码】".
QMenu* exportMenu(QWidget* parent, NumberTarget* target, QPlainTextEdit* source, bool dashed = false);
} // namespace ToolText
