#include "window/Skins.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>

QString Skins::fileName(const QString& name) const
{
    // Skin names are compared without regard to case ("office2007" finds "Office2007.cjstyles").
    const QDir styles(QDir(m_programDir).filePath(QStringLiteral("styles")));
    const QString wanted = name + QStringLiteral(".cjstyles");
    const QStringList files = styles.entryList(QDir::Files);
    for (const QString& file : files)
        if (file.compare(wanted, Qt::CaseInsensitive) == 0)
            return styles.filePath(file);
    return styles.filePath(wanted);
}

bool Skins::apply(QWidget* window, const QString& name)
{
    if (name == QStringLiteral("null")) {
        window->setStyleSheet(QString());
        m_current = name;
        return true;
    }
    // Skin names come from the settings file: only plain names address a file of the folder.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z0-9_]+$"));
    if (!plainName.match(name).hasMatch())
        return false;
    QFile file(fileName(name));
    if (!file.open(QIODevice::ReadOnly) || file.size() > 1024 * 1024)
        return false;
    const QByteArray bytes = file.readAll();
    if (bytes.isEmpty())
        return false;
    window->setStyleSheet(QString::fromUtf8(bytes));
    m_current = name;
    return true;
}
