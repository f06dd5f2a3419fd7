#pragma once

#include "core/NumberSet.h"

#include <QImage>
#include <QString>

// The number picture: a set of four-digit numbers as black dots on a 100 × 100 grid inside a
// frame of corner and edge marks, with a version field, a kind mark and the count, so that a
// reader can refuse damaged, newer, foreign or incomplete pictures.
class NumberPicture
{
public:
    enum class Kind
    {
        A, // kind mark at y 12, 15, 17
        B, // kind mark at y 12, 16, 19
    };
    enum class Status
    {
        Ok,
        NotAPicture, // the file or clipboard held no image
        Null1,       // corner marks incomplete
        Null2,       // left-edge marks incomplete
        Null3,       // drawn by a newer version
        Null4,       // of the other kind
        Null5,       // count differs from the dots found
    };
    struct ReadResult
    {
        Status status = Status::NotAPicture;
        NumberSet numbers;
        int scale = 1; // whole factor the picture was found enlarged by
    };

    static constexpr int kWidth = 112;
    static constexpr int kHeight = 112;
    // The version the writer draws and the reader accepts at most.
    static QString ownVersion() { return QStringLiteral("6.7.0.0"); }

    static QImage draw(const NumberSet& numbers, Kind kind);
    // Reads a picture of the expected kind; a picture enlarged by a whole factor (as chat programs
    // show them) is reduced first.
    static ReadResult read(const QImage& image, Kind expected, const QString& version = ownVersion());
    static ReadResult readFile(const QString& path, Kind expected);

    // The message shown for a status: what went wrong in the player's words, no internal code.
    static QString message(Status status);

private:
    static ReadResult readAtScale(const QImage& image, int scale, Kind expected, int ownVersionNumber);
};
