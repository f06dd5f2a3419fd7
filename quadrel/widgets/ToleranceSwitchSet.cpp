/*
 * Creates check boxes tied to switch indices and copies their states to and from a
 * ToleranceSwitches, passing over indices it holds no box for.
 */
#include "widgets/ToleranceSwitchSet.h"

#include <QCheckBox>

QCheckBox* ToleranceSwitchSet::add(int index, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("cb_zRc_") + QString::number(index));
    box->setChecked(true);
    // The parent owns the box; the list holds a bare pointer, usable while that parent lives.
    m_boxes.append({index, box});
    return box;
}

void ToleranceSwitchSet::readInto(ToleranceSwitches& switches) const
{
    for (const auto& [index, box] : m_boxes)
        switches.setChecked(index, box->isChecked());
}

void ToleranceSwitchSet::showFrom(const ToleranceSwitches& switches)
{
    for (const auto& [index, box] : m_boxes)
        box->setChecked(switches.isChecked(index));
}

QCheckBox* ToleranceSwitchSet::box(int index) const
{
    for (const auto& [i, box] : m_boxes)
        if (i == index)
            return box;
    return nullptr;
}
