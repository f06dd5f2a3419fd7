#include "ReportList.h"

#include "Twips.h"

#include <QTreeWidget>

namespace ReportList {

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
}

QTreeWidget* make(const QString& name, const QStringList& titles, const QList<int>& twips, QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(name);
    setUp(list, titles, twips);
    return list;
}

} // namespace ReportList
