#pragma once

#include "DownloadRecorder.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "update/WinHttpDown.h"

#include <QObject>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

// Base of the download control's tests: a fresh temporary folder and loopback server for
// every test function, the package address on that server, and the side files a transfer
// leaves next to its target ("<target>.dl" with the data, "<target>.dl.cfg" with the address).
class DownloadTestCase : public QObject
{
protected:
    using Response = TestHttpServer::Response;
    using States = QList<int>;

    // How long a transfer may take before the test counts it as hung.
    explicit DownloadTestCase(int endTimeoutMs) : m_endTimeoutMs(endTimeoutMs) {}

    // For the test's init(): a new empty folder and a listening server.
    bool setUpFolderAndServer()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_server = std::make_unique<TestHttpServer>();
        return m_dir->isValid() && m_server->listen();
    }

    // Bytes that differ from place to place, so a piece written at the wrong offset shows;
    // another seed makes another file of the same size.
    static QByteArray makeBody(qsizetype size, char seed = 0)
    {
        QByteArray body(size, Qt::Uninitialized);
        for (qsizetype i = 0; i < size; ++i)
            body[i] = char((i * 31 + i / 251 + seed) & 0xff);
        return body;
    }

    static Response plainResponse(const QByteArray& body)
    {
        Response response;
        response.body = body;
        return response;
    }

    QString target(const QString& name = QStringLiteral("pkg.exe")) const { return m_dir->filePath(name); }
    QString dataFile() const { return target() + u".dl"; }
    QString configFile() const { return target() + u".dl.cfg"; }
    QString url(const QString& path = QStringLiteral("/pkg.exe")) const
    {
        return m_server->url(path).toString();
    }

    // Serves the package at url().
    void servePackage(const Response& response) { m_server->setRoute("/pkg.exe", response); }

    // Side files of an earlier run that stopped after `data` for the address url().
    bool writeUnfinishedDownload(const QByteArray& data) const
    {
        return TestFiles::writeFile(dataFile(), data) &&
               TestFiles::writeFile(configFile(), url().toLocal8Bit());
    }

    // A control set up for the default target and the given address.
    std::unique_ptr<WinHttpDown> makeDown(const QString& address) const
    {
        auto down = std::make_unique<WinHttpDown>();
        down->setURL(address);
        down->setFileName(target());
        return down;
    }

    void waitEnd(const DownloadRecorder& recorder) const
    {
        QTRY_VERIFY_WITH_TIMEOUT(recorder.ended(), m_endTimeoutMs);
    }

    // Starts the control and waits until its transfer ends; returns what it reported.
    std::unique_ptr<DownloadRecorder>
    runToEnd(WinHttpDown& down,
             DownloadRecorder::OnFirstChunk action = DownloadRecorder::OnFirstChunk::Continue) const
    {
        auto recorder = std::make_unique<DownloadRecorder>(down, action);
        down.GetStart();
        waitEnd(*recorder);
        return recorder;
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<TestHttpServer> m_server;

private:
    int m_endTimeoutMs;
};
