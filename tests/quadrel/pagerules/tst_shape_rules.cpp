// The widget-free rules of the shape and supplement pages: the rows an add forms from the typed
// fields, the paste splitting, and the pattern tables behind the shape lists and combos.
#include "pagerules/ShapePatterns.h"
#include "pagerules/SupplementRows.h"

#include <QSet>
#include <QTest>

using SupplementRows::Fields;
using Refusal = SupplementRows::PositionToleranceOutcome::Refusal;
using SplitRefusal = SupplementRows::SplitGroupOutcome::Refusal;

// Checks two groups of rules: SupplementRows turns four typed fields into a row or a refusal and
// splits pasted text into four fields, while ShapePatterns lists the four-symbol patterns of each
// family, groups them regardless of order and finds duplicates. A family number selects the same
// family in every pattern function, and an entry number is an index into groupEntries. The
// expected Chinese texts pin what is stored and shown, so changing one changes data as well as
// wording. Slots share only constants and helpers and can run in any order.
Q_DECLARE_METATYPE(Refusal)
Q_DECLARE_METATYPE(SplitRefusal)

namespace {

QStringList list(std::initializer_list<const char*> items)
{
    QStringList out;
    for (const char* item : items)
        out << QString::fromUtf8(item);
    return out;
}

// The rules fix which orderings a group row holds, but the test leaves their sequence open.
// Sorting follows character codes, so expected lists must be written that way: 减 comes before 加,
// and 大 before 小.
QStringList sortedOrderings(const QString& joined)
{
    QStringList list = joined.split(u',');
    list.sort();
    return list;
}

// The number in a notice counts positions from 1, so fields[2] is reported as 3.
const QString kNotice3 = QStringLiteral("您填写的数据中，第 3 位是全码，系统将自动为您修改为正确的形式");
const QString kNotice1 = QStringLiteral("您填写的数据中，第 1 位是全码，系统将自动为您修改为正确的形式");

} // namespace

class TestShapeRules : public QObject
{
    Q_OBJECT

private slots:
    void positionToleranceRow_data();
    void positionToleranceRow();
    void messages();
    void splitGroupRow_data();
    void splitGroupRow();
    void splitPaste_data();
    void splitPaste();

    void patternLists();
    void groupEntries();
    void groupRows_data();
    void groupRows();
    void straightRowsAndDuplicates();
};

// Each of the four fields becomes one part of the first cell, with * for a position without
// constraint. With keep false the typed digits are stored without repeats; with keep true the
// digits not typed are stored, so both modes end up as digits to exclude.
void TestShapeRules::positionToleranceRow_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<Refusal>("refusal");
    QTest::addColumn<QStringList>("row");

    // 012 turns into 3456789 and 9 into 012345678. The third field holds all ten digits, so it
    // becomes * and adds its notice; the empty second field becomes * without one.
    QTest::newRow("定 with a full-code position")
        << list({"012", "", "0123456789", "9"}) << true << "0"
        << "1" << QStringList{kNotice3} << Refusal::None << list({"3456789/*/*/012345678", "0-1", "删除"});
    QTest::newRow("杀 drops repeated digits")
        << list({"1121", "", "", ""}) << false << "0"
        << "0" << QStringList{} << Refusal::None << list({"12/*/*/*", "0-0", "删除"});
    // Only repeats are removed; 970 is not sorted.
    QTest::newRow("杀 keeps the entry order")
        << list({"", "970", "5", "31"}) << false << "1"
        << "3" << QStringList{} << Refusal::None << list({"*/970/5/31", "1-3", "删除"});
    QTest::newRow("全码 with 杀 is no constraint either")
        << list({"0123456789", "", "", "5"}) << false << "0"
        << "0" << QStringList{kNotice1} << Refusal::None << list({"*/*/*/5", "0-0", "删除"});
    // All ten digits in another order leave nothing to exclude, so the part is * as well, but no
    // notice is given. The 1 becomes 023456789.
    QTest::newRow("定 allowing every digit in another order")
        << list({"9876543210", "1", "", ""}) << true << "0"
        << "0" << QStringList{} << Refusal::None << list({"*/023456789/*/*", "0-0", "删除"});
    // The bounds may be equal; only a high bound below the low one is refused.
    QTest::newRow("equal bounds accepted")
        << list({"5", "", "", ""}) << false << "1"
        << "1" << QStringList{} << Refusal::None << list({"5/*/*/*", "1-1", "删除"});
    QTest::newRow("high below low refused") << list({"5", "", "", ""}) << false << "2"
                                            << "1" << QStringList{} << Refusal::Range << QStringList{};
    // Compared as texts, "10" would come before "3" and this valid range would be refused.
    QTest::newRow("bounds compared as numbers, not texts")
        << list({"5", "", "", ""}) << false << "3"
        << "10" << QStringList{} << Refusal::None << list({"5/*/*/*", "3-10", "删除"});
    QTest::newRow("all empty: nothing, silently")
        << list({"", "", "", ""}) << true << "0"
        << "0" << QStringList{} << Refusal::Nothing << QStringList{};
    // Both the range and the fields are unusable; the range refusal wins, so the user sees a
    // message instead of silence.
    QTest::newRow("the range is checked before the empty rows")
        << list({"", "", "", ""}) << true << "3"
        << "1" << QStringList{} << Refusal::Range << QStringList{};
    // Notices come back even when no row is formed: both full fields turn into *, nothing is left
    // to add, and the two notices are still reported in order of position.
    QTest::newRow("every position full code: the notices, then nothing")
        << list({"", "", "0123456789", "0123456789"}) << false << "0"
        << "0"
        << QStringList{kNotice3,
                       QStringLiteral("您填写的数据中，第 4 位是全码，系统将自动为您修改为正确的形式")}
        << Refusal::Nothing << QStringList{};
    // The field is not checked for digits: 1a1 only loses its second 1.
    QTest::newRow("other characters stored as typed")
        << list({"1a1", "", "", ""}) << false << "0"
        << "2" << QStringList{} << Refusal::None << list({"1a/*/*/*", "0-2", "删除"});
}

void TestShapeRules::positionToleranceRow()
{
    QFETCH(QStringList, fields);
    QFETCH(bool, keep);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QStringList, notices);
    QFETCH(Refusal, refusal);
    QFETCH(QStringList, row);

    // Fields holds exactly four texts and the list is indexed without a check, so every table row
    // must give four, using "" for an empty one.
    const auto outcome = SupplementRows::positionToleranceRow(
        Fields{fields[0], fields[1], fields[2], fields[3]}, keep, low, high);
    QCOMPARE(outcome.notices, notices);
    QCOMPARE(outcome.refusal, refusal);
    QCOMPARE(outcome.row, row);
}

// Pins the exact message texts, including the \r\n inside the range message.
void TestShapeRules::messages()
{
    QCOMPARE(SupplementRows::rangeRefusedMessage(),
             QStringLiteral("容错值设置有误！\r\n提示：左侧值应该小于等于右侧的值"));
    QCOMPARE(SupplementRows::noCountChosenMessage(), QStringLiteral("断组操作方式为空，请检查"));
    QCOMPARE(SupplementRows::pasteRefusedMessage(), QStringLiteral("粘贴的内容有误，请检查！"));
    QCOMPARE(ShapePatterns::duplicateMessage(), QStringLiteral("数据重复录入，请重新点选！"));
}

// The first cell joins the non-empty fields with /, the second holds the ticked counts run
// together without commas, and the third is the number of groups joined.
void TestShapeRules::splitGroupRow_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("counts"); // the ticked 断 boxes
    QTest::addColumn<SplitRefusal>("refusal");
    QTest::addColumn<QStringList>("row");

    // The empty second field leaves no gap: 123 and 4456, reduced to 456, become 123/456 with 2
    // groups.
    QTest::newRow("empty fields close up")
        << list({"123", "", "4456", ""}) << "13" << SplitRefusal::None << list({"123/456", "13", "2"});
    // Repeats are dropped within a group only: the 0 of the fourth group stays although the first
    // group has one too.
    QTest::newRow("four groups") << list({"0123", "456", "789", "0"}) << "0" << SplitRefusal::None
                                 << list({"0123/456/789/0", "0", "4"});
    QTest::newRow("one group in the last field")
        << list({"", "", "", "9989"}) << "024" << SplitRefusal::None << list({"98", "024", "1"});
    QTest::newRow("every count") << list({"01", "23", "", ""}) << "01234" << SplitRefusal::None
                                 << list({"01/23", "01234", "2"});
    QTest::newRow("no count ticked") << list({"12", "", "", ""}) << "" << SplitRefusal::NoCountChosen
                                     << QStringList{};
    QTest::newRow("all fields empty")
        << list({"", "", "", ""}) << "1" << SplitRefusal::Nothing << QStringList{};
    // The empty fields are checked before the counts, so nothing is said about the missing count.
    // In positionToleranceRow the emptiness check comes last.
    QTest::newRow("all empty and no count: silent")
        << list({"", "", "", ""}) << "" << SplitRefusal::Nothing << QStringList{};
}

void TestShapeRules::splitGroupRow()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, counts);
    QFETCH(SplitRefusal, refusal);
    QFETCH(QStringList, row);

    // The empty braces set all five boxes to false; without them the unticked ones would be
    // indeterminate.
    std::array<bool, 5> ticked{};
    // Each character is used as an array index, so the counts column may hold only the digits 0 to
    // 4.
    for (const QChar c : counts)
        ticked[std::size_t(c.digitValue())] = true;
    const auto outcome =
        SupplementRows::splitGroupRow(Fields{fields[0], fields[1], fields[2], fields[3]}, ticked);
    QCOMPARE(outcome.refusal, refusal);
    QCOMPARE(outcome.row, row);
}

// The first delimiter found decides the splitting, and exactly four pieces are needed.
void TestShapeRules::splitPaste_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("four pieces") << "12,34,56,78" << true << list({"12", "34", "56", "78"});
    QTest::newRow("three pieces") << "12,34,56" << false << QStringList{};
    QTest::newRow("five pieces") << "1,2,3,4,5" << false << QStringList{};
    // Text without a delimiter is not a failed split: the whole of it goes into all four fields.
    QTest::newRow("digits only fill every field") << "1234" << true << list({"1234", "1234", "1234", "1234"});
    // The same path with nothing to copy: an empty text is accepted and gives four empty fields,
    // not a refusal.
    QTest::newRow("empty text") << "" << true << list({"", "", "", ""});
    QTest::newRow("space delimiter") << "0 12 345 6789" << true << list({"0", "12", "345", "6789"});
    // The comma comes first, so the semicolon is ordinary text: the pieces are 12, 34;56 and 78,
    // three instead of four.
    QTest::newRow("only the first delimiter splits") << "12,34;56,78" << false << QStringList{};
    QTest::newRow("empty pieces count") << "12,,34,56" << true << list({"12", "", "34", "56"});
    // A delimiter at the start makes an empty first piece, which counts towards the four.
    QTest::newRow("leading delimiter") << "/1/2/3" << true << list({"", "1", "2", "3"});
}

void TestShapeRules::splitPaste()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(QStringList, fields);

    const std::optional<Fields> pieces = SupplementRows::splitPaste(text);
    // A mismatch ends the slot here, so the dereference below happens only when there are pieces.
    QCOMPARE(pieces.has_value(), accepted);
    if (accepted)
        QCOMPARE((QStringList{(*pieces)[0], (*pieces)[1], (*pieces)[2], (*pieces)[3]}), fields);
}

void TestShapeRules::patternLists()
{
    // Four positions with two symbols give 2^4 = 16 patterns, with three symbols 3^4 = 81. The
    // list is in family order and needs one size for each of the kFamilyCount families.
    const QList<int> sizes{16, 16, 16, 81, 81, 16, 16, 81, 81, 81};
    for (int k = 0; k < ShapePatterns::kFamilyCount; ++k)
        QCOMPARE(ShapePatterns::patterns(k).size(), sizes[k]);

    // The patterns run like a counter whose last position changes fastest, and the first symbol of
    // the family counts as the lowest: 大大大大, 大大大小, 大大小大.
    const QStringList big = ShapePatterns::patterns(0);
    QCOMPARE(big.mid(0, 4), (list({"大大大大", "大大大小", "大大小大", "大大小小"})));
    QCOMPARE(big.last(), QStringLiteral("小小小小"));
    // The same order with three symbols: after 0002 the last place returns to 0 and the third
    // moves on, giving 0010.
    QCOMPARE(ShapePatterns::patterns(3).mid(0, 4), (list({"0000", "0001", "0002", "0010"})));
    QCOMPARE(ShapePatterns::patterns(3).last(), QStringLiteral("2222"));
    QCOMPARE(ShapePatterns::patterns(4).mid(0, 3), (list({"大大大大", "大大大中", "大大大小"})));
    QCOMPARE(ShapePatterns::patterns(6).mid(0, 2), (list({"加加加加", "加加加减"})));
    QCOMPARE(ShapePatterns::patterns(7).mid(0, 4), (list({"邻邻邻邻", "邻邻邻孤", "邻邻邻传", "邻邻孤邻"})));
    QCOMPARE(ShapePatterns::patterns(9).last(), QStringLiteral("冷冷冷冷"));
    // Every pattern once.
    for (int k = 0; k < ShapePatterns::kFamilyCount; ++k) {
        const QStringList list = ShapePatterns::patterns(k);
        // A set drops repeats, so equal sizes prove that no pattern occurs twice.
        QCOMPARE(QSet<QString>(list.cbegin(), list.cend()).size(), list.size());
    }
}

// A group entry stands for all patterns with the same symbols in any order. Two symbols give 5
// entries, from four of the first to none; three symbols give 15. Their sequence is pinned because
// callers pick entries by index, as groupRows does.
void TestShapeRules::groupEntries()
{
    auto texts = [](int family) {
        QStringList out;
        for (const auto& entry : ShapePatterns::groupEntries(family))
            out << entry.text;
        return out;
    };
    QCOMPARE(texts(0), (list({"全大", "3大1小", "2大2小", "1大3小", "全小"})));
    QCOMPARE(texts(1), (list({"全奇", "3奇1偶", "2奇2偶", "1奇3偶", "全偶"})));
    QCOMPARE(texts(2), (list({"全质", "3质1合", "2质2合", "1质3合", "全合"})));
    // The sequence is not sorted: the three uniform patterns come first, and 0112 follows 0022.
    // The other three-symbol families below have their own sequences, so one cannot be derived
    // from another.
    QCOMPARE(texts(3), (list({"0000", "1111", "2222", "0001", "0012", "0011", "0111", "0002", "0022", "0112",
                              "0222", "1112", "1122", "1222", "0122"})));
    QCOMPARE(texts(4), (list({"大大大大", "中中中中", "小小小小", "大大大中", "大大中小", "大大中中",
                              "大中中中", "大大大小", "大大小小", "大中中小", "大小小小", "中中中小",
                              "中中小小", "中小小小", "大中小小"})));
    QCOMPARE(texts(5), (list({"全亲", "3亲1疏", "2亲2疏", "1亲3疏", "全疏"})));
    QCOMPARE(texts(6), (list({"全加", "3加1减", "2加2减", "1加3减", "全减"})));
    QCOMPARE(texts(7), (list({"邻邻邻邻", "孤孤孤孤", "传传传传", "邻邻邻孤", "邻邻孤传", "邻邻孤孤",
                              "邻孤孤孤", "邻邻邻传", "邻邻传传", "邻孤孤传", "邻传传传", "孤孤孤传",
                              "孤孤传传", "孤传传传", "邻孤传传"})));
    QCOMPARE(texts(8), (list({"复复复复", "隔隔隔隔", "中中中中", "复复复隔", "复复隔中", "复复隔隔",
                              "复隔隔隔", "复复复中", "复复中中", "复隔隔中", "复中中中", "隔隔隔中",
                              "隔隔中中", "隔中中中", "复隔中中"})));
    QCOMPARE(texts(9), (list({"热热热热", "温温温温", "冷冷冷冷", "热热热温", "热热温冷", "热热温温",
                              "热温温温", "热热热冷", "热热冷冷", "热温温冷", "热冷冷冷", "温温温冷",
                              "温温冷冷", "温冷冷冷", "热温冷冷"})));
    // The shown text may be a short form such as 3大1小; the representative spells out one real
    // pattern of that group.
    QCOMPARE(ShapePatterns::groupEntries(0)[1].representative, QStringLiteral("大大大小"));
    QCOMPARE(ShapePatterns::groupEntries(0)[4].representative, QStringLiteral("小小小小"));
    QCOMPARE(ShapePatterns::comboName(7), QStringLiteral("邻孤传"));
}

// The entry column is an index into groupEntries(family), and shown confirms that the index hits
// the intended entry. The number of orderings is 4! divided by the factorial of how often each
// symbol occurs.
void TestShapeRules::groupRows_data()
{
    QTest::addColumn<int>("family");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("orderings"); // sorted

    // Three equal symbols and one other: 4! / 3! = 4 orderings.
    QTest::newRow("3大1小") << 0 << 1 << "3大1小" << list({"大大大小", "大大小大", "大小大大", "小大大大"});
    QTest::newRow("全减") << 6 << 4 << "全减" << list({"减减减减"});
    // Two pairs: 4! / (2! × 2!) = 6 orderings.
    QTest::newRow("2加2减") << 6 << 2 << "2加2减"
                            << list({"减减加加", "减加减加", "减加加减", "加减减加", "加减加减", "加加减减"});
    // One pair and two single symbols: 4! / 2! = 12 orderings.
    QTest::newRow("0012") << 3 << 4 << "0012"
                          << list({"0012", "0021", "0102", "0120", "0201", "0210", "1002", "1020", "1200",
                                   "2001", "2010", "2100"});
    // Family 4 stores its orderings with D for 大, Z for 中 and X for 小, while the shown cell stays
    // Chinese.
    QTest::newRow("大中小小 in D Z X letters") << 4 << 14 << "大中小小"
                                               << list({"DXXZ", "DXZX", "DZXX", "XDXZ", "XDZX", "XXDZ",
                                                        "XXZD", "XZDX", "XZXD", "ZDXX", "ZXDX", "ZXXD"});
    // 中 also occurs in this family, but it must not turn into Z: the letters depend on the family,
    // not on the symbol alone.
    QTest::newRow("中中中中 of 复隔中 stays Chinese") << 8 << 2 << "中中中中" << list({"中中中中"});
}

void TestShapeRules::groupRows()
{
    QFETCH(int, family);
    QFETCH(int, entry);
    QFETCH(QString, shown);
    QFETCH(QStringList, orderings);

    const QStringList row = ShapePatterns::groupRow(family, ShapePatterns::groupEntries(family)[entry]);
    QCOMPARE(row.size(), 3);
    QCOMPARE(row[0], QStringLiteral("组选"));
    QCOMPARE(row[1], shown);
    // The third cell is one comma-joined text, so it is split and sorted before the comparison.
    QCOMPARE(sortedOrderings(row[2]), orderings);
}

// A straight row has the same three cells as a group row, with one pattern in place of the
// orderings. Only the family 4 example differs between its shown and stored text, which is what
// the duplicate check below builds on.
void TestShapeRules::straightRowsAndDuplicates()
{
    QCOMPARE(ShapePatterns::straightRow(4, QStringLiteral("大中小小")), (list({"直选", "大中小小", "DZXX"})));
    QCOMPARE(ShapePatterns::straightRow(0, QStringLiteral("大小小大")),
             (list({"直选", "大小小大", "大小小大"})));
    QCOMPARE(ShapePatterns::straightRow(8, QStringLiteral("复隔中中")),
             (list({"直选", "复隔中中", "复隔中中"})));

    // One straight row in letters and one group row with four orderings, so both kinds of third
    // cell are searched.
    const ConditionRows rows{list({"直选", "大中小小", "DZXX"}),
                             list({"组选", "3大1小", "大大大小,大大小大,大小大大,小大大大"})};
    // The check takes the stored form, DZXX, and not the shown 大中小小.
    QVERIFY(ShapePatterns::isDuplicate(rows, QStringLiteral("DZXX")));
    // A pattern inside a group row counts too.
    QVERIFY(ShapePatterns::isDuplicate(rows, QStringLiteral("大小大大")));
    // The same letters in the 大/小 family are another pattern.
    QVERIFY(!ShapePatterns::isDuplicate(rows, QStringLiteral("大中小小")));
    QVERIFY(!ShapePatterns::isDuplicate(rows, QStringLiteral("小小大大")));
    // With no rows listed nothing can be a duplicate.
    QVERIFY(!ShapePatterns::isDuplicate({}, QStringLiteral("小小大大")));
}

// Runs with a QCoreApplication only, so nothing tested here may need a widget or a screen.
QTEST_GUILESS_MAIN(TestShapeRules)
#include "tst_shape_rules.moc"
