#include "pagerules/SumDifferenceEntry.h"

QString SumDifferenceEntry::kindFromLabel(const QString& caption)
{
    return caption.endsWith(u'：') ? caption.chopped(1) : caption;
}

std::optional<QStringList> SumDifferenceEntry::row(const QString& kind, const QString& field)
{
    if (field.isEmpty())
        return std::nullopt;
    const qsizetype equals = field.indexOf(u'=');
    // The colon must follow the "=": a colon before it leaves no counts to read, so such a
    // text is taken as plain values like any other.
    const qsizetype colon = equals < 0 ? -1 : field.indexOf(u':', equals + 1);
    if (equals >= 0 && colon >= 0)
        return QStringList{kind, field.left(equals), field.mid(equals + 1, colon - equals - 1),
                           field.mid(colon + 1)};
    return QStringList{kind, field, QStringLiteral("123456789"), QStringLiteral("1")};
}

QString SumDifferenceEntry::withRepeatFlag(const QString& field, bool countOnce)
{
    QString text = field;
    if (countOnce)
        return text.replace(QStringLiteral(":0"), QStringLiteral(":1"));
    return text.replace(QStringLiteral(":1"), QStringLiteral(":0"));
}
