/*
 * Normalises typed code fields through the library's text rules; numbers and pairs share one path
 * and differ in group width alone.
 */
#include "pagerules/CodeTextForms.h"

#include "core/NumClass.h"
#include "core/NumClass_4.h"
#include "setwork/SetText.h"

namespace {

CodeTextForms::Counted sortedGroups(const QString& text, int width)
{
    NumClass_4 library;
    // Spacing comes first so that sorting sees separate groups; the count is taken from the final
    // text.
    const QString sorted = library.PX_ZhiXuanA(library.Format_KongGe(text, width), width);
    return {sorted, SetText::countItems(sorted)};
}

} // namespace

CodeTextForms::Counted CodeTextForms::numbers(const QString& text)
{
    return sortedGroups(text, 4);
}

CodeTextForms::Counted CodeTextForms::pairs(const QString& text)
{
    return sortedGroups(text, 2);
}

QString CodeTextForms::groupTriples(const QString& text)
{
    NumClass library;
    return library.convertTo_ZuXuan(text);
}
