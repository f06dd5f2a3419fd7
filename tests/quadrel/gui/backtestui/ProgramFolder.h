#pragma once

#include "draws/DrawRecord.h"

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>

// A program folder whose draw history holds the given draws, written as the store's lines.
class ProgramFolder
{
public:
    explicit ProgramFolder(const QList<DrawRecord>& draws)
    {
        if (!draws.isEmpty())
            writeHistory(m_dir.path(), draws);
    }

    // The draw history data/draws.txt of a program folder, as the store's lines.
    static void writeHistory(const QString& programDir, const QList<DrawRecord>& draws)
    {
        QDir(programDir).mkpath(QStringLiteral("data"));
        QFile file(QDir(programDir).filePath(QStringLiteral("data/draws.txt")));
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write the draw history");
        for (const DrawRecord& draw : draws)
            file.write((draw.qh + u'\t' + draw.jh + u'\t' + draw.tm + QStringLiteral("\r\n")).toUtf8());
    }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }

private:
    QTemporaryDir m_dir;
};
