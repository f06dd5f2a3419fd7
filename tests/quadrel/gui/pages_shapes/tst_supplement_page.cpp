// The tab "补充条件": bindings, the adds and refusals of 定位容错, 断组 and 定位有码, the paste
// command, the lists' delete rules, the 合值 families, the page clear and the full clearing.
#include "ModelTestKit.h"
#include "PageTestHelpers.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/shapes/SupplementPage.h"
#include "widgets/ConditionList.h"
#include "widgets/UpDownButtons.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace PageTest;
using namespace PageTestKit;

// Works the editors and lists of a SupplementPage and checks the rows, messages and model values
// that come out. The three editors follow one path: fields or boxes are filled, an add button is
// clicked, and the page then appends a row, refuses with a message or stays silent. Data-driven
// tests cover the variants of adding and pasting, while the others walk through a sequence in
// which each step builds on the state left before it. The two clearing tests differ on purpose: a
// page clear keeps typed fields and the 定/杀 choice, a full clear resets them too.
class TestSupplementPage : public PageTestCase<SupplementPage>
{
    Q_OBJECT

private slots:
    // In data-driven tests this runs for each data row, so the rows do not see one another's
    // fields, lists or messages.
    void init() { QVERIFY(openPage()); }
    void cleanup() { closePage(); }

    void startState();
    void positionToleranceAdd_data();
    void positionToleranceAdd();
    void positionToleranceKeepsOrEmptiesFields();
    void paste_data();
    void paste();
    void splitGroupAdd();
    void positionDigitsAdd();
    void deleteRules();
    void shapeSums();
    void pageClear();
    void fullClear();
    void captionsWhole();

private:
    template <typename T> T* get(const QString& objectName) const { return child<T>(m_page, objectName); }
    // Builds the object name from base and index, so "fe_dwrc" with 2 gives fe_dwrc_2, the third
    // of the four fields.
    QLineEdit* field(const char* name, int index) const
    {
        return get<QLineEdit>(QString::fromUtf8(name) + u'_' + QString::number(index));
    }
    // The lookup uses the common button base class, so the same helper serves push buttons and
    // check boxes.
    void click(const QString& buttonName)
    {
        QTest::mouseClick(get<QAbstractButton>(buttonName), Qt::LeftButton);
    }
    // Writes four fields whatever the length of the list: value(i) yields an empty string past the
    // end, so a shorter list empties the remaining fields.
    void setFields(const char* name, const QStringList& texts)
    {
        for (int i = 0; i < 4; ++i)
            field(name, i)->setText(texts.value(i));
    }
    QStringList fieldTexts(const char* name) const
    {
        QStringList out;
        for (int i = 0; i < 4; ++i)
            out << field(name, i)->text();
        return out;
    }
};

void TestSupplementPage::startState()
{
    // Three values that differ from a fresh page's, so the read has to overwrite them to match a
    // default model.
    ConditionModel other;
    other.cb_ym_rc = false;
    other.rb_jshz[0] = true;
    other.cb_a_xthz[2] = false;
    ModelTestKit::checkRead(*m_page, other, ConditionModel());

    auto* tabs = get<QTabWidget>(QStringLiteral("tab_buchong"));
    QCOMPARE(tabs->tabText(0), name("补充一区"));
    QCOMPARE(tabs->tabText(1), name("补充二区"));
    QVERIFY(tabs->widget(0)->isAncestorOf(get<ConditionList>(QStringLiteral("lv_dwrc"))));
    QVERIFY(tabs->widget(0)->isAncestorOf(get<ConditionList>(QStringLiteral("lv_duanzu"))));
    QVERIFY(tabs->widget(1)->isAncestorOf(get<ConditionList>(QStringLiteral("lv_ym"))));
    QVERIFY(tabs->widget(1)->isAncestorOf(get<QLineEdit>(QStringLiteral("fe_jshz_5"))));

    auto* mode = get<QComboBox>(QStringLiteral("cbx_dwrc"));
    QCOMPARE(mode->count(), 2);
    QCOMPARE(mode->itemText(0), name("定"));
    // The start choice is 杀, the second entry. A full clear goes to 定 instead, so the two states
    // are not the same; see fullClear().
    QCOMPARE(mode->currentText(), name("杀"));
    QVERIFY(get<QCheckBox>(QStringLiteral("cb_dwrc"))->isChecked());
    QCOMPARE(get<QCheckBox>(QStringLiteral("cb_dwrc"))->text(), name("选项"));
    auto* positions = get<QComboBox>(QStringLiteral("cbx_ym"));
    QCOMPARE(positions->count(), 10);
    QCOMPARE(positions->currentText(), name("千百有码"));
    QCOMPARE(positions->itemText(9), name("百十个有码"));
    QCOMPARE(get<QCheckBox>(QStringLiteral("cb_duanzu_3"))->text(), name("断3"));
    QCOMPARE(get<QCheckBox>(QStringLiteral("cb_ym_rc"))->text(), name("单独容错"));

    const QList<QPair<int, const char*>> switches{{35, "参与总容错"}, {36, "参与总容错"}, {28, "参与总容错"},
                                                  {43, "奇数"},       {44, "偶数"},       {45, "质数"},
                                                  {46, "合数"},       {47, "大数"},       {48, "小数"}};
    // The captions are tied to the control numbers, so a swapped pair such as 43 and 44 would show
    // up here.
    for (const auto& [index, caption] : switches)
        QCOMPARE(get<QCheckBox>(QStringLiteral("cb_zRc_") + QString::number(index))->text(), name(caption));

    for (const char* batch : {"pb_dwrc_4", "pb_YM_3", "pb_duanzu_4"}) {
        checkPending(get<QPushButton>(name(batch)));
    }
    QCOMPARE(get<QPushButton>(QStringLiteral("pb_dwrc_4"))->text(), name("批量"));
    QCOMPARE(get<QPushButton>(QStringLiteral("pb_YM_3"))->text(), name("批量添加"));

    // Column 0 is the row number, so header n belongs to value n - 1 of a row.
    const QStringList columns{get<ConditionList>(QStringLiteral("lv_dwrc"))->headerItem()->text(1),
                              get<ConditionList>(QStringLiteral("lv_duanzu"))->headerItem()->text(2),
                              get<ConditionList>(QStringLiteral("lv_ym"))->headerItem()->text(3)};
    QCOMPARE(columns, list({"定位容错内容", "断组操作方式", "附加值"}));
}

void TestSupplementPage::positionToleranceAdd_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("low");
    QTest::addColumn<QString>("high");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("row"); // empty: nothing appended

    // With 定 the row stores the digits not typed: 012 becomes 3456789 and 9 becomes 012345678. The
    // third field holds all ten digits, which would leave nothing, so it is reported and written
    // as * like the empty field. The message does not stop the add.
    QTest::newRow("定 with a full-code position")
        << list({"012", "", "0123456789", "9"}) << name("定") << "0"
        << "1" << list({"您填写的数据中，第 3 位是全码，系统将自动为您修改为正确的形式"})
        << list({"3456789/*/*/012345678", "0-1", "删除"});
    QTest::newRow("杀 drops repeats") << list({"1121", "", "", ""}) << name("杀") << "0"
                                      << "0" << QStringList{} << list({"12/*/*/*", "0-0", "删除"});
    QTest::newRow("all empty: silent") << list({"", "", "", ""}) << name("杀") << "0"
                                       << "0" << QStringList{} << QStringList{};
    QTest::newRow("high below low") << list({"5", "", "", ""}) << name("杀") << "2"
                                    << "1" << list({"容错值设置有误！\r\n提示：左侧值应该小于等于右侧的值"})
                                    << QStringList{};
    QTest::newRow("equal bounds") << list({"5", "", "", ""}) << name("杀") << "1"
                                  << "1" << QStringList{} << list({"5/*/*/*", "1-1", "删除"});
}

// Runs one add per data row against a list that already holds a row, then compares messages, rows
// and fields with the expected ones. An empty expected row means that nothing may be appended.
void TestSupplementPage::positionToleranceAdd()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, mode);
    QFETCH(QString, low);
    QFETCH(QString, high);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, row);

    ConditionModel m;
    // The existing row makes the count tell both outcomes apart, 1 for nothing added and 2 for one
    // added, and gives the new row the number 2.
    m.lv_dwrc = {list({"01/*/*/*", "0-0", "删除"})};
    m_page->showFrom(m);
    setFields("fe_dwrc", fields);
    // On a combo that is not editable this selects the entry with that text.
    get<QComboBox>(QStringLiteral("cbx_dwrc"))->setCurrentText(mode);
    get<QLineEdit>(QStringLiteral("fe_dwrc_rc_0"))->setText(low);
    get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->setText(high);
    click(QStringLiteral("pb_dwrc_0"));

    QStringList shown;
    for (const auto& message : m_messages->messages()) {
        shown << message.text;
        QCOMPARE(message.title, name("操作提示"));
    }
    QCOMPARE(shown, messages);
    // The bounds error must carry the critical icon; the full-code notice has no such check. The
    // comparison above has already made sure that a first message exists.
    if (messages.size() == 1 && messages[0].startsWith(name("容错值")))
        QCOMPARE(m_messages->messages().first().icon, MessageSink::Icon::Critical);
    const ConditionRows rows = get<ConditionList>(QStringLiteral("lv_dwrc"))->rows();
    // A refused or silent add must leave the earlier row in place too.
    QCOMPARE(rows.size(), row.isEmpty() ? 1 : 2);
    if (!row.isEmpty()) {
        QCOMPARE(rows.last(), row);
        QCOMPARE(get<ConditionList>(QStringLiteral("lv_dwrc"))->topLevelItem(1)->text(0),
                 QStringLiteral("2"));
    }
    // "选项" is ticked at start: the fields keep what was typed, added or not.
    QCOMPARE(fieldTexts("fe_dwrc"), fields);
}

// With 选项 unticked, a successful add empties the four fields and a refused one keeps them, so the
// user can correct the input. The same input is used for both: first with the bounds 3 and 2, then
// with 3 and 4.
void TestSupplementPage::positionToleranceKeepsOrEmptiesFields()
{
    get<QCheckBox>(QStringLiteral("cb_dwrc"))->setChecked(false);
    setFields("fe_dwrc", list({"1", "2", "", ""}));
    get<QLineEdit>(QStringLiteral("fe_dwrc_rc_0"))->setText(QStringLiteral("3"));
    get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->setText(QStringLiteral("2"));
    click(QStringLiteral("pb_dwrc_0"));
    // Refused: the fields stay.
    QCOMPARE(fieldTexts("fe_dwrc"), list({"1", "2", "", ""}));
    get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->setText(QStringLiteral("4"));
    click(QStringLiteral("pb_dwrc_0"));
    // 杀 is still the start choice, so the digits go into the row as typed, with * for the two
    // empty fields.
    QCOMPARE(get<ConditionList>(QStringLiteral("lv_dwrc"))->rows(),
             (ConditionRows{list({"1/2/*/*", "3-4", "删除"})}));
    QCOMPARE(fieldTexts("fe_dwrc"), list({"", "", "", ""}));

    // A double-click empties a field.
    setFields("fe_dwrc", list({"1", "2", "3", "4"}));
    QTest::mouseDClick(field("fe_dwrc", 2), Qt::LeftButton);
    // Index 2 is the third field; its neighbours keep their text.
    QCOMPARE(fieldTexts("fe_dwrc"), list({"1", "2", "", "4"}));

    // The row range is a value-kind control of 0 … 4.
    auto* up = get<UpDownButtons>(QStringLiteral("ud_fe_dwrc_rc_1"));
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(up->upButton(), Qt::LeftButton);
    // Even from 0 the limit is reached after four clicks, so the last two must have no effect: the
    // control stops at 4 and does not wrap round.
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->text(), QStringLiteral("4"));
}

void TestSupplementPage::paste_data()
{
    QTest::addColumn<QString>("fieldsName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("refused");

    // The same texts that paste() types before the click. A refused paste is expected to leave
    // them untouched, with no field half filled.
    const QStringList before = list({"a", "b", "c", "d"});
    QTest::newRow("定位容错 four pieces") << "fe_dwrc"
                                          << "pb_dwrc_3"
                                          << "12,34,56,78" << list({"12", "34", "56", "78"}) << false;
    QTest::newRow("定位容错 three pieces") << "fe_dwrc"
                                           << "pb_dwrc_3"
                                           << "12,34,56" << before << true;
    // Digits without a separator go into all four fields, while text split into some other number
    // of pieces than four is refused, as the rows with three and two pieces show.
    QTest::newRow("定位容错 digits only") << "fe_dwrc"
                                          << "pb_dwrc_3"
                                          << "1234" << list({"1234", "1234", "1234", "1234"}) << false;
    QTest::newRow("断组 four pieces") << "fe_duanzu"
                                      << "pb_duanzu_3"
                                      << "012/345/678/9" << list({"012", "345", "678", "9"}) << false;
    QTest::newRow("断组 two pieces") << "fe_duanzu"
                                     << "pb_duanzu_3"
                                     << "012 345" << before << true;
}

void TestSupplementPage::paste()
{
    QFETCH(QString, fieldsName);
    QFETCH(QString, button);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, fields);
    QFETCH(bool, refused);

    // Held in a local because constData() points into the array; the pointer is used again after
    // the click.
    const QByteArray fieldsKey = fieldsName.toUtf8();
    setFields(fieldsKey.constData(), list({"a", "b", "c", "d"}));
    // The page reads the clipboard when the button is clicked, so the text must be there first.
    // This replaces what was on the clipboard of the machine running the test.
    QGuiApplication::clipboard()->setText(clipboard);
    click(button);
    QCOMPARE(fieldTexts(fieldsKey.constData()), fields);
    // A paste that works is silent; a refusal gives one message.
    QCOMPARE(m_messages->count(), refused ? 1 : 0);
    if (refused)
        QCOMPARE(m_messages->lastText(), name("粘贴的内容有误，请检查！"));
}

// Goes through the three outcomes of the 断组 add in turn. Empty fields stay silent even with a box
// ticked, digits without a ticked box are refused with a message, and both together add a row.
void TestSupplementPage::splitGroupAdd()
{
    auto* rows = get<ConditionList>(QStringLiteral("lv_duanzu"));
    // All fields empty: nothing, silently.
    get<QCheckBox>(QStringLiteral("cb_duanzu_1"))->setChecked(true);
    click(QStringLiteral("pb_duanzu_0"));
    QCOMPARE(rows->rowCount(), 0);
    QCOMPARE(m_messages->count(), 0);

    // No 断 box ticked: the message, the fields keep their text.
    get<QCheckBox>(QStringLiteral("cb_duanzu_1"))->setChecked(false);
    setFields("fe_duanzu", list({"123", "", "4456", ""}));
    click(QStringLiteral("pb_duanzu_0"));
    QCOMPARE(rows->rowCount(), 0);
    QCOMPARE(m_messages->lastText(), name("断组操作方式为空，请检查"));
    QCOMPARE(m_messages->messages().last().icon, MessageSink::Icon::Critical);
    QCOMPARE(fieldTexts("fe_duanzu"), list({"123", "", "4456", ""}));

    get<QCheckBox>(QStringLiteral("cb_duanzu_1"))->setChecked(true);
    get<QCheckBox>(QStringLiteral("cb_duanzu_3"))->setChecked(true);
    click(QStringLiteral("pb_duanzu_0"));
    // The empty fields leave no trace in the row, 4456 loses its repeated 4, and the ticked boxes
    // 1 and 3 are joined to 13. Unlike in 定位容错, no * stands for an empty field.
    QCOMPARE(rows->rows(), (ConditionRows{list({"123/456", "13", "2"})}));
    // After a successful add both the fields and the boxes are emptied, ready for the next group.
    // The refusal above kept the text.
    QCOMPARE(fieldTexts("fe_duanzu"), list({"", "", "", ""}));
    for (int i = 0; i < 5; ++i)
        QVERIFY(!get<QCheckBox>(QStringLiteral("cb_duanzu_") + QString::number(i))->isChecked());
}

void TestSupplementPage::positionDigitsAdd()
{
    get<QTabWidget>(QStringLiteral("tab_buchong"))->setCurrentIndex(1);
    auto* rows = get<ConditionList>(QStringLiteral("lv_ym"));
    click(QStringLiteral("pb_YM_0")); // no digit ticked: nothing
    // Adding without a digit is silent; the message count at the end of the test covers this click
    // too.
    QCOMPARE(rows->rowCount(), 0);

    get<QComboBox>(QStringLiteral("cbx_ym"))->setCurrentText(name("千十有码"));
    // Ticked in the order 8, 0, 5 on purpose: the row must list the digits in ascending order,
    // 058, whatever the order of the clicks.
    for (const char* digit : {"cb_YM_8", "cb_YM_0", "cb_YM_5"})
        click(name(digit));
    click(QStringLiteral("pb_YM_0"));
    QCOMPARE(rows->rows(), (ConditionRows{list({"千十有码", "058", "保留"})}));
    // The ten digit boxes are unticked after the add, but the position choice stays, so another
    // row for the same positions needs new digits alone.
    for (int i = 0; i < 10; ++i)
        QVERIFY(!get<QCheckBox>(QStringLiteral("cb_YM_") + QString::number(i))->isChecked());
    QCOMPARE(get<QComboBox>(QStringLiteral("cbx_ym"))->currentText(), name("千十有码"));
    QCOMPARE(m_messages->count(), 0);
}

void TestSupplementPage::deleteRules()
{
    // The first value of each row is its original number, so the remaining rows can be read off
    // directly after each delete.
    const ConditionRows five{list({"1", "x", "y"}), list({"2", "x", "y"}), list({"3", "x", "y"}),
                             list({"4", "x", "y"}), list({"5", "x", "y"})};
    ConditionModel m;
    m.lv_dwrc = five;
    m.lv_duanzu = five;
    m.lv_ym = five;
    m_page->showFrom(m);

    // Before any click: 定位容错 removes row 1, 定位有码 the last row.
    click(QStringLiteral("pb_dwrc_1"));
    // Row 1 goes here because no row was clicked, and the rest move up.
    QCOMPARE(column(get<ConditionList>(QStringLiteral("lv_dwrc")), 0), list({"2", "3", "4", "5"}));
    get<QTabWidget>(QStringLiteral("tab_buchong"))->setCurrentIndex(1);
    auto* digits = get<ConditionList>(QStringLiteral("lv_ym"));
    click(QStringLiteral("pb_YM_2"));
    // Under the same condition this list loses its last row, 5. The two lists have different
    // defaults, so one shared rule would not fit both.
    QCOMPARE(column(digits, 0), list({"1", "2", "3", "4"}));
    // The removed row's number became the current row: beyond the end, the last row goes again.
    click(QStringLiteral("pb_YM_2"));
    // The current number is 5 but four rows are left, so the delete falls back to the last row and
    // takes 4.
    QCOMPARE(column(digits, 0), list({"1", "2", "3"}));
    clickRow(digits, 2);
    click(QStringLiteral("pb_YM_2"));
    // A clicked row takes precedence over the last-row default: row 2 goes from the middle.
    QCOMPARE(column(digits, 0), list({"1", "3"}));

    // 断组: the clicked last row, then the new last row.
    get<QTabWidget>(QStringLiteral("tab_buchong"))->setCurrentIndex(0);
    auto* groups = get<ConditionList>(QStringLiteral("lv_duanzu"));
    clickRow(groups, 5);
    click(QStringLiteral("pb_duanzu_1"));
    click(QStringLiteral("pb_duanzu_1"));
    // The click sets number 5 and the first delete takes that row. With four rows left, 5 is past
    // the end, so the second takes row 4.
    QCOMPARE(column(groups, 0), list({"1", "2", "3"}));

    // The clear buttons empty the lists.
    click(QStringLiteral("pb_dwrc_2"));
    click(QStringLiteral("pb_duanzu_2"));
    click(QStringLiteral("pb_YM_1"));
    ConditionModel read;
    m_page->readInto(read);
    QVERIFY(read.lv_dwrc.isEmpty() && read.lv_duanzu.isEmpty() && read.lv_ym.isEmpty());
    // None of the delete or clear buttons of this page puts a question first.
    QCOMPARE(QuestionBox::askedCount(), 0);
}

void TestSupplementPage::shapeSums()
{
    get<QTabWidget>(QStringLiteral("tab_buchong"))->setCurrentIndex(1);
    auto* box = get<QCheckBox>(QStringLiteral("cb_a_xthz_0"));
    auto* label = get<QLabel>(QStringLiteral("lbl_34"));
    QCOMPARE(box->text(), name("合值"));
    QCOMPARE(label->text(), name("合值"));
    // Ticked means 合值 and unticked means 和值. The box's own caption and the label next to it must
    // change together.
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->text(), name("和值"));
    QCOMPARE(label->text(), name("和值"));
    ConditionModel m;
    m_page->readInto(m);
    // The click changes the first family alone; the second keeps its ticked start value.
    QVERIFY(!m.cb_a_xthz[0]);
    QVERIFY(m.cb_a_xthz[1]);
    QTest::mouseClick(box, Qt::LeftButton);
    QCOMPARE(box->text(), name("合值"));
    QCOMPARE(label->text(), name("合值"));

    // A model's 和值 family shows its caption too.
    m.cb_a_xthz[5] = false;
    m_page->showFrom(m);
    // Captions must follow values loaded from a model as well as clicks. The label numbers run
    // alongside the box numbers, 34 for family 0 and so 39 for family 5.
    QCOMPARE(get<QCheckBox>(QStringLiteral("cb_a_xthz_5"))->text(), name("和值"));
    QCOMPARE(get<QLabel>(QStringLiteral("lbl_39"))->text(), name("和值"));

    // "定" and "杀" exclude each other within a family only.
    QCOMPARE(get<QRadioButton>(QStringLiteral("rb_jshz_6"))->text(), name("定"));
    QCOMPARE(get<QRadioButton>(QStringLiteral("rb_jshz_7"))->text(), name("杀"));
    QTest::mouseClick(get<QRadioButton>(QStringLiteral("rb_jshz_6")), Qt::LeftButton);
    m_page->readInto(m);
    // Each family takes two neighbouring entries, 定 at the even index and 杀 at the odd one, with 杀
    // set at start. Clicking button 6 therefore swaps just entries 6 and 7 and leaves the other
    // five pairs as they were.
    QCOMPARE(m.rb_jshz, (std::array<bool, 12>{false, true, false, true, false, true, true, false, false, true,
                                              false, true}));

    // The clear image empties its own field.
    get<QLineEdit>(QStringLiteral("fe_jshz_2"))->setText(QStringLiteral("12"));
    get<QLineEdit>(QStringLiteral("fe_jshz_3"))->setText(QStringLiteral("34"));
    QTest::mouseClick(get<QToolButton>(QStringLiteral("img_jshz_2")), Qt::LeftButton);
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_jshz_2"))->text(), QString());
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_jshz_3"))->text(), QStringLiteral("34"));
}

void TestSupplementPage::pageClear()
{
    // The seed is fixed so the filling repeats from run to run. The next two lines make sure that
    // a list row and an unticked 合值 box are there to be reset.
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeSupplementPage, 11);
    m.lv_dwrc = {list({"1/*/*/*", "0-0", "删除"})};
    m.cb_a_xthz[1] = false;
    m_page->showFrom(m);
    // Editor-only state: typed fields, ticked boxes, options, the row range two steps up.
    setFields("fe_dwrc", list({"1", "2", "3", "4"}));
    setFields("fe_duanzu", list({"5", "6", "", ""}));
    get<QCheckBox>(QStringLiteral("cb_dwrc"))->setChecked(false);
    get<QComboBox>(QStringLiteral("cbx_dwrc"))->setCurrentIndex(0);
    get<QCheckBox>(QStringLiteral("cb_duanzu_2"))->setChecked(true);
    get<QCheckBox>(QStringLiteral("cb_YM_3"))->setChecked(true);
    auto* up = get<UpDownButtons>(QStringLiteral("ud_fe_dwrc_rc_0"));
    QTest::mouseClick(up->upButton(), Qt::LeftButton);
    QTest::mouseClick(up->upButton(), Qt::LeftButton);

    // Another page's clear leaves the editors alone.
    m_page->resetEditors(ConditionPage::xingtaicaozuo);
    QVERIFY(get<QCheckBox>(QStringLiteral("cb_duanzu_2"))->isChecked());
    // The two steps up survive the clear of the other page, which also shows that both clicks took
    // effect before the real clear.
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_dwrc_rc_0"))->text(), QStringLiteral("2"));

    clearPage({m_page}, ConditionPage::buchongtiaojian);

    // Covers the part of the page that goes into the model. The checks after it cover captions and
    // editor state.
    ModelTestKit::checkRead(*m_page, ConditionModel(), ConditionModel());
    // The caption has to return along with the tick, since this box showed 和值 before the clear.
    QCOMPARE(get<QCheckBox>(QStringLiteral("cb_a_xthz_1"))->text(), name("合值"));
    QCOMPARE(get<QLabel>(QStringLiteral("lbl_35"))->text(), name("合值"));
    QVERIFY(get<QCheckBox>(QStringLiteral("cb_dwrc"))->isChecked());
    QVERIFY(!get<QCheckBox>(QStringLiteral("cb_duanzu_2"))->isChecked());
    QVERIFY(!get<QCheckBox>(QStringLiteral("cb_YM_3"))->isChecked());
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_dwrc_rc_0"))->text(), QStringLiteral("0"));
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->text(), QStringLiteral("0"));
    QTest::mouseClick(up->upButton(), Qt::LeftButton);
    // Gives 1 and not 3, so the clear has reset the value inside the control along with the
    // field's text.
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_dwrc_rc_0"))->text(), QStringLiteral("1"));
    // What the page clear does not name stays: the typed fields and the 定/杀 choice.
    QCOMPARE(fieldTexts("fe_dwrc"), list({"1", "2", "3", "4"}));
    QCOMPARE(fieldTexts("fe_duanzu"), list({"5", "6", "", ""}));
    QCOMPARE(get<QComboBox>(QStringLiteral("cbx_dwrc"))->currentText(), name("定"));
}

// Changes the editors away from their cleared state, then checks that the full clear reaches the
// typed fields, boxes, options and row range.
void TestSupplementPage::fullClear()
{
    setFields("fe_dwrc", list({"1", "2", "3", "4"}));
    setFields("fe_duanzu", list({"5", "6", "7", "8"}));
    get<QCheckBox>(QStringLiteral("cb_dwrc"))->setChecked(false);
    get<QCheckBox>(QStringLiteral("cb_duanzu_0"))->setChecked(true);
    get<QCheckBox>(QStringLiteral("cb_YM_9"))->setChecked(true);
    get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->setText(QStringLiteral("3"));
    // Shows that the choice is not on 定 yet, so the check after the clear proves a real change.
    QCOMPARE(get<QComboBox>(QStringLiteral("cbx_dwrc"))->currentText(), name("杀"));

    clearAll({m_page});

    QCOMPARE(fieldTexts("fe_dwrc"), list({"", "", "", ""}));
    QCOMPARE(fieldTexts("fe_duanzu"), list({"", "", "", ""}));
    // The clear selects the first entry, not the 杀 of a newly opened page.
    QCOMPARE(get<QComboBox>(QStringLiteral("cbx_dwrc"))->currentText(), name("定"));
    QVERIFY(get<QCheckBox>(QStringLiteral("cb_dwrc"))->isChecked());
    QVERIFY(!get<QCheckBox>(QStringLiteral("cb_duanzu_0"))->isChecked());
    QVERIFY(!get<QCheckBox>(QStringLiteral("cb_YM_9"))->isChecked());
    QCOMPARE(get<QLineEdit>(QStringLiteral("fe_dwrc_rc_1"))->text(), QStringLiteral("0"));
}

void TestSupplementPage::captionsWhole()
{
    auto* tabs = get<QTabWidget>(QStringLiteral("tab_buchong"));
    for (int t = 0; t < tabs->count(); ++t) {
        tabs->setCurrentIndex(t);
        // The switch of tab has to be laid out before widths are compared, or sizes from before
        // the switch could be measured.
        QCoreApplication::processEvents();
        saveShotIfAsked(*m_page, QStringLiteral("buchong_%1.png").arg(t + 1));
        const QStringList clipped = clippedCaptions(*m_page);
        // On a failure the message lists the captions that do not fit, so the control can be found
        // without running the page by hand.
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(u',')));
    }
}

QTEST_MAIN(TestSupplementPage)
#include "tst_supplement_page.moc"
