// The text-forming rules of the positional editors' add buttons, without widgets.
#include "pagerules/PositionalEntry.h"
#include "pagerules/RelationEntry.h"

#include <QTest>

using Kind = EntryOutcome::Kind;
using Tone = EntryOutcome::Tone;
using PositionalEntry::PairList;

// Checks how a typed field becomes a table row or a message. The PositionalEntry adds drop
// separators, cut what is left into codes of two or three characters and put a space after each
// code; addRelation instead compares three chosen texts with each other and with the rows already
// listed. All of them answer with an EntryOutcome whose kind is Row, Nothing or Refused, with a
// message and a tone for refusals. The slots with a _data partner run once per table row,
// relationItems stands alone, and no state passes between them.
Q_DECLARE_METATYPE(EntryOutcome::Kind)
Q_DECLARE_METATYPE(EntryOutcome::Tone)
Q_DECLARE_METATYPE(PositionalEntry::PairList)

class TestPositionalEntry : public QObject
{
    Q_OBJECT
private slots:
    void positionPair_data();
    void positionPair();
    void positionTriple_data();
    void positionTriple();
    void normalise_data();
    void normalise();
    void relationItems();
    void relation_data();
    void relation();
};

// The rows fix the order of the checks as well as the results: empty field, same position,
// reversed order (Keep only), then no codes left. The first that applies decides the message, so
// moving one changes what the user is told.
void TestPositionalEntry::positionPair_data()
{
    QTest::addColumn<PairList>("list");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("row");

    const QString same = QStringLiteral("两个位置不能指向同一位置，请重新输入！");
    const QString reversed = QStringLiteral("位序颠倒，请重新输入！");
    const QString noCodes = QStringLiteral("内容输入格式不正确，请检查！");
    // Positions: 0 千, 1 百, 2 十, 3 个.
    QTest::newRow("keep 千-个, separators dropped")
        << PairList::Keep << 0 << 3 << QStringLiteral("12,34;56") << Kind::Row << QString()
        << QStringList{QStringLiteral("千-个"), QStringLiteral("12 34 56 ")};
    // The tab, the line break and the point vanish like the space, leaving 12345. It is cut into
    // 12, 34 and a lone 5, which is kept and also gets its trailing space.
    QTest::newRow("keep, tabs and line breaks dropped")
        << PairList::Keep << 2 << 3 << QStringLiteral("1 2\t3\r\n4.5") << Kind::Row << QString()
        << QStringList{QStringLiteral("十-个"), QStringLiteral("12 34 5 ")};
    // Keep needs the first position to lie before the second; 1 then 0 does not.
    QTest::newRow("keep 百 then 千: order refused")
        << PairList::Keep << 1 << 0 << QStringLiteral("12") << Kind::Refused << reversed << QStringList();
    // Kill takes the same choice that Keep refuses, and the first cell follows the chosen order,
    // not the order of the digits.
    QTest::newRow("kill 百 then 千: stored as chosen")
        << PairList::Kill << 1 << 0 << QStringLiteral("12 34") << Kind::Row << QString()
        << QStringList{QStringLiteral("百-千"), QStringLiteral("12 34 ")};
    QTest::newRow("kill, same position")
        << PairList::Kill << 2 << 2 << QStringLiteral("12") << Kind::Refused << same << QStringList();
    // Equal positions are no ascending pair either, so this pins that the "same position" text
    // wins over the "reversed" one.
    QTest::newRow("keep, same position before order")
        << PairList::Keep << 3 << 3 << QStringLiteral("12") << Kind::Refused << same << QStringList();
    // An empty field ends the add before the positions are looked at, so no message appears.
    QTest::newRow("empty field: nothing, even with the same position")
        << PairList::Keep << 1 << 1 << QString() << Kind::Nothing << QString() << QStringList();
    // The field is not empty as typed, only after the separators are dropped. That is a refusal
    // with a message, unlike a truly empty field, which stays silent.
    QTest::newRow("kill, only separators")
        << PairList::Kill << 0 << 1 << QStringLiteral(" ,;. ") << Kind::Refused << noCodes << QStringList();
    QTest::newRow("keep, only separators")
        << PairList::Keep << 0 << 1 << QStringLiteral(",") << Kind::Refused << noCodes << QStringList();
}

// The two positions go in as indexes and come back as names in the first cell, so the expected row
// checks that mapping too.
void TestPositionalEntry::positionPair()
{
    QFETCH(PairList, list);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, field);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(QStringList, row);

    const EntryOutcome outcome = PositionalEntry::addPositionPair(list, first, second, field);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
    QCOMPARE(outcome.row, row);
    // A tone is expected only of a refusal; the table says nothing about it for the other kinds.
    if (kind == Kind::Refused)
        QCOMPARE(outcome.tone, Tone::Information);
}

// The positions text is copied unchanged to the first cell. The field follows the same steps as
// for pairs, with codes of three.
void TestPositionalEntry::positionTriple_data()
{
    QTest::addColumn<QString>("positions");
    QTest::addColumn<QString>("field");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QStringList>("row");

    QTest::newRow("triples") << QStringLiteral("1,2,4") << QStringLiteral("123,456;789") << Kind::Row
                             << QStringList{QStringLiteral("1,2,4"), QStringLiteral("123 456 789 ")};
    // 1234 gives 123 and a lone 4; a short last code neither refuses the entry nor is dropped.
    QTest::newRow("short last triple kept") << QStringLiteral("2,3,4") << QStringLiteral("1234") << Kind::Row
                                            << QStringList{QStringLiteral("2,3,4"), QStringLiteral("123 4 ")};
    // Both characters of the \r\n are removed, otherwise one of them would end up inside a code.
    // The leading zero survives because codes are text, not numbers.
    QTest::newRow("line breaks") << QStringLiteral("1,3,4") << QStringLiteral("012\r\n345\n") << Kind::Row
                                 << QStringList{QStringLiteral("1,3,4"), QStringLiteral("012 345 ")};
    QTest::newRow("only separators") << QStringLiteral("1,2,3") << QStringLiteral(",;.") << Kind::Refused
                                     << QStringList();
    // A space is a separator like the others, so a field with one space is refused, not treated as
    // empty.
    QTest::newRow("a single space") << QStringLiteral("1,2,3") << QStringLiteral(" ") << Kind::Refused
                                    << QStringList();
    QTest::newRow("empty") << QStringLiteral("1,2,3") << QString() << Kind::Nothing << QStringList();
}

void TestPositionalEntry::positionTriple()
{
    QFETCH(QString, positions);
    QFETCH(QString, field);
    QFETCH(Kind, kind);
    QFETCH(QStringList, row);

    const EntryOutcome outcome = PositionalEntry::addPositionTriple(positions, field);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.row, row);
    // The refusals in this table share one text and one tone, so these are written here and not as
    // columns.
    if (kind == Kind::Refused) {
        QCOMPARE(outcome.message, QStringLiteral("内容输入格式不正确，请检查！"));
        QCOMPARE(outcome.tone, Tone::Information);
    }
}

// One input is cut both ways, so each row shows the pairs and the triples of the same characters.
void TestPositionalEntry::normalise_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pairs");
    QTest::addColumn<QString>("triples");

    // No code means no trailing space either: the result is truly empty.
    QTest::newRow("empty") << QString() << QString() << QString();
    QTest::newRow("stream") << QStringLiteral("123456") << QStringLiteral("12 34 56 ")
                            << QStringLiteral("123 456 ");
    // The separators go first, leaving 12345678; the cut runs across the places where they stood,
    // so 7 and 8 join into 78. As triples the last code is the short 78.
    QTest::newRow("separators") << QStringLiteral("12,34;56.7\t8") << QStringLiteral("12 34 56 78 ")
                                << QStringLiteral("123 456 78 ");
    // Other characters are cut into codes as typed.
    QTest::newRow("letters kept") << QStringLiteral("1a-2") << QStringLiteral("1a -2 ")
                                  << QStringLiteral("1a- 2 ");
}

void TestPositionalEntry::normalise()
{
    QFETCH(QString, text);
    QFETCH(QString, pairs);
    QFETCH(QString, triples);
    QCOMPARE(PositionalEntry::spacedPairs(text), pairs);
    QCOMPARE(PositionalEntry::spacedTriples(text), triples);
}

// The argument of relationItems is the index of an entry in relationTypes, 0 to 4. Both lists must
// keep the same order, or a type would offer the items of another.
void TestPositionalEntry::relationItems()
{
    // The outer parentheses keep the commas inside the braces from being read as further macro
    // arguments.
    QCOMPARE(
        RelationEntry::relationTypes(),
        (QStringList{QStringLiteral("定位关系"), QStringLiteral("合跨关系"), QStringLiteral("定位合、差关系"),
                     QStringLiteral("定位两码组合关系"), QStringLiteral("定位三码组合关系")}));
    QCOMPARE(RelationEntry::relations(),
             (QStringList{QStringLiteral("大于"), QStringLiteral("小于"), QStringLiteral("大于等于"),
                          QStringLiteral("小于等于"), QStringLiteral("等于"), QStringLiteral("不等于")}));
    QCOMPARE(RelationEntry::relationItems(0), (QStringList{QStringLiteral("千位"), QStringLiteral("百位"),
                                                           QStringLiteral("十位"), QStringLiteral("个位")}));
    QCOMPARE(RelationEntry::relationItems(1), (QStringList{QStringLiteral("合值"), QStringLiteral("跨度")}));
    const QStringList sums = RelationEntry::relationItems(2);
    // The 30 items are three blocks of ten, 合, 和值 and 绝对差, each with four three-position names
    // followed by six two-position names. The slices below are taken where these parts meet.
    QCOMPARE(sums.size(), 30);
    // Items 0 to 3 name three positions; item 4, 千百合, is the first with two.
    QCOMPARE(sums.mid(0, 5),
             (QStringList{QStringLiteral("千百十合"), QStringLiteral("千百个合"), QStringLiteral("千十个合"),
                          QStringLiteral("百十个合"), QStringLiteral("千百合")}));
    // Item 9 ends the first block and item 10 starts the second; items 19 and 20 do the same for
    // the next two.
    QCOMPARE(sums.mid(9, 3), (QStringList{QStringLiteral("十个合"), QStringLiteral("千百十和值"),
                                          QStringLiteral("千百个和值")}));
    QCOMPARE(sums.mid(19, 3), (QStringList{QStringLiteral("十个和值"), QStringLiteral("千百十绝对差"),
                                           QStringLiteral("千百个绝对差")}));
    QCOMPARE(sums.last(), QStringLiteral("十个绝对差"));
    QCOMPARE(
        RelationEntry::relationItems(3),
        (QStringList{QStringLiteral("千百组合"), QStringLiteral("千十组合"), QStringLiteral("千个组合"),
                     QStringLiteral("百十组合"), QStringLiteral("百个组合"), QStringLiteral("十个组合")}));
    QCOMPARE(RelationEntry::relationItems(4),
             (QStringList{QStringLiteral("千百十组合"), QStringLiteral("千百个组合"),
                          QStringLiteral("千十个组合"), QStringLiteral("百十个组合")}));
    // An index outside 0 to 4 gives an empty list. -1 matters because Qt combo boxes report it
    // when nothing is selected.
    QVERIFY(RelationEntry::relationItems(5).isEmpty());
    QVERIFY(RelationEntry::relationItems(-1).isEmpty());
}

// The order of the checks is: relation missing, both items equal, row already listed. The refusals
// differ in tone, hence the tone column; for accepted rows its value is only a filler and is not
// compared.
void TestPositionalEntry::relation_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("relation");
    QTest::addColumn<QString>("second");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message");
    QTest::addColumn<Tone>("tone");

    const QString qian = QStringLiteral("千位");
    const QString bai = QStringLiteral("百位");
    const QString greater = QStringLiteral("大于");
    // Two faults at once; the missing relation is reported, not the repeated item.
    QTest::newRow("no relation, same items: relation asked first")
        << qian << QString() << qian << Kind::Refused << QStringLiteral("关系指标未给出，请指明关系操作符")
        << Tone::Plain;
    QTest::newRow("same items") << qian << greater << qian << Kind::Refused
                                << QStringLiteral("关系项重复，请重新选择！") << Tone::Error;
    QTest::newRow("row already listed") << qian << greater << bai << Kind::Refused
                                        << QStringLiteral("记录重复录入，请重新选择！") << Tone::Information;
    // The listed row has 千位 first. Swapping the items makes a different row, even though 大于 is the
    // same.
    QTest::newRow("same items reversed is another row")
        << bai << greater << qian << Kind::Row << QString() << Tone::Information;
    // All three cells must match for a duplicate; here only the relation differs, and the row is
    // accepted.
    QTest::newRow("another relation")
        << qian << QStringLiteral("不等于") << bai << Kind::Row << QString() << Tone::Information;
}

void TestPositionalEntry::relation()
{
    QFETCH(QString, first);
    QFETCH(QString, relation);
    QFETCH(QString, second);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    QFETCH(Tone, tone);

    // The row that the duplicate case repeats stands second, so a check that looked only at the
    // first listed row would fail.
    const ConditionRows existing{{QStringLiteral("十位"), QStringLiteral("小于"), QStringLiteral("个位")},
                                 {QStringLiteral("千位"), QStringLiteral("大于"), QStringLiteral("百位")}};
    const EntryOutcome outcome = RelationEntry::addRelation(first, relation, second, existing);
    QCOMPARE(outcome.kind, kind);
    QCOMPARE(outcome.message, message);
    if (kind == Kind::Refused) {
        QCOMPARE(outcome.tone, tone);
        // A refused relation must carry no cells, so a caller cannot add it by mistake.
        QVERIFY(outcome.row.isEmpty());
    } else {
        // The texts are stored as chosen, in the order first, relation, second.
        QCOMPARE(outcome.row, (QStringList{first, relation, second}));
    }
}

// Runs without an application object, as these rules only work on text and lists.
QTEST_APPLESS_MAIN(TestPositionalEntry)
#include "tst_positional_entry.moc"
