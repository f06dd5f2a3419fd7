#include "MonkeyRandom.h"

using namespace Qt::StringLiterals;

namespace {
const QString& digits()
{
    static const QString text = u"0123456789"_s;
    return text;
}
const QString& separators()
{
    static const QString text = u" ,;.-_/|\t\r\n，、；。＋－ "_s;
    return text;
}
// Words of the condition pages and the draw lists, so typed text sometimes means something.
const QStringList& chineseWords()
{
    static const QStringList words = {u"千位"_s, u"百位"_s, u"十位"_s, u"个位"_s, u"杀"_s,     u"定"_s,
                                      u"大底"_s, u"奇"_s,   u"偶"_s,   u"和值"_s, u"跨度"_s,   u"组选"_s,
                                      u"直选"_s, u"期"_s,   u"〇"_s,   u"零"_s,   u"一二三"_s, u"𠀀"_s};
    return words;
}
const QString& letters()
{
    static const QString text = u"abcxyzABCXYZ"_s;
    return text;
}
} // namespace

QString MonkeyRandom::piece()
{
    switch (below(8)) {
    case 0:
    case 1: { // a number of a few digits
        QString number;
        for (int n = between(1, 6); n > 0; --n)
            number += digits().at(below(int(digits().size())));
        return number;
    }
    case 2:
        return QString(separators().at(below(int(separators().size()))));
    case 3:
        return chineseWords().at(below(int(chineseWords().size())));
    case 4:
        return QString(letters().at(below(int(letters().size()))));
    case 5: // a control character, a lone surrogate or a zero
        return QString(
            QChar(char16_t(pick<int>({0x00, 0x01, 0x07, 0x08, 0x1b, 0x7f, 0xd800, 0xdc00, 0xfeff}))));
    case 6:
        return u"0123 4567 8901 2345\r\n"_s;
    default:
        return u" "_s;
    }
}

QString MonkeyRandom::text(int maxChars)
{
    QString result;
    if (maxChars > 2000 && chance(0.05)) {
        // A very long line: many numbers without a line break, or a block of lines.
        const QString unit = chance(0.5) ? u"1234 "_s : u"0001\r\n"_s;
        const int copies = between(1, maxChars / int(unit.size()));
        return unit.repeated(copies);
    }
    const int pieces = between(0, 12);
    for (int i = 0; i < pieces && result.size() < maxChars; ++i)
        result += piece();
    return result.left(maxChars);
}
