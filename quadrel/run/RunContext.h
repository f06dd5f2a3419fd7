#pragma once

#include "draws/DrawIndicators.h"
#include "draws/DrawRecord.h"

#include <QString>

// What a filter run needs besides the conditions: the draws and the digit sets derived from
// them, where the special-pattern files lie, where the history goes and whether the elapsed
// time is shown.
struct RunContext
{
    DrawHistory draws;
    bool P4L4 = false;
    DrawIndicators indicators;
    QString dataDir;    // folder of the special-pattern files ("data" under the program folder)
    QString programDir; // the history file goes to programDir/his; empty: no history file
    bool showtime = false;

    // Derives the indicators from the draws with the chosen four-digit view.
    static RunContext make(const DrawHistory& draws, bool P4L4, const QString& dataDir,
                           const QString& programDir, bool showtime = false)
    {
        return {draws, P4L4, DrawIndicators::compute(draws, P4L4), dataDir, programDir, showtime};
    }
};
