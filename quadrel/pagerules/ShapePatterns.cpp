#include "pagerules/ShapePatterns.h"

#include "core/NumClass_4.h"

#include <array>

namespace ShapePatterns {

namespace {

// Each family's letters in loop order; a combo is named by its family's letters.
constexpr std::array<const char16_t*, kFamilyCount> kFamilies{
    u"大小", u"奇偶", u"质合", u"012", u"大中小", u"亲疏", u"加减", u"邻孤传", u"复隔中", u"热温冷",
};

// The group shapes of a three-letter family, as letter indices in the order the combos list
// them; the same for every such family (for 012 the codes are the entries themselves).
constexpr std::array<const char16_t*, 15> kThreeLetterGroups{
    u"0000", u"1111", u"2222", u"0001", u"0012", u"0011", u"0111", u"0002",
    u"0022", u"0112", u"0222", u"1112", u"1122", u"1222", u"0122",
};

QString spelled(const QString& letterSet, QStringView indices)
{
    QString pattern;
    for (const QChar index : indices)
        pattern += letterSet[index.unicode() - u'0'];
    return pattern;
}

} // namespace

QString letters(int family)
{
    return QString::fromUtf16(kFamilies[std::size_t(family)]);
}

QString comboName(int family)
{
    return letters(family);
}

bool needsDraws(int family)
{
    return family >= 5;
}

QStringList patterns(int family)
{
    const QString set = letters(family);
    QStringList out;
    for (const QChar a : set)
        for (const QChar b : set)
            for (const QChar c : set)
                for (const QChar d : set)
                    out << (QString(a) + b + c + d);
    return out;
}

QList<GroupEntry> groupEntries(int family)
{
    const QString set = letters(family);
    QList<GroupEntry> entries;
    if (set.size() == 2) {
        // 全A, 3A1B, 2A2B, 1A3B, 全B: n of the first letter, then the second.
        const QString a(set[0]);
        const QString b(set[1]);
        for (int n = 4; n >= 0; --n) {
            QString text;
            if (n == 4)
                text = QStringLiteral("全") + a;
            else if (n == 0)
                text = QStringLiteral("全") + b;
            else
                text = QString::number(n) + a + QString::number(4 - n) + b;
            entries.append({text, a.repeated(n) + b.repeated(4 - n)});
        }
        return entries;
    }
    for (const char16_t* indices : kThreeLetterGroups) {
        const QString pattern = spelled(set, indices);
        entries.append({pattern, pattern});
    }
    return entries;
}

QString realForm(int family, const QString& pattern)
{
    if (family != kBigMiddleSmall)
        return pattern;
    QString real = pattern;
    real.replace(u'大', u'D').replace(u'中', u'Z').replace(u'小', u'X');
    return real;
}

QStringList straightRow(int family, const QString& pattern)
{
    return {QStringLiteral("直选"), pattern, realForm(family, pattern)};
}

QStringList groupRow(int family, const GroupEntry& entry)
{
    QStringList orderings = NumClass_4().Convert_to_xtZuXuan(entry.representative);
    for (QString& ordering : orderings)
        ordering = realForm(family, ordering);
    return {QStringLiteral("组选"), entry.text, orderings.join(u',')};
}

bool isDuplicate(const ConditionRows& rows, const QString& real)
{
    QString hidden;
    for (const QStringList& row : rows)
        hidden += row.value(ListColumns::XingTaiZhenShiNeiRong) + u' ';
    return hidden.contains(real);
}

QString duplicateMessage()
{
    return QStringLiteral("数据重复录入，请重新点选！");
}

} // namespace ShapePatterns
