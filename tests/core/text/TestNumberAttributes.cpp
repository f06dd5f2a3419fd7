/*
 * Compares the values that NumberAttributes holds per number with what the text calculators of
 * NumClass_4 compute from the four-digit text. Scalars go through byCalculator, which picks the
 * calculator for an attribute; pairs, triples, digits and digit classes have slots of their own.
 * Large loops gather their differences in Mismatches and report once at the end. The reverse
 * lookup, from a value to its set of numbers, is checked by showing that the sets of an attribute
 * split the whole range without overlap.
 */
#include "core/CandidateTable.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"

#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Attr = NumberAttributes;

// Sum of the digits of x that belong to the class letter's digit set.
QString classSum(const NumClass_4& num, const QString& x, const QString& letter)
{
    // With the letter as the first argument and the other ten left empty, the call gives the
    // digits of that one class.
    const QString digits = num.convertTo_XT(letter, QString(), QString(), QString(), QString(), QString(),
                                            QString(), QString(), QString(), QString(), QString());
    int sum = 0;
    // Every place counts, so a repeated digit adds each time: with 1 and 3 in the class, 1134
    // gives 1 + 1 + 3 = 5.
    for (QChar c : x)
        if (digits.contains(c))
            sum += c.unicode() - u'0';
    return QString::number(sum);
}

// The value of a scalar attribute by the text calculators.
QString byCalculator(const NumClass_4& num, Attr::Scalar a, const QString& x)
{
    // These words tell js_lianhaoCountA whether to count runs for the straight or for the group
    // attributes. Its middle argument selects the wrapping variant: -1 with wrap, 0 without.
    const QString straight = u"直选"_s;
    const QString group = u"组选"_s;
    switch (a) {
    case Attr::Sum:
        return num.Js_HeZhi(x);
    case Attr::SumTail:
        return num.Js_HW(x);
    case Attr::Span:
        return num.Js_KuaDu(x);
    case Attr::Mean:
        return num.Js_JunZhi(x, 4);
    case Attr::MaxDigit:
        return num.js_ZuiDaZhi(x);
    case Attr::MinDigit:
        return num.js_ZuiXiaoZhi(x);
    case Attr::AC:
        return QString::number(num.js_AC_count(x));
    case Attr::SameCount:
        return QString::number(num.js_tonghaoCountA(x));
    case Attr::ForwardProductTail:
        return num.js_zhengweijiW(x);
    case Attr::BackwardProductTail:
        return num.js_fanweijiW(x);
    case Attr::SumSpanTail:
        return num.js_HKhw(x);
    case Attr::SumSpanDiff:
        return num.js_HKc(x);
    case Attr::SumSpanTotal:
        return num.js_HKZH(x);
    case Attr::SumSpanTotalDiff:
        return num.js_HKZC(x);
    case Attr::Front3Sum:
        // The front three digits are places 1 to 3 and the back three are places 2 to 4, so 1234
        // gives 1 + 2 + 3 = 6 and 2 + 3 + 4 = 9.
        return num.Js_HeZhi(x.left(3));
    case Attr::Back3Sum:
        return num.Js_HeZhi(x.mid(1));
    case Attr::RunStraight:
        return QString::number(num.js_lianhaoCountA(x, 0, straight));
    case Attr::RunStraightWrap:
        return QString::number(num.js_lianhaoCountA(x, -1, straight));
    case Attr::RunGroup:
        return QString::number(num.js_lianhaoCountA(x, 0, group));
    case Attr::RunGroupWrap:
        return QString::number(num.js_lianhaoCountA(x, -1, group));
    case Attr::OddSum:
        return classSum(num, x, u"奇"_s);
    case Attr::EvenSum:
        return classSum(num, x, u"偶"_s);
    case Attr::PrimeSum:
        return classSum(num, x, u"质"_s);
    case Attr::CompositeSum:
        return classSum(num, x, u"合"_s);
    case Attr::BigSum:
        return classSum(num, x, u"大"_s);
    case Attr::SmallSum:
        return classSum(num, x, u"小"_s);
    // ScalarCount is the number of attributes and not one of them. Naming it in place of a default
    // branch lets a compiler that warns about switches point at an attribute added without a case.
    case Attr::ScalarCount:
        break;
    }
    // No number's text is empty, so an attribute without a case shows up as a mismatch for every
    // number.
    return QString();
}

// Collects disagreements and reports the first few with both values.
class Mismatches
{
public:
    // Compares texts and not numbers, so a calculator result with a leading zero or a blank counts
    // as a difference.
    void check(int r, const QString& expected, const QString& actual)
    {
        if (expected == actual)
            return;
        // Every difference is counted, but the text stops growing after five, which keeps a
        // complete failure readable.
        if (++m_count <= 5)
            m_report += u"%1: calculator %2, attributes %3; "_s.arg(numberText(r), expected, actual);
    }
    bool none() const { return m_count == 0; }
    // Returns a byte array by value; a caller that takes constData() from it must use the pointer
    // within the same expression.
    QByteArray report() const { return QString(u"%1 numbers differ: "_s.arg(m_count) + m_report).toUtf8(); }

private:
    int m_count = 0;
    QString m_report;
};

} // namespace

class TestNumberAttributes : public QObject
{
    Q_OBJECT

private slots:
    void scalarEqualsCalculator_data();
    void scalarEqualsCalculator();
    void valueSetsPartitionTheNumbers_data();
    void valueSetsPartitionTheNumbers();
    void valuesOutsideTheRangeHaveNoNumbers();
    void pairAndTripleValuesEqualCalculatorStrings();
    void digitsAndGroupForm();
    void digitSetsAndClasses();

private:
    // Refers to the shared instance, so its tables are not copied for the test.
    const NumberAttributes& m_attributes = NumberAttributes::instance();
    NumClass_4 m_num;
};

void TestNumberAttributes::scalarEqualsCalculator_data()
{
    QTest::addColumn<int>("attribute");
    // The names must stand in the order of the enum, because the row index becomes the attribute.
    // The static_assert below catches a missing or extra name, but a swapped pair would just label
    // the rows wrongly.
    const char* names[] = {"Sum",
                           "SumTail",
                           "Span",
                           "Mean",
                           "MaxDigit",
                           "MinDigit",
                           "AC",
                           "SameCount",
                           "ForwardProductTail",
                           "BackwardProductTail",
                           "SumSpanTail",
                           "SumSpanDiff",
                           "SumSpanTotal",
                           "SumSpanTotalDiff",
                           "Front3Sum",
                           "Back3Sum",
                           "RunStraight",
                           "RunStraightWrap",
                           "RunGroup",
                           "RunGroupWrap",
                           "OddSum",
                           "EvenSum",
                           "PrimeSum",
                           "CompositeSum",
                           "BigSum",
                           "SmallSum"};
    static_assert(std::size(names) == Attr::ScalarCount);
    for (int a = 0; a < Attr::ScalarCount; ++a)
        QTest::newRow(names[a]) << a;
}

void TestNumberAttributes::scalarEqualsCalculator()
{
    // The column holds a plain int, so the enum needs no meta-type registration; the cast on the
    // next line turns it back.
    QFETCH(int, attribute);
    const auto a = Attr::Scalar(attribute);
    Mismatches mismatches;
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const QString x = numberText(r);
        mismatches.check(r, byCalculator(m_num, a, x), QString::number(m_attributes.value(a, r)));
    }
    // Checked once after the loop, since a QCOMPARE inside it would stop at the first differing
    // number.
    QVERIFY2(mismatches.none(), mismatches.report().constData());
}

void TestNumberAttributes::valueSetsPartitionTheNumbers_data()
{
    // The rows are the same attributes, so the table is filled by the same function and cannot
    // drift apart.
    scalarEqualsCalculator_data();
}

void TestNumberAttributes::valueSetsPartitionTheNumbers()
{
    QFETCH(int, attribute);
    const auto a = Attr::Scalar(attribute);
    NumberSet covered;
    int total = 0;
    for (int v = 0; v <= Attr::kMaxValue; ++v) {
        const NumberSet& set = m_attributes.withValue(a, v);
        QVERIFY((covered & set).none()); // no number has two values
        covered |= set;
        total += set.count();
        // A failing QCOMPARE returns from the lambda alone. The failure is recorded, yet the outer
        // loop runs on.
        set.forEach([&](int r) { QCOMPARE(m_attributes.value(a, r), v); });
    }
    // The sets do not overlap, so sizes adding up to 10000 mean that each number has exactly one
    // value within 0 to kMaxValue.
    QCOMPARE(total, NumberSet::kSize);
    QVERIFY(covered == NumberSet::all());
}

void TestNumberAttributes::valuesOutsideTheRangeHaveNoNumbers()
{
    for (int a = 0; a < Attr::ScalarCount; ++a) {
        QVERIFY(m_attributes.withValue(Attr::Scalar(a), -1).none());
        QVERIFY(m_attributes.withValue(Attr::Scalar(a), Attr::kMaxValue + 1).none());
    }
    // 9999 is the single number with digit sum 36, and the ten numbers 0000, 1111 to 9999 are
    // those with four equal digits.
    QCOMPARE(m_attributes.withValue(Attr::Sum, 36).count(), 1);
    QCOMPARE(m_attributes.withValue(Attr::SameCount, 4).count(), 10);
    // The value sets may have gaps: AC is 0 for no number, and RunStraight is 1 for no number.
    QVERIFY(m_attributes.withValue(Attr::AC, 0).none());
    QVERIFY(m_attributes.withValue(Attr::RunStraight, 1).none());
}

void TestNumberAttributes::pairAndTripleValuesEqualCalculatorStrings()
{
    Mismatches mismatches;
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const QString x = numberText(r);
        QString pairSums;
        QString pairDiffs;
        QString tripleSums;
        QString tripleDiffs;
        // Four digits form six pairs and four triples. The values are appended in index order and
        // compared as whole strings, so the numbering of p and t must follow the order in which
        // the calculators write them.
        for (int p = 0; p < 6; ++p) {
            pairSums += QString::number(m_attributes.pairSum(r, p));
            pairDiffs += QString::number(m_attributes.pairDiff(r, p));
        }
        for (int t = 0; t < 4; ++t) {
            tripleSums += QString::number(m_attributes.tripleSum(r, t));
            tripleDiffs += QString::number(m_attributes.tripleDiff(r, t));
        }
        // The same prefix stands on both sides, so it never causes a difference and merely tells
        // in the report which of the four strings is meant.
        mismatches.check(r, u"lmh "_s + m_num.js_lmh(x), u"lmh "_s + pairSums);
        mismatches.check(r, u"lmc "_s + m_num.js_lmc(x), u"lmc "_s + pairDiffs);
        mismatches.check(r, u"smh "_s + m_num.js_smh(x), u"smh "_s + tripleSums);
        mismatches.check(r, u"smc "_s + m_num.js_smc(x), u"smc "_s + tripleDiffs);
    }
    QVERIFY2(mismatches.none(), mismatches.report().constData());
}

void TestNumberAttributes::digitsAndGroupForm()
{
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const QString x = numberText(r);
        const QString group = m_num.sort4_xtod(x);
        // Places count from 1 in digit(), while the digit arrays and the text count from 0, hence
        // the pos - 1.
        for (int pos = 1; pos <= 4; ++pos) {
            QCOMPARE(m_attributes.digit(r, pos), x.at(pos - 1).unicode() - u'0');
            QCOMPARE(int(m_attributes.digits(r)[std::size_t(pos - 1)]), m_attributes.digit(r, pos));
            QCOMPARE(int(m_attributes.sortedDigits(r)[std::size_t(pos - 1)]),
                     group.at(pos - 1).unicode() - u'0');
        }
        // The sorted digits are read as one number, so a leading zero vanishes: 9051 sorts to 0159
        // and gives 159.
        QCOMPARE(m_attributes.groupValue(r), group.toInt());
    }
}

void TestNumberAttributes::digitSetsAndClasses()
{
    // Pairs each digit class with the letter under which convertTo_XT knows it.
    const std::pair<Attr::DigitClass, QString> classes[] = {
        {Attr::Odd, u"奇"_s},       {Attr::Even, u"偶"_s}, {Attr::Prime, u"质"_s},
        {Attr::Composite, u"合"_s}, {Attr::Big, u"大"_s},  {Attr::Small, u"小"_s}};
    for (int r = 0; r < NumberSet::kSize; ++r) {
        const QString x = numberText(r);
        std::uint16_t mask = 0;
        for (int d = 0; d < 10; ++d) {
            const QChar c(u'0' + d);
            // Places are counted here, not distinct digits: 1134 has a count of 2 for digit 1.
            QCOMPARE(m_attributes.digitCount(r, d), int(x.count(c)));
            QCOMPARE(m_attributes.containsDigit(d).test(r), x.contains(c));
            for (int pos = 1; pos <= 4; ++pos)
                QCOMPARE(m_attributes.digitAt(pos, d).test(r), x.at(pos - 1) == c);
            if (x.contains(c))
                mask = std::uint16_t(mask | (1u << d));
        }
        // Bit d stands for digit d whatever its number of occurrences, so 1134 has bits 1, 3 and 4
        // set, 2 + 8 + 16 = 26.
        QCOMPARE(m_attributes.digitMask(r), mask);
        for (const auto& [digitClass, letter] : classes) {
            const QString digits =
                m_num.convertTo_XT(letter, QString(), QString(), QString(), QString(), QString(), QString(),
                                   QString(), QString(), QString(), QString());
            // One digit of the class anywhere in the number is enough.
            bool has = false;
            for (QChar c : x)
                has = has || digits.contains(c);
            QCOMPARE(m_attributes.hasClassDigit(digitClass).test(r), has);
        }
    }
}

QTEST_APPLESS_MAIN(TestNumberAttributes)
#include "TestNumberAttributes.moc"
