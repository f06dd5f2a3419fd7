/*
 * Reads number files one after another on a thread-pool thread and hands each outcome back through
 * a future. start() launches the worker, whose promise carries one LoadedNumberFile per file plus
 * a progress value, and m_watcher turns these into the class's own signals in the loader's thread.
 * readFile() is static and uses no member state, so the worker needs no access to the loader. A
 * file that cannot be used still yields a result, with the reason in refusal.
 */
#include "tools/NumberFileLoader.h"

#include "toolrules/NumberScan.h"
#include "util/TextEncoding.h"

#include <QFile>
#include <QFileInfo>
#include <QPromise>
#include <QtConcurrent/QtConcurrentRun>

NumberFileLoader::NumberFileLoader(QObject* parent) : QObject(parent)
{
    connect(&m_watcher, &QFutureWatcher<LoadedNumberFile>::resultReadyAt, this,
            [this](int index) { emit fileLoaded(m_watcher.resultAt(index)); });
    connect(&m_watcher, &QFutureWatcher<LoadedNumberFile>::progressValueChanged, this,
            [this](int value) { emit progress(value, m_total); });
    connect(&m_watcher, &QFutureWatcher<LoadedNumberFile>::finished, this,
            [this] { emit finished(m_watcher.isCanceled()); });
}

NumberFileLoader::~NumberFileLoader()
{
    // The worker holds only its own copy of the paths and the shared future, so the window may
    // close at once; the file being read is finished on the pool and dropped.
    m_watcher.cancel();
}

LoadedNumberFile NumberFileLoader::readFile(const QString& path)
{
    LoadedNumberFile file;
    file.path = path;
    file.name = QFileInfo(path).fileName();
    QFile f(path);
    // size() works on the closed file and gives 0 for a missing one, which then fails in open()
    // below.
    if (f.size() > kMaxBytes) {
        file.refusal = QStringLiteral("文件过大");
        return file;
    }
    if (!f.open(QIODevice::ReadOnly)) {
        file.refusal = QStringLiteral("无法打开");
        return file;
    }
    const QByteArray bytes = f.readAll();
    if (bytes.isEmpty()) {
        file.refusal = QStringLiteral("空文件");
        return file;
    }
    // Text files hold no NUL bytes (UTF-16 files are not among the suite's encodings).
    if (bytes.left(65536).contains('\0')) {
        file.refusal = QStringLiteral("不是文本文件");
        return file;
    }
    const QString text = TextCodec::decode(bytes).text;
    file.numbers = NumberScan::numbers(text, nullptr, &file.pieces);
    if (file.pieces == 0)
        file.refusal = QStringLiteral("没有四位号码");
    return file;
}

void NumberFileLoader::start(const QStringList& paths)
{
    // Set before setFuture(), because the progress handler sends m_total beside the value and the
    // watcher's signal carries the value alone.
    m_total = int(paths.size());
    m_watcher.setFuture(QtConcurrent::run(
        [](QPromise<LoadedNumberFile>& promise, const QStringList& list) {
            promise.setProgressRange(0, int(list.size()));
            for (int i = 0; i < list.size(); ++i) {
                // Tested once per file, as readFile() itself has no way to stop early.
                if (promise.isCanceled())
                    return;
                promise.addResult(readFile(list[i]));
                promise.setProgressValue(i + 1);
            }
        },
        paths));
}

void NumberFileLoader::cancel()
{
    m_watcher.cancel();
}

bool NumberFileLoader::isRunning() const
{
    return m_watcher.isRunning();
}

void NumberFileLoader::waitForFinished()
{
    m_watcher.waitForFinished();
}
