#pragma once

#include <QString>
#include <QStringList>

// What an add button of a condition list comes to: nothing at all (an empty field), a refusal
// with the message the user sees, or the row to append. Widget-free, so the rules that form a
// row are tested without a window.
struct EntryOutcome
{
    enum class Kind
    {
        Nothing,
        Refused,
        Row,
    };
    // The icon of a refusal's message box.
    enum class Tone
    {
        Information,
        Error,
        Plain,
    };

    Kind kind = Kind::Nothing;
    QString message;
    Tone tone = Tone::Information;
    QStringList row;

    static EntryOutcome nothing() { return {}; }
    static EntryOutcome refused(const QString& text, Tone icon)
    {
        EntryOutcome outcome;
        outcome.kind = Kind::Refused;
        outcome.message = text;
        outcome.tone = icon;
        return outcome;
    }
    static EntryOutcome append(const QStringList& cells)
    {
        EntryOutcome outcome;
        outcome.kind = Kind::Row;
        outcome.row = cells;
        return outcome;
    }
};
