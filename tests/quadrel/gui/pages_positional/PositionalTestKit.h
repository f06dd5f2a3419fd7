#pragma once

#include "MessageRecorder.h"
#include "widgets/ConditionList.h"

#include <QAbstractButton>
#include <QDir>
#include <QTest>
#include <QWidget>

// Small helpers of the positional page tests: controls by object name, clicks on list rows,
// the last message and a screenshot.
namespace PositionalTestKit {

template <class T> T* child(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

inline void click(const QObject* root, const QString& button)
{
    QTest::mouseClick(child<QAbstractButton>(root, button), Qt::LeftButton);
}

// Clicks row `row` (1-based) of a list, as the user picks the row to delete.
inline void clickRow(ConditionList* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row - 1);
    QVERIFY(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

inline QStringList column(const ConditionList* list, int column)
{
    QStringList texts;
    for (const QStringList& row : list->rows())
        texts << row.value(column);
    return texts;
}

inline void saveShot(QWidget* page, const QString& name)
{
    page->resize(640, 560);
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    page->grab().save(QStringLiteral("/tmp/shots/") + name + QStringLiteral(".png"));
}

} // namespace PositionalTestKit
