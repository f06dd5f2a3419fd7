/*
 * Holds one number trace and serves its reasons as table rows, plus a sentence on the outcome.
 * setTrace() and clear() swap the whole trace inside a model reset, so attached views drop their
 * old indexes. Cell texts and titles come from the trace types, which keeps the columns in step
 * with them.
 */
#include "diagnosisui/NumberTraceTable.h"

#include "core/CandidateTable.h"

using namespace Qt::StringLiterals;

NumberTraceTable::NumberTraceTable(QObject* parent) : QAbstractTableModel(parent) {}

void NumberTraceTable::setTrace(const NumberTrace& trace)
{
    beginResetModel();
    m_trace = trace;
    m_hasTrace = true;
    endResetModel();
}

void NumberTraceTable::clear()
{
    beginResetModel();
    m_trace = {};
    m_hasTrace = false;
    endResetModel();
}

QString NumberTraceTable::statusText() const
{
    // An empty reason list can't tell a number without reasons from no trace at all, so the flag
    // decides.
    if (!m_hasTrace)
        return {};
    const QString number = numberText(m_trace.number);
    return m_trace.inResult ? number + u" 在计算结果中。"_s : number + u" 不在计算结果中，原因如下："_s;
}

int NumberTraceTable::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_trace.reasons.size());
}

int NumberTraceTable::columnCount(const QModelIndex& parent) const
{
    static const int columns = int(NumberTrace::columnTitles().size());
    return parent.isValid() ? 0 : columns;
}

QVariant NumberTraceTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    // value() gives an empty text for a column the reason has no cell for.
    if (role == Qt::DisplayRole)
        return m_trace.reasons.at(index.row()).cells().value(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

QVariant NumberTraceTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        static const QStringList titles = NumberTrace::columnTitles();
        return titles.value(section);
    }
    return section + 1;
}
