#pragma once

#include "draws/DrawRecord.h"
#include "draws/PastDraw.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <optional>

// A line of draw text that was not taken, with its number (from 1) and why.
struct SkippedLine
{
    int line = 0;
    QString text;
    QString reason;

    friend bool operator==(const SkippedLine&, const SkippedLine&) = default;
};

struct DrawImportResult
{
    QList<DrawRecord> draws; // in the order of the text, each issue once
    QList<SkippedLine> skipped;
};

// Reads draws from the text players paste or save: one draw a line (ended by LF, CR LF or CR
// alone), the issue (eight-digit date and three-digit number of the day, with or without the
// dash between them), then the five digits (together, or one by one), then optionally the draw
// time; the fields separated by blanks, tabs or commas (half- or full-width). The draw store's
// own lines are of this form. Blank lines and comment lines (starting with "#" or "//") are
// passed over silently; every other line that is not taken is reported. Of two lines with the
// same issue the first is kept.
//
// A draw is taken only when it is one: a real date not after tomorrow (a history line dated in
// a far year would sort last and pose as the newest draw), a sequence from 001, five digits and
// a draw time of the form HH:MM, HH:MM:SS or a date and such a time (or none). The same rules
// hold for every draw the store takes.
namespace DrawImport {
DrawImportResult parse(const QString& text);
// The bytes of a file or the clipboard, UTF-8 or GBK.
DrawImportResult parseBytes(const QByteArray& bytes);

// The lines of a text: LF, CR LF and CR alone each end one. A text ending in a line end has an
// empty last line.
QList<QStringView> splitLines(QStringView text);

// One line of draw text (without its line end): the draw, or nothing and *reason. A blank or
// comment line gives nothing with an empty reason.
std::optional<DrawRecord> readLine(QStringView line, QString* reason);
// The draw as it is stored (issue "yyyyMMdd-nnn", trimmed fields), or nothing and *reason
// when it breaks a rule above.
std::optional<DrawRecord> checked(const DrawRecord& draw, QString* reason);

// The issue in its stored form "yyyyMMdd-nnn", or empty when the text is no valid issue.
QString canonicalIssue(QStringView text);
// True for a stored-form issue "yyyyMMdd-nnn" with a real date and a sequence from 001.
bool isValidIssue(QStringView issue);
// True for five digits 0-9.
bool isDrawNumber(QStringView text);
// True for an empty time, "HH:MM", "HH:MM:SS" (hour 0-23, one digit allowed), or a date
// ("yyyy-MM-dd" or "yyyy/MM/dd") and such a time.
bool isDrawTime(QStringView text);

// A draw typed in by hand: the day as "yyyyMMdd", its sequence as typed (1 to
// kMaxTypedSequence) and the number (five digits). The draw with its stored issue, or nothing
// when a part breaks these rules.
inline constexpr int kMaxTypedSequence = 120; // draws a day
std::optional<DrawRecord> typedDraw(QStringView day, QStringView sequence, QStringView number);

// Of the lines of one text, the first line of an issue is kept; later ones are skipped as
// repeats or, with another number, as conflicts.
class RepeatCheck
{
public:
    // Empty for the first draw of its issue (which is remembered); else why it is skipped.
    QString reasonFor(const PastDraw& draw);

private:
    QHash<quint64, quint32> m_numbers; // issue key -> digits of the kept draw
};

// Reasons given for skipped lines.
QString reasonBadIssue();
QString reasonFutureIssue();
QString reasonBadNumber();
QString reasonBadTime();
QString reasonDuplicate();
QString reasonConflict(const DrawRecord& kept);
} // namespace DrawImport
