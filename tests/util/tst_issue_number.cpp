/*
 * Checks that an issue text is either accepted and given back in one canonical spelling or
 * refused, and that issues order by date before sequence. The functions ending in _data fill a
 * table, and Qt Test then runs the matching test once per row, fetching the columns by name. The
 * texts in the ordering table must be valid, since that test dereferences the parse results
 * without checking them.
 */
#include "util/IssueNumber.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestIssueNumber : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void ordersByDateThenSequence_data();
    void ordersByDateThenSequence();
};

void TestIssueNumber::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical"); // empty: not an issue
    QTest::newRow("with dash") << u"20130823-001"_s << u"20130823-001"_s;
    QTest::newRow("eleven digits") << u"20130823120"_s << u"20130823-120"_s;
    QTest::newRow("last sequence") << u"20130823-999"_s << u"20130823-999"_s;
    QTest::newRow("leap day") << u"20240229-030"_s << u"20240229-030"_s;
    QTest::newRow("sequence 000") << u"20130823-000"_s << QString();
    QTest::newRow("sequence 000 compact") << u"20130823000"_s << QString();
    QTest::newRow("month 13") << u"20261399-030"_s << QString();
    QTest::newRow("no leap day") << u"20230229-030"_s << QString();
    QTest::newRow("day 00") << u"20130800-001"_s << QString();
    QTest::newRow("year 0000") << u"00000101-001"_s << QString();
    QTest::newRow("ten digits") << u"2013082301"_s << QString();
    QTest::newRow("short sequence") << u"20130823-01"_s << QString();
    // The fifth character is a capital letter O, not a zero.
    QTest::newRow("letters") << u"2013O823-001"_s << QString();
    QTest::newRow("sign in sequence") << u"20130823-+01"_s << QString();
    // Eleven digits and one dash, as in a good text, but the dash follows the seventh digit
    // instead of the eighth.
    QTest::newRow("dash elsewhere") << u"2013082-3001"_s << QString();
    QTest::newRow("blank around") << u" 20130823-001"_s << QString();
    QTest::newRow("empty") << QString() << QString();
}

void TestIssueNumber::parse()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);
    const std::optional<IssueNumber> issue = IssueNumber::parse(text);
    // An empty canonical column stands for refusal, so a row fails if a bad text is accepted or a
    // good one is refused.
    QCOMPARE(issue.has_value(), !canonical.isEmpty());
    if (issue)
        QCOMPARE(issue->text(), canonical);
}

void TestIssueNumber::ordersByDateThenSequence_data()
{
    QTest::addColumn<QString>("older");
    QTest::addColumn<QString>("newer");
    QTest::newRow("same day") << u"20130823-029"_s << u"20130823-030"_s;
    QTest::newRow("next day, lower sequence") << u"20130823-120"_s << u"20130824-001"_s;
    QTest::newRow("next month") << u"20130831-120"_s << u"20130901-001"_s;
    QTest::newRow("next year") << u"20131231-120"_s << u"20140101-001"_s;
}

void TestIssueNumber::ordersByDateThenSequence()
{
    QFETCH(QString, older);
    QFETCH(QString, newer);
    const IssueNumber a = *IssueNumber::parse(older);
    const IssueNumber b = *IssueNumber::parse(newer);
    QVERIFY(a < b);
    QVERIFY(b > a);
    QVERIFY(a != b);
    QVERIFY(a == *IssueNumber::parse(older));
    // Splitting an issue into date and sequence and joining them again must give an equal issue.
    QVERIFY(*IssueNumber::fromParts(a.date(), a.sequence()) == a);
}

QTEST_GUILESS_MAIN(TestIssueNumber)
#include "tst_issue_number.moc"
