/*
 * Converts a trimmed decimal field to an int, giving 0 on failure.
 */
#include "run/RangeField.h"

int ToleranceRange::wholeNumber(const QString& field)
{
    bool ok = false;
    const int value = field.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}
