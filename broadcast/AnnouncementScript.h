#pragma once

#include "broadcast/BroadcastFeedReader.h"

#include <QList>
#include <QString>
#include <QStringList>

// The order of an announcement: clips of the "wav" folder (by name without ".wav") and the
// moments the digit pictures are set.
class AnnouncementScript
{
public:
    struct Step
    {
        enum class Kind
        {
            Clip,
            Picture
        };
        Kind kind = Kind::Clip;
        QString clip;         // Clip: the clip's name, e.g. "kjsjs"
        int pictureIndex = 0; // Picture: 0 to 4
        QChar digit;          // Picture: the digit shown

        friend bool operator==(const Step&, const Step&) = default;
    };

    static QList<Step> steps(const BroadcastDraw& draw);

    static QStringList hourClips(int hour);
    static QStringList minuteClips(int minute);
    // The clip names of steps, in order.
    static QStringList clipNames(const QList<Step>& steps);
};
