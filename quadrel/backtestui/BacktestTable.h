#pragma once

#include "backtest/BacktestResult.h"

#include <QAbstractTableModel>
#include <QStringList>

// The two tables of a backtest as the window shows them and as they are exported: one row per
// tested draw, and one row per active condition group. Cells are texts, the same in the view
// and in the CSV file.
class BacktestTable : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum class Kind
    {
        Draws, // 期号, 开奖号码, 注数, 命中, 杀错条件, 独杀条件
        Groups, // 指标编号, 主类型, 通过次数, 通过率, 当前遗漏, 最大遗漏, 杀错次数, 独杀次数
    };

    explicit BacktestTable(Kind kind, QObject* parent = nullptr);

    void setResult(const BacktestResult& result);
    void clear();

    QStringList header() const;
    QString cell(int row, int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The table as CSV (see tableCsv).
    QByteArray csv() const;

private:
    Kind m_kind;
    BacktestResult m_result; // the draws' group masks need the group records to be named
};
