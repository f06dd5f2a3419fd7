/*
 * Checks how the text of a number field is read and which messages the check before a run returns
 * for a model. Both tests are data driven: a _data method fills the table and Qt Test calls the
 * method of the same name once per row. A row of the message test carries a function that edits a
 * freshly built ConditionModel, so it states only what differs from the start state. Messages are
 * compared as whole lists, so wording, order and count all matter.
 */
#include "model/ConditionModel.h"
#include "run/InputCheck.h"
#include "run/RangeField.h"
#include "run/RangeFieldText.h"

#include <QTest>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

using ModelChange = std::function<void(ConditionModel&)>;
// Table columns pass through QVariant, which needs the function type declared to Qt's meta-type
// system.
Q_DECLARE_METATYPE(ModelChange)

// Range fields are read by one rule wherever they are read; the check before a run names every
// field the run would not understand.
class TestInputCheck : public QObject
{
    Q_OBJECT

private slots:
    void rangeFieldText_data();
    void rangeFieldText();
    void problems_data();
    void problems();
};

void TestInputCheck::rangeFieldText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value"); // -1: not understood
    QTest::newRow("number") << u"12"_s << 12;
    QTest::newRow("blanks around") << u" 7 "_s << 7;
    // Nine digits stay below the int limit of 2147483647, so the value comes back unchanged.
    QTest::newRow("nine digits") << u"999999999"_s << 999999999;
    QTest::newRow("empty") << QString() << -1;
    QTest::newRow("letters after digits") << u"2a"_s << -1;
    QTest::newRow("letters") << u"abc"_s << -1;
    QTest::newRow("fraction") << u"1.5"_s << -1;
    QTest::newRow("eleven digits") << u"99999999999"_s << -1;
    // Here the second comparison is the telling one: wholeNumber must give 0, not -1.
    QTest::newRow("sign") << u"-1"_s << -1;
    // Unicode counts these as decimal digits too, yet the field rule refuses them.
    QTest::newRow("full-width digits") << u"１２"_s << -1;
}

void TestInputCheck::rangeFieldText()
{
    QFETCH(QString, field);
    QFETCH(int, value);
    const std::optional<int> read = RangeFieldText::value(field);
    // A missing value becomes the table's -1, so one int column covers both outcomes: "2a" expects
    // no value here and 0 in the comparison below.
    QCOMPARE(read.value_or(-1), value);
    // The run takes what it does not understand as 0 (the window refuses to run before that).
    QCOMPARE(ToleranceRange::wholeNumber(field), std::max(value, 0));
}

void TestInputCheck::problems_data()
{
    QTest::addColumn<ModelChange>("change");
    QTest::addColumn<QStringList>("problems");

    QTest::newRow("start state") << ModelChange([](ConditionModel&) {}) << QStringList();
    QTest::newRow("overall range inverted") << ModelChange([](ConditionModel& m) {
        m.fe_zRc = {u"5"_s, u"2"_s};
    }) << QStringList{u"“总容错”的范围 5～2 下限大于上限"_s};
    // Equal bounds are a valid range; the message needs the lower bound to be strictly greater.
    QTest::newRow("overall range equal") << ModelChange([](ConditionModel& m) {
        m.fe_zRc = {u"2"_s, u"2"_s};
    }) << QStringList();
    QTest::newRow("overall low letters") << ModelChange([](ConditionModel& m) { m.fe_zRc[0] = u"abc"_s; })
                                         << QStringList{u"“总容错”的下限“abc”不是整数"_s};
    QTest::newRow("overall high too large")
        << ModelChange([](ConditionModel& m) { m.fe_zRc[1] = u"99999999999"_s; })
        << QStringList{u"“总容错”的上限“99999999999”不是整数"_s};
    QTest::newRow("group range digit and letter")
        << ModelChange([](ConditionModel& m) { m.fe_hcrc[1] = u"2a"_s; })
        << QStringList{u"“合、差单独容错”的上限“2a”不是整数"_s};
    QTest::newRow("group range empty") << ModelChange([](ConditionModel& m) { m.fe_xtrc[0].clear(); })
                                       << QStringList{u"“形态单独容错”的下限“”不是整数"_s};
    QTest::newRow("group tolerance off: range not read") << ModelChange([](ConditionModel& m) {
        m.cb_hcrc = false;
        m.fe_hcrc = {u"x"_s, u"y"_s};
    }) << QStringList();
    QTest::newRow("position pairs in union mode: range not read") << ModelChange([](ConditionModel& m) {
        // Entries 4 and 5 change together because they stand for one choice. The next row leaves
        // both at their start values, and there the bounds are read.
        m.rb_dwduoma[4] = false;
        m.rb_dwduoma[5] = true;
        m.fe_dwlm_s_rc = {u"x"_s, u"0"_s};
    }) << QStringList();
    QTest::newRow("position pairs in intersection mode") << ModelChange([](ConditionModel& m) {
        m.fe_dwlm_s_rc = {u"3"_s, u"1"_s};
    }) << QStringList{u"“杀-定位两码 单独容错”的范围 3～1 下限大于上限"_s};
    QTest::newRow("前三和值 letters") << ModelChange([](ConditionModel& m) { m.fe_hz[1] = u"abc"_s; })
                                      << QStringList{u"“前三和值”中的“abc”不是和值（0～27，以空格分隔）"_s};
    // Both ends of the range, 0 and 36, are accepted, and so are repeated or outer blanks.
    QTest::newRow("sums with spaces")
        << ModelChange([](ConditionModel& m) { m.fe_hz[0] = u" 0  12 36 "_s; }) << QStringList();
    QTest::newRow("sums with commas") << ModelChange([](ConditionModel& m) { m.fe_hz[2] = u"1,2"_s; })
                                      << QStringList{u"“后三和值”中的“1,2”不是和值（0～27，以空格分隔）"_s};
    // Three digits add up to 27 at most, so 28 is refused. The message names that entry alone, not
    // the valid 5 beside it.
    QTest::newRow("sum beyond the field")
        << ModelChange([](ConditionModel& m) { m.fe_hz[1] = u"5 28"_s; })
        << QStringList{u"“前三和值”中的“28”不是和值（0～27，以空格分隔）"_s};
    QTest::newRow("sum with a leading zero")
        << ModelChange([](ConditionModel& m) { m.fe_hz[0] = u"05"_s; })
        << QStringList{u"“四星和值”中的“05”不是和值（0～36，以空格分隔）"_s};
    QTest::newRow("sum range inverted") << ModelChange([](ConditionModel& m) {
        m.cb_hezhiFanWei[1] = true;
        m.fe_hz[1] = u"abc"_s; // not read in range mode
        // Sum field k takes its bounds from entries 2k and 2k + 1, so field 1 uses 2 and 3.
        m.fe_hz_1[2] = u"20"_s;
        m.fe_hz_1[3] = u"3"_s;
    }) << QStringList{u"“前三和值 范围”的范围 20～3 下限大于上限"_s};
    // The overall range is reported before the group's range, and one problem does not hide the
    // next.
    QTest::newRow("every problem named") << ModelChange([](ConditionModel& m) {
        m.fe_zRc = {u"5"_s, u"2"_s};
        m.fe_gxrc[0] = u"?"_s;
    }) << QStringList{u"“总容错”的范围 5～2 下限大于上限"_s, u"“关系单独容错”的下限“?”不是整数"_s};
}

void TestInputCheck::problems()
{
    QFETCH(ModelChange, change);
    QFETCH(QStringList, problems);
    ConditionModel model;
    change(model);
    QCOMPARE(InputCheck::problems(model), problems);
}

// No GUI application is needed. The moc include below has to stay because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestInputCheck)
#include "tst_quadrel_input_check.moc"
