#pragma once

#include "draws/DrawRecord.h"

#include <QList>
#include <QString>

// The draw history of a program folder for work over past draws (a backtest, a check-up): its
// draws, and why nothing can be tested when the file cannot be read or holds no draw after the
// ten of context. Read off the UI thread.
struct TestableHistory
{
    QList<DrawRecord> draws; // every draw read, also when too few
    QString error;           // not empty: nothing can be tested

    // work names the job in the message: "回测", "体检".
    static TestableHistory load(const QString& programDir, const QString& work);
};
