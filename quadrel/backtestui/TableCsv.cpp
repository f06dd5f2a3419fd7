/*
 * Turns the texts of a table model into CSV bytes and saves them where the user chooses. Both the
 * header and the cells pass through csvField(), and saveTableCsv() builds the bytes only once a
 * file name is chosen.
 */
#include "backtestui/TableCsv.h"

#include "util/WholeFile.h"
#include "widgets/FileDialog.h"
#include "widgets/Notice.h"

#include <QAbstractItemModel>
#include <QDir>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The text a"b,c becomes "a""b,c": inner quotes are doubled first, then the whole is wrapped. Text
// without a comma, quote or line break stays as it is.
QString csvField(const QString& text)
{
    if (!text.contains(u',') && !text.contains(u'"') && !text.contains(u'\r') && !text.contains(u'\n'))
        return text;
    QString quoted = text;
    quoted.replace(u"\""_s, u"\"\""_s);
    return u'"' + quoted + u'"';
}

} // namespace

QByteArray tableCsv(const QAbstractItemModel& model)
{
    QString text;
    const int columns = model.columnCount();
    for (int column = 0; column < columns; ++column)
        text += (column ? u","_s : QString()) + csvField(model.headerData(column, Qt::Horizontal).toString());
    text += u"\r\n"_s;
    for (int row = 0; row < model.rowCount(); ++row) {
        for (int column = 0; column < columns; ++column)
            text += (column ? u","_s : QString()) + csvField(model.index(row, column).data().toString());
        text += u"\r\n"_s;
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

void saveTableCsv(QWidget* parent, const QAbstractItemModel& model, const QString& title,
                  const QString& defaultPath, const QString& emptyMessage)
{
    if (model.rowCount() == 0) {
        Notice::info(emptyMessage);
        return;
    }
    const QString fileName =
        FileDialog::getSaveFileName(parent, title, defaultPath, u"CSV 文件|*.csv|所有文件|*.*"_s);
    // An empty name means the dialog was cancelled, so nothing is written and nothing said.
    if (fileName.isEmpty())
        return;
    if (!WholeFile::replace(fileName, tableCsv(model)))
        Notice::error(u"文件写入失败："_s + QDir::toNativeSeparators(fileName));
}
