#pragma once

#include <QByteArray>

class QAbstractItemModel;

// A table model's header and display texts as CSV: UTF-8 with a byte-order mark (spreadsheets
// then read the Chinese headers right), CR LF line ends, fields quoted where they need it.
QByteArray tableCsv(const QAbstractItemModel& model);
