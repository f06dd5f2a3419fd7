#pragma once

#include <QByteArray>
#include <QString>

// The two encodings text files of the suite arrive in.
enum class TextEncoding
{
    Utf8,
    Gb18030
};

struct DecodedText
{
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
    bool byteOrderMark = false; // the bytes began with a UTF-8 byte order mark
};

namespace TextCodec {
// UTF-8 when the bytes are valid UTF-8 (a BOM is dropped), otherwise GB18030.
DecodedText decode(const QByteArray& bytes);
QByteArray encode(const QString& text, TextEncoding encoding);
// The bytes of a whole file that is to keep the encoding it had: as encode(), except that GB18030
// bytes that happen to form valid UTF-8 are written as UTF-8, because decode() would read them so.
QByteArray encodeFile(const QString& text, TextEncoding encoding);

// The encoding decode() would choose for these bytes.
TextEncoding detect(const QByteArray& bytes);
bool isValidUtf8(const QByteArray& bytes);

// Decoding in one fixed encoding (no detection, no BOM handling).
QString decodeAs(const QByteArray& bytes, TextEncoding encoding);

namespace detail {
// GB18030 through glibc iconv, used when Qt's converters lack the encoding.
QString gb18030DecodeWithIconv(const QByteArray& bytes);
QByteArray gb18030EncodeWithIconv(const QString& text);
} // namespace detail
} // namespace TextCodec
