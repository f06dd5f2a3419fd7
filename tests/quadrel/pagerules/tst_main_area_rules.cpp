// The add rules of the main area's list editors, without widgets.
#include "pagerules/MainAreaRules.h"

#include <QTest>

using MainAreaRules::AddOutcome;

// Runs the MainAreaRules functions on tables of typed input. Each _data slot names its columns and
// fills rows, and the slot of the same name then runs once per row, fetches the columns, calls the
// rule and compares. An add answers with an AddOutcome in one of three states: a row, a refusal
// text, or neither when there is nothing to add; row(), refusal() and AddOutcome{} build these
// expectations and compareOutcome() checks them. The slots share no state, so their order is free.
// The metatype declarations let AddOutcome and Counts travel through the test table as column
// values.
Q_DECLARE_METATYPE(AddOutcome)

namespace {

// Leaves the refusal at its default, so comparing with this outcome also demands that the rule
// gave no refusal text.
AddOutcome row(std::initializer_list<const char*> cells)
{
    AddOutcome outcome;
    // The optional must hold a list before the loop dereferences it; with no cells the outcome
    // would still count as having a row, unlike AddOutcome{}.
    outcome.row = QStringList();
    for (const char* cell : cells)
        outcome.row->append(QString::fromUtf8(cell));
    return outcome;
}

// The row stays unset, so a rule that refuses and still returns a row fails the comparison.
AddOutcome refusal(const char* text)
{
    AddOutcome outcome;
    outcome.refusal = QString::fromUtf8(text);
    return outcome;
}

// A failing QCOMPARE returns from this helper only, not from the calling slot; the callers
// therefore make it their last statement.
void compareOutcome(const AddOutcome& actual, const AddOutcome& expected)
{
    QCOMPARE(actual.refusal, expected.refusal);
    // Once this passes, both rows are set or both are unset, which makes the dereference of
    // actual.row below valid whenever expected.row is set.
    QCOMPARE(actual.row.has_value(), expected.row.has_value());
    if (expected.row)
        QCOMPARE(*actual.row, *expected.row);
}

using Counts = std::array<bool, 5>;

} // namespace

// The alias is needed as well as handy: the comma in std::array<bool, 5> would split the macro
// argument in two. The macro has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Counts)

class TestMainAreaRules : public QObject
{
    Q_OBJECT
private slots:
    void danZu_data();
    void danZu();
    void bankerEdit_data();
    void bankerEdit();
    void bankerCounts_data();
    void bankerCounts();
    void pairSum_data();
    void pairSum();
    void pairDifference_data();
    void pairDifference();
    void leadingValue_data();
    void leadingValue();
};

// Box i of Counts stands for the count i, so {false, true, true, false, false} becomes the cell
// "1,2". The last cell is "1" or "0" after repeatsOnce. The rows also fix the order of the checks:
// empty field, then counts, then digits.
void TestMainAreaRules::danZu_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<bool>("repeatsOnce");
    QTest::addColumn<AddOutcome>("expected");

    const char* noCount = "请选择胆码出号个数";
    const char* badDigits = "胆码内容有误，请重新输入";
    QTest::newRow("repeated digit dropped, counts joined")
        << "3357" << Counts{false, true, true, false, false} << true << row({"357", "1,2", "1"});
    // The flag changes only the last cell: 0990 still loses its repeats and is stored as 09, in
    // order of first appearance.
    QTest::newRow("repeats count each")
        << "0990" << Counts{true, false, false, false, true} << false << row({"09", "0,4", "0"});
    QTest::newRow("all counts") << "5" << Counts{true, true, true, true, true} << true
                                << row({"5", "0,1,2,3,4", "1"});
    // Neither a row nor a refusal, although no box is ticked: the empty field has to be noticed
    // before the counts are looked at.
    QTest::newRow("empty field: nothing, even without counts") << "" << Counts{} << true << AddOutcome{};
    QTest::newRow("no count ticked") << "357" << Counts{} << true << refusal(noCount);
    // Both the counts and the digits are wrong here; only the count text may come back.
    QTest::newRow("count checked before the digits") << "3a" << Counts{} << true << refusal(noCount);
    QTest::newRow("letter") << "3a5" << Counts{false, true, false, false, false} << true
                            << refusal(badDigits);
    // The sign, the point and the leading space would pass in a number, but the field is a set of
    // digits, so any other character refuses it.
    QTest::newRow("sign") << "-35" << Counts{false, true, false, false, false} << true << refusal(badDigits);
    QTest::newRow("decimal point") << "3.5" << Counts{false, true, false, false, false} << true
                                   << refusal(badDigits);
    QTest::newRow("space") << " 35" << Counts{false, true, false, false, false} << true << refusal(badDigits);
}

// QFETCH finds a column by the variable's name, so names and types here must match those given to
// addColumn.
void TestMainAreaRules::danZu()
{
    QFETCH(QString, digits);
    QFETCH(Counts, counts);
    QFETCH(bool, repeatsOnce);
    QFETCH(AddOutcome, expected);
    compareOutcome(MainAreaRules::danZuRow(digits, counts, repeatsOnce), expected);
}

// 胆码修改面板 rewrites a row as edited: repeats dropped, but no refusal of what is not a digit
// and none of an empty field; only a row without counts is refused.
void TestMainAreaRules::bankerEdit_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<Counts>("counts");
    QTest::addColumn<bool>("repeatsOnce");
    QTest::addColumn<AddOutcome>("expected");

    const char* noCount = "胆码出数未设置，请重新设置";
    QTest::newRow("repeats dropped, counts joined")
        << "3357" << Counts{false, true, true, false, false} << true << row({"357", "1,2", "1"});
    // Dropping repeats works on characters of any kind: in 3a3a the second 3 and the second a go,
    // leaving 3a. danZuRow refuses such input.
    QTest::newRow("other characters kept")
        << "3a3a" << Counts{true, false, false, false, true} << false << row({"3a", "0,4", "0"});
    // The first cell may become empty, where danZuRow would have added nothing.
    QTest::newRow("empty digits") << "" << Counts{false, false, false, true, false} << false
                                  << row({"", "3", "0"});
    QTest::newRow("no count ticked") << "357" << Counts{} << true << refusal(noCount);
    // The count check does not depend on the digits, so an empty field without counts is refused
    // here rather than passed over in silence.
    QTest::newRow("no count, empty digits") << "" << Counts{} << false << refusal(noCount);
}

void TestMainAreaRules::bankerEdit()
{
    QFETCH(QString, digits);
    QFETCH(Counts, counts);
    QFETCH(bool, repeatsOnce);
    QFETCH(AddOutcome, expected);
    compareOutcome(MainAreaRules::editedBankerRow(digits, counts, repeatsOnce), expected);
}

// The opposite direction: a stored counts cell is read back into boxes.
void TestMainAreaRules::bankerCounts_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<Counts>("counts");
    QTest::newRow("two counts") << "1,2" << Counts{false, true, true, false, false};
    QTest::newRow("ends") << "0,4" << Counts{true, false, false, false, true};
    QTest::newRow("empty") << "" << Counts{};
    // 5 and -1 lie outside 0 to 4, x is no number and one piece is empty; these are skipped one by
    // one, and the 3 still ticks its box.
    QTest::newRow("out of range and words pass") << "5,x,,3,-1" << Counts{false, false, false, true, false};
    // What the panel writes back reads as the same boxes.
    QTest::newRow("all") << "0,1,2,3,4" << Counts{true, true, true, true, true};
}

// Checks the reading, then the round trip through editedBankerRow, whose second cell holds the
// joined counts. For "5,x,,3,-1" the boxes give "3", which reads as the same boxes.
void TestMainAreaRules::bankerCounts()
{
    QFETCH(QString, cell);
    QFETCH(Counts, counts);
    QCOMPARE(MainAreaRules::bankerCounts(cell), counts);
    const AddOutcome edited = MainAreaRules::editedBankerRow(QStringLiteral("1"), counts, false);
    // With no box ticked editedBankerRow refuses and there is no row to read back, as in the
    // "empty" case.
    if (edited.row)
        QCOMPARE(MainAreaRules::bankerCounts(edited.row->at(1)), counts);
}

// tailMode chooses between two forms of the same field: false keeps values separated by spaces,
// pads the cell with one space on each side and labels it 和值; true keeps distinct digits without
// padding and labels it 合值.
void TestMainAreaRules::pairSum_data()
{
    QTest::addColumn<QString>("killOrKeep");
    QTest::addColumn<QString>("pair");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("tailMode");
    QTest::addColumn<AddOutcome>("expected");

    const char* tooLarge = "数值输入有误，请重新输入";
    QTest::newRow("sum 5") << "杀"
                           << "千百"
                           << "5" << false << row({"杀", "千百", " 5 ", "和值"});
    QTest::newRow("sum 18 is the largest") << "留"
                                           << "十个"
                                           << "18" << false << row({"留", "十个", " 18 ", "和值"});
    QTest::newRow("sum 19 refused") << "杀"
                                    << "千百"
                                    << "19" << false << refusal(tooLarge);
    // 18.5 must fail although its whole part is 18, so the value may not be cut to an integer
    // before it is compared with the limit.
    QTest::newRow("sum 18.5 refused") << "杀"
                                      << "千百"
                                      << "18.5" << false << refusal(tooLarge);
    // Passing the limit does not clean the text: the x after the 7 reaches the stored cell.
    QTest::newRow("single value taken as typed") << "杀"
                                                 << "百个"
                                                 << "7x" << false << row({"杀", "百个", " 7x ", "和值"});
    // Outer spaces are removed first and one is put back on each side, so two trailing spaces do
    // not widen the cell.
    QTest::newRow("trailing spaces dropped") << "杀"
                                             << "千十"
                                             << "3 10  " << false << row({"杀", "千十", " 3 10 ", "和值"});
    QTest::newRow("leading spaces dropped") << "杀"
                                            << "千十"
                                            << "  3 10" << false << row({"杀", "千十", " 3 10 ", "和值"});
    // The inner space makes this a list, so 20 passes although it would be refused as a single
    // value.
    QTest::newRow("a list is not checked against 18")
        << "杀"
        << "千个"
        << "20 3" << false << row({"杀", "千个", " 20 3 ", "和值"});
    QTest::newRow("tail digits without repeats") << "杀"
                                                 << "百十"
                                                 << "3393" << true << row({"杀", "百十", "39", "合值"});
    // In tail mode 19 means the digits 1 and 9, not a sum, so the limit of 18 does not apply.
    QTest::newRow("tail mode takes any value") << "留"
                                               << "千百"
                                               << "19" << true << row({"留", "千百", "19", "合值"});
    QTest::newRow("empty field: nothing") << "杀"
                                          << "千百"
                                          << "" << false << AddOutcome{};
    QTest::newRow("empty field, tail mode: nothing") << "杀"
                                                     << "千百"
                                                     << "" << true << AddOutcome{};
}

void TestMainAreaRules::pairSum()
{
    QFETCH(QString, killOrKeep);
    QFETCH(QString, pair);
    QFETCH(QString, field);
    QFETCH(bool, tailMode);
    QFETCH(AddOutcome, expected);
    compareOutcome(MainAreaRules::pairSumRow(killOrKeep, pair, field, tailMode), expected);
}

// The absolute flag selects the label; in the absolute case 1121 is also reduced to its distinct
// digits, 12.
void TestMainAreaRules::pairDifference_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("absolute");
    QTest::addColumn<AddOutcome>("expected");

    QTest::newRow("absolute") << "1121" << true << row({"留", "十个", "12", "绝对差"});
    // The digits stay in typed order: 907 is not sorted to 079.
    QTest::newRow("with borrow") << "907" << false << row({"留", "十个", "907", "进位差"});
    QTest::newRow("empty field: nothing") << "" << true << AddOutcome{};
}

void TestMainAreaRules::pairDifference()
{
    QFETCH(QString, field);
    QFETCH(bool, absolute);
    QFETCH(AddOutcome, expected);
    compareOutcome(
        MainAreaRules::pairDifferenceRow(QStringLiteral("留"), QStringLiteral("十个"), field, absolute),
        expected);
}

// The number at the start of the text counts and the rest is ignored: 25abc gives 25. Text that
// starts with no number gives 0, the same as an empty field, so the result alone cannot tell these
// from a typed 0.
void TestMainAreaRules::leadingValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("whole") << "19" << 19.0;
    QTest::newRow("digits then letters") << "25abc" << 25.0;
    QTest::newRow("decimal") << "18.5" << 18.5;
    // An exponent belongs to the number: 2e1 is 2 × 10 = 20, not 2 followed by ignored text.
    QTest::newRow("exponent") << "2e1" << 20.0;
    QTest::newRow("sign") << "-40" << -40.0;
    QTest::newRow("letters first") << "abc12" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
}

void TestMainAreaRules::leadingValue()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    // QCOMPARE on doubles allows a small relative difference; against an expected 0.0 that leaves
    // no tolerance, so those cases need exactly zero.
    QCOMPARE(MainAreaRules::leadingValue(text), value);
}

// Creates no application object, so the rules tested here must work without one. The moc include
// after it is needed because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestMainAreaRules)
#include "tst_main_area_rules.moc"
