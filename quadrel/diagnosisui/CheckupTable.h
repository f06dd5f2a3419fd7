#pragma once

#include "diagnosis/SchemeCheckup.h"

#include <QAbstractTableModel>

// The two tables of a check-up as the window shows and exports them: one row per active group,
// and one row per overall upper bound. Qt::UserRole holds the value a column sorts by.
class CheckupTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Kind
    {
        Groups,
        Tolerance
    };

    explicit CheckupTable(Kind kind, QObject* parent = nullptr);

    void setReport(const CheckupReport& report);
    void clear();

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList cellsOf(int row) const;
    QVariant sortValue(int row, int column) const;

    Kind m_kind;
    QList<CheckupGroupRow> m_groups;
    QList<CheckupToleranceRow> m_tolerance;
};
