#pragma once

#include <QString>

// File names of an update in the program folder, and the rule that keeps texts read from
// files or settings from steering those names anywhere else.
namespace UpdateFiles {
inline constexpr char16_t VersionFile[] = u"tempVersion.txt";
inline constexpr char16_t ReadmeFile[] = u"readme.txt";
inline constexpr char16_t SignatureSuffix[] = u".sig";

// Digits, ASCII letters, ".", "-" and "_" only, and not only dots: such a text can be part
// of a file name without naming a folder or leaving the program folder.
bool isPlainName(const QString& text);

// The text of "tempVersion.txt" with every trailing CR LF pair removed.
QString versionFromFileText(QString text);

QString packageName(const QString& abbr, const QString& version); // abbr_update_version.exe
QString setupName(const QString& abbr, const QString& version);   // abbr_setup_version.exe
QString newestVersionName(const QString& abbr);                   // abbr_version.txt

// Deletes the download side files ("<abbr>_update_<v>.exe.dl", ".dl.cfg", and their numbered
// forms "<abbr>_update_<v>(n).exe.dl" ...) of every version v other than the given one in
// the folder; returns how many files were deleted.
int removeOtherVersionDownloads(const QString& folder, const QString& abbr, const QString& version);

// The programs beside the updater in the program folder.
QString mainProgramName();
QString updaterProgramName();
} // namespace UpdateFiles
