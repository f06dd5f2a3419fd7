#pragma once

#include <QObject>
#include <QString>

namespace UpdateSteps {
Q_NAMESPACE

// Where an update stands. The procedure decides every next move on this value; the text in
// the row "状态" is only a view of it.
enum class Step
{
    Ready,            // nothing done yet (the row stays empty)
    NoVersion,        // "tempVersion.txt" missing or not a plain version
    NoAddress,        // no update folder in info.ini
    Requesting,       // download state 1
    ReadingHeaders,   // 2
    Receiving,        // 3
    TransferFailed,   // 4
    Stopped,          // 5
    Paused,           // 6
    BadStatus,        // 7
    RequestFailed,    // 8
    Downloaded,       // 9
    SaveFailed,       // 10
    Verifying,        // signature being checked; still shown as downloaded
    Unpacking,        // package running
    Replacing,        // package done, its readme read
    SignatureRefused, // package not signed by the maker: deleted, not run
    PackageFailed,    // package could not start, failed or ran too long
    NoResult,         // package left no usable readme
};
Q_ENUM_NS(Step)

// The text the row "状态" shows for a step.
QString caption(Step step);
// The step a state of the download control stands for; Ready for an unknown state.
Step fromDownloadState(int state);
} // namespace UpdateSteps

using UpdateStep = UpdateSteps::Step;
