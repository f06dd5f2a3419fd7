#pragma once

#include <QString>
#include <optional>

class QWidget;

// File dialogs behind a seam: a test presets the next path (or a cancel) instead of a dialog.
// Filters are written as in the original ("文本文件|*.txt") and converted here.
class FileDialog
{
public:
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                   const QString& filter);
    static QString getSaveFileName(QWidget* parent, const QString& title, const QString& dir,
                                   const QString& filter);

    // The answer of the next dialog: a path, or the empty text for Cancel.
    static void setNextPath(const QString& path) { s_nextPath = path; }
    static int shownCount() { return s_shown; }
    static QString lastTitle() { return s_lastTitle; }
    static void resetForTest();

    // "文本文件|*.txt|所有文件|*.*" → "文本文件 (*.txt);;所有文件 (*.*)"
    static QString qtFilter(const QString& filter);

private:
    static std::optional<QString> takePreset(const QString& title);

    static inline std::optional<QString> s_nextPath;
    static inline int s_shown = 0;
    static inline QString s_lastTitle;
};
