/*
 * Builds spin boxes whose ranges and texts are set in one place, each a child of the given parent.
 */
#include "backtestui/SettingsFields.h"

#include <QDoubleSpinBox>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace SettingsFields {

QSpinBox* lastDraws(const QString& name, QWidget* parent)
{
    auto* box = new QSpinBox(parent);
    box->setObjectName(name);
    box->setRange(0, 10000000);
    box->setSpecialValueText(u"全部"_s);
    box->setValue(0);
    return box;
}

QDoubleSpinBox* money(const QString& name, double value, QWidget* parent)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(name);
    // Qt clamps to this range, so a value of 0 becomes 0.01.
    box->setRange(0.01, 100000000);
    box->setDecimals(2);
    box->setValue(value);
    box->setSuffix(u" 元"_s);
    return box;
}

} // namespace SettingsFields
