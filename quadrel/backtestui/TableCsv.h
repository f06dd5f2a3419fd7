#pragma once

#include <QByteArray>
#include <QString>

class QAbstractItemModel;
class QWidget;

// A table model's header and display texts as CSV: UTF-8 with a byte-order mark (spreadsheets
// then read the Chinese headers right), CR LF line ends, fields quoted where they need it.
QByteArray tableCsv(const QAbstractItemModel& model);

// Asks where to save a table as CSV (suggesting defaultPath) and writes it whole; an empty
// table says emptyMessage instead, a failed write names the file.
void saveTableCsv(QWidget* parent, const QAbstractItemModel& model, const QString& title,
                  const QString& defaultPath, const QString& emptyMessage);
