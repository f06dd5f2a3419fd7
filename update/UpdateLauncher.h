#pragma once

#include <QObject>
#include <QString>

class HttpFetcher;
struct FetchResult;

// What the main window's command "启动更新" does: asks the maker's update folder for the
// newest version (file abbr + "_version.txt"), writes it to "tempVersion.txt" in the
// program folder and starts LumoraUpdate there without waiting for it.
class UpdateLauncher : public QObject
{
    Q_OBJECT
public:
    enum class Outcome
    {
        Started,
        UpToDate,
        NoAddress,
        FetchFailed,
        BadVersion,
        WriteFailed,
        StartFailed
    };
    Q_ENUM(Outcome)

    static constexpr qint64 MaxVersionBytes = 256;
    static constexpr int FetchTimeoutMs = 30000;

    explicit UpdateLauncher(const QString& programDir, QObject* parent = nullptr);

    // The updater program to start; LumoraUpdate in the program folder unless set.
    void setUpdaterProgram(const QString& path) { m_updaterProgram = path; }

    // Asynchronous; finished() tells the outcome. Ignored while a start is under way.
    void start();

    // The text to show the user for an outcome; empty for Started.
    static QString message(Outcome outcome);

signals:
    void finished(UpdateLauncher::Outcome outcome);

private:
    void onVersionFetched(const FetchResult& result);
    void finish(Outcome outcome);

    QString m_programDir;
    QString m_updaterProgram;
    QString m_installedVersion;
    HttpFetcher* m_fetch;
    bool m_running = false;
};
