/*
 * Serves one BacktestResult as one of two read-only text tables, chosen by the Kind at
 * construction. cell() makes the texts and data() passes them to the view, adding alignment and
 * colour. m_kind decides the columns, the source of the rows and the cell texts, so header() and
 * cell() must stay in step when a column is added or moved.
 */
#include "backtestui/BacktestTable.h"

#include "backtestui/TableCsv.h"

#include <QColor>

using namespace Qt::StringLiterals;

namespace {

// Multiplying by 100.0 first keeps the division in floating point: 1 of 3 gives 33.33%, and a
// whole of 0 gives 0.00%.
QString percent(int part, int whole)
{
    return QString::number(whole > 0 ? 100.0 * part / whole : 0.0, 'f', 2) + u'%';
}

} // namespace

BacktestTable::BacktestTable(Kind kind, QObject* parent) : QAbstractTableModel(parent), m_kind(kind) {}

void BacktestTable::setResult(const BacktestResult& result)
{
    // The reset brackets the change because the row count may differ; views drop their old indexes
    // and ask again.
    beginResetModel();
    m_result = result;
    endResetModel();
}

void BacktestTable::clear()
{
    setResult({});
}

QStringList BacktestTable::header() const
{
    // Built once: views ask for the column count all the time.
    static const QStringList draws = {u"期号"_s, u"开奖号码"_s, u"注数"_s,
                                      u"命中"_s, u"杀错条件"_s, u"独杀条件"_s};
    static const QStringList groups = {u"指标编号"_s, u"主类型"_s,   u"通过次数"_s, u"通过率"_s,
                                       u"当前遗漏"_s, u"最大遗漏"_s, u"杀错次数"_s, u"独杀次数"_s};
    return m_kind == Kind::Draws ? draws : groups;
}

// The row must be below rowCount(), as at() accepts no other. A column past the last one falls to
// the default and gives the sole removers or sole kills.
QString BacktestTable::cell(int row, int column) const
{
    if (m_kind == Kind::Draws) {
        const DrawOutcome& draw = m_result.draws.at(row);
        switch (column) {
        case 0:
            return draw.issue();
        case 1:
            return draw.number();
        case 2:
            return QString::number(draw.count);
        case 3:
            return draw.hit ? u"中"_s : u"未中"_s;
        case 4:
            // Codes apart by spaces: a CSV field then needs no quotes.
            return m_result.codesOf(draw.removers).join(u' ');
        default:
            return m_result.codesOf(draw.soleRemovers).join(u' ');
        }
    }
    const GroupRecord& group = m_result.groups.at(row);
    switch (column) {
    case 0:
        return group.code;
    case 1:
        return group.mainType;
    case 2:
        return QString::number(group.passes);
    case 3:
        return percent(group.passes, int(m_result.draws.size()));
    case 4:
        return QString::number(group.currentMisses);
    case 5:
        return QString::number(group.longestMisses);
    case 6:
        return QString::number(group.wrongKills);
    default:
        return QString::number(group.soleKills);
    }
}

int BacktestTable::rowCount(const QModelIndex& parent) const
{
    // A flat table: cells have no children, so a valid parent has no rows.
    if (parent.isValid())
        return 0;
    return int(m_kind == Kind::Draws ? m_result.draws.size() : m_result.groups.size());
}

int BacktestTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(header().size());
}

QVariant BacktestTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    // Column 3 is the hit column of the draw table; moving it in header() and cell() means
    // changing it here too.
    if (role == Qt::ForegroundRole && m_kind == Kind::Draws && index.column() == 3 &&
        m_result.draws.at(index.row()).hit)
        return QColor(Qt::red);
    return {};
}

QVariant BacktestTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    // value() gives an empty text for a section out of range.
    if (orientation == Qt::Horizontal)
        return header().value(section);
    return section + 1;
}

QByteArray BacktestTable::csv() const
{
    return tableCsv(*this);
}
