#pragma once

#include "MessageRecorder.h"
#include "TestProgramDir.h"
#include "window/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <memory>

// A main window over a temporary program folder: info.ini with the shipped settings and no
// draws, and the special-pattern files of the built program folder.
class WindowFixture
{
public:
    explicit WindowFixture(const QByteArray& ini = defaultIni())
    {
        m_dir.writeIni(ini);
        const QDir shipped(
            QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(QStringLiteral("data")));
        const QStringList files = shipped.entryList(QDir::Files);
        for (const QString& file : files)
            QFile::copy(shipped.filePath(file), QDir(m_dir.path()).filePath(QStringLiteral("data/") + file));
        m_window = std::make_unique<MainWindow>(m_dir.path());
    }

    static QByteArray defaultIni()
    {
        return "[user]\r\nshowtime=0\r\nqr_target=1\r\nstyle=null\r\ncopy_fenkuai=1000\r\ntuiguang=1\r\n";
    }

    MainWindow& window() { return *m_window; }
    const TestProgramDir& dir() const { return m_dir; }
    MessageRecorder& messages() { return m_messages; }

    // Runs "计算" and waits for the outcome.
    bool run()
    {
        QSignalSpy finished(m_window.get(), &MainWindow::runFinished);
        if (!m_window->runFilter())
            return false;
        return finished.wait(20000);
    }

    template <typename T> T* find(const QString& name) const
    {
        T* child = m_window->findChild<T*>(name);
        if (!child)
            qWarning("no child named %s", qPrintable(name));
        return child;
    }

private:
    MessageRecorder m_messages;
    TestProgramDir m_dir;
    std::unique_ptr<MainWindow> m_window;
};
