#pragma once

#include "diagnosis/SchemeCheckup.h"
#include "model/ConditionModel.h"
#include "run/RunContext.h"
#include "widgets/BackgroundJob.h"

#include <QFutureWatcher>

// One check-up off the UI thread over the draw history of the program folder, with progress
// and cancel.
class CheckupJob : public BackgroundJob
{
    Q_OBJECT

public:
    struct Outcome
    {
        CheckupReport report;
        QString error; // not empty: nothing was tested
    };

    explicit CheckupJob(QObject* parent = nullptr);

    // False while a run is on its way.
    bool start(const ConditionModel& model, const RunContext& context, const QString& programDir,
               const SchemeCheckup::Settings& settings);

signals:
    void finished(const CheckupJob::Outcome& outcome);

private:
    QFutureWatcher<Outcome> m_watcher;
};
