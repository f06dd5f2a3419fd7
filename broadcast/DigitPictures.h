#pragma once

#include <QChar>
#include <QString>

// The digit pictures of the "numpic" folder: one per digit and colour letter b, g, o, p, r.
class DigitPictures
{
public:
    static constexpr char ColourLetters[] = "bgopr";

    static QString path(const QString& programDir, QChar digit, QChar colour);
    // A colour chosen at random for each picture.
    static QString randomPath(const QString& programDir, QChar digit);
};
