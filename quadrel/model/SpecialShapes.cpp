/*
 * Sorts the numbers 0000-9999 into 21 named digit patterns. A leaf is known by its position in the
 * flattened tree, and that index selects its rule: 0-4 look at equal digits, 5-14 at runs of
 * neighbouring digits, 15-20 at the rises and falls from position to position. fits applies the
 * rule, numbers scans the whole range with it and fileContent renders that list as text.
 * get_TSXT_content takes another road: it reads a stored file and classifies nothing.
 */
#include "model/SpecialShapes.h"

#include "core/NumClass_4.h"

#include <QDir>
#include <QFile>
#include <array>
#include <cstdlib>

namespace {

SpecialShapeLeaf leaf(const char16_t* text, const char16_t* key, const char* fileName)
{
    return {QString::fromUtf16(text), QString::fromUtf16(key), QString::fromLatin1(fileName)};
}

// The order of the entries is part of the rules: fits derives a leaf's test from its running
// index, so inserting or moving a leaf shifts those after it onto other tests unless the ranges in
// fits and the cases in fitsShape move too.
QList<SpecialShapeParent> buildTree()
{
    return {
        {QStringLiteral("四星同号选项"),
         QStringLiteral("1"),
         {leaf(u"四星不同-ABCD", u"1-1", "sxth-sxbt.txt"),
          leaf(u"四星二同-方式1-AACD", u"1-2", "sxth-sx2t-aacd.txt"),
          leaf(u"四星二同-方式2-AABB", u"1-3", "sxth-sx2t-aabb.txt"),
          leaf(u"四星三同-AAAB", u"1-4", "sxth-sx3t-aaad.txt"),
          leaf(u"四星四同-AAAA", u"1-5", "sxth-sx4t-aaaa.txt")}},
        {QStringLiteral("四星连号选项-【直选】"),
         QStringLiteral("2"),
         {leaf(u"四星不连-ACEG-直选", u"2-1", "sxlh_sxbl-aceg-z.txt"),
          leaf(u"四星二连-方式1-ABDF-直选", u"2-2", "sxlh-sx2l-abdf-z.txt"),
          leaf(u"四星二连-方式2-ABDE-直选", u"2-3", "sxlh-sx2l-abde-z.txt"),
          leaf(u"四星三连-ABCE-直选", u"2-4", "4xlh-sx3l-abce-z.txt"),
          leaf(u"四星四连-ABCD-直选", u"2-5", "sxlh-sx4l-abcd-z.txt")}},
        {QStringLiteral("四星连号选项-【组选】"),
         QStringLiteral("3"),
         {leaf(u"四星不连-ACEG-组选", u"3-1", "sxlh-sxbl-aceg-zu.txt"),
          leaf(u"四星二连-方式1-ABDF-组选", u"3-2", "sxlh-sx2l-abdf-zu.txt"),
          leaf(u"四星二连-方式2-ABDE-组选", u"3-3", "sxlh-sx2l-abde-zu.txt"),
          leaf(u"四星三连-ABCE-组选", u"3-4", "sxlh-sx3l-abce-zu.txt"),
          leaf(u"四星四连-ABCD-组选", u"3-5", "sxlh-sx4l-abcd-zu.txt")}},
        {QStringLiteral("上山下山选项"),
         QStringLiteral("4"),
         {leaf(u"四星上山", u"4-1", "shangshanxiashan-shangshan-z.txt"),
          leaf(u"四星下山", u"4-2", "shangshanxiashan-xiashan-z.txt")}},
        {QStringLiteral("凸凹形态选项"),
         QStringLiteral("5"),
         {leaf(u"四星凸形态", u"5-1", "tuao-tu.txt"), leaf(u"四星凹形态", u"5-2", "tuao-ao.txt")}},
        {QStringLiteral("正N-反N形态选项"),
         QStringLiteral("6"),
         {leaf(u"四星正N型", u"6-1", "N.txt"), leaf(u"四星反N型", u"6-2", "fanN.txt")}},
    };
}

// The library's calculators keep no state; one instance serves every classification.
const NumClass_4& library()
{
    static const NumClass_4 instance;
    return instance;
}

// Leading zeros count as digits: 7 becomes "0007" and is judged as three zeros and a seven.
QString fourDigits(int n)
{
    return QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
}

int distinctDigits(const QString& number)
{
    std::array<bool, 10> seen{};
    int distinct = 0;
    for (const QChar c : number) {
        // The difference is used as an array index without a range check, so the text must hold
        // only 0-9, as fourDigits supplies.
        bool& s = seen[std::size_t(c.unicode() - u'0')];
        distinct += s ? 0 : 1;
        s = true;
    }
    return distinct;
}

// Same-digit leaves: the library's same-digit count, with the two kinds of pairs told apart
// by the number of distinct digits.
bool fitsSameDigits(int kind, const QString& number)
{
    const int same = library().js_tonghaoCountA(number);
    // A count of 2 alone cannot tell 1123 (three distinct digits, kind 1) from 1122 (two, kind 2).
    switch (kind) {
    case 0:
        return same == 1;
    case 1:
        return same == 2 && distinctDigits(number) == 3;
    case 2:
        return same == 2 && distinctDigits(number) == 2;
    case 3:
        return same == 3;
    default:
        return same == 4;
    }
}

// Consecutive leaves: the library's run length without wrap-around (9 and 0 are not
// neighbours), of the number itself or of its sorted digits. A run of two is "方式2" when both
// the first two and the last two digits are neighbours (AB…DE), otherwise "方式1".
bool fitsConsecutive(int kind, const QString& number, bool straight)
{
    const QString form = straight ? number : library().sort4_xtod(number);
    const int run = library().js_lianhaoCountA(form, 0, QStringLiteral("直选"));
    // The absolute difference accepts falling neighbours too: in 1243 both 1-2 and 4-3 pass.
    auto neighbours = [&](int i) { return std::abs(form.at(i).unicode() - form.at(i + 1).unicode()) == 1; };
    switch (kind) {
    case 0:
        return run == 0;
    case 1:
        return run == 2 && !(neighbours(0) && neighbours(2));
    case 2:
        return run == 2 && neighbours(0) && neighbours(2);
    case 3:
        return run == 3;
    default:
        return run == 4;
    }
}

// The shape classification of the six remaining leaves, digits a b c d at 千 百 十 个.
bool fitsShape(int leaf, int a, int b, int c, int d)
{
    switch (leaf) {
    case 15: // 上山
        return a < b && b < c && c < d;
    case 16: // 下山
        return a > b && b > c && c > d;
    case 17: // 凸
        // A climb followed by a fall, with equal digits allowed at the start, the top or the end:
        // 1132, 1221 and 1322 fit, as does 1321.
        return (c > d && ((a == b && b < c) || (a < b && c >= b))) || (a < b && c < b && c == d) ||
               (a < b && c < b && c > d);
    case 18: // 凹
        // The mirror image: 2213, 2113 and 3122 fit, as does 3124.
        return (c < d && (b < a || (a == b && c < b))) || (c == d && b < c && b < a);
    case 19: // 正N
        return a < b && c < b && c < d;
    default: // 反N
        return b < c && b < a && c > d;
    }
}

} // namespace

const QList<SpecialShapeParent>& SpecialShapes::tree()
{
    static const QList<SpecialShapeParent> parents = buildTree();
    return parents;
}

const QList<SpecialShapeLeaf>& SpecialShapes::leaves()
{
    // Flattened once, on the first call; positions in this list are the leaf numbers the other
    // functions take.
    static const QList<SpecialShapeLeaf> all = [] {
        QList<SpecialShapeLeaf> out;
        for (const SpecialShapeParent& parent : tree())
            out += parent.leaves;
        return out;
    }();
    return all;
}

int SpecialShapes::leafIndex(const QString& text)
{
    const QList<SpecialShapeLeaf>& all = leaves();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all.at(i).text == text)
            return int(i);
    }
    return -1;
}

bool SpecialShapes::fits(int leaf, int n)
{
    // The limit on n keeps the text at four characters, and a -1 from leafIndex simply fits
    // nothing.
    if (leaf < 0 || leaf >= leaves().size() || n < 0 || n > 9999)
        return false;
    const QString number = fourDigits(n);
    if (leaf < 5)
        return fitsSameDigits(leaf, number);
    // Both groups of five share one set of cases: 7 and 12 give kind 2, but 7 tests the digits as
    // they stand and 12 the sorted ones.
    if (leaf < 15)
        return fitsConsecutive(leaf % 5, number, leaf < 10);
    return fitsShape(leaf, n / 1000, n / 100 % 10, n / 10 % 10, n % 10);
}

QList<int> SpecialShapes::numbers(int leaf)
{
    QList<int> out;
    for (int n = 0; n <= 9999; ++n) {
        if (fits(leaf, n))
            out.append(n);
    }
    return out;
}

QString SpecialShapes::fileContent(int leaf)
{
    QString text;
    for (const int n : numbers(leaf))
        text += fourDigits(n) + QStringLiteral("\r\n");
    return text;
}

QString SpecialShapes::get_TSXT_content(const QString& NodeName, const QString& dataDir)
{
    const int leaf = leafIndex(NodeName);
    if (leaf < 0)
        return {};
    QFile file(QDir(dataDir).filePath(leaves().at(leaf).fileName));
    // An unknown name, a file that fails to open and an empty file all give empty text, so the
    // caller cannot tell them apart.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}
