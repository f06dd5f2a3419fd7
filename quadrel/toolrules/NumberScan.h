#pragma once

#include "core/NumberSet.h"

#include <QByteArray>
#include <QString>
#include <QStringView>
#include <vector>

// Reading numbers out of free text: every run of digits is cut into pieces of the wanted
// width; pieces left shorter (a run whose length is not a multiple of the width) are skipped
// and counted. Runs are cut one by one, so one odd run does not shift the numbers after it.
struct ScannedCodes
{
    std::vector<int> codes; // in text order, duplicates kept
    int skipped = 0;        // short pieces left over
};

namespace NumberScan {
ScannedCodes codes(QStringView text, int width);
// The four-digit numbers of a text as a set; skipped counts short pieces, pieces the
// four-digit pieces read (repeats included).
NumberSet numbers(QStringView text, int* skipped = nullptr, int* pieces = nullptr);

// Set text: numbers in "0000" form ascending, separated by single spaces, optionally each
// followed by a space (the form of the tool boxes).
QString setText(const NumberSet& set, bool spaceAfterEach = false);
// Codes of `width` digits as text, ascending, separated by single spaces.
QString codeText(const std::vector<bool>& present, int width);
// The texts of the codes, kept in order.
QString codeList(const std::vector<int>& codes, int width);
} // namespace NumberScan
