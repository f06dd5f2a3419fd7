/*
 * Pins down the text routines of NumClass_4 and, where the older NumClass has them too, shows that
 * both behave alike. Most slots take an input and an expected text from a data table, and the rows
 * spell out edge cases such as empty input, short remainders and stray separators. For large
 * inputs the expected result comes from std::sort or from a literal, slower version of the
 * duplicate rule, fed with random texts from fixed seeds. The two member objects are shared by the
 * slots and are used purely as providers of functions.
 */
#include "core/NumClass.h"
#include "core/NumClass_4.h"

#include <QRandomGenerator>
#include <QTest>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The duplicate rule read literally: a piece is dropped when it occurs anywhere in the result.
QString literalWithoutDuplicates(const QString& str, const QString& s)
{
    if (str.isEmpty())
        return QString();
    const QStringList pieces = str.split(s);
    // The first piece is kept without a test, even when it is empty, which is why a leading
    // separator survives.
    QString result = pieces.first();
    // The search covers the joined result, so 23 is dropped after 1234 but kept after "12 34",
    // where the separator breaks the match. An empty piece is contained in any text and is dropped
    // as well. Each search scans the whole result, so the cost grows with the square of the input.
    for (qsizetype i = 1; i < pieces.size(); ++i)
        if (!result.contains(pieces.at(i)))
            result += s + pieces.at(i);
    return result;
}

// With mixedWidths the value 7 stays "7" and otherwise becomes "0007". The same seed gives the
// same texts, so a failure can be repeated.
QStringList randomTexts(int count, quint32 seed, bool mixedWidths)
{
    QRandomGenerator random(seed);
    QStringList texts;
    texts.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int value = int(random.bounded(10000));
        texts.append(mixedWidths ? QString::number(value) : u"%1"_s.arg(value, 4, 10, QLatin1Char('0')));
    }
    return texts;
}

} // namespace

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void formatEnter_data();
    void formatEnter();
    void formatNotNumber_data();
    void formatNotNumber();
    void formatKongGe_data();
    void formatKongGe();
    void formatKongGeStopsAtWholeChunkBeforeLimit_data();
    void formatKongGeStopsAtWholeChunkBeforeLimit();
    void delDuplicate_data();
    void delDuplicate();
    void delDuplicateMatchesLiteralRuleOnLargeSets_data();
    void delDuplicateMatchesLiteralRuleOnLargeSets();
    void displayZhushu_data();
    void displayZhushu();
    void sort4Xtod_data();
    void sort4Xtod();
    void quickSortEqualsStdSort_data();
    void quickSortEqualsStdSort();
    void quickSortTouchesOnlyTheRange();
    void pxZhiXuanA_data();
    void pxZhiXuanA();
    void convertToZuXuan_data();
    void convertToZuXuan();
    void jsOther_data();
    void jsOther();
    void getStringPosition_data();
    void getStringPosition();
    void sharedMembersOfOlderClassBehaveTheSame_data();
    void sharedMembersOfOlderClassBehaveTheSame();
    void olderQuickSortEqualsStdSort();

private:
    // Newer and older class side by side; the slots about shared members run the same input
    // through both.
    NumClass_4 m_num;
    NumClass m_old;
};

void TestNumberText::formatEnter_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("expected");
    // Complete CR LF pairs are removed from the end, repeatedly, until something else stands
    // there.
    QTest::newRow("two trailing pairs") << u"a\r\n\r\n"_s << u"a"_s;
    QTest::newRow("inner pair kept") << u"a\r\nb\r\n"_s << u"a\r\nb"_s;
    QTest::newRow("lone LF kept") << u"a\n"_s << u"a\n"_s;
    QTest::newRow("lone CR kept") << u"a\r"_s << u"a\r"_s;
    // The order matters: LF followed by CR is not a line break pair and stays.
    QTest::newRow("LF CR is no pair") << u"a\n\r"_s << u"a\n\r"_s;
    QTest::newRow("only breaks") << u"\r\n\r\n"_s << QString();
    QTest::newRow("empty") << QString() << QString();
    // Removing line breaks must not turn into general trimming, so the blank remains.
    QTest::newRow("trailing space stays") << u"1234 \r\n"_s << u"1234 "_s;
}

void TestNumberText::formatEnter()
{
    QFETCH(QString, x);
    QFETCH(QString, expected);
    QCOMPARE(m_num.Format_Enter(x), expected);
}

void TestNumberText::formatNotNumber_data()
{
    QTest::addColumn<QString>("sa");
    QTest::addColumn<QString>("expected");
    QTest::newRow("mixed") << u"12a3-4 5"_s << u"12345"_s;
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("no digits") << u"大小,;"_s << QString();
    // Full-width digits count as digits for QChar::isDigit, so the filter must compare with 0 to 9
    // directly.
    QTest::newRow("full-width digits are not digits") << u"１２3"_s << u"3"_s;
    QTest::newRow("line breaks") << u"0123\r\n4567\r\n"_s << u"01234567"_s;
}

void TestNumberText::formatNotNumber()
{
    QFETCH(QString, sa);
    QFETCH(QString, expected);
    QCOMPARE(m_num.Format_NotNumber(sa), expected);
}

void TestNumberText::formatKongGe_data()
{
    QTest::addColumn<QString>("sa");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    // Separators are removed first, then the rest is cut into pieces of the given length, each
    // followed by a blank, the last one included.
    QTest::newRow("comma and semicolon") << u"1234,5678;9012"_s << 4 << u"1234 5678 9012 "_s;
    QTest::newRow("empty") << QString() << 4 << QString();
    QTest::newRow("tab CR LF full stop") << u"1234\t5678\r\n9012.3456"_s << 4 << u"1234 5678 9012 3456 "_s;
    QTest::newRow("runs of separators") << u" ,;. 1234  ,, 5678 "_s << 4 << u"1234 5678 "_s;
    QTest::newRow("only separators") << u" ,;.\t\r\n"_s << 4 << QString();
    QTest::newRow("short last chunk") << u"123456789"_s << 4 << u"1234 5678 9 "_s;
    // Old boundaries have no influence: the digits run together as 12345678 and are cut anew into
    // 1234 and 5678.
    QTest::newRow("re-cut across spaces") << u"12 345 678"_s << 4 << u"1234 5678 "_s;
    QTest::newRow("three-digit codes") << u"123456"_s << 3 << u"123 456 "_s;
    QTest::newRow("other characters chunked") << u"ab-c/d"_s << 2 << u"ab -c /d "_s;
    // Slash and colon are the direct neighbours of 0 and 9 in ASCII, so a digit range that is off
    // by one would show here.
    QTest::newRow("slash and colon kept") << u"12/34:56"_s << 4 << u"12/3 4:56 "_s;
    QTest::newRow("width one") << u"1 2,3"_s << 1 << u"1 2 3 "_s;
    // A width below one cannot advance through the text, so the result is empty.
    QTest::newRow("width zero") << u"1234"_s << 0 << QString();
    QTest::newRow("negative width") << u"1234"_s << -4 << QString();
}

void TestNumberText::formatKongGe()
{
    QFETCH(QString, sa);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(m_num.Format_KongGe(sa, length), expected);
}

void TestNumberText::formatKongGeStopsAtWholeChunkBeforeLimit_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("chunks");
    QTest::addColumn<int>("expectedChunks");
    // Each number takes its four digits and a blank: 20000 * 5 = 100000 characters, exactly the
    // limit.
    QTest::newRow("20,000 numbers fit exactly") << 4 << 20000 << 20000;
    QTest::newRow("the 20,001st number is dropped") << 4 << 20001 << 20000;
    // A chunk takes 7 characters: 14285 * 7 = 99995, and one more would reach 100002.
    QTest::newRow("width 6 stops before a partial chunk") << 6 << 15000 << 14285;
    // 25000 * 4 = 100000, so the last 5000 of the 30000 codes are left out.
    QTest::newRow("three-digit codes") << 3 << 30000 << 25000;
}

void TestNumberText::formatKongGeStopsAtWholeChunkBeforeLimit()
{
    QFETCH(int, length);
    QFETCH(int, chunks);
    QFETCH(int, expectedChunks);
    // Becomes 10 to the power of length. Taking i modulo this keeps each chunk exactly length
    // digits wide, for example 10000 becomes 0000 at width 4.
    int modulus = 1;
    for (int i = 0; i < length; ++i)
        modulus *= 10;
    auto chunkText = [&](int i) { return u"%1"_s.arg(i % modulus, length, 10, QLatin1Char('0')); };
    QString input;
    for (int i = 0; i < chunks; ++i)
        input += chunkText(i) + u',';
    const QString out = m_num.Format_KongGe(input, length);
    QVERIFY(out.size() <= 100000);
    QCOMPARE(out.size(), qsizetype(expectedChunks) * (length + 1));
    QVERIFY(out.endsWith(u' '));
    // Every chunk is whole and in input order.
    const QStringList pieces = out.split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(pieces.size(), expectedChunks);
    // Together with the piece count, the first and last chunk show that the cut falls at the end
    // of the input and not at its start.
    QCOMPARE(pieces.first(), chunkText(0));
    QCOMPARE(pieces.last(), chunkText(expectedChunks - 1));
}

void TestNumberText::delDuplicate_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("s");
    QTest::addColumn<QString>("expected");
    QTest::newRow("numbers") << u"1234 5678 1234"_s << u" "_s << u"1234 5678"_s;
    // An empty separator makes every character a piece of its own.
    QTest::newRow("characters") << u"0110"_s << QString() << u"01"_s;
    QTest::newRow("characters keep first-occurrence order") << u"3133"_s << QString() << u"31"_s;
    QTest::newRow("empty with separator") << QString() << u" "_s << QString();
    QTest::newRow("empty without separator") << QString() << QString() << QString();
    QTest::newRow("all equal") << u"5678 5678 5678"_s << u" "_s << u"5678"_s;
    // The trailing blank yields an empty last piece, which counts as already contained and is
    // dropped along with its separator.
    QTest::newRow("trailing space dropped") << u"1234 5678 "_s << u" "_s << u"1234 5678"_s;
    QTest::newRow("double space dropped") << u"1234  5678"_s << u" "_s << u"1234 5678"_s;
    QTest::newRow("comma separator") << u"12,34,12,56"_s << u","_s << u"12,34,56"_s;
    QTest::newRow("two-character separator") << u"12--34--12"_s << u"--"_s << u"12--34"_s;
    // A piece need not equal an earlier one to be dropped: 23 is found inside 1234.
    QTest::newRow("shorter piece inside a kept one") << u"1234 23 5"_s << u" "_s << u"1234 5"_s;
    QTest::newRow("no match across the separator") << u"12 34 23"_s << u" "_s << u"12 34 23"_s;
    QTest::newRow("separator absent") << u"1234"_s << u","_s << u"1234"_s;
    // The first piece is empty and is kept, so the second is joined to it with a blank in front.
    QTest::newRow("leading empty piece") << u" 1234"_s << u" "_s << u" 1234"_s;
    QTest::newRow("Chinese characters") << u"大小大单"_s << QString() << u"大小单"_s;
}

void TestNumberText::delDuplicate()
{
    QFETCH(QString, str);
    QFETCH(QString, s);
    QFETCH(QString, expected);
    QCOMPARE(m_num.Del_Duplicate(str, s), expected);
}

void TestNumberText::delDuplicateMatchesLiteralRuleOnLargeSets_data()
{
    QTest::addColumn<bool>("mixedWidths");
    QTest::addColumn<QString>("separator");
    QTest::newRow("four-digit numbers") << false << u" "_s;
    // Unpadded values from one to four digits make short pieces turn up inside longer ones, the
    // case a plain lookup of whole pieces would miss.
    QTest::newRow("numbers of several widths") << true << u" "_s;
    QTest::newRow("semicolons") << false << u";"_s;
}

void TestNumberText::delDuplicateMatchesLiteralRuleOnLargeSets()
{
    QFETCH(bool, mixedWidths);
    QFETCH(QString, separator);
    const QString text = randomTexts(3000, 17, mixedWidths).join(separator);
    QCOMPARE(m_num.Del_Duplicate(text, separator), literalWithoutDuplicates(text, separator));
}

void TestNumberText::displayZhushu_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("blanks only") << u"   "_s << 0;
    // A blank at either end is not counted as a further number.
    QTest::newRow("formatted with trailing space") << u"1234 5678 "_s << 2;
    QTest::newRow("one number") << u"1234"_s << 1;
    QTest::newRow("result text") << u"1234 5678 9012"_s << 3;
    QTest::newRow("leading space") << u" 1234 5678"_s << 2;
    // Inside the text an empty piece does count, so callers need single blanks between numbers for
    // a true count.
    QTest::newRow("double space counts an empty piece") << u"1234  5678"_s << 3;
}

void TestNumberText::displayZhushu()
{
    QFETCH(QString, str);
    QFETCH(int, expected);
    QCOMPARE(m_num.Display_zhushu(str), expected);
}

void TestNumberText::sort4Xtod_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("expected");
    QTest::newRow("9051") << u"9051"_s << u"0159"_s;
    QTest::newRow("3101") << u"3101"_s << u"0113"_s;
    QTest::newRow("all equal") << u"0000"_s << u"0000"_s;
    QTest::newRow("descending") << u"9876"_s << u"6789"_s;
    // The fifth digit is cut off before sorting; otherwise the 0 would come to the front.
    QTest::newRow("five digits: first four only") << u"98760"_s << u"6789"_s;
    QTest::newRow("short") << u"21"_s << u"12"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestNumberText::sort4Xtod()
{
    QFETCH(QString, x);
    QFETCH(QString, expected);
    QCOMPARE(m_num.sort4_xtod(x), expected);
}

void TestNumberText::quickSortEqualsStdSort_data()
{
    QTest::addColumn<QStringList>("list");
    const QStringList random = randomTexts(20000, 5, false);
    QStringList sorted = random;
    std::sort(sorted.begin(), sorted.end());
    QStringList reversed = sorted;
    std::reverse(reversed.begin(), reversed.end());
    QTest::newRow("random 20,000") << random;
    // Sorted and reversed input drives a quicksort that takes an end element as pivot into about
    // 20,000 nested steps, so these rows also guard against a poor pivot choice.
    QTest::newRow("sorted 20,000") << sorted;
    QTest::newRow("reversed 20,000") << reversed;
    QTest::newRow("all equal 20,000") << QStringList(20000, u"5555"_s);
    QTest::newRow("mixed widths: text order") << randomTexts(5000, 9, true);
    // Texts are compared character by character, so 10 comes before 9.
    QTest::newRow("two") << QStringList{u"9"_s, u"10"_s};
    QTest::newRow("one") << QStringList{u"1"_s};
    QTest::newRow("empty") << QStringList();
}

void TestNumberText::quickSortEqualsStdSort()
{
    QFETCH(QStringList, list);
    QStringList expected = list;
    std::sort(expected.begin(), expected.end());
    // The upper bound is inclusive. For the empty list the call receives 0 and -1 and must do
    // nothing.
    m_num.QuickSort(list, 0, int(list.size()) - 1);
    QCOMPARE(list, expected);
}

void TestNumberText::quickSortTouchesOnlyTheRange()
{
    const QStringList original{u"9"_s, u"8"_s, u"7"_s, u"6"_s, u"5"_s, u"4"_s};
    QStringList list = original;
    m_num.QuickSort(list, 1, 4);
    // Positions 1 to 4 are sorted, while the outer 9 and 4 stay although they are out of order.
    // The extra parentheses keep the macro from splitting its arguments at the commas in the
    // braces.
    QCOMPARE(list, (QStringList{u"9"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"4"_s}));

    list = original;
    m_num.QuickSort(list, 3, 3);
    QCOMPARE(list, original);
    // A range whose start lies behind its end is left untouched.
    m_num.QuickSort(list, 4, 2);
    QCOMPARE(list, original);
}

void TestNumberText::pxZhiXuanA_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("expected");
    QTest::newRow("two numbers") << u"5678 1234"_s << 4 << u"1234 5678 "_s;
    // The number of pieces is the digit count divided by the length, with halves rounded to the
    // even neighbour. Here 10 / 4 = 2.5 becomes 2 and the final 90 is lost.
    QTest::newRow("10 digits: 2.5 rounds to 2") << u"5678123490"_s << 4 << u"1234 5678 "_s;
    // 14 / 4 = 3.5 becomes 4, so the remainder 12 is kept as a short piece and sorts to the front
    // as text.
    QTest::newRow("14 digits: 3.5 rounds to 4") << u"56781234909012"_s << 4 << u"12 1234 5678 9090 "_s;
    QTest::newRow("18 digits: 4.5 rounds to 4") << u"999988887777666655"_s << 4 << u"6666 7777 8888 9999 "_s;
    QTest::newRow("22 digits: 5.5 rounds to 6")
        << u"6666555544443333222211"_s << 4 << u"11 2222 3333 4444 5555 6666 "_s;
    QTest::newRow("11 digits: 2.75 rounds to 3") << u"99998888777"_s << 4 << u"777 8888 9999 "_s;
    // 2 / 4 = 0.5 goes to the even 0, so nothing is left of the input.
    QTest::newRow("2 digits: 0.5 rounds to 0") << u"12"_s << 4 << QString();
    QTest::newRow("6 digits: 1.5 rounds to 2") << u"567812"_s << 4 << u"12 5678 "_s;
    QTest::newRow("non-digits removed") << u"a9,8x7"_s << 1 << u"7 8 9 "_s;
    QTest::newRow("three-digit codes") << u"999 111 555"_s << 3 << u"111 555 999 "_s;
    QTest::newRow("duplicates kept") << u"12 34 12"_s << 2 << u"12 12 34 "_s;
    QTest::newRow("empty") << QString() << 4 << QString();
    QTest::newRow("width zero") << u"1234"_s << 0 << QString();
}

void TestNumberText::pxZhiXuanA()
{
    QFETCH(QString, str);
    QFETCH(int, length);
    QFETCH(QString, expected);
    QCOMPARE(m_num.PX_ZhiXuanA(str, length), expected);
}

void TestNumberText::convertToZuXuan_data()
{
    QTest::addColumn<QString>("haoma");
    QTest::addColumn<QString>("expected");
    // Each three-digit code has its digits sorted, so 931 and 139 both become 139 and merge, while
    // 200 becomes 002. The resulting list is sorted too.
    QTest::newRow("group forms, repeats removed") << u"931 139 200"_s << u"002 139"_s;
    QTest::newRow("sorted") << u"321 123 456"_s << u"123 456"_s;
    QTest::newRow("empty") << QString() << QString();
    // The digits are cut into 987 and a lone 6, and the lone digit does not appear in the result.
    QTest::newRow("4 digits: one code") << u"9876"_s << u"789"_s;
    // Cut into 987 and 65, where the two-digit rest is kept, sorted to 56 and placed before 789.
    QTest::newRow("5 digits: short last code sorted") << u"98765"_s << u"56 789"_s;
    // The rest 32 becomes 23, which occurs inside 123 and is therefore treated as a duplicate.
    QTest::newRow("short code inside an earlier code") << u"123 32"_s << u"123"_s;
    QTest::newRow("separators of any kind") << u"210,210;120"_s << u"012"_s;
    QTest::newRow("all zero") << u"000000"_s << u"000"_s;
}

void TestNumberText::convertToZuXuan()
{
    QFETCH(QString, haoma);
    QFETCH(QString, expected);
    QCOMPARE(m_old.convertTo_ZuXuan(haoma), expected);
}

void TestNumberText::jsOther_data()
{
    QTest::addColumn<QString>("str012");
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("expected");
    // Returns the characters of the first text that do not occur in the second, in their original
    // order.
    QTest::newRow("complement") << u"0123456789"_s << u"2468"_s << u"013579"_s;
    QTest::newRow("nothing removed") << u"0123456789"_s << QString() << u"0123456789"_s;
    QTest::newRow("everything removed") << u"0123456789"_s << u"9876543210"_s << QString();
    QTest::newRow("every occurrence removed") << u"1122"_s << u"1"_s << u"22"_s;
    QTest::newRow("empty source") << QString() << u"123"_s << QString();
    QTest::newRow("other characters") << u"大小单双"_s << u"小双"_s << u"大单"_s;
}

void TestNumberText::jsOther()
{
    QFETCH(QString, str012);
    QFETCH(QString, str);
    QFETCH(QString, expected);
    QCOMPARE(m_num.js_Other(str012, str), expected);
}

void TestNumberText::getStringPosition_data()
{
    QTest::addColumn<QString>("str");
    QTest::addColumn<QString>("findstr");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("expected");
    QTest::newRow("first") << u"1213"_s << u"1"_s << 1 << 1;
    // Positions count from 1: the digit 1 stands at places 1 and 3 of 1213, so its second
    // occurrence is at 3.
    QTest::newRow("second") << u"1213"_s << u"1"_s << 2 << 3;
    QTest::newRow("fourth of four") << u"0000"_s << u"0"_s << 4 << 4;
    QTest::newRow("last character") << u"5678"_s << u"8"_s << 1 << 4;
    // The result 0 means not found, which cannot be mistaken for a place because places start at
    // 1.
    QTest::newRow("no third occurrence") << u"1213"_s << u"1"_s << 3 << 0;
    QTest::newRow("absent") << u"5678"_s << u"1"_s << 1 << 0;
    QTest::newRow("empty text") << QString() << u"1"_s << 1 << 0;
    QTest::newRow("index zero") << u"1213"_s << u"1"_s << 0 << 0;
}

void TestNumberText::getStringPosition()
{
    QFETCH(QString, str);
    QFETCH(QString, findstr);
    QFETCH(int, index);
    QFETCH(int, expected);
    QCOMPARE(m_num.GetStringPosition(str, findstr, index), expected);
}

void TestNumberText::sharedMembersOfOlderClassBehaveTheSame_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("other");
    QTest::newRow("set text") << u"1234 5678 1234 \r\n\r\n"_s << u" "_s;
    QTest::newRow("digits") << u"0110223"_s << QString();
    QTest::newRow("mixed widths") << u"1234,23,5,1234"_s << u","_s;
    QTest::newRow("letters") << u"ab\r\ncd"_s << u"b"_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestNumberText::sharedMembersOfOlderClassBehaveTheSame()
{
    QFETCH(QString, text);
    QFETCH(QString, other);
    QCOMPARE(m_old.Format_Enter(text), m_num.Format_Enter(text));
    QCOMPARE(m_old.Format_NotNumber(text), m_num.Format_NotNumber(text));
    QCOMPARE(m_old.Del_Duplicate(text, other), m_num.Del_Duplicate(text, other));
    QCOMPARE(m_old.js_Other(text, other), m_num.js_Other(text, other));
    // Uses the text as the part to remove this time; for 0110223 both classes must leave 456789.
    QCOMPARE(m_old.js_Other(u"0123456789"_s, text), m_num.js_Other(u"0123456789"_s, text));
}

void TestNumberText::olderQuickSortEqualsStdSort()
{
    QStringList older = randomTexts(20000, 23, true);
    QStringList expected = older;
    std::sort(expected.begin(), expected.end());
    // The older class is given a 16-bit upper bound here. The last index 19999 fits below 32767,
    // but a list of more than 32768 texts would not.
    m_old.QuickSort(older, 0, qint16(older.size() - 1));
    QCOMPARE(older, expected);

    QStringList part = randomTexts(100, 29, false);
    expected = part;
    // std::sort excludes its end while QuickSort includes it, so + 51 corresponds to the upper
    // bound 50. The texts before 10 and after 50 must keep their places.
    std::sort(expected.begin() + 10, expected.begin() + 51);
    m_old.QuickSort(part, 10, 50);
    QCOMPARE(part, expected);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "TestNumberText.moc"
