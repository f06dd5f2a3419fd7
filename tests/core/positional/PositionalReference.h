#pragma once

#include <QString>

// Plain, number-by-number evaluation of the positional conditions on the number's text, as a
// reader of the rules would do it by hand. The filter operations must agree with it for every
// number; it is deliberately slow and simple.
namespace PositionalReference {

// Digit at position 1-4 of a number text, as a one-character text.
QString digitText(const QString& number, int position);

// The digit at `position` is not in x (kill) / is in x (keep); positions outside 1-4 pass nothing.
bool dingweiPasses(const QString& number, const QString& x, int position, bool kill);

// Count of constrained positions whose digit is forbidden there, within the "low-high" range
// (missing or unreadable bounds read as 0).
bool toleranceRowPasses(const QString& number, const QString& zhibiao, const QString& rongcuo);

// Some character of str occurs among the digits at the positions named in position.
bool hasCodePasses(const QString& number, const QString& str, const QString& position);

// The number fits one of the ";"-separated shape patterns against the previous draw.
bool fitsShape(const QString& number, const QString& zhibiao, const QString& previous);

// The code at positions "a,b,c" occurs in str; an unreadable position list finds nothing.
bool tripleCodeFound(const QString& number, const QString& str, const QString& position);

// The code at the ordered pair "P-Q" occurs in lm; an unknown pair finds nothing.
bool pairCodeFound(const QString& number, const QString& position, const QString& lm);

// The pair sum of the unordered pair "PQ" is listed in x ("合值": tail in the digit list,
// otherwise " sum " in the spaced list).
bool pairSumFound(const QString& number, const QString& x, const QString& position, const QString& mode);

// The pair difference ("绝对差": absolute, otherwise tail difference) is in the digit list x.
bool pairDifferenceFound(const QString& number, const QString& x, const QString& position,
                         const QString& ape);

// Value of a relation attribute (0 for unknown names).
int attributeValue(const QString& number, const QString& name);

// The relation GX holds between the two attributes (unknown relations never hold).
bool relationHolds(const QString& number, const QString& p1, const QString& p2, const QString& GX);

} // namespace PositionalReference
