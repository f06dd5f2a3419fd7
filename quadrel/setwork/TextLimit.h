#pragma once

#include <QString>
#include <QtGlobal>

// How much text a field takes in one paste or import. A player's lists stay under 100 KB and
// a whole result (10,000 numbers with their separators) is about 50 KB; a text many times that
// is no list, and laying it out or reading it would freeze the window and hold its memory.
namespace TextLimit {

// Characters (UTF-16 units) a paste puts into a field, the same bound for every paste path:
// five whole results, and a field lays it out in about a tenth of a second (a 1 MiB paste
// held the window for over a second).
inline constexpr qsizetype kMaxChars = 256 * 1024;

// Characters the condition import reads: it parses the text without showing it.
inline constexpr qsizetype kMaxImportChars = 1024 * 1024;

inline bool fits(qsizetype chars)
{
    return chars <= kMaxChars;
}

inline bool fitsImport(qsizetype chars)
{
    return chars <= kMaxImportChars;
}

// The refusal of a paste beyond the bound.
inline QString pasteTooLargeMessage()
{
    return QStringLiteral("粘贴的内容过大（超过 256 KB），请检查后重新操作！");
}

} // namespace TextLimit
