/*
 * Parses a range field digit by digit, so signs and non-ASCII digits are refused.
 */
#include "run/RangeFieldText.h"

namespace RangeFieldText {

std::optional<int> value(const QString& field)
{
    const QString trimmed = field.trimmed();
    // Nine digits reach at most 999,999,999, so result cannot overflow; leading zeros count too.
    if (trimmed.isEmpty() || trimmed.size() > kMaxDigits)
        return std::nullopt;
    int result = 0;
    for (const QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        result = result * 10 + (c.unicode() - u'0');
    }
    return result;
}

} // namespace RangeFieldText
