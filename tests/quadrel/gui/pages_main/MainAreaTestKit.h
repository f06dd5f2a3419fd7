#pragma once

#include "PageTestKit.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

// Helpers of the main-area tests beside the common page-test kit: boxes by object name, the
// captions of a row of boxes, whole captions.
namespace MainAreaTestKit {

using namespace PageTestKit;

inline void setChecked(const QObject* root, const QString& box, bool checked)
{
    child<QAbstractButton>(root, box)->setChecked(checked);
}

inline bool isChecked(const QObject* root, const QString& box)
{
    return child<QAbstractButton>(root, box)->isChecked();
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

} // namespace MainAreaTestKit
