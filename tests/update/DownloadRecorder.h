/*
 * Turns the signals of one WinHttpDown into lists that a test can read afterwards. It must be
 * built before the control starts, or early reports are missed. Each progress report adds one
 * entry to all four progress lists, so equal indexes belong together; states are kept apart in
 * their own order.
 */
#pragma once

#include "update/WinHttpDown.h"

#include <QList>
#include <QObject>
#include <QStringList>

// Collects what a download control reports, and can pause or stop it at the first chunk.
class DownloadRecorder : public QObject
{
public:
    enum class OnFirstChunk
    {
        Continue,
        Pause,
        Stop
    };

    explicit DownloadRecorder(WinHttpDown& down, OnFirstChunk action = OnFirstChunk::Continue)
    {
        connect(&down, &WinHttpDown::StateChanged, this, [this](int state) { states.append(state); });
        connect(&down, &WinHttpDown::HttpState, this,
                [this, &down, action](const QString& total, float percent, const QString& speed,
                                      const QString& done) {
                    totals.append(total);
                    percents.append(percent);
                    speeds.append(speed);
                    doneSizes.append(done);
                    // The report is appended before this test, so a size of 1 marks the first one
                    // and the action runs once, from inside the control's own signal.
                    if (percents.size() == 1 && action == OnFirstChunk::Pause)
                        down.GetPause();
                    else if (percents.size() == 1 && action == OnFirstChunk::Stop)
                        down.GetStop();
                });
    }

    // States 4 to 10 end a transfer.
    bool ended() const { return !states.isEmpty() && states.last() >= WinHttpDown::TransferFailed; }

    QList<int> states;
    QList<float> percents;
    QStringList totals;
    QStringList speeds;
    QStringList doneSizes;
};
