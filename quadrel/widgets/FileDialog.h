#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

class QFileDialog;
class QWidget;

// File dialogs behind a seam: a test presets the next path (or a cancel) instead of a dialog.
// Callers write filters in the "caption|pattern" form ("文本文件|*.txt"); they are converted here.
//
// A name saved without a suffix gets the first suffix of the chosen filter ("my1" under
// "方案文件|*.json" is saved as my1.json), so that the open dialogs list it again. A preset path
// stands for the name typed into the dialog under its first filter and is completed the same way.
class FileDialog
{
public:
    static QString getOpenFileName(QWidget* parent, const QString& title, const QString& dir,
                                   const QString& filter);
    static QStringList getOpenFileNames(QWidget* parent, const QString& title, const QString& dir,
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
    // "方案文件 (*.json)" → "json"; empty for "所有文件 (*.*)" and "所有文件 (*)".
    static QString firstSuffix(const QString& nameFilter);
    // The path with ".suffix" added when its file name has no suffix of its own.
    static QString withSuffix(const QString& path, const QString& suffix);

    // The dialog as shown: Chinese throughout where Qt's own dialog is used (sizes and dates in
    // the program's forms); a save dialog adds the chosen filter's suffix itself before it asks
    // about replacing an existing file.
    static std::unique_ptr<QFileDialog> make(QWidget* parent, const QString& title, const QString& dir,
                                             const QString& filter, bool forSaving);

private:
    static std::optional<QString> takePreset(const QString& title);

    static inline std::optional<QString> s_nextPath;
    static inline int s_shown = 0;
    static inline QString s_lastTitle;
};
