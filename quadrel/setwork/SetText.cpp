#include "SetText.h"

#include "NumberText.h"

namespace SetText {
Read read(QStringView text)
{
    Read out;
    int value = 0;
    int width = 0;
    bool number = true;
    auto finishPiece = [&] {
        ++out.pieces;
        if (number)
            out.set.set(value);
        else
            ++out.skipped;
        value = 0;
        width = 0;
        number = true;
    };
    for (const QChar c : text) {
        if (NumberText::isSetSeparator(c))
            continue;
        if (c >= u'0' && c <= u'9')
            value = value * 10 + (c.unicode() - u'0');
        else
            number = false;
        if (++width == 4)
            finishPiece();
    }
    if (width > 0) {
        number = false; // a short last piece is no four-digit number
        finishPiece();
    }
    return out;
}

QString write(const NumberSet& set)
{
    const int count = set.count();
    if (count == 0)
        return QString();
    QString out(qsizetype(count) * 5 - 1, Qt::Uninitialized);
    QChar* at = out.data();
    bool first = true;
    set.forEach([&](int v) {
        if (!first)
            *at++ = u' ';
        first = false;
        at[0] = QChar(u'0' + v / 1000);
        at[1] = QChar(u'0' + v / 100 % 10);
        at[2] = QChar(u'0' + v / 10 % 10);
        at[3] = QChar(u'0' + v % 10);
        at += 4;
    });
    return out;
}

QString complement(QStringView text)
{
    return write(~read(text).set);
}

int countItems(QStringView text)
{
    if (text.isEmpty())
        return 0;
    return int(text.count(u' ')) + 1;
}

QString spaced(QStringView digits)
{
    QString out;
    out.reserve(digits.size() + digits.size() / 4 + 1);
    for (qsizetype from = 0; from < digits.size(); from += 4) {
        out.append(digits.mid(from, 4));
        out.append(u' ');
    }
    return out;
}

} // namespace SetText
