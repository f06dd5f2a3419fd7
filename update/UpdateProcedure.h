#pragma once

#include "update/PackageVerifier.h"
#include "update/UpdateStep.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFutureWatcher>
#include <QObject>
#include <QProcess>
#include <QString>
#include <array>
#include <functional>
#include <optional>

class HttpFetcher;
class WinHttpDown;

// The update procedure behind the LumoraUpdate window, free of widgets: download the
// package of the version named in "tempVersion.txt", check its signature, run it, read
// what it left in "readme.txt", then offer the installer or a restart and record the
// version. The owner calls tick() every StepIntervalMs; each tick moves one step.
class UpdateProcedure : public QObject
{
    Q_OBJECT
public:
    static constexpr int StepIntervalMs = 3000;
    static constexpr int SignatureTimeoutMs = 30000;
    // Ticks a package may run before it is given up (ten minutes of steps).
    static constexpr int PackageRunTickLimit = 200;
    // After the last question: how long the program start waits for a version write queued
    // behind another program's lock, and how often it looks.
    static constexpr int VersionWriteWaitMs = 2000;
    static constexpr int VersionWriteLookMs = 50;

    enum Row
    {
        SavePathRow,
        TotalSizeRow,
        SpeedRow,
        DoneSizeRow,
        ProgressRow,
        StateRow,
        RowCount
    };

    // Asks a yes/no question; true for yes.
    using Asker = std::function<bool(const QString& title, const QString& text)>;
    // Starts a program without waiting for it; false when it could not be started.
    using Starter = std::function<bool(const QString& program, const QString& workingDirectory)>;

    explicit UpdateProcedure(const QString& programDir,
                             const PackageVerifier& verifier = PackageVerifier::fromBuildSetting(),
                             QObject* parent = nullptr);
    ~UpdateProcedure() override;

    void setAsker(Asker asker) { m_ask = std::move(asker); }
    void setStarter(Starter starter) { m_startDetached = std::move(starter); }

    static QString rowCaption(Row row);

    UpdateStep step() const { return m_step; }
    QString rowText(Row row) const { return m_rows[size_t(row)]; }
    int progress() const { return m_progress; }
    bool inProgress() const { return m_inProgress; }
    bool canStart() const { return m_canStart; }
    bool canPause() const { return m_canPauseStop; }
    bool canStop() const { return m_canPauseStop; }

    QString newVersion() const { return m_newVersion; }
    QString packagePath() const { return m_packagePath; }
    QString downloadAddress() const { return m_downloadAddress; }
    WinHttpDown* downloader() const { return m_down; }

    void start(); // "开始更新"
    void pause(); // "暂  停"
    void stop();  // "停  止"
    void tick();

    // False, after showing why, while closing would break an update under way.
    bool mayClose() const;
    // What closing the window leaves behind: no package file.
    void cleanUpOnClose();

signals:
    void stepChanged(UpdateStep step);
    void rowChanged(int row, const QString& text);
    void progressChanged(int percent);
    void buttonsChanged();
    void closeRequested();

private:
    void gather();
    void onStateChanged(int state);
    void onHttpState(const QString& totalSize, float percent, const QString& speed, const QString& doneSize);
    void stepVerifyPackage();
    void onVerified();
    void runPackage(const QString& package);
    void stepReadResult();
    void stepOfferResult();
    void finishUpdate(const QString& programToStart);
    void startWhenVersionWritten();
    void fail(UpdateStep step);
    void setStep(UpdateStep step);
    void setRow(Row row, const QString& text);
    void setButtons(bool start, bool pauseStop);
    QString downloadedPackage() const;
    QString programFile(const QString& name) const;

    QString m_programDir;
    PackageVerifier m_verifier;
    WinHttpDown* m_down;
    HttpFetcher* m_signature;
    std::optional<QByteArray> m_signatureBytes; // set once the signature has arrived
    QProcess* m_package;
    QFutureWatcher<PackageVerifier::Result>* m_verification;
    QString m_verifiedPackage; // the file whose signature is being checked
    Asker m_ask;
    Starter m_startDetached;

    QString m_abbr;
    QString m_newVersion;
    QString m_packagePath;
    QString m_downloadAddress;
    QString m_readme;
    QString m_programToStart;          // after the question, once the version is written
    QDeadlineTimer m_versionWriteWait; // how long the start waits for a queued version write
    bool m_finishing = false;          // answered; nothing is stepped any more
    std::array<QString, RowCount> m_rows;
    UpdateStep m_step = UpdateStep::Ready;
    int m_progress = 0;
    int m_packageTicks = 0;
    bool m_packageFailedToStart = false;
    bool m_stepping = false; // inside tick()
    bool m_inProgress = false;
    bool m_canStart = true;
    bool m_canPauseStop = false;
};
