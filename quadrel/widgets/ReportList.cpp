#include "widgets/ReportList.h"

#include "util/Twips.h"

#include <QHash>
#include <QPointer>
#include <QTreeWidget>
#include <algorithm>

namespace ReportList {
namespace {

// Widens a list's columns to their longest cell as rows come and change, so no cell is shown
// cut; the given widths stay the least, and a column holding whole number lists stops at
// kWidestFitted (the player copies those rather than reads them). Changes are gathered and measured once the
// event loop turns, so filling a list row by row measures once. Of a long range only the first and last rows
// are measured: a list's rows share their form, and the last hold the longest row numbers.
class ColumnFitter : public QObject
{
public:
    explicit ColumnFitter(QTreeWidget* list) : QObject(list), m_list(list)
    {
        const QAbstractItemModel* model = list->model();
        connect(model, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex& parent, int first, int last) {
                    if (!parent.isValid())
                        note(first, last);
                });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    if (!topLeft.parent().isValid())
                        note(topLeft.row(), bottomRight.row());
                });
    }

    void setCap(int column, int pixels) { m_caps.insert(column, pixels); }
    int cap(int column) const { return m_caps.value(column, kWidestFitted); }

private:
    static constexpr int kMeasuredRows = 1000;

    void note(int first, int last)
    {
        m_first = m_pending ? std::min(m_first, first) : first;
        m_last = m_pending ? std::max(m_last, last) : last;
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, &ColumnFitter::fit, Qt::QueuedConnection);
    }

    void fit()
    {
        m_pending = false;
        const QAbstractItemModel* model = m_list->model();
        const int last = std::min(m_last, model->rowCount() - 1);
        if (last < m_first)
            return;
        QList<int> needed(model->columnCount(), 0);
        // A text of this many characters is wider than kWidestFitted whatever it holds (no glyph
        // of the list's font is narrower than a third of the average), so it is not laid out:
        // laying out long number lists cell by cell cost more than the run that filled them.
        const int surelyWidest =
            3 * kWidestFitted / std::max(1, m_list->fontMetrics().averageCharWidth()) + 1;
        const auto measure = [&](int row) {
            for (int c = 0; c < needed.size(); ++c) {
                if (m_list->isColumnHidden(c) || needed[c] >= cap(c))
                    continue;
                const QModelIndex index = model->index(row, c);
                needed[c] = index.data().toString().size() >= surelyWidest
                                ? kWidestFitted
                                : std::max(needed[c], m_list->sizeHintForIndex(index).width());
            }
        };
        if (last - m_first < kMeasuredRows) {
            for (int row = m_first; row <= last; ++row)
                measure(row);
        } else {
            for (int row = m_first; row < m_first + kMeasuredRows / 2; ++row)
                measure(row);
            for (int row = last - kMeasuredRows / 2 + 1; row <= last; ++row)
                measure(row);
        }
        for (int c = 0; c < needed.size(); ++c)
            if (const int width = std::min(needed[c], cap(c)); width > m_list->columnWidth(c))
                m_list->setColumnWidth(c, width);
    }

    QTreeWidget* m_list;
    QHash<int, int> m_caps;
    bool m_pending = false;
    int m_first = 0;
    int m_last = 0;
};

} // namespace

void setUp(QTreeWidget* list, const QStringList& titles, const QList<int>& twips)
{
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setHeaderLabels(titles);
    for (int c = 0; c < twips.size(); ++c) {
        if (twips[c] == 0)
            list->setColumnHidden(c, true);
        else
            list->setColumnWidth(c, Twips::toPixels(twips[c]));
    }
    new ColumnFitter(list);
}

QTreeWidget* make(const QString& name, const QStringList& titles, const QList<int>& twips, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    setUp(list, titles, twips);
    return list;
}

namespace {
ColumnFitter* fitterOf(const QTreeWidget* list)
{
    for (QObject* child : list->children())
        if (auto* fitter = dynamic_cast<ColumnFitter*>(child))
            return fitter;
    return nullptr;
}
} // namespace

void setFittedCap(QTreeWidget* list, int column, int pixels)
{
    if (ColumnFitter* fitter = fitterOf(list))
        fitter->setCap(column, pixels);
}

int fittedCap(const QTreeWidget* list, int column)
{
    const ColumnFitter* fitter = fitterOf(list);
    return fitter ? fitter->cap(column) : kWidestFitted;
}

} // namespace ReportList
