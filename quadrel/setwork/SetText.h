#pragma once

#include "core/NumberSet.h"
#include "core/NumberText.h"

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

// Calls item(piece) for every item of a set text in text order: the runs of characters between
// separators. Leading, trailing and repeated separators part nothing, so they make no empty item.
template <typename Item> void forEachItem(QStringView text, Item&& item)
{
    qsizetype start = -1;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (!NumberText::isSetSeparator(text[at])) {
            if (start < 0)
                start = at;
        } else if (start >= 0) {
            item(text.mid(start, at - start));
            start = -1;
        }
    }
    if (start >= 0)
        item(text.mid(start));
}

// The count (注数) of a set text: its items, numbers or not (0 for a text of separators only).
// Every count label, stored count and message counts with this one rule.
int countItems(QStringView text);

// The text regrouped into four-character pieces, each followed by one space (the block
// panel's "注数" column).
QString spaced(QStringView digits);

// A text with control characters other than TAB, CR and LF: binary data, no text of numbers or
// conditions a player pastes.
bool looksBinary(QStringView text);

} // namespace SetText
