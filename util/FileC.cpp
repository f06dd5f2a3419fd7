/*
 * Reads whole text files and writes them back in the encoding they already had. Reading reports a
 * failure through a description, which Open_File_FromBinary turns into a marked text or an
 * exception depending on the mode. Saving first picks the target name, then looks up that target's
 * present encoding, and only then replaces the file, since the old bytes are gone afterwards.
 */
#include "util/FileC.h"

#include "util/MessageSink.h"
#include "util/TextEncoding.h"
#include "util/WholeFile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace {

// The whole file as text, or the empty text and a description of what went wrong.
QString readWholeText(const QString& FileName, QString& description)
{
    if (QFileInfo(FileName).isDir()) {
        description = QStringLiteral("不是文件：") + FileName;
        return {};
    }
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        description = file.errorString();
        return {};
    }
    const QByteArray bytes = file.readAll();
    // readAll gives back whatever it got before an error, so the error state is checked to keep a
    // partial text from passing as the whole.
    if (file.error() != QFileDevice::NoError) {
        description = file.errorString();
        return {};
    }
    if (bytes.isEmpty()) {
        description = QStringLiteral("文件内容为空");
        return {};
    }
    return TextCodec::decode(bytes).text;
}

// The encoding and byte order mark a file already has, so that rewriting it keeps them.
DecodedText existingEncoding(const QString& fileName)
{
    // A target that cannot be opened, such as a new file, gets the default values of DecodedText.
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    DecodedText decoded = TextCodec::decode(file.readAll());
    decoded.text.clear();
    return decoded;
}

} // namespace

QString FileC::Open_File_FromBinary(const QString& FileName) const
{
    if (FileName.isEmpty())
        return {};
    QString description;
    const QString text = readWholeText(FileName, description);
    // The description, not the text, tells success from failure.
    if (description.isEmpty())
        return text;
    if (m_mode == FailureMode::Throw)
        throw FileError(QString(FileName + QStringLiteral(": ") + description).toStdString());
    return QStringLiteral("[error]") + description;
}

bool FileC::Save_File(const QString& FileName, const QString& content, int flag) const
{
    if (FileName.isEmpty()) {
        MessageSink::show(QStringLiteral("操作提示"), QStringLiteral("文件名为空，请输入文件名后再行保存"),
                          MessageSink::Icon::Critical);
        return false;
    }
    // For any flag but -1, "a.txt" is saved as "a_复件.txt".
    const QString target = flag == -1 ? FileName : File_Rename_Appdix(FileName, QStringLiteral("复件"));
    const DecodedText previous = existingEncoding(target);

    QByteArray bytes = TextCodec::encodeFile(content + QStringLiteral("\r\n"), previous.encoding);
    if (previous.byteOrderMark)
        bytes.prepend("\xEF\xBB\xBF");
    return WholeFile::replace(target, bytes);
}

QString FileC::File_Rename_Appdix(const QString& FileName, const QString& appendix)
{
    // Only a dot of the file name itself counts, never one in a folder name.
    const qsizetype nameStart = std::max(FileName.lastIndexOf(u'/'), FileName.lastIndexOf(u'\\')) + 1;
    const qsizetype dot = FileName.lastIndexOf(u'.');
    // In "/a.b/c" the last dot is at 2 and the name starts at 5, so the appendix goes to the end.
    // A name without a dot gives -1 and takes the same way.
    if (dot < nameStart)
        return FileName + u'_' + appendix;
    return FileName.left(dot) + u'_' + appendix + FileName.mid(dot);
}

void FileC::FEH_DeleteFile(const QString& FileName)
{
    if (FileName.isEmpty() || QFileInfo(FileName).isDir())
        return;
    QFile::remove(FileName);
}
