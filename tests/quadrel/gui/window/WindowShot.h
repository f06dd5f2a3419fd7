#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

// Pictures for a look by eye when QUADREL_SHOTS names a folder; nothing otherwise.
inline void saveShot(QWidget* widget, const QString& name)
{
    const QString dir = qEnvironmentVariable("QUADREL_SHOTS");
    if (dir.isEmpty())
        return;
    widget->show();
    QCoreApplication::processEvents();
    widget->grab().save(QDir(dir).filePath(name + QStringLiteral(".png")));
}
