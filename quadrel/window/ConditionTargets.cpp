/*
 * Passes numbers to one field of the page, choosing the straight form before and setting the count
 * after, each on request.
 */
#include "window/ConditionTargets.h"

void ConditionTargets::deliver(Field field, const QString& numbers, const Options& options)
{
    if (options.chooseStraight)
        m_page.chooseStraight(field);
    m_page.setNumbers(field, numbers);
    if (options.count)
        m_page.setCountText(field, *options.count);
}

void ConditionTargets::deliver(Field field, const QString& numbers)
{
    deliver(field, numbers, Options{});
}
