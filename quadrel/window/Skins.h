#pragma once

#include <QString>

class QWidget;

// The window skins: style sheets in the program folder's "styles", named after the skin with
// the extension ".cjstyles". "null" is no skin.
class Skins
{
public:
    explicit Skins(const QString& programDir) : m_programDir(programDir) {}

    // Loads and applies a skin; a file that cannot be read leaves the window as it was.
    bool apply(QWidget* window, const QString& name);
    QString current() const { return m_current; }

    QString fileName(const QString& name) const;

private:
    QString m_programDir;
    QString m_current = QStringLiteral("null");
};
