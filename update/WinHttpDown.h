#pragma once

#include <QByteArray>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QNetworkReply;
class QTimer;

// Downloads one file over HTTP into a side file FileName + ".dl", resumable across program
// runs with a range request; FileName + ".dl.cfg" records which address the data belongs to
// (and the server's validator, so a resume never splices two versions of a file). The side
// file takes its final name when the transfer is complete.
//
// Memory stays flat whatever the file size: the network layer holds at most ReadBufferBytes
// unread, data goes to disk as it arrives, and progress is reported a few times a second.
class WinHttpDown : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString URL READ URL WRITE setURL)
    Q_PROPERTY(QString FileName READ FileName WRITE setFileName)
public:
    enum State
    {
        Started = 1,
        HeadersReceived = 2,
        Receiving = 3,
        TransferFailed = 4,
        Stopped = 5,
        Paused = 6,
        BadStatus = 7,
        RequestFailed = 8,
        Completed = 9,
        SaveFailed = 10,
    };
    Q_ENUM(State)

    // A transfer that receives nothing for this long ends in TransferFailed, resumable.
    static constexpr int StallTimeoutMs = 30000;
    // HttpState comes at most once per interval, and once more when the transfer ends.
    static constexpr int ProgressIntervalMs = 250;
    // Unread bytes the network layer may hold before it stops reading from the connection.
    static constexpr qint64 ReadBufferBytes = 256 * 1024;

    using Clock = std::function<qint64()>; // milliseconds

    explicit WinHttpDown(QObject* parent = nullptr);
    ~WinHttpDown() override;

    QString URL() const { return m_url; }
    void setURL(const QString& url) { m_url = url; }
    QString FileName() const { return m_fileName; }
    void setFileName(const QString& fileName) { m_fileName = fileName; }

    bool isBusy() const { return m_busy; }
    // The data side file of the current or last transfer.
    QString dataFileName() const { return m_dataPath; }
    // Where the last complete transfer put the file: FileName or a numbered name.
    QString completedFileName() const { return m_completedPath; }

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setStallTimeoutMs(int timeoutMs);

    void GetStart();
    void GetPause();
    void GetStop();

    // FileName with "(n)" before its extension: "/a/b.exe" and 1 give "/a/b(1).exe".
    static QString numberedName(const QString& fileName, int n);

signals:
    void HttpState(const QString& totalSize, float percent, const QString& speed, const QString& doneSize);
    void StateChanged(int state);

private:
    void chooseSideFiles();
    void useNumberedSideFiles();
    bool sendRequest();
    void onHeaders();
    void onData();
    void onFinished();
    void onStalled();
    // Checks the answer and opens the side files; false when the transfer ended here.
    bool beginResponse(bool replyFinished);
    bool acceptStatus(int status);
    bool writeChunk(const char* data, qint64 size);
    void reportProgress(bool now);
    void finishResponse();
    void confirmLength();
    void completeFile();
    void dropReply();
    void end(State state);

    QNetworkAccessManager* m_network;
    QPointer<QNetworkReply> m_reply;
    QTimer* m_stallTimer;
    Clock m_clock;
    QByteArray m_chunk; // reused for every read

    QString m_url;
    QString m_fileName;
    QString m_dataPath;
    QString m_configPath;
    QString m_completedPath;
    QString m_storedValidator;
    QFile m_dataFile;

    qint64 m_offset = 0; // bytes in the data file when the current answer began
    qint64 m_done = 0;   // bytes in the data file now
    qint64 m_total = 0;
    qint64 m_expectedBody = -1; // body length of the current answer, -1 when the server left it open
    qint64 m_responseBytes = 0; // body bytes of the current answer
    qint64 m_received = 0;      // bytes received since GetStart, for the speed
    qint64 m_startMs = 0;
    qint64 m_lastProgressMs = -1;
    bool m_progressPending = false;
    bool m_busy = false;
    bool m_responseStarted = false;
    bool m_alreadyComplete = false; // the server confirmed the data file holds the whole file
    bool m_confirming = false;      // asking the server whether a body of unstated length was whole
};
