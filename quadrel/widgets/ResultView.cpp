/*
 * Shows a result in the system's fixed-width font without wrapping, laying space-separated numbers
 * out in lines of perLine each.
 */
#include "widgets/ResultView.h"

#include <QFontDatabase>

ResultView::ResultView(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("result"));
    setReadOnly(true);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    setUndoRedoEnabled(false);
}

QString ResultView::layoutText(const QString& result, int perLine)
{
    QString text;
    text.reserve(result.size() + 1);
    int inLine = 0;
    for (const QStringView number : QStringView(result).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The break is written when the next number comes, not after a full line, so exactly four
        // numbers leave no trailing line feed.
        if (inLine == perLine) {
            text += QLatin1Char('\n');
            inLine = 0;
        } else if (inLine > 0) {
            text += QLatin1Char(' ');
        }
        text += number;
        ++inLine;
    }
    return text;
}

void ResultView::showResult(const QString& result)
{
    setPlainText(layoutText(result));
}
