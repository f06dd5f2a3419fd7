#pragma once

#include <QString>
#include <stdexcept>

// Raised by FileC in throwing mode (the updater's variant) instead of returning "[error]".
class FileError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Whole-file text reading and writing. Files are read as UTF-8 when valid, otherwise as
// GB18030 (files written on Windows); a rewritten file keeps the encoding it had.
class FileC
{
public:
    enum class FailureMode
    {
        ReturnErrorText,
        Throw
    };

    explicit FileC(FailureMode mode = FailureMode::ReturnErrorText) : m_mode(mode) {}

    // The whole file as text; "[error]" + description on failure (missing, unreadable or
    // empty file, empty name gives the empty text), or FileError in throwing mode.
    QString Open_File_FromBinary(const QString& FileName) const;

    // Writes content + CR LF atomically. flag -1: FileName itself; otherwise the "复件" copy.
    // An empty FileName writes nothing and reports "文件名为空，请输入文件名后再行保存".
    bool Save_File(const QString& FileName, const QString& content, int flag) const;

    static QString File_Rename_Appdix(const QString& FileName, const QString& appendix);
    static void FEH_DeleteFile(const QString& FileName);

private:
    FailureMode m_mode;
};
