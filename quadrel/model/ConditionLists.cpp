/*
 * Builds the 81 patterns once, on first use, with the last position changing fastest.
 */
#include "model/ConditionLists.h"

const QStringList& DwxtRowContents()
{
    static const QStringList rows = [] {
        // The symbol order sets the row order, so index 3 is "//|/".
        const QString symbols = QStringLiteral("/|\\");
        QStringList out;
        for (const QChar a : symbols)
            for (const QChar b : symbols)
                for (const QChar c : symbols)
                    for (const QChar d : symbols)
                        out.append(QString(a) + b + c + d);
        return out;
    }();
    return rows;
}
