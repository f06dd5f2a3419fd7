#pragma once

#include "core/NumberSet.h"

#include <QString>

// The conversion tools' rules. Input lists are read with NumberScan (runs of digits cut into
// pieces of the part's width); results are set texts with their counts.
//
// - Direct composition pairs row k of the front list with row k of the back list (rows beyond
//   the shorter list are left over). Three-digit parts overlap in the two middle digits: a
//   front "123" and a back "234" give 1234, a pair whose middle digits differ gives nothing.
// - Free composition takes every front part with every back part: the numbers whose front part
//   is in the front list and whose back part is in the back list.
// - "转四码" completes each two- or three-digit number to every four-digit number with any
//   digit 0-9 at the free places.
// - "提取" takes the named part out of each four-digit number, duplicates removed, ascending.
// - Group to straight gives every distinct ordering of the digits of each group number.
namespace Conversions {

enum class Part
{
    FrontTwo,   // positions 1-2
    BackTwo,    // positions 3-4
    FrontThree, // positions 1-3
    BackThree,  // positions 2-4
};

int width(Part part);
// The part of the number n in its own digits (e.g. 1234 → 12 for FrontTwo, 234 for BackThree).
int partOf(int n, Part part);

struct Outcome
{
    QString text;     // set text (or code text for extractions)
    int count = 0;    // numbers (or codes) in the text
    int leftOver = 0; // rows not paired, short pieces or pairs whose middle digits differ
};

Outcome composeDirect(const QString& front, const QString& back, int partWidth);
Outcome composeFree(const QString& front, const QString& back, int partWidth);
Outcome toFour(const QString& source, Part part);
Outcome extract(const QString& source, Part part);
Outcome groupToStraight(const QString& source);

// The eight modes of the two-way conversion window, in their order on screen.
enum class Mode
{
    FrontTwoToFour,
    BackTwoToFour,
    FrontThreeToFour,
    BackThreeToFour,
    ExtractFrontTwo,
    ExtractBackTwo,
    ExtractFrontThree,
    ExtractBackThree,
};
Outcome convert(const QString& source, Mode mode);

} // namespace Conversions
