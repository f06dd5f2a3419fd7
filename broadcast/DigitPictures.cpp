/*
 * Builds picture paths below the program folder.
 */
#include "broadcast/DigitPictures.h"

#include "util/MathC.h"

#include <QDir>

QString DigitPictures::path(const QString& programDir, QChar digit, QChar colour)
{
    return QDir(programDir).filePath(QStringLiteral("numpic/") + digit + colour + QStringLiteral(".png"));
}

QString DigitPictures::randomPath(const QString& programDir, QChar digit)
{
    // sizeof counts the terminating null, so 6 - 2 = 4 is the index of the last letter.
    const int index = MathC::random(int(sizeof(ColourLetters)) - 2, 0);
    return path(programDir, digit, QChar::fromLatin1(ColourLetters[index]));
}
