#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// What the adds of the 定位容错 and 断组 editors make of the typed fields, and how a pasted
// text is spread over those four fields. Widget-free, so the rules are tested on their own.
namespace SupplementRows {

using Fields = std::array<QString, 4>;

// ---- 定位容错 ----------------------------------------------------------------------------

struct PositionToleranceOutcome
{
    enum class Refusal
    {
        None,
        Range,   // a range field without a whole number, or high below low: the range message
        Nothing, // every position unconstrained: stop silently
    };

    // Shown first, in position order: one notice per field that read as the full code.
    QStringList notices;
    Refusal refusal = Refusal::None;
    // Columns 定位容错内容, 容错值, 操作方式 when accepted.
    QStringList row;
};

// `keep` true: "定" (the typed digits are the allowed ones), false: "杀" (the forbidden ones).
// low and high are the texts of the two row-tolerance fields.
PositionToleranceOutcome positionToleranceRow(const Fields& fields, bool keep, const QString& low,
                                              const QString& high);

QString fullCodeNotice(int position); // position 1..4
QString rangeRefusedMessage();

// ---- 断组 ----------------------------------------------------------------------------------

struct SplitGroupOutcome
{
    enum class Refusal
    {
        None,
        Nothing,       // all four fields empty: stop silently
        NoCountChosen, // no 断 box ticked: the message is shown
    };

    Refusal refusal = Refusal::None;
    // Columns 断组内容, 断组操作方式, 断组个数 when accepted.
    QStringList row;
};

// counts[i]: box "断i" ticked.
SplitGroupOutcome splitGroupRow(const Fields& fields, const std::array<bool, 5>& counts);

QString noCountChosenMessage();

// ---- Paste "P" ---------------------------------------------------------------------------

// The four field texts of a pasted text: its first non-digit character separates them; a text
// of digits only goes into every field. No value when the pieces are not exactly four.
std::optional<Fields> splitPaste(const QString& text);

QString pasteRefusedMessage();

} // namespace SupplementRows
