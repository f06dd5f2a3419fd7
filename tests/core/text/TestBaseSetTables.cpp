/*
 * Checks the arrangement and lookup helpers of plzh, NumClass_4 and ContainmentTable against
 * literal rows, counting formulas and slow recomputations of the same rule. QTest calls the
 * private slots; where a slot has a _data partner, the partner fills a table and the slot runs
 * once per row, fetching the columns by name. The helpers in the unnamed namespace build expected
 * values without the tested classes, so both sides of a comparison come from separate code. The
 * containment slots share one ContainmentTable instance, while the membership slots build their
 * own tables because Dadi_RongCuoA sets the counts back to zero.
 */
#include "core/ContainmentTable.h"
#include "core/NumClass_4.h"
#include "core/plzh.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTest>
#include <array>

using namespace Qt::StringLiterals;

namespace {

QString fourDigits(int r)
{
    return u"%1"_s.arg(r, 4, 10, QLatin1Char('0'));
}

// Entry k by the rule, straight from the number texts: each digit of the code occurs in the
// number at least as often as in the code.
QString containmentByRule(int k)
{
    // Built once and kept, since the function runs for each code with an entry and would otherwise
    // format 10000 texts every time.
    static const QStringList all = [] {
        QStringList texts;
        for (int r = 0; r < 10000; ++r)
            texts.append(fourDigits(r));
        return texts;
    }();
    const QString code = u"%1"_s.arg(k, 3, 10, QLatin1Char('0'));
    QStringList numbers;
    for (const QString& number : all) {
        // For code 112 the number 0112 passes with two 1s and one 2, while 0122 fails for having a
        // single 1. A digit repeated in the code is tested more than once, which does not change
        // the outcome.
        bool contains = true;
        for (QChar c : code)
            contains = contains && number.count(c) >= code.count(c);
        if (contains)
            numbers.append(number);
    }
    return numbers.join(u' ');
}

// Turns each literal into a row of one-character strings, so "12" becomes the two elements 1 and
// 2. Longer elements cannot be written this way.
QList<QStringList> rows(std::initializer_list<const char*> arrangements)
{
    QList<QStringList> out;
    for (const char* a : arrangements) {
        QStringList row;
        for (QChar c : QString::fromLatin1(a))
            row.append(QString(c));
        out.append(row);
    }
    return out;
}

} // namespace

class TestBaseSetTables : public QObject
{
    Q_OBJECT

private slots:
    void permute_data();
    void permute();
    void permuteRowCountIsPnm_data();
    void permuteRowCountIsPnm();
    void pnm_data();
    void pnm();
    void convertToXtZuXuan_data();
    void convertToXtZuXuan();
    void containmentEntries_data();
    void containmentEntries();
    void containmentMatchesRuleForEveryCode();
    void containmentWithoutEntry_data();
    void containmentWithoutEntry();
    void membershipTableStartsEmpty();
    void dadiRongCuo_data();
    void dadiRongCuo();
    void dadiRongCuoResetsCounts();
};

void TestBaseSetTables::permute_data()
{
    QTest::addColumn<QStringList>("data");
    QTest::addColumn<int>("m");
    QTest::addColumn<QList<QStringList>>("expected");
    const QStringList abc{u"1"_s, u"2"_s, u"3"_s};
    // Rows follow the element positions with the first place varying slowest, so 123 and 132
    // precede 213. The comparison covers this order too.
    QTest::newRow("three of three") << abc << 3 << rows({"123", "132", "213", "231", "312", "321"});
    QTest::newRow("two of three") << abc << 2 << rows({"12", "13", "21", "23", "31", "32"});
    QTest::newRow("m above n is lowered") << QStringList{u"a"_s, u"b"_s} << 5 << rows({"ab", "ba"});
    // Arrangements are made by position, so the two 1s yield 3! = 6 rows in which 112, 121 and 211
    // occur twice each.
    QTest::newRow("equal elements not merged")
        << QStringList{u"1"_s, u"1"_s, u"2"_s} << 3 << rows({"112", "121", "112", "121", "211", "211"});
    QTest::newRow("one of one") << QStringList{u"7"_s} << 1 << rows({"7"});
}

void TestBaseSetTables::permute()
{
    QFETCH(QStringList, data);
    QFETCH(int, m);
    QFETCH(QList<QStringList>, expected);
    // The leftover row makes the comparison fail if Permute appends to its output instead of
    // replacing it.
    QList<QStringList> out{QStringList{u"stale"_s}};
    plzh::Permute(data, m, out);
    QCOMPARE(out, expected);
}

void TestBaseSetTables::permuteRowCountIsPnm_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::newRow("5 of 5") << 5 << 5;
    QTest::newRow("2 of 6") << 6 << 2;
    QTest::newRow("4 of 7") << 7 << 4;
    // Choosing nothing can be done in one way, so a single empty row is expected.
    QTest::newRow("0 of 3") << 3 << 0;
}

void TestBaseSetTables::permuteRowCountIsPnm()
{
    QFETCH(int, n);
    QFETCH(int, m);
    QStringList data;
    for (int i = 0; i < n; ++i)
        data.append(QString::number(i));
    QList<QStringList> out;
    plzh::Permute(data, m, out);
    QCOMPARE(qint64(out.size()), plzh::Pnm(n, m));
    // Distinct elements give distinct arrangements of m distinct elements each.
    QSet<QString> seen;
    for (const QStringList& row : out) {
        QCOMPARE(row.size(), qsizetype(m));
        QCOMPARE(qsizetype(QSet<QString>(row.cbegin(), row.cend()).size()), qsizetype(m));
        seen.insert(row.join(u','));
    }
    // The set drops repeated rows, so equal sizes mean that no arrangement came twice.
    QCOMPARE(qsizetype(seen.size()), out.size());
}

void TestBaseSetTables::pnm_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("m");
    QTest::addColumn<qint64>("expected");
    // The cast is needed because a cell's type must match its qint64 column; QTest rejects a plain
    // int at run time.
    QTest::newRow("5 2") << 5 << 2 << qint64(20);
    QTest::newRow("2 5 lowered") << 2 << 5 << qint64(2);
    QTest::newRow("4 0") << 4 << 0 << qint64(1);
    QTest::newRow("4 4") << 4 << 4 << qint64(24);
    QTest::newRow("10 10") << 10 << 10 << qint64(3628800);
    QTest::newRow("0 0") << 0 << 0 << qint64(1);
}

void TestBaseSetTables::pnm()
{
    QFETCH(int, n);
    QFETCH(int, m);
    QFETCH(qint64, expected);
    QCOMPARE(plzh::Pnm(n, m), expected);
}

void TestBaseSetTables::convertToXtZuXuan_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QStringList>("expected");
    // Equal arrangements are merged here, unlike in Permute: 3! / 2! = 3 texts remain.
    QTest::newRow("repeated digit") << u"112"_s << QStringList{u"112"_s, u"121"_s, u"211"_s};
    QTest::newRow("distinct digits") << u"123"_s << QStringList{u"123"_s, u"132"_s, u"213"_s,
                                                                u"231"_s, u"312"_s, u"321"_s};
    QTest::newRow("two pairs") << u"1122"_s << QStringList{u"1122"_s, u"1212"_s, u"1221"_s,
                                                           u"2112"_s, u"2121"_s, u"2211"_s};
    QTest::newRow("all equal") << u"1111"_s << QStringList{u"1111"_s};
    // The order follows positions in the input and not code values: 大大小 would sort first, yet the
    // input text 大小大 leads.
    QTest::newRow("shape letters") << u"大小大"_s << QStringList{u"大小大"_s, u"大大小"_s, u"小大大"_s};
    // An empty text gives an empty list, not a list holding one empty text.
    QTest::newRow("empty") << QString() << QStringList();
}

void TestBaseSetTables::convertToXtZuXuan()
{
    QFETCH(QString, x);
    QFETCH(QStringList, expected);
    QCOMPARE(NumClass_4().Convert_to_xtZuXuan(x), expected);
}

void TestBaseSetTables::containmentEntries_data()
{
    QTest::addColumn<int>("k");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("last");
    // Three zeros and one free digit: 4 places * 9 other digits, plus 0000 itself, make 37.
    QTest::newRow("000") << 0 << 37 << u"0000 0001 0002"_s << u"9000"_s;
    // The fourth digit is one of the seven others, 7 * 24 = 168, or repeats 0, 1 or 2, 3 * 12 =
    // 36, together 204.
    QTest::newRow("012") << 12 << 204 << u"0012 0021 0102 0112 0120 0121 0122 0123"_s << u"9210"_s;
    QTest::newRow("123") << 123 << 204 << u"0123 0132 0213"_s << u"9321"_s;
    QTest::newRow("999") << 999 << 37 << u"0999 1999"_s << u"9999"_s;
    // A fourth digit of 1 gives 4 numbers, 2 gives 6, and the other eight digits give 12 each, so
    // 4 + 6 + 96 = 106.
    QTest::newRow("112") << 112 << 106 << u"0112"_s << u"9211"_s;
}

void TestBaseSetTables::containmentEntries()
{
    QFETCH(int, k);
    QFETCH(int, count);
    QFETCH(QString, start);
    QFETCH(QString, last);
    const ContainmentTable& table = ContainmentTable::instance();
    QVERIFY(table.hasEntry(k));
    const QString entry = table.entry(k);
    QVERIFY(entry.startsWith(start + u' '));
    QVERIFY(entry.endsWith(u' ' + last));
    // A trailing blank in the entry would add an empty piece and make this count one too high.
    QCOMPARE(entry.split(u' ').size(), qsizetype(count));
    QCOMPARE(table.numbers(k).count(), count);
}

void TestBaseSetTables::containmentMatchesRuleForEveryCode()
{
    const ContainmentTable& table = ContainmentTable::instance();
    int entries = 0;
    for (int k = 0; k < ContainmentTable::kSize; ++k) {
        if (!table.hasEntry(k))
            continue;
        ++entries;
        QCOMPARE(table.entry(k), containmentByRule(k));
    }
    // 220 is the number of ways to pick three digits when order does not count: 10 with equal
    // digits, 90 with one pair and 120 with distinct digits. Without this check the loop would
    // silently skip lost entries.
    QCOMPARE(entries, 220);
}

void TestBaseSetTables::containmentWithoutEntry_data()
{
    QTest::addColumn<int>("k");
    QTest::newRow("021") << 21;
    QTest::newRow("100") << 100;
    QTest::newRow("321") << 321;
    QTest::newRow("998") << 998;
    QTest::newRow("below range") << -1;
    QTest::newRow("above range") << 1000;
}

void TestBaseSetTables::containmentWithoutEntry()
{
    QFETCH(int, k);
    const ContainmentTable& table = ContainmentTable::instance();
    QVERIFY(!table.hasEntry(k));
    QCOMPARE(table.entry(k), QString());
    QVERIFY(table.numbers(k).none());
}

void TestBaseSetTables::membershipTableStartsEmpty()
{
    const NumClass_4::MembershipTable table = NumClass_4::makeMembershipTable();
    QCOMPARE(table.size(), std::size_t(10000));
    for (int r = 0; r < 10000; ++r) {
        // Column 0 is the number itself; column 1 counts the loaded sets that contain it.
        QCOMPARE(table[std::size_t(r)][0], r);
        QCOMPARE(table[std::size_t(r)][1], 0);
    }
}

void TestBaseSetTables::dadiRongCuo_data()
{
    QTest::addColumn<int>("n1");
    QTest::addColumn<int>("n2");
    QTest::addColumn<int>("least");
    QTest::addColumn<int>("most");
    // With three sets, n1 and n2 are the fewest and the most sets a number may miss, so least = 3
    // - n2 and most = 3 - n1. The pair 0 and 2 therefore accepts counts 1 to 3.
    QTest::newRow("intersection") << 0 << 0 << 3 << 3;
    QTest::newRow("union") << 0 << 2 << 1 << 3;
    QTest::newRow("miss at most one") << 0 << 1 << 2 << 3;
    QTest::newRow("exactly two") << 1 << 1 << 2 << 2;
    QTest::newRow("in none") << 3 << 3 << 0 << 0;
    QTest::newRow("empty range") << 2 << 1 << 2 << 1;
}

void TestBaseSetTables::dadiRongCuo()
{
    QFETCH(int, n1);
    QFETCH(int, n2);
    QFETCH(int, least);
    QFETCH(int, most);
    // Three loaded sets of different densities.
    QRandomGenerator random(41);
    NumClass_4::MembershipTable table = NumClass_4::makeMembershipTable();
    // A separate tally, because the call below resets the counts in the table it is given.
    std::array<int, 10000> counts{};
    for (int set = 0; set < 3; ++set) {
        const int percent = 30 + 20 * set;
        for (int r = 0; r < 10000; ++r) {
            if (int(random.bounded(100)) < percent) {
                ++table[std::size_t(r)][1];
                ++counts[std::size_t(r)];
            }
        }
    }
    QString expected;
    for (int r = 0; r < 10000; ++r)
        if (counts[std::size_t(r)] >= least && counts[std::size_t(r)] <= most)
            expected += fourDigits(r) + u' ';
    QCOMPARE(NumClass_4().Dadi_RongCuoA(n1, n2, 3, table), expected);
}

void TestBaseSetTables::dadiRongCuoResetsCounts()
{
    NumClass_4::MembershipTable table = NumClass_4::makeMembershipTable();
    for (int r : {7, 1234, 9999}) {
        table[std::size_t(r)][1] = 2;
    }
    table[42][1] = 1;
    const NumClass_4 num;
    // With no miss allowed a number needs a count of 2, so 42 with its count of 1 is left out.
    QCOMPARE(num.Dadi_RongCuoA(0, 0, 2, table), u"0007 1234 9999 "_s);
    // The count of 42 must be cleared as well, although 42 was not part of the result.
    for (int r = 0; r < 10000; ++r) {
        QCOMPARE(table[std::size_t(r)][0], r);
        QCOMPARE(table[std::size_t(r)][1], 0);
    }
    QCOMPARE(num.Dadi_RongCuoA(0, 0, 2, table), QString());
    // One allowed miss accepts a count of 1, so 42 would show up here if its count had survived
    // the first call.
    QCOMPARE(num.Dadi_RongCuoA(0, 1, 2, table), QString());
}

// Generates a main function without a QCoreApplication, so slots here cannot rely on an event
// loop. The moc file is included below because the Q_OBJECT class is declared in a source file and
// not in a header.
QTEST_APPLESS_MAIN(TestBaseSetTables)
#include "TestBaseSetTables.moc"
