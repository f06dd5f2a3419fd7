/*
 * Reads draw text from a file or a string on a worker thread and appends it to the store, then
 * words the outcome for the user. importFile() and importText() hand their work to one future
 * watcher, so one import runs at a time, and the watcher's signal passes the report on through
 * finished(). A read problem sets error; trouble in the store shows in the append status instead,
 * and reportText() looks at both.
 */
#include "backtestui/HistoryImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtConcurrent/QtConcurrentRun>

using namespace Qt::StringLiterals;

namespace {

HistoryImport::Report importBytes(const QString& storeFile, const QByteArray& bytes)
{
    HistoryImport::Report report;
    report.import = DrawStore(storeFile).importText(bytes);
    return report;
}

HistoryImport::Report importFromFile(const QString& storeFile, const QString& fileName)
{
    HistoryImport::Report report;
    QFile file(fileName);
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly)) {
        report.error = u"文件无法读取："_s + QDir::toNativeSeparators(fileName);
        return report;
    }
    // One byte past the limit is enough to tell a file that is too large: 67108864 bytes pass,
    // 67108865 do not, and no more than that is read.
    const QByteArray bytes = file.read(HistoryImport::kMaxFileBytes + 1);
    if (bytes.size() > HistoryImport::kMaxFileBytes) {
        report.error = u"文件过大，不是开奖记录："_s + QDir::toNativeSeparators(fileName);
        return report;
    }
    return importBytes(storeFile, bytes);
}

} // namespace

HistoryImport::HistoryImport(const QString& storeFile, QObject* parent)
    : QObject(parent), m_storeFile(storeFile)
{
    connect(&m_watcher, &QFutureWatcher<Report>::finished, this,
            [this] { emit finished(m_watcher.result()); });
}

bool HistoryImport::importFile(const QString& fileName)
{
    // The watcher follows one future; replacing a running one would lose its report.
    if (isRunning())
        return false;
    m_watcher.setFuture(QtConcurrent::run(importFromFile, m_storeFile, fileName));
    return true;
}

bool HistoryImport::importText(const QString& text)
{
    if (isRunning())
        return false;
    m_watcher.setFuture(QtConcurrent::run(importBytes, m_storeFile, text.toUtf8()));
    return true;
}

QString HistoryImport::reportText(const Report& report)
{
    if (!report.error.isEmpty())
        return report.error;
    const DrawStore::ImportReport& import = report.import;
    const DrawStore::AppendReport& append = import.append;
    // Busy and Failed end here, since the counts below describe an import that went through.
    switch (append.status) {
    case DrawStore::Status::Busy:
        return u"开奖记录文件正被其他程序写入，请稍后再导入。"_s;
    case DrawStore::Status::Failed:
        return u"开奖记录文件写入失败，原有记录未改动。"_s;
    case DrawStore::Status::Written:
    case DrawStore::Status::Unchanged:
        break;
    }
    QString text = u"读取开奖记录 %1 期，新增 %2 期，已有 %3 期。"_s.arg(import.read)
                       .arg(append.added)
                       .arg(append.alreadyStored);
    QStringList notes;
    for (const SkippedLine& line : import.skipped)
        notes.append(u"第 %1 行：%2"_s.arg(line.line).arg(line.reason));
    for (const DrawRecord& draw : append.conflicts)
        notes.append(u"期号 %1 已有不同的开奖号码，保留原记录（导入的是 %2）"_s.arg(draw.qh, draw.jh));
    if (notes.isEmpty())
        return text;
    text += u"\n未导入 %1 处："_s.arg(notes.size());
    // With 23 notes the first 20 are listed and the closing line says 3 more.
    for (qsizetype i = 0; i < std::min<qsizetype>(notes.size(), kListedLines); ++i)
        text += u'\n' + notes.at(i);
    if (notes.size() > kListedLines)
        text += u"\n……另有 %1 处未列出"_s.arg(notes.size() - kListedLines);
    return text;
}
