#include "ToolText.h"

#include "FileC.h"
#include "FileDialog.h"
#include "Notice.h"
#include "NumberTarget.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QMenu>
#include <QPlainTextEdit>

namespace ToolText {

void setClipboardText(const QString& text)
{
    QGuiApplication::clipboard()->clear();
    QGuiApplication::clipboard()->setText(text);
}

bool saveWithDialog(QWidget* parent, const QString& title, const QString& text)
{
    const QString path =
        FileDialog::getSaveFileName(parent, title, QString(), QStringLiteral("文本文件|*.txt"));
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
    auto* menu = new QMenu(parent);
    menu->addAction(QStringLiteral("导出号码至文件"), parent, [parent, source] {
        saveWithDialog(parent, QStringLiteral("保存号码"), source->toPlainText());
    });
    const QString keep =
        dashed ? QStringLiteral("导出号码至【定-直选号码】") : QStringLiteral("导出号码至【定直选号码】");
    const QString kill =
        dashed ? QStringLiteral("导出号码至【杀-直选号码】") : QStringLiteral("导出号码至【杀直选号码】");
    menu->addAction(keep, parent, [target, source] {
        if (target)
            target->deliverNumbers(NumberTarget::Field::KeepStraight, source->toPlainText());
    });
    menu->addAction(kill, parent, [target, source] {
        if (target)
            target->deliverNumbers(NumberTarget::Field::KillStraight, source->toPlainText());
    });
    return menu;
}

} // namespace ToolText
