#pragma once

#include "diagnosis/NumberTrace.h"

#include <QAbstractTableModel>

// The reasons of one number trace as the trace dialog shows them, one row per reason with the
// runner's columns, and the line above the table.
class NumberTraceTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit NumberTraceTable(QObject* parent = nullptr);

    void setTrace(const NumberTrace& trace);
    void clear();
    bool hasTrace() const { return m_hasTrace; }
    // "NNNN 在计算结果中。", "NNNN 不在计算结果中，原因如下：", or empty before a trace.
    QString statusText() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    NumberTrace m_trace;
    bool m_hasTrace = false;
};
