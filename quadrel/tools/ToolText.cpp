/*
 * Offers the number tools a shared way to save text to a chosen file and a menu that exports a
 * text box's numbers. The menu's file entry calls saveWithDialog(), and its two other entries
 * deliver to the target's fields.
 */
#include "tools/ToolText.h"

#include "tools/NumberTarget.h"
#include "util/FileC.h"
#include "widgets/ExportMenu.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"

#include <QDir>
#include <QPlainTextEdit>

namespace ToolText {

bool saveWithDialog(QWidget* parent, const QString& title, const QString& text)
{
    const QString path =
        FileDialog::getSaveFileName(parent, title, QString(), QStringLiteral("文本文件|*.txt"));
    // Cancelling returns false as a failed save does, but without a notice.
    if (path.isEmpty())
        return false;
    if (!FileC().Save_File(path, text, -1)) {
        Notice::info(QStringLiteral("文件保存失败：") + QDir::toNativeSeparators(path));
        return false;
    }
    return true;
}

QMenu* exportMenu(QWidget* parent, NumberTarget* target, QPlainTextEdit* source, bool dashed)
{
    const QString keep =
        dashed ? QStringLiteral("导出号码至【定-直选号码】") : QStringLiteral("导出号码至【定直选号码】");
    const QString kill =
        dashed ? QStringLiteral("导出号码至【杀-直选号码】") : QStringLiteral("导出号码至【杀直选号码】");
    // Builds one handler per field. The inner lambda copies target and field, because it is called
    // after this function has returned.
    auto into = [target](NumberTarget::Field field) {
        return [target, field](const QString& numbers) {
            if (target)
                target->deliverNumbers(field, numbers);
        };
    };
    // The handlers keep plain pointers, so source, parent and target must outlive the menu.
    return ExportMenu(parent, [source] { return source->toPlainText(); })
        .toFile(
            QStringLiteral("导出号码至文件"),
            [parent](const QString& numbers) { saveWithDialog(parent, QStringLiteral("保存号码"), numbers); })
        .deliver(QStringLiteral("mnu_keep"), keep, into(NumberTarget::Field::KeepStraight))
        .deliver(QStringLiteral("mnu_kill"), kill, into(NumberTarget::Field::KillStraight))
        .menu();
}

} // namespace ToolText
