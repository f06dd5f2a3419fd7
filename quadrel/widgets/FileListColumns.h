#pragma once

#include <QIdentityProxyModel>

// Between Qt's file dialog and its file system model: the size and date columns in the
// program's forms (QLocale default, ShownTime) rather than the system's language, which Qt's
// model uses and the program cannot set.
class FileListColumns : public QIdentityProxyModel
{
    Q_OBJECT

public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
};
