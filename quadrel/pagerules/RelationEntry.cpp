/*
 * Supplies the choices of the relation editor and turns a chosen pair of items and an operator
 * into a list row. The choice lists are built once, on first use, and handed out by reference. An
 * index into relationTypes() picks the entry of relationItems(), so the two lists must keep the
 * same order. addRelation() decides whether a row is accepted; it only reads the existing rows and
 * leaves the appending to its caller.
 */
#include "pagerules/RelationEntry.h"

#include "core/Comparison.h"

namespace RelationEntry {

namespace {
// Three suffixes times ten combinations give 30 items, with the suffix as the outer loop: index 0
// is 千百十合, index 10 is 千百十和值 and index 20 is 千百十绝对差.
QStringList positionalSums()
{
    const QStringList combinations{QStringLiteral("千百十"), QStringLiteral("千百个"),
                                   QStringLiteral("千十个"), QStringLiteral("百十个"),
                                   QStringLiteral("千百"),   QStringLiteral("千十"),
                                   QStringLiteral("千个"),   QStringLiteral("百十"),
                                   QStringLiteral("百个"),   QStringLiteral("十个")};
    QStringList items;
    for (const QString& suffix : {QStringLiteral("合"), QStringLiteral("和值"), QStringLiteral("绝对差")})
        for (const QString& combination : combinations)
            items << combination + suffix;
    return items;
}
} // namespace

const QStringList& relationTypes()
{
    static const QStringList types{QStringLiteral("定位关系"), QStringLiteral("合跨关系"),
                                   QStringLiteral("定位合、差关系"), QStringLiteral("定位两码组合关系"),
                                   QStringLiteral("定位三码组合关系")};
    return types;
}

const QStringList& relationItems(int typeIndex)
{
    static const QList<QStringList> items{
        {QStringLiteral("千位"), QStringLiteral("百位"), QStringLiteral("十位"), QStringLiteral("个位")},
        {QStringLiteral("合值"), QStringLiteral("跨度")},
        positionalSums(),
        {QStringLiteral("千百组合"), QStringLiteral("千十组合"), QStringLiteral("千个组合"),
         QStringLiteral("百十组合"), QStringLiteral("百个组合"), QStringLiteral("十个组合")},
        {QStringLiteral("千百十组合"), QStringLiteral("千百个组合"), QStringLiteral("千十个组合"),
         QStringLiteral("百十个组合")},
    };
    // The result is a reference, so the empty answer needs an object that outlives the call.
    static const QStringList none;
    return typeIndex >= 0 && typeIndex < items.size() ? items[typeIndex] : none;
}

const QStringList& relations()
{
    static const QStringList list = Comparisons::words();
    return list;
}

EntryOutcome addRelation(const QString& first, const QString& relation, const QString& second,
                         const ConditionRows& existing)
{
    if (relation.isEmpty())
        return EntryOutcome::refused(QStringLiteral("关系指标未给出，请指明关系操作符"),
                                     EntryOutcome::Tone::Plain);
    // Two empty items are equal as well, so a pair that was never chosen is refused here.
    if (first == second)
        return EntryOutcome::refused(QStringLiteral("关系项重复，请重新选择！"), EntryOutcome::Tone::Error);
    const QStringList row{first, relation, second};
    // Only the same three texts in the same order match: "千位 大于 百位" and "百位 小于 千位" are different
    // rows.
    if (existing.contains(row))
        return EntryOutcome::refused(QStringLiteral("记录重复录入，请重新选择！"),
                                     EntryOutcome::Tone::Information);
    return EntryOutcome::append(row);
}

} // namespace RelationEntry
