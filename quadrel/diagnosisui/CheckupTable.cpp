/*
 * Serves one part of a check-up report as a table model, the part being fixed at construction by
 * the kind. setReport() stores both row lists, and the counting and cell methods pick the one that
 * matches. Each cell has two faces: the report's own text for display, and under Qt::UserRole a
 * typed value that a sorting proxy can compare.
 */
#include "diagnosisui/CheckupTable.h"

CheckupTable::CheckupTable(Kind kind, QObject* parent) : QAbstractTableModel(parent), m_kind(kind) {}

void CheckupTable::setReport(const CheckupReport& report)
{
    beginResetModel();
    m_groups = report.groups;
    m_tolerance = report.tolerance;
    endResetModel();
}

void CheckupTable::clear()
{
    setReport({});
}

int CheckupTable::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return int(m_kind == Kind::Groups ? m_groups.size() : m_tolerance.size());
}

int CheckupTable::columnCount(const QModelIndex& parent) const
{
    // Column counts come from the report's titles, taken once; cells() and sortValue() have to
    // keep the same order.
    static const int groups = int(CheckupReport::groupColumnTitles().size());
    static const int tolerance = int(CheckupReport::toleranceColumnTitles().size());
    return parent.isValid() ? 0 : m_kind == Kind::Groups ? groups : tolerance;
}

QStringList CheckupTable::cellsOf(int row) const
{
    return m_kind == Kind::Groups ? m_groups.at(row).cells() : m_tolerance.at(row).cells();
}

QVariant CheckupTable::sortValue(int row, int column) const
{
    if (m_kind == Kind::Tolerance) {
        const CheckupToleranceRow& r = m_tolerance.at(row);
        // One list type for whole numbers and rates alike; value() gives 0.0 for a column past the
        // last instead of failing.
        const QList<double> values = {double(r.upper), double(r.count), double(r.hits), r.hitRate, r.profit};
        return values.value(column);
    }
    const CheckupGroupRow& r = m_groups.at(row);
    // The case numbers are column positions, so a column added to or moved in the report's titles
    // needs the same change here, or a header click sorts by another figure.
    switch (column) {
    case 0:
        return row; // evaluation order
    case 1:
        return r.name;
    case 2:
        return r.countOff;
    case 3:
        return r.hitsOff;
    case 4:
        return r.mode;
    case 5:
        return r.addedNumbers;
    case 6:
        return r.hitChange;
    case 7:
        return r.hitRateOff;
    case 8:
        return r.hitRateChange;
    case 9:
        return r.profitOff;
    case 10:
        return r.profitChange;
    case 11:
        return r.wrongKills;
    default:
        return r.soleKills;
    }
}

QVariant CheckupTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::DisplayRole)
        return cellsOf(index.row()).value(index.column());
    if (role == Qt::UserRole)
        return sortValue(index.row(), index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return {};
}

QVariant CheckupTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal) {
        static const QStringList groups = CheckupReport::groupColumnTitles();
        static const QStringList tolerance = CheckupReport::toleranceColumnTitles();
        return (m_kind == Kind::Groups ? groups : tolerance).value(section);
    }
    // Row numbers start at 1: section 0 reads "1".
    return section + 1;
}
