// The main area of the main window: bindings, the digit-box buttons, 胆组, 和值, 定位两码合值 /
// 差值 and the page clears.
#include "MainAreaTestKit.h"
#include "ModelTestKit.h"
#include "RandomModel.h"
#include "pages/main/MainAreaPage.h"
#include "widgets/ConditionList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>

using namespace MainAreaTestKit;

namespace {

// Takes UTF-8 literals because many expected cells are Chinese, such as "千百". The result stands
// either for one whole row of a list or, next to column(), for one column read from top to bottom.
QStringList cells(std::initializer_list<const char*> texts)
{
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

// The base class supplies the page and the message sink the tests read. Qt Test runs init() and
// cleanup() around each test function and each data row, so a test can count on the state pinned
// in controlsAtStart(), for example that 胆组 counts 1 to 4 are ticked and both pair lists are
// empty.
class TestMainArea : public PageTestCase<MainAreaPage>
{
    Q_OBJECT
private slots:
    // The width is the one fitsItsColumn() measures against.
    void init() { QVERIFY(openPage(QSize(480, 650))); }
    void cleanup() { closePage(); }

    void controlsAtStart();
    void digitRowButtons_data();
    void digitRowButtons();
    void bankerClearAlsoDropsCount();
    void danZuAdd();
    void danZuRefusals_data();
    void danZuRefusals();
    void danZuDeleteAndClear();
    void pairSumAdd_data();
    void pairSumAdd();
    void pairDifferenceAdd();
    void pairDeleteAndClear();
    void toleranceKinds_data();
    void toleranceKinds();
    void sumRangeMode();
    void sumShownFromModel();
    void pageClear();
    void otherPageClearsLeaveEditors();
    void fullClear();
    void fitsItsColumn();

private:
    // Starts from a default model, so a field that readInto() does not write keeps its default.
    // That lets a test compare the whole result with ConditionModel() or with the model it has
    // just shown.
    ConditionModel read() const
    {
        ConditionModel m;
        m_page->readInto(m);
        return m;
    }
    void addBanker(const QString& digits);
    void addPairSum(const QString& field, bool tailMode);
};

// Pins the start state the other tests lean on. Comparing with the default model covers the
// conditions; the lines after it check controls by name, since the add buttons take their settings
// from them.
void TestMainArea::controlsAtStart()
{
    QVERIFY(read() == ConditionModel());
    // Box 0 starts unticked and boxes 1 to 4 ticked, so an add succeeds without the test choosing
    // a count first.
    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cbdm"), 5), QStringLiteral("1234"));
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dmjc")));
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dwlmhw")));
    QVERIFY(isChecked(m_page, QStringLiteral("cbx_jdc")));
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dwlmhw_sorl"))->currentText(),
             QStringLiteral("杀"));
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dwlmc"))->currentText(), QStringLiteral("千百"));
    // Sum k has the text field fe_hz_k and two range boxes, 2k for the lower end and 2k+1 for the
    // upper one. At the start the field is open and the lower box is locked.
    for (int k = 0; k < 3; ++k) {
        QVERIFY(child<QLineEdit>(m_page, QStringLiteral("fe_hz_%1").arg(k))->isEnabled());
        QVERIFY(!child<QComboBox>(m_page, QStringLiteral("fe_hz_1_%1").arg(2 * k))->isEnabled());
    }
    // The position in this list is the number in the box name cb_zRc_i, so the order matters.
    // Numbers 34 and 42 lie outside the unbroken run 0 to 12 and are checked separately below.
    const QStringList captions = {
        QStringLiteral("千位"),        QStringLiteral("百位"),       QStringLiteral("十位"),
        QStringLiteral("个位"),        QStringLiteral("和尾"),       QStringLiteral("跨度"),
        QStringLiteral("快捷胆码"),    QStringLiteral("参与总容错"), QStringLiteral("四星和值"),
        QStringLiteral("前三和值"),    QStringLiteral("后三和值"),   QStringLiteral("定位两码合值"),
        QStringLiteral("定位两码差值")};
    for (int i = 0; i < captions.size(); ++i)
        QCOMPARE(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_%1").arg(i))->text(), captions[i]);
    QCOMPARE(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_34"))->text(), QStringLiteral("四星AC值"));
    QCOMPARE(child<QCheckBox>(m_page, QStringLiteral("cb_zRc_42"))->text(), QStringLiteral("均值"));
}

// The clear and invert buttons are numbered independently: the two agree up to 跨度 (5 and 5), then
// part, as with 均值 (12 and 6) and 胆码 (6 and 7). Each row therefore names both buttons instead of
// deriving one from the other.
void TestMainArea::digitRowButtons_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("clear");
    QTest::addColumn<QString>("invert");
    QTest::addColumn<QString>("inverted"); // boxes 1 and 3 ticked, then inverted

    QTest::newRow("千位") << "cbq" << 10 << "pb_Clear_0"
                          << "pb_fan_0"
                          << "02456789";
    QTest::newRow("百位") << "cbb" << 10 << "pb_Clear_1"
                          << "pb_fan_1"
                          << "02456789";
    QTest::newRow("十位") << "cbs" << 10 << "pb_Clear_2"
                          << "pb_fan_2"
                          << "02456789";
    QTest::newRow("个位") << "cbg" << 10 << "pb_Clear_3"
                          << "pb_fan_3"
                          << "02456789";
    QTest::newRow("和尾") << "cbhw" << 10 << "pb_Clear_4"
                          << "pb_fan_4"
                          << "02456789";
    QTest::newRow("跨度") << "cbkd" << 10 << "pb_Clear_5"
                          << "pb_fan_5"
                          << "02456789";
    QTest::newRow("均值") << "cbjz" << 10 << "pb_Clear_12"
                          << "pb_fan_6"
                          << "02456789";
    QTest::newRow("胆码") << "cbd" << 10 << "pb_Clear_6"
                          << "pb_fan_7"
                          << "02456789";
    // This row has six boxes whose captions run one ahead of their numbers. With boxes 1 and 3
    // ticked, inverting leaves boxes 0, 2, 4 and 5, which read "1356".
    QTest::newRow("AC个数") << "cb_ac" << 6 << "pb_Clear_11"
                            << "pb_fan_8"
                            << "1356";
}

// Ticks boxes 1 and 3, inverts, then clears, and compares the captions after each click. Inverting
// must reach every box of the row: for a ten-digit row the eight boxes that were off come on and
// the two that were on go off.
void TestMainArea::digitRowButtons()
{
    QFETCH(QString, row);
    QFETCH(int, count);
    QFETCH(QString, clear);
    QFETCH(QString, invert);
    QFETCH(QString, inverted);

    // A neighbour row must not be touched by this row's buttons.
    const QString neighbour = row == QStringLiteral("cbq") ? QStringLiteral("cbb") : QStringLiteral("cbq");
    // One ticked box exposes a leak from either button: a stray invert would turn the neighbour's
    // "5" into "012346789", a stray clear would empty it. The neighbour is cbq, except when cbq
    // itself is under test.
    setChecked(m_page, neighbour + QStringLiteral("_5"), true);

    setChecked(m_page, row + QStringLiteral("_1"), true);
    setChecked(m_page, row + QStringLiteral("_3"), true);
    click(m_page, invert);
    QCOMPARE(checkedCaptions(m_page, row, count), inverted);
    click(m_page, clear);
    QCOMPARE(checkedCaptions(m_page, row, count), QString());
    QCOMPARE(checkedCaptions(m_page, neighbour, 10), QStringLiteral("5"));
    // Only the AC row carries the two-character captions.
    if (row == QStringLiteral("cb_ac")) {
        QCOMPARE(child<QAbstractButton>(m_page, clear)->text(), QStringLiteral("清空"));
        QCOMPARE(child<QAbstractButton>(m_page, invert)->text(), QStringLiteral("反向"));
    } else {
        QCOMPARE(child<QAbstractButton>(m_page, clear)->text(), QStringLiteral("清"));
        QCOMPARE(child<QAbstractButton>(m_page, invert)->text(), QStringLiteral("反"));
    }
}

// The 胆码 row's clear button resets two things, the digit boxes and the chosen count rbd. The model
// holds the number of the chosen button, or -1 when none is chosen.
void TestMainArea::bankerClearAlsoDropsCount()
{
    click(m_page, QStringLiteral("rbd_2"));
    QCOMPARE(read().rbd, 2);
    click(m_page, QStringLiteral("pb_Clear_0")); // another row's clear keeps the count
    QCOMPARE(read().rbd, 2);
    click(m_page, QStringLiteral("pb_Clear_6"));
    QCOMPARE(read().rbd, -1);
    for (int k = 0; k < 4; ++k)
        QVERIFY(!isChecked(m_page, QStringLiteral("rbd_%1").arg(k)));
    click(m_page, QStringLiteral("rbd_0")); // and a count can be chosen again
    QCOMPARE(read().rbd, 0);
}

// Types the digits and presses add, nothing more. The count boxes and cb_dmjc are taken as they
// stand, so a test sets them beforehand. QLineEdit::setText() is not held back by a validator, so
// even "3a" reaches the add button.
void TestMainArea::addBanker(const QString& digits)
{
    child<QLineEdit>(m_page, QStringLiteral("fedm"))->setText(digits);
    click(m_page, QStringLiteral("pb_dzgl_0"));
}

// A stored row is digits, counts, flag. "3357" loses its repeated 3 and becomes "357", the ticked
// count boxes 1 and 2 become "1,2", and cb_dmjc gives "1" when ticked and "0" when not.
void TestMainArea::danZuAdd()
{
    // Sets all five boxes, because counts 3 and 4 are ticked at the start and would otherwise end
    // up in the row.
    for (int k = 0; k < 5; ++k)
        setChecked(m_page, QStringLiteral("cbdm_%1").arg(k), k == 1 || k == 2);
    addBanker(QStringLiteral("3357"));
    auto* list = child<ConditionList>(m_page, QStringLiteral("lvdm"));
    QCOMPARE(list->rows(), ConditionRows{cells({"357", "1,2", "1"})});
    // The widget's first column shows the running row number, which rows() leaves out: rows()
    // starts with the digits.
    QCOMPARE(list->topLevelItem(0)->text(0), QStringLiteral("1"));
    // A successful add empties the field but keeps the count boxes, so several groups can be
    // entered with the same counts.
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fedm"))->text(), QString());
    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cbdm"), 5), QStringLiteral("12"));

    setChecked(m_page, QStringLiteral("cb_dmjc"), false);
    addBanker(QStringLiteral("08"));
    // value(1) gives an empty list when the second row is absent, so the comparison fails cleanly
    // instead of reading past the end.
    QCOMPARE(list->rows().value(1), cells({"08", "1,2", "0"}));
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(read().lvdm.size(), 2);
}

void TestMainArea::danZuRefusals_data()
{
    QTest::addColumn<QString>("digits");
    QTest::addColumn<bool>("anyCount");
    QTest::addColumn<QString>("message");

    QTest::newRow("letter") << "3a" << true << "胆码内容有误，请重新输入";
    QTest::newRow("no count") << "357" << false << "请选择胆码出号个数";
    QTest::newRow("empty field") << "" << true << "";
}

// A refused add must change nothing: the list stays empty and the typed digits stay in the field
// for correction, whereas a successful add empties it.
void TestMainArea::danZuRefusals()
{
    QFETCH(QString, digits);
    QFETCH(bool, anyCount);
    QFETCH(QString, message);
    // The page opens with counts 1 to 4 ticked, so the "no count" case has to untick them itself.
    if (!anyCount) {
        for (int k = 0; k < 5; ++k)
            setChecked(m_page, QStringLiteral("cbdm_%1").arg(k), false);
    }
    addBanker(digits);
    QCOMPARE(child<ConditionList>(m_page, QStringLiteral("lvdm"))->rowCount(), 0);
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fedm"))->text(), digits);
    checkPrompt(*m_messages, message);
}

// Delete works on a remembered current row, counted from 1, and not on a selection. The steps
// below pin how that number behaves with no click, past the end, after 清空 and on an empty list.
// The order matters, because each step inherits the current row the one before it left behind.
void TestMainArea::danZuDeleteAndClear()
{
    auto* list = child<ConditionList>(m_page, QStringLiteral("lvdm"));
    // Relies on the count boxes still being ticked, also after a 清空. Were they emptied, the adds
    // would be refused and the message count at the end would no longer be 0.
    const auto fill = [this] {
        for (const char* digits : {"1", "2", "3", "4", "5"})
            addBanker(QString::fromLatin1(digits));
    };

    // No row clicked: row 1 goes.
    fill();
    click(m_page, QStringLiteral("pb_dzgl_3"));
    QCOMPARE(column(list, 0), cells({"2", "3", "4", "5"}));

    // Beyond the last row the last row goes and becomes the current row, so rows added later
    // do not move the next delete to the end.
    click(m_page, QStringLiteral("pb_dzgl_1"));
    fill();
    // The first delete takes row 5 and leaves four rows with the current row still 5. The second
    // finds no row 5, takes row 4 instead and makes 4 the current row.
    clickRow(list, 5);
    click(m_page, QStringLiteral("pb_dzgl_3"));
    click(m_page, QStringLiteral("pb_dzgl_3"));
    QCOMPARE(column(list, 0), cells({"1", "2", "3"}));
    // The list is now 1, 2, 3, 6, 7 with row 4 current, so the next delete takes the 6. Had the
    // current row stayed at 5, the 7 would have gone and the 6 remained.
    addBanker(QStringLiteral("6"));
    addBanker(QStringLiteral("7"));
    click(m_page, QStringLiteral("pb_dzgl_3"));
    QCOMPARE(column(list, 0), cells({"1", "2", "3", "7"}));

    // 清空 starts the current row over.
    clickRow(list, 3);
    // Row 3 was current before the clear. After refilling, a delete takes the "1"; a remembered 3
    // would have taken the "3" and left 1, 2, 4, 5.
    click(m_page, QStringLiteral("pb_dzgl_1"));
    QCOMPARE(list->rowCount(), 0);
    fill();
    click(m_page, QStringLiteral("pb_dzgl_3"));
    QCOMPARE(column(list, 0), cells({"2", "3", "4", "5"}));

    // Deleting from an empty list does nothing.
    click(m_page, QStringLiteral("pb_dzgl_1"));
    click(m_page, QStringLiteral("pb_dzgl_3"));
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(m_messages->count(), 0);
    QVERIFY(!child<QAbstractButton>(m_page, QStringLiteral("pb_dzgl_2"))->isEnabled());
}

// tailMode decides how the add button reads the field: ticked, it is a run of tail digits (合值);
// unticked, it is a list of sums separated by spaces (和值). The position pair and 杀 or 留 are left
// as the caller set them.
void TestMainArea::addPairSum(const QString& field, bool tailMode)
{
    setChecked(m_page, QStringLiteral("cb_dwlmhw"), tailMode);
    child<QLineEdit>(m_page, QStringLiteral("fe_dwlmhw"))->setText(field);
    click(m_page, QStringLiteral("pb_dwlmhw_0"));
}

// In sum mode the stored value has one space on each side and between numbers, so "3 10" followed
// by two spaces becomes " 3 10 ". A single 19 is refused, while 20 within a list is accepted and
// stored. In tail mode repeated digits drop out in order of first appearance: "3393" gives "39".
void TestMainArea::pairSumAdd_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("tailMode");
    QTest::addColumn<QString>("value"); // empty: refused

    QTest::newRow("sum 5") << "5" << false << " 5 ";
    QTest::newRow("sum 19") << "19" << false << "";
    QTest::newRow("trailing spaces") << "3 10  " << false << " 3 10 ";
    QTest::newRow("list over 18") << "20 3" << false << " 20 3 ";
    QTest::newRow("tail digits") << "3393" << true << "39";
}

void TestMainArea::pairSumAdd()
{
    QFETCH(QString, field);
    QFETCH(bool, tailMode);
    QFETCH(QString, value);

    // Both choices differ from the start state, 杀 and presumably the first pair, so the row proves
    // that the boxes are really read: index 1 is 留 and index 4 is 百个.
    child<QComboBox>(m_page, QStringLiteral("cbx_dwlmhw_sorl"))->setCurrentIndex(1);
    child<QComboBox>(m_page, QStringLiteral("cbx_dwlmhw"))->setCurrentIndex(4);
    addPairSum(field, tailMode);
    auto* list = child<ConditionList>(m_page, QStringLiteral("lv_dwlmhw"));
    auto* fieldEdit = child<QLineEdit>(m_page, QStringLiteral("fe_dwlmhw"));
    // A refusal leaves the list and the typed text alone and shows exactly one critical message.
    if (value.isEmpty()) {
        QCOMPARE(list->rowCount(), 0);
        QCOMPARE(fieldEdit->text(), field);
        QCOMPARE(m_messages->count(), 1);
        QCOMPARE(m_messages->lastText(), QStringLiteral("数值输入有误，请重新输入"));
        QCOMPARE(m_messages->messages().last().icon, MessageSink::Icon::Critical);
        return;
    }
    QCOMPARE(m_messages->count(), 0);
    QCOMPARE(fieldEdit->text(), QString());
    // Column order of a pair row: 杀 or 留, the two positions, the value, the mode.
    // pairDeleteAndClear() depends on the value being column 2.
    const QStringList expected = {QStringLiteral("留"), QStringLiteral("百个"), value,
                                  tailMode ? QStringLiteral("合值") : QStringLiteral("和值")};
    QCOMPARE(list->rows(), ConditionRows{expected});
    QCOMPARE(read().lv_dwlmhw, ConditionRows{expected});
    // The sum and difference groups are built alike, so this catches an add that lands in the
    // other group's list.
    QVERIFY(read().lv_dwlmc.isEmpty());
}

// The first add uses the start settings 杀, 千百 and 绝对差, and "1121" shrinks to "12". The second
// changes all three settings and enters "90", which keeps its typed order. Both rows are compared
// at the end, so the later changes must not alter the row already stored.
void TestMainArea::pairDifferenceAdd()
{
    auto* field = child<QLineEdit>(m_page, QStringLiteral("fe_dwlmc"));
    field->setText(QStringLiteral("1121"));
    click(m_page, QStringLiteral("pb_dwlmc_0"));
    QCOMPARE(field->text(), QString());
    setChecked(m_page, QStringLiteral("cbx_jdc"), false);
    child<QComboBox>(m_page, QStringLiteral("cbx_dwlmc_sorl"))->setCurrentIndex(1);
    child<QComboBox>(m_page, QStringLiteral("cbx_dwlmc"))->setCurrentIndex(5);
    field->setText(QStringLiteral("90"));
    click(m_page, QStringLiteral("pb_dwlmc_0"));
    // The add before this one emptied the field, so this click must add no row and show no
    // message.
    click(m_page, QStringLiteral("pb_dwlmc_0")); // empty field: nothing
    QCOMPARE(read().lv_dwlmc,
             ConditionRows({cells({"杀", "千百", "12", "绝对差"}), cells({"留", "十个", "90", "进位差"})}));
    QVERIFY(read().lv_dwlmhw.isEmpty());
    QCOMPARE(m_messages->count(), 0);
}

// Runs the same script on the sum and the difference group, whose control names differ only in the
// stem. The buttons here are 0 add, 1 clear and 2 delete, while in 胆组 delete is number 3. The sum
// group stays in its initial tail mode, so a value is stored as "2"; in sum mode it would be " 2
// ".
void TestMainArea::pairDeleteAndClear()
{
    for (const QString& stem : {QStringLiteral("dwlmhw"), QStringLiteral("dwlmc")}) {
        auto* list = child<ConditionList>(m_page, QStringLiteral("lv_") + stem);
        auto* field = child<QLineEdit>(m_page, QStringLiteral("fe_") + stem);
        const QString add = QStringLiteral("pb_") + stem + QStringLiteral("_0");
        const QString clear = QStringLiteral("pb_") + stem + QStringLiteral("_1");
        const QString remove = QStringLiteral("pb_") + stem + QStringLiteral("_2");
        for (const char* digits : {"1", "2", "3", "4", "5"}) {
            field->setText(QString::fromLatin1(digits));
            click(m_page, add);
        }
        click(m_page, remove); // no row clicked: row 1
        QCOMPARE(column(list, 2), cells({"2", "3", "4", "5"}));
        // Rows count from 1, so this is the row holding "5". After it goes, row 4 is still current
        // with three rows left, and the following delete falls back to the last one, "4".
        clickRow(list, 4);
        click(m_page, remove); // the clicked row
        QCOMPARE(column(list, 2), cells({"2", "3", "4"}));
        click(m_page, remove); // beyond the last row: the last row
        QCOMPARE(column(list, 2), cells({"2", "3"}));
        // From 2 and 3 the first row goes, then "6" is added below the 3. Row 1 is still current,
        // so the next delete takes the 3 and leaves the 6; an add that moved the current row to
        // the new entry would leave the 3.
        clickRow(list, 1);
        click(m_page, remove);
        field->setText(QStringLiteral("6"));
        click(m_page, add);
        click(m_page, remove); // the current row stays 1
        QCOMPARE(column(list, 2), cells({"6"}));
        click(m_page, clear);
        QCOMPARE(list->rowCount(), 0);
        click(m_page, remove);
        QCOMPARE(list->rowCount(), 0);
    }
    QCOMPARE(m_messages->count(), 0);
}

// In the names fe_Dwlmhw_rc_0 to 3 the first two fields belong to 合值 and the last two to 差值,
// despite the shared stem. Each expected text is the result of a single press of the up arrow.
void TestMainArea::toleranceKinds_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("afterUp");

    // 胆组单独容错 steps its own value (0 … 100) whatever is typed; the pair groups step the number
    // shown, without an upper limit.
    QTest::newRow("胆组 low") << "fe_dzrc_0"
                              << "50"
                              << "1";
    QTest::newRow("胆组 high") << "fe_dzrc_1"
                               << "50"
                               << "1";
    QTest::newRow("合值 low") << "fe_Dwlmhw_rc_0"
                              << "150"
                              << "151";
    QTest::newRow("合值 high") << "fe_Dwlmhw_rc_1"
                               << "7"
                               << "8";
    QTest::newRow("差值 low") << "fe_Dwlmhw_rc_2"
                              << "0"
                              << "1";
    QTest::newRow("差值 high") << "fe_Dwlmhw_rc_3"
                               << "100"
                               << "101";
}

// The arrow's name is built from its field, for instance ud_fe_dzrc_0_up. With "50" typed there,
// one press shows "1", since the stepper's own value was still 0; for fe_Dwlmhw_rc_0 a typed "150"
// becomes "151".
void TestMainArea::toleranceKinds()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, afterUp);
    auto* edit = child<QLineEdit>(m_page, field);
    edit->setText(typed);
    auto* arrow = child<QAbstractButton>(m_page, QStringLiteral("ud_") + field + QStringLiteral("_up"));
    QTest::mouseClick(arrow, Qt::LeftButton);
    QCOMPARE(edit->text(), afterUp);
}

// Switches each of the three sums into range mode and back. Entering empties the text field, locks
// it and opens the two range boxes on the full range; leaving reverses the locks. What the range
// boxes keep afterwards differs between the sums.
void TestMainArea::sumRangeMode()
{
    struct Case
    {
        int k;
        const char* last;
    };
    // The upper ends are the largest possible digit sums: 4 × 9 = 36 for four digits and 3 × 9 =
    // 27 for three.
    for (const Case& c : {Case{0, "36"}, Case{1, "27"}, Case{2, "27"}}) {
        auto* field = child<QLineEdit>(m_page, QStringLiteral("fe_hz_%1").arg(c.k));
        auto* from = child<QComboBox>(m_page, QStringLiteral("fe_hz_1_%1").arg(2 * c.k));
        auto* to = child<QComboBox>(m_page, QStringLiteral("fe_hz_1_%1").arg(2 * c.k + 1));
        // Text must be present before the switch, or the check that switching empties the field
        // would prove nothing.
        field->setText(QStringLiteral("10 11"));
        click(m_page, QStringLiteral("cb_hezhiFanWei_%1").arg(c.k));
        QCOMPARE(field->text(), QString());
        QVERIFY(!field->isEnabled());
        QVERIFY(from->isEnabled() && to->isEnabled());
        QCOMPARE(from->currentText(), QStringLiteral("0"));
        QCOMPARE(to->currentText(), QString::fromLatin1(c.last));
        // The list includes 0, so 36 as the last entry means 37 entries.
        QCOMPARE(from->count(), QString::fromLatin1(c.last).toInt() + 1);
        QVERIFY(read().cb_hezhiFanWei[std::size_t(c.k)]);

        // Entries start at 0, so index 20 is the value 20, which exists in both the 0 to 36 and
        // the 0 to 27 list. Moving off the default shows whether leaving range mode keeps the
        // choice.
        to->setCurrentIndex(20);
        click(m_page, QStringLiteral("cb_hezhiFanWei_%1").arg(c.k));
        QVERIFY(field->isEnabled());
        QVERIFY(!from->isEnabled() && !to->isEnabled());
        if (c.k == 0) {
            // 四星和值 forgets its range.
            QCOMPARE(from->currentText(), QString());
            QCOMPARE(to->currentText(), QString());
        } else {
            QCOMPARE(from->currentText(), QStringLiteral("0"));
            QCOMPARE(to->currentText(), QStringLiteral("20"));
        }
        QCOMPARE(field->text(), QString());
        // The sums' clear buttons follow on from the digit rows: pb_Clear_8, 9 and 10 for k = 0, 1
        // and 2.
        field->setText(QStringLiteral("5"));
        click(m_page, QStringLiteral("pb_Clear_%1").arg(8 + c.k));
        QCOMPARE(field->text(), QString());
    }
    QVERIFY(read().cb_hezhiFanWei == (std::array<bool, 3>{}));
}

// The values are chosen so that a mode switch would spoil them. Sum 0 is in range mode with 5 to
// 9, which a switch would reset to 0 to 36. Sum 1 is in text mode yet carries the range 1 to 2.
// Sum 2 has a lower end of 40, above its highest entry 27, and an empty upper end. All of it must
// read back unchanged.
void TestMainArea::sumShownFromModel()
{
    // Showing a model is no mode switch: nothing is emptied or reselected.
    ConditionModel m;
    m.cb_hezhiFanWei = {true, false, true};
    m.fe_hz = {QString(), QStringLiteral("3 4"), QString()};
    m.fe_hz_1 = {QStringLiteral("5"), QStringLiteral("9"),  QStringLiteral("1"),
                 QStringLiteral("2"), QStringLiteral("40"), QString()};
    m_page->showFrom(m);
    QVERIFY(read() == m);
    QVERIFY(!child<QLineEdit>(m_page, QStringLiteral("fe_hz_0"))->isEnabled());
    QVERIFY(child<QComboBox>(m_page, QStringLiteral("fe_hz_1_0"))->isEnabled());
    QVERIFY(child<QLineEdit>(m_page, QStringLiteral("fe_hz_1"))->isEnabled());
    // Number 2 is the lower box of sum 1, which is the one not in range mode here.
    QVERIFY(!child<QComboBox>(m_page, QStringLiteral("fe_hz_1_2"))->isEnabled());

    // Going back to the default model must restore the locks as well as the values, with no trace
    // of the model shown before.
    m_page->showFrom(ConditionModel());
    QVERIFY(child<QLineEdit>(m_page, QStringLiteral("fe_hz_0"))->isEnabled());
    QVERIFY(!child<QComboBox>(m_page, QStringLiteral("fe_hz_1_0"))->isEnabled());
    QVERIFY(read() == ConditionModel());
}

namespace {
// Editor-only controls away from their start state.
void disturbEditors(QObject* page)
{
    child<QLineEdit>(page, QStringLiteral("fedm"))->setText(QStringLiteral("12"));
    // Count boxes start as 1, 2, 3, 4; turning 0 on and 3 off gives "0124", the text
    // otherPageClearsLeaveEditors() looks for.
    setChecked(page, QStringLiteral("cbdm_0"), true);
    setChecked(page, QStringLiteral("cbdm_3"), false);
    setChecked(page, QStringLiteral("cb_dmjc"), false);
    setChecked(page, QStringLiteral("cb_dwlmhw"), false);
    setChecked(page, QStringLiteral("cbx_jdc"), false);
    child<QLineEdit>(page, QStringLiteral("fe_dwlmhw"))->setText(QStringLiteral("5"));
    child<QLineEdit>(page, QStringLiteral("fe_dwlmc"))->setText(QStringLiteral("7"));
}
} // namespace

// Fills the page with conditions, moves the editors off their start state, then clears the main
// page and checks both halves.
void TestMainArea::pageClear()
{
    // The fixed seed makes the contents the same on every run. The assignments below it then
    // guarantee values the clear has to undo, whatever the random part produced.
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeMainArea, 7);
    m.rbd = 1;
    m.lvdm = {cells({"357", "1,2", "1"})};
    m.fe_Dwlmhw_rc = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4")};
    m.cb_hezhiFanWei = {true, true, true};
    // Box 6 is 快捷胆码 and box 42 is 均值. They are switched off because the clear must switch the
    // tolerance boxes on, and a box that was already on would not show that.
    m.cb_zRc.setChecked(6, false);
    m.cb_zRc.setChecked(42, false);
    m_page->showFrom(m);
    disturbEditors(m_page);

    clearPage({m_page}, ConditionPage::zhujiemian);

    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fedm"))->text(), QString());
    // The page clear leaves no count ticked at all, while the full clear brings back 1 to 4, as
    // fullClear() checks.
    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cbdm"), 5), QString());
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dmjc")));
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dwlmhw")));
    QVERIFY(isChecked(m_page, QStringLiteral("cbx_jdc")));

    // What the model clear shows.
    for (const char* row : {"cbq", "cbb", "cbs", "cbg", "cbhw", "cbkd", "cbjz", "cbd"})
        QCOMPARE(checkedCaptions(m_page, QString::fromLatin1(row), 10), QString());
    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cb_ac"), 6), QString());
    for (int k = 0; k < 4; ++k)
        QVERIFY(!isChecked(m_page, QStringLiteral("rbd_%1").arg(k)));
    for (const char* list : {"lvdm", "lv_dwlmhw", "lv_dwlmc"})
        QCOMPARE(child<ConditionList>(m_page, QString::fromLatin1(list))->rowCount(), 0);
    // A cleared tolerance reads "0" and not an empty text.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_Dwlmhw_rc_%1").arg(i))->text(),
                 QStringLiteral("0"));
    for (int k = 0; k < 3; ++k) {
        QVERIFY(!isChecked(m_page, QStringLiteral("cb_hezhiFanWei_%1").arg(k)));
        QVERIFY(child<QLineEdit>(m_page, QStringLiteral("fe_hz_%1").arg(k))->isEnabled());
    }
    // These are the same box numbers whose captions controlsAtStart() checks.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 34, 42})
        QVERIFY2(isChecked(m_page, QStringLiteral("cb_zRc_%1").arg(i)), qPrintable(QString::number(i)));
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dzrc")));
}

// Each page's clear is announced with its own page value, and the editors must react only to
// zhujiemian. The loop casts 0 to kConditionPageCount - 1 to the enum, so a newly added page is
// covered once the count includes it.
void TestMainArea::otherPageClearsLeaveEditors()
{
    disturbEditors(m_page);
    for (int p = 0; p < kConditionPageCount; ++p) {
        if (ConditionPage(p) != ConditionPage::zhujiemian)
            m_page->resetEditors(ConditionPage(p));
    }
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fedm"))->text(), QStringLiteral("12"));
    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cbdm"), 5), QStringLiteral("0124"));
    QVERIFY(!isChecked(m_page, QStringLiteral("cb_dmjc")));
    QVERIFY(!isChecked(m_page, QStringLiteral("cb_dwlmhw")));
    QVERIFY(!isChecked(m_page, QStringLiteral("cbx_jdc")));
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_dwlmhw"))->text(), QStringLiteral("5"));
}

// Complements pageClear(): the editors return to their start state, including the count boxes,
// which the page clear leaves empty.
void TestMainArea::fullClear()
{
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeMainArea, 11);
    // Set off explicitly, since the clear must turn it on again and the random model alone might
    // already have it on.
    m.cbdmcf = false;
    m_page->showFrom(m);
    disturbEditors(m_page);

    clearAll({m_page});

    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cbdm"), 5), QStringLiteral("1234"));
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dmjc")));
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fedm"))->text(), QString());
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_dwlmhw"))->text(), QString());
    QCOMPARE(child<QLineEdit>(m_page, QStringLiteral("fe_dwlmc"))->text(), QString());
    QVERIFY(isChecked(m_page, QStringLiteral("cb_dwlmhw")));
    QVERIFY(isChecked(m_page, QStringLiteral("cbx_jdc")));
    QVERIFY(isChecked(m_page, QStringLiteral("cbdmcf")));
    QCOMPARE(checkedCaptions(m_page, QStringLiteral("cb_ac"), 6), QString());
}

void TestMainArea::fitsItsColumn()
{
    // The area's column is about 480 px wide: no sideways scrolling, captions whole.
    saveShot(m_page, QStringLiteral("main_area"));
    auto* scroll = child<QScrollArea>(m_page, QStringLiteral("mainAreaScroll"));
    // On failure the message gives the content's minimum width, which shows how many pixels have
    // to be saved.
    QVERIFY2(
        !scroll->horizontalScrollBar()->isVisible(),
        qPrintable(QStringLiteral("content needs %1 px").arg(scroll->widget()->minimumSizeHint().width())));
    captionsWhole(m_page);
    // The second picture uses a taller page at the same width, so more of the scrolled content is
    // visible at once.
    m_page->resize(480, 1100);
    saveShot(m_page, QStringLiteral("main_area_full"));
}

// Generates main() with a QApplication. The .moc include after it is required because the Q_OBJECT
// class is declared in this source file and not in a header.
QTEST_MAIN(TestMainArea)
#include "tst_main_area.moc"
