/*
 * Turns the ticked boxes of the quick panel into code strings, with one shared loop over four
 * boxes for each set.
 */
#include "model/QuickPanel.h"

#include "model/ConditionModel.h"

namespace {
// Boxes 0-3, then 4-7: ticking 4 and 6 gives "03".
constexpr char16_t kClassCodes[8] = {u'4', u'3', u'2', u'1', u'0', u'2', u'3', u'4'};

QString codesOf(const ConditionModel& model, std::size_t first)
{
    QString codes;
    for (std::size_t box = first; box < first + 4; ++box) {
        if (model.cb_kuaijie[box])
            codes += QChar(kClassCodes[box]);
    }
    return codes;
}
} // namespace

QString QuickPanel::sameDigitClasses(const ConditionModel& model)
{
    return codesOf(model, 0);
}

QString QuickPanel::consecutiveClasses(const ConditionModel& model)
{
    return codesOf(model, 4);
}
