#pragma once

#include "MessageRecorder.h"
#include "widgets/ConditionList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

// Helpers of the main-area tests: controls by object name, clicks, list rows, screenshots.
namespace MainAreaTestKit {

template <class T> T* child(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (!found)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

inline void click(const QObject* root, const QString& button)
{
    auto* b = child<QAbstractButton>(root, button);
    if (!b->isVisible())
        qFatal("%s is not visible", qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

inline void setChecked(const QObject* root, const QString& box, bool checked)
{
    child<QAbstractButton>(root, box)->setChecked(checked);
}

inline bool isChecked(const QObject* root, const QString& box)
{
    return child<QAbstractButton>(root, box)->isChecked();
}

// Clicks row `row` (1-based) of a list, as the user picks the row to delete.
inline void clickRow(ConditionList* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row - 1);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Column `column` (0-based, after 序号) of every row.
inline QStringList column(const ConditionList* list, int column)
{
    QStringList texts;
    for (const QStringList& row : list->rows())
        texts << row.value(column);
    return texts;
}

// Captions of the checked boxes name_0 .. name_(count-1), in box order.
inline QString checkedCaptions(const QObject* root, const QString& name, int count)
{
    QString captions;
    for (int i = 0; i < count; ++i) {
        auto* box = child<QCheckBox>(root, name + QLatin1Char('_') + QString::number(i));
        if (box->isChecked())
            captions += box->text();
    }
    return captions;
}

// Every visible caption of a button or box has the room its text needs: check boxes and radio
// buttons their size hint, push buttons their text and a small margin.
inline void captionsWhole(const QWidget* root)
{
    const QList<QAbstractButton*> buttons = root->findChildren<QAbstractButton*>();
    for (const QAbstractButton* button : buttons) {
        if (!button->isVisible() || button->text().isEmpty())
            continue;
        const bool box = qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button);
        const int needed =
            box ? button->sizeHint().width() : button->fontMetrics().horizontalAdvance(button->text()) + 8;
        QVERIFY2(button->width() >= needed, qPrintable(button->objectName()));
    }
}

inline void saveShot(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents(); // let a resize reach the layouts first
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    widget->grab().save(QStringLiteral("/tmp/shots/") + name + QStringLiteral(".png"));
}

} // namespace MainAreaTestKit
