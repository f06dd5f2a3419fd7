#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes of files that other programs read at any time.
namespace WholeFile {
// Reads the whole file into *bytes. True for a missing file (bytes stay as they are); false
// when the file is there but cannot be read.
bool readIfPresent(const QString& fileName, QByteArray* bytes);

// Replaces the file by renaming a finished and synced copy over it, so a reader sees the old or
// the new content, never a mix; on failure the file is as it was. The folder is synced after
// the rename where the system allows (Unix), so a power cut cannot undo a finished write.
// *error (when given) says why a write failed.
bool replace(const QString& fileName, const QByteArray& bytes, QString* error = nullptr);
} // namespace WholeFile
