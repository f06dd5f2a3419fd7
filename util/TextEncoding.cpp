#include "util/TextEncoding.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cerrno>
#include <iconv.h>

namespace {

const QByteArray& utf8Bom()
{
    static const QByteArray bom("\xEF\xBB\xBF", 3);
    return bom;
}

bool qtKnowsGb18030()
{
    static const bool known = QStringDecoder("GB18030").isValid() && QStringEncoder("GB18030").isValid();
    return known;
}

// Runs bytes through one iconv conversion; bytes the source encoding cannot read become
// the replacement text so that a damaged file still reads as far as possible.
QByteArray iconvConvert(const QByteArray& input, const char* to, const char* from,
                        const QByteArray& replacement)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return {};
    QByteArray output;
    output.reserve(input.size() * 2 + 16);
    char* in = const_cast<char*>(input.constData());
    size_t inLeft = size_t(input.size());
    char buffer[4096];
    while (inLeft > 0) {
        char* out = buffer;
        size_t outLeft = sizeof(buffer);
        const size_t rc = iconv(cd, &in, &inLeft, &out, &outLeft);
        const int error = errno;
        output.append(buffer, qsizetype(sizeof(buffer) - outLeft));
        if (rc != size_t(-1) || error == E2BIG)
            continue;
        output.append(replacement);
        if (error != EILSEQ)
            break; // EINVAL: an incomplete sequence at the end
        ++in;      // skip the offending byte
        --inLeft;
    }
    iconv_close(cd);
    return output;
}

} // namespace

namespace TextCodec {

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

TextEncoding detect(const QByteArray& bytes)
{
    return isValidUtf8(bytes) ? TextEncoding::Utf8 : TextEncoding::Gb18030;
}

QString decodeAs(const QByteArray& bytes, TextEncoding encoding)
{
    // A byte order mark is the caller's business (decode() drops it from the start of a file);
    // here U+FEFF is kept as a character, so that a line decodes alike wherever it stands.
    constexpr auto flags = QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom;
    if (encoding == TextEncoding::Utf8) {
        QStringDecoder decoder(QStringDecoder::Utf8, flags);
        return decoder.decode(bytes);
    }
    if (!qtKnowsGb18030())
        return detail::gb18030DecodeWithIconv(bytes);
    // The decoder drops a sequence cut off at the very end; a closing ASCII byte makes it report
    // the sequence as invalid instead, so that a line decodes alike with and without its ending.
    QStringDecoder decoder("GB18030", flags);
    QString text = decoder.decode(bytes + '\n');
    if (text.endsWith(u'\n'))
        text.chop(1);
    return text;
}

DecodedText decode(const QByteArray& bytes)
{
    DecodedText result;
    QByteArray body = bytes;
    if (body.startsWith(utf8Bom()) && isValidUtf8(body)) {
        result.byteOrderMark = true;
        body.remove(0, utf8Bom().size());
    }
    result.encoding = detect(body);
    result.text = decodeAs(body, result.encoding);
    return result;
}

QByteArray encode(const QString& text, TextEncoding encoding)
{
    if (encoding == TextEncoding::Utf8)
        return text.toUtf8();
    if (!qtKnowsGb18030())
        return detail::gb18030EncodeWithIconv(text);
    QStringEncoder encoder("GB18030", QStringEncoder::Flag::Stateless);
    return encoder.encode(text);
}

QByteArray encodeFile(const QString& text, TextEncoding encoding)
{
    const QByteArray bytes = encode(text, encoding);
    if (encoding == TextEncoding::Gb18030 && isValidUtf8(bytes))
        return text.toUtf8(); // plain ASCII is the same in both
    return bytes;
}

namespace detail {

QString gb18030DecodeWithIconv(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return utf8.decode(iconvConvert(bytes, "UTF-8", "GB18030", QByteArray("\xEF\xBF\xBD", 3)));
}

QByteArray gb18030EncodeWithIconv(const QString& text)
{
    return iconvConvert(text.toUtf8(), "GB18030", "UTF-8", QByteArray("?"));
}

} // namespace detail
} // namespace TextCodec
