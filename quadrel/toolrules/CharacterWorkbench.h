#pragma once

#include <QString>
#include <QStringList>

// The character replacement tool's text rules: replacing one separator by another and inserting
// or deleting characters at a column of every line.
namespace CharacterWorkbench {

// The entries of the two character lists in their order; "无" is the last.
QStringList entries();
// The text an entry stands for; for "无" or a blank list the free field's text; the empty
// text for anything else not in the list.
QString entryText(const QString& entry, const QString& freeField);

enum class ReplaceOutcome
{
    Nothing,   // a find or replacement text is empty: nothing happens, no message
    EmptyText, // the working text is empty
    Replaced,
};
ReplaceOutcome replace(QString& text, const QString& find, const QString& replacement);
QString emptyTextMessage();

enum class ColumnOutcome
{
    Nothing, // empty working text
    Done,
    MissingContent, // insert with nothing to insert
    BadColumn,      // a column field that is not a whole number from 1
    PastBoundary,   // delete reaching past a line's end
};
// Insert `content` before or after column n of every line.
ColumnOutcome insert(QString& text, const QString& columnN, bool after, const QString& content);
// Delete columns n to m of every line; n above m is refused as a bad column.
ColumnOutcome remove(QString& text, const QString& columnN, const QString& columnM);

QString missingContentMessage();
QString badColumnMessage();
QString boundaryMessage();

} // namespace CharacterWorkbench
