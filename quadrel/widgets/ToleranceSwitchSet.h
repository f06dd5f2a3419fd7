#pragma once

#include "model/ToleranceSwitches.h"

#include <QList>
#include <QPair>

class QCheckBox;
class QWidget;

// The tolerance switches a page carries: check boxes named "cb_zRc_" + index, checked at
// start. The page reads and shows only its own indices.
class ToleranceSwitchSet
{
public:
    QCheckBox* add(int index, const QString& caption, QWidget* parent);

    void readInto(ToleranceSwitches& switches) const;
    void showFrom(const ToleranceSwitches& switches);
    QCheckBox* box(int index) const;

private:
    QList<QPair<int, QCheckBox*>> m_boxes;
};
