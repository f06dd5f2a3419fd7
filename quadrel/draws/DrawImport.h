#pragma once

#include "draws/DrawRecord.h"

#include <QByteArray>
#include <QList>
#include <QString>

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

// Reads draws from the text players paste or save: one draw a line, the issue (eight-digit
// date and three-digit number of the day, with or without the dash between them), then the
// five digits (together, or one by one), then optionally the draw time; the fields separated
// by blanks, tabs or commas (half- or full-width). The draw store's own lines are of this
// form. Blank lines and comment lines (starting with "#" or "//") are passed over silently;
// every other line that is not taken is reported. Of two lines with the same issue the first
// is kept.
namespace DrawImport {
DrawImportResult parse(const QString& text);
// The bytes of a file or the clipboard, UTF-8 or GBK.
DrawImportResult parseBytes(const QByteArray& bytes);

// The issue in its stored form "yyyyMMdd-nnn", or empty when the text is no issue.
QString canonicalIssue(QStringView text);
// True for five digits 0-9.
bool isDrawNumber(QStringView text);

// Reasons given for skipped lines.
QString reasonBadIssue();
QString reasonBadNumber();
QString reasonDuplicate();
QString reasonConflict(const DrawRecord& kept);
} // namespace DrawImport
