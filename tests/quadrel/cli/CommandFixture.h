#pragma once

#include "cli/FilterCommand.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

// What one run of the runner's command printed and returned.
struct CommandRun
{
    int exitCode = -1;
    QString out;
    QString err;

    QStringList errLines() const { return err.split(u'\n', Qt::SkipEmptyParts); }
};

// A folder for a test's files, and the runner's command run in process over it.
class CommandFixture
{
protected:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture %s", qPrintable(name));
        return file.fileName();
    }

    // "quadrel-filter ARGUMENTS" with the program folder programDir (empty: the fixture's folder);
    // an argument "%name" stands for path(name).
    CommandRun command(QStringList arguments, const QString& programDir = {}) const
    {
        for (QString& argument : arguments) {
            if (argument.startsWith(u'%'))
                argument = path(argument.mid(1));
        }
        arguments.prepend(QStringLiteral("quadrel-filter"));
        CommandRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.exitCode =
            FilterCommand::run(arguments, programDir.isEmpty() ? m_dir.path() : programDir, out, err);
        out.flush();
        err.flush();
        return run;
    }
};
