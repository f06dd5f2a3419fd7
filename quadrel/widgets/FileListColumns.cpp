/*
 * Rewrites the shown text of the size and date cells of a file list; other cells and roles pass
 * through the identity proxy.
 */
#include "widgets/FileListColumns.h"

#include "util/ShownTime.h"

#include <QFileSystemModel>
#include <QLocale>

namespace {
// The columns of QFileSystemModel.
constexpr int SizeColumn = 1;
constexpr int DateColumn = 3;
} // namespace

QVariant FileListColumns::data(const QModelIndex& index, int role) const
{
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file model only knows its own indexes, so the proxy's index is mapped before asking for
    // size or date.
    const QModelIndex source = mapToSource(index);
    if (index.column() == SizeColumn && !files->isDir(source))
        return QLocale().formattedDataSize(files->size(source));
    if (index.column() == DateColumn)
        return ShownTime::text(files->lastModified(source));
    return QIdentityProxyModel::data(index, role);
}
