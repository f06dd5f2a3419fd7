#include "run/FinalCombination.h"

#include "BitCounter.h"
#include "NumberAttributes.h"

using namespace Qt::StringLiterals;

namespace {

bool allDigits(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Numbers whose attribute value is one of the class digits.
NumberSet withClassValues(NumberAttributes::Scalar attribute, const QString& classes)
{
    const NumberAttributes& attributes = NumberAttributes::instance();
    NumberSet out;
    for (const QChar c : classes) {
        if (c >= u'0' && c <= u'9')
            out |= attributes.withValue(attribute, c.unicode() - u'0');
    }
    return out;
}

} // namespace

NumberSet QuickFilters::removed() const
{
    const NumberAttributes& attributes = NumberAttributes::instance();
    NumberSet out;
    // The field counts when it reads as a number; blanks around the digits are allowed.
    const QString kill = killDigits.trimmed();
    if (allDigits(kill)) {
        for (const QChar c : kill)
            out |= attributes.containsDigit(c.unicode() - u'0');
    }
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
            failures.add(~haoma.slot(s));
        }
    }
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
    text.chop(1);
    return text;
}
