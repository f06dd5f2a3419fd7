#pragma once

#include "NumberSet.h"
#include "NumberText.h"

#include <QString>
#include <QStringList>
#include <QStringView>

// Number sets read from and written to their text form. Reading drops the separators (blank,
// TAB, CR, LF, ",", ".", ";"), cuts the rest into pieces of four characters and marks every
// piece that is a number 0000-9999; pieces that are not are skipped and counted, so a pasted
// text with stray words never stops the work. Writing lists the members ascending, "0000"
// form, single spaces, no trailing space, in one pass into a preallocated text.
namespace SetText {

struct Read
{
    NumberSet set;
    int pieces = 0;  // four-character pieces seen (numbers and others)
    int skipped = 0; // pieces that were no number
};

// Calls piece(value, isNumber) for every four-character piece in text order; a short last
// piece is no number.
template <typename Piece> void forEachPiece(QStringView text, Piece&& piece)
{
    int value = 0;
    int width = 0;
    bool number = true;
    for (const QChar c : text) {
        if (NumberText::isSetSeparator(c))
            continue;
        if (NumberText::isDigit(c))
            value = value * 10 + (c.unicode() - u'0');
        else
            number = false;
        if (++width == 4) {
            piece(value, number);
            value = 0;
            width = 0;
            number = true;
        }
    }
    if (width > 0)
        piece(value, false);
}

Read read(QStringView text);
QString write(const NumberSet& set);

// Every number of 0000-9999 not in the text.
QString complement(QStringView text);

// The items between single spaces, as the count label counts them (0 for an empty text).
int countItems(QStringView text);

// The text regrouped into four-character pieces, each followed by one space (the block
// panel's "注数" column).
QString spaced(QStringView digits);

// A text with control characters other than TAB, CR and LF: binary data, no text of numbers or
// conditions a player pastes.
bool looksBinary(QStringView text);

} // namespace SetText
