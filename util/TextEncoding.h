#pragma once

#include <QByteArray>
#include <QString>

// The two encodings text files of the suite arrive in.
enum class TextEncoding { Utf8, Gb18030 };

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

namespace TextCodec {
// UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), otherwise GB18030.
DecodedText decode(const QByteArray& bytes);
QByteArray encode(const QString& text, TextEncoding encoding);
} // namespace TextCodec
