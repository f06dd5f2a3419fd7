/*
 * Turns the evaluated slots into the final set of numbers and its text. Strict slots intersect the
 * candidates, tolerant slots feed one failure count per number, and the quick filters are
 * subtracted last. It works on whole sets, and the candidate table is only read.
 */
#include "run/FinalCombination.h"

#include "core/BitCounter.h"
#include "core/NumberAttributes.h"
#include "core/NumberText.h"
#include "model/ConditionModel.h"
#include "model/QuickPanel.h"

using namespace Qt::StringLiterals;

namespace {

// Numbers whose attribute value is one of the class digits.
NumberSet withClassValues(NumberAttributes::Scalar attribute, const QString& classes)
{
    const NumberAttributes& attributes = NumberAttributes::instance();
    NumberSet out;
    for (const QChar c : classes) {
        const int value = NumberText::digitOrNone(c);
        // Classes add up: "23" collects the numbers with value 2 and those with value 3.
        if (value >= 0)
            out |= attributes.withValue(attribute, value);
    }
    return out;
}

} // namespace

QuickFilters QuickFilters::of(const ConditionModel& model)
{
    return {model.fe_kuaijie, QuickPanel::consecutiveClasses(model), QuickPanel::sameDigitClasses(model)};
}

NumberSet QuickFilters::removed() const
{
    const NumberAttributes& attributes = NumberAttributes::instance();
    NumberSet out;
    // The field counts when it reads as a number; blanks around the digits are allowed.
    const QString kill = killDigits.trimmed();
    if (NumberText::allDigits(kill))
        out |= attributes.containingAnyOf(NumberText::digitMask(kill));
    out |= withClassValues(NumberAttributes::RunStraightWrap, consecutiveClasses);
    out |= withClassValues(NumberAttributes::SameCount, sameDigitClasses);
    return out;
}

Combination combineSlots(const CandidateTable& haoma, ToleranceRange overall, const QuickFilters& quick)
{
    Combination out;
    NumberSet kept = haoma.candidates();
    BitCounter failures;
    for (int s = 1; s < haoma.slotCount(); ++s) {
        const QString mark = haoma.flag(s);
        if (mark == u"N") {
            kept &= haoma.slot(s);
        } else if (mark == u"R") {
            ++out.rGroups;
            // The complement holds the failing numbers, so each "R" slot adds at most one failure
            // per number. With three such slots and a range of 0 to 1, a number failing two is
            // dropped.
            failures.add(~haoma.slot(s));
        }
    }
    // Without "R" slots every count is 0, so a low bound above 0 leaves no number.
    kept &= failures.inRange(overall.low, overall.high);
    kept.subtract(quick.removed());
    out.survivors = kept;
    return out;
}

QString resultText(const NumberSet& numbers)
{
    QString text;
    text.reserve(NumberSet::kSize * 5);
    numbers.forEach([&](int r) {
        text += numberText(r);
        text += u' ';
    });
    // Drops the last space; on an empty text chop() does nothing.
    text.chop(1);
    return text;
}
