#include "FileDialog.h"

#include <QFileDialog>
#include <QStringList>

std::optional<QString> FileDialog::takePreset(const QString& title)
{
    ++s_shown;
    s_lastTitle = title;
    std::optional<QString> path = s_nextPath;
    s_nextPath.reset();
    return path;
}

void FileDialog::resetForTest()
{
    s_nextPath.reset();
    s_shown = 0;
    s_lastTitle.clear();
}

QString FileDialog::qtFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList entries;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        entries << parts[i] + QStringLiteral(" (") +
                       QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    return entries.join(QStringLiteral(";;"));
}

QString FileDialog::getOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter)
{
    if (const auto preset = takePreset(title))
        return *preset;
    return QFileDialog::getOpenFileName(parent, title, dir, qtFilter(filter));
}

QString FileDialog::getSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                    const QString& filter)
{
    if (const auto preset = takePreset(title))
        return *preset;
    return QFileDialog::getSaveFileName(parent, title, dir, qtFilter(filter));
}
