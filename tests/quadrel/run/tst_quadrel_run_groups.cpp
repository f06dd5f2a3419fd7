/*
 * Checks groups of conditions by running a model and comparing the numbers left with a rule
 * applied to every candidate. Each row of the main table pairs a function that edits a fresh
 * ConditionModel with one that decides from a number's text whether it must survive. Positions
 * count from 1 for the thousands digit to 4 for the units digit. Some rules ask NumClass_4 for a
 * value; such rows check how the group uses it, not how it is computed. The remaining tests cover
 * long row tables, settings that must agree, data files, notices and the summary.
 */
#include "RunFixture.h"
#include "model/SpecialShapes.h"

#include <QFile>

namespace {

using Rule = std::function<bool(const QString&)>;
using Setup = std::function<void(ConditionModel&)>;

// Joins two digits in the order of the arguments, not of the number: pair("1209", 4, 3) is "90".
// Positions start at 1, and wrapping the first character in a QString makes the plus join text.
QString pair(const QString& n, int i, int j)
{
    return QString(n.at(i - 1)) + n.at(j - 1);
}

// Both ends are included: sumOf("1234", 2, 4) is 2 + 3 + 4 = 9.
int sumOf(const QString& n, int from, int to)
{
    int s = 0;
    for (int p = from; p <= to; ++p)
        s += digitOf(n, p);
    return s;
}

} // namespace

// The macro specialises a template of Qt's own, so it has to stand outside the unnamed namespace
// that holds the aliases.
Q_DECLARE_METATYPE(Rule)
Q_DECLARE_METATYPE(Setup)

// Each group's evaluation: a model with the group active, and the rule a number must satisfy,
// written straight on the number's text.
class TestRunGroups : public QObject
{
    Q_OBJECT

private slots:
    // A new row must activate exactly one group, because evaluation() expects a single summary
    // record. Fields the setup leaves alone keep their start values, including the group's
    // tolerance.
    void evaluation_data()
    {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<Rule>("keeps");

        QTest::newRow("1-1 千位") << Setup([](ConditionModel& m) {
            m.cbq.setText(QStringLiteral("13"));
        }) << Rule([](const QString& n) { return digitOf(n, 1) != 1 && digitOf(n, 1) != 3; });
        // Each character is a tail to kill. Sums ending in 0 or 5 are the multiples of 5, which is
        // what the rule tests: 7300 has the sum 10 and goes.
        QTest::newRow("1-5 和尾 05") << Setup([](ConditionModel& m) { m.cbhw.setText(QStringLiteral("05")); })
                                     << Rule([](const QString& n) { return sumOf(n, 1, 4) % 5 != 0; });
        // With cbdmcf cleared a repeated digit counts once: 1100 has only one of the two values
        // and goes, though the next row, which counts repeats, keeps it.
        QTest::newRow("1-7 胆码 出2胆 distinct") << Setup([](ConditionModel& m) {
            m.cbd.setText(QStringLiteral("12"));
            m.rbd = 1;
            m.cbdmcf = false;
        }) << Rule([](const QString& n) { return n.contains(u'1') && n.contains(u'2'); });
        QTest::newRow("1-7 胆码 出2胆 计重") << Setup([](ConditionModel& m) {
            m.cbd.setText(QStringLiteral("12"));
            m.rbd = 1;
        }) << Rule([](const QString& n) { return n.count(u'1') + n.count(u'2') >= 2; });
        // Both bounds belong to the range, so the sums 10, 11 and 12 stay.
        QTest::newRow("1-9 范围 10-12") << Setup([](ConditionModel& m) {
            m.cb_hezhiFanWei[0] = true;
            m.fe_hz_1[0] = QStringLiteral("10");
            m.fe_hz_1[1] = QStringLiteral("12");
        }) << Rule([](const QString& n) { return sumOf(n, 1, 4) >= 10 && sumOf(n, 1, 4) <= 12; });
        // An inverted range is not swapped or ignored: no sum lies in it, and every number goes.
        QTest::newRow("1-9 范围 low above high keeps nothing") << Setup([](ConditionModel& m) {
            m.cb_hezhiFanWei[0] = true;
            m.fe_hz_1[0] = QStringLiteral("12");
            m.fe_hz_1[1] = QStringLiteral("10");
        }) << Rule([](const QString&) { return false; });
        // Entries are compared as whole sums, so "1 10" removes the sums 1 and 10 but leaves 11.
        QTest::newRow("1-9 typed sums removed")
            << Setup([](ConditionModel& m) { m.fe_hz[0] = QStringLiteral("1 10"); })
            << Rule([](const QString& n) { return sumOf(n, 1, 4) != 1 && sumOf(n, 1, 4) != 10; });
        // The third sum field covers positions 2 to 4 and takes its bounds from entries 4 and 5.
        // The thousands digit plays no part: 9001 stays.
        QTest::newRow("1-11 后三 range") << Setup([](ConditionModel& m) {
            m.cb_hezhiFanWei[2] = true;
            m.fe_hz_1[4] = QStringLiteral("0");
            m.fe_hz_1[5] = QStringLiteral("1");
        }) << Rule([](const QString& n) { return sumOf(n, 2, 4) <= 1; });
        // Without tolerance a number must pass both rows, each by its own 杀 or 留. 4921 stays (4 +
        // 9 ends in 3, 2 + 1 is 3), while 1421 goes because 1 + 4 is 5.
        QTest::newRow("1-12 each row with its own flag") << Setup([](ConditionModel& m) {
            m.cb_dwlmhw_rc = false;
            m.lv_dwlmhw = {
                {QStringLiteral("杀"), QStringLiteral("千百"), QStringLiteral("5"), QStringLiteral("合值")},
                {QStringLiteral("留"), QStringLiteral("十个"), QStringLiteral("37"), QStringLiteral("合值")}};
        }) << Rule([](const QString& n) {
            const int low = (digitOf(n, 3) + digitOf(n, 4)) % 10;
            return (digitOf(n, 1) + digitOf(n, 2)) % 10 != 5 && (low == 3 || low == 7);
        });
        // Same values, two modes: only a front pair whose thousands digit is 3 above its
        // hundreds digit has the absolute and the tail difference 3.
        QTest::newRow("1-13 each row with its own mode") << Setup([](ConditionModel& m) {
            // Front pair 52 gives 3 in both modes. 25 gives 3 only as the absolute difference, and
            // 18 only as the tail difference, 1 - 8 + 10 = 3, so each fails one row.
            m.cb_dwlmC_rc = false;
            m.lv_dwlmc = {
                {QStringLiteral("留"), QStringLiteral("千百"), QStringLiteral("3"), QStringLiteral("绝对差")},
                {QStringLiteral("留"), QStringLiteral("千百"), QStringLiteral("3"),
                 QStringLiteral("进位差")}};
        }) << Rule([](const QString& n) { return digitOf(n, 1) - digitOf(n, 2) == 3; });
        QTest::newRow("1-14 垃圾复式 kill") << Setup([](ConditionModel& m) {
            m.cb_fsrc = false;
            m.fe_ljfs = QStringLiteral("0123/4567/89/0");
        }) << Rule([](const QString& n) { return !NumClass_4().pd_lj(n, QStringLiteral("0123/4567/89/0")); });
        // The range 1-1 asks for exactly one failed row out of two, which the rule writes as an
        // inequality of two bools. A blank line counted as a third row would shift the number of
        // failures and break the match.
        QTest::newRow("1-14 blank line is no row") << Setup([](ConditionModel& m) {
            m.rb_fs = 0;
            m.fe_ljfs = QStringLiteral("01/01/01/01\r\n\r\n23/23/23/23");
            m.fe_fsrc = {QStringLiteral("1"), QStringLiteral("1")};
        }) << Rule([](const QString& n) {
            const NumClass_4 lib;
            return lib.pd_lj(n, QStringLiteral("01/01/01/01")) != lib.pd_lj(n, QStringLiteral("23/23/23/23"));
        });
        // A doubled digit needs two occurrences: 3312 goes, 3012 stays.
        QTest::newRow("1-16 杀两码 33")
            << Setup([](ConditionModel& m) { m.fe_sha2ma = QStringLiteral("33"); })
            << Rule([](const QString& n) { return n.count(u'3') < 2; });
        // The two digits may stand anywhere and in either order, so 2051 stays.
        QTest::newRow("1-17 定两码 12")
            << Setup([](ConditionModel& m) { m.fe_ding2ma = QStringLiteral("12"); })
            << Rule([](const QString& n) { return n.contains(u'1') && n.contains(u'2'); });
        QTest::newRow("1-21 定三码 019") << Setup([](ConditionModel& m) {
            m.fe_ding3ma = QStringLiteral("019");
        }) << Rule([](const QString& n) { return n.contains(u'0') && n.contains(u'1') && n.contains(u'9'); });
        // Passing one row is enough, so a number goes only when it fails both, and 1234 is the
        // only such number.
        QTest::newRow("1-18 union mode: pass one row") << Setup([](ConditionModel& m) {
            m.lv_dw2m_s = {{QStringLiteral("千-百"), QStringLiteral("12")},
                           {QStringLiteral("十-个"), QStringLiteral("34")}};
            m.rb_dwduoma[4] = false;
            m.rb_dwduoma[5] = true;
        }) << Rule([](const QString& n) { return pair(n, 1, 2) != u"12" || pair(n, 3, 4) != u"34"; });
        // The same rows without tolerance: one failure is enough, so 1200 and 0034 go as well, 100
        // + 100 - 1 = 199 numbers in all.
        QTest::newRow("1-18 direct: pass every row") << Setup([](ConditionModel& m) {
            m.lv_dw2m_s = {{QStringLiteral("千-百"), QStringLiteral("12")},
                           {QStringLiteral("十-个"), QStringLiteral("34")}};
            m.cb_dwlm_rc = false;
        }) << Rule([](const QString& n) { return pair(n, 1, 2) != u"12" && pair(n, 3, 4) != u"34"; });
        // The position name gives the reading order. 个-十 with "90" means units 9 and tens 0, so
        // only 1209 and 1309 remain.
        QTest::newRow("1-19 keep, intersection 0-0") << Setup([](ConditionModel& m) {
            m.lv_dw2m_d = {{QStringLiteral("千-百"), QStringLiteral("12 13")},
                           {QStringLiteral("个-十"), QStringLiteral("90")}};
        }) << Rule([](const QString& n) {
            return (pair(n, 1, 2) == u"12" || pair(n, 1, 2) == u"13") && pair(n, 4, 3) == u"90";
        });
        QTest::newRow("1-44 previous draw 1234")
            << Setup([](ConditionModel& m) { m.fe_dz[0] = QStringLiteral("1234"); })
            << Rule([](const QString& n) {
                   // The six pairs cover every combination of two positions, so a number goes when
                   // it agrees with 1234 in at least two places: 1299 goes, 1999 stays.
                   return pair(n, 3, 4) != u"34" && pair(n, 3, 2) != u"32" && pair(n, 2, 1) != u"21" &&
                          pair(n, 4, 2) != u"42" && pair(n, 4, 1) != u"41" && pair(n, 3, 1) != u"31";
               });
        QTest::newRow("定-定位三码") << Setup([](ConditionModel& m) {
            m.lv_d_dwsanma = {{QStringLiteral("1,2,4"), QStringLiteral("123 456")}};
        }) << Rule([](const QString& n) {
            // The tens digit is skipped because the row names positions 1, 2 and 4: 1273 gives
            // "123" and stays. The code holds digits only, so it cannot match across the blank.
            const QString code = QString(n.at(0)) + n.at(1) + n.at(3);
            return QStringLiteral("123 456").contains(code);
        });
        // The rows overlap in positions 2 and 3. Failing both needs 123 in front and 234 behind,
        // which only 1234 has.
        QTest::newRow("杀-定位三码 union mode: pass one row") << Setup([](ConditionModel& m) {
            m.lv_s_dwsanma = {{QStringLiteral("1,2,3"), QStringLiteral("123")},
                              {QStringLiteral("2,3,4"), QStringLiteral("234")}};
            m.rb_dwduoma[0] = false;
            m.rb_dwduoma[1] = true;
        }) << Rule([](const QString& n) { return n != u"1234"; });
        QTest::newRow("均值 5") << Setup([](ConditionModel& m) {
            m.cbjz.setText(QStringLiteral("5"));
        }) << Rule([](const QString& n) { return NumClass_4().Js_JunZhi(n, 4) != u"5"; });
        QTest::newRow("合跨总差 0") << Setup([](ConditionModel& m) {
            m.cb_hkzc.setText(QStringLiteral("0"));
        }) << Rule([](const QString& n) { return NumClass_4().js_HKZC(n) != u"0"; });
        QTest::newRow("1-27 direct: every relation") << Setup([](ConditionModel& m) {
            // With the tolerance off both relations must hold: 4314 stays (4 = 4 and 3 > 1), 4134
            // goes because 1 is not above 3.
            m.cb_gxrc = false;
            m.lvdwgx = {{QStringLiteral("千位"), QStringLiteral("等于"), QStringLiteral("个位")},
                        {QStringLiteral("百位"), QStringLiteral("大于"), QStringLiteral("十位")}};
        }) << Rule([](const QString& n) {
            return digitOf(n, 1) == digitOf(n, 4) && digitOf(n, 2) > digitOf(n, 3);
        });
        // One failure is allowed out of two relations, so holding either of them is enough.
        QTest::newRow("1-27 tolerance 0-1: one relation") << Setup([](ConditionModel& m) {
            m.fe_gxrc = {QStringLiteral("0"), QStringLiteral("1")};
            m.lvdwgx = {{QStringLiteral("千位"), QStringLiteral("等于"), QStringLiteral("个位")},
                        {QStringLiteral("百位"), QStringLiteral("大于"), QStringLiteral("十位")}};
        }) << Rule([](const QString& n) {
            return digitOf(n, 1) == digitOf(n, 4) || digitOf(n, 2) > digitOf(n, 3);
        });
        QTest::newRow("1-35 direct: every row") << Setup([](ConditionModel& m) {
            m.cb_ym_rc = false;
            m.lv_ym = {{QStringLiteral("千百有码"), QStringLiteral("0"), QStringLiteral("保留")},
                       {QStringLiteral("十个有码"), QStringLiteral("9"), QStringLiteral("保留")}};
        }) << Rule([](const QString& n) { return n.left(2).contains(u'0') && n.mid(2).contains(u'9'); });
        // A digit of 5 or more counts as 大, and the listed shape is removed: 5 * 5 * 5 * 5 = 625
        // numbers go.
        QTest::newRow("1-28 形态 大大大大") << Setup([](ConditionModel& m) {
            m.cb_xtrc = false;
            m.lv = {{QStringLiteral("直选"), QStringLiteral("大大大大"), QStringLiteral("大大大大")}};
        }) << Rule([](const QString& n) {
            return !(digitOf(n, 1) >= 5 && digitOf(n, 2) >= 5 && digitOf(n, 3) >= 5 && digitOf(n, 4) >= 5);
        });
        // The number this pattern hits comes from the fixture's draws, not from the model alone.
        // Changing those draws shifts the expected 5555 here and 5551 in the next row.
        QTest::newRow("1-48 定位形态 ||||")
            << Setup([](ConditionModel& m) { m.lv_dwxt = {QStringLiteral("||||")}; })
            << Rule([](const QString& n) { return n != u"5555"; });
        QTest::newRow("1-48 against the last four") << Setup([](ConditionModel& m) {
            m.lv_dwxt = {QStringLiteral("||||")};
            m.dwxt_lastFour = true;
        }) << Rule([](const QString& n) { return n != u"5551"; });
        QTest::newRow("1-49 奇数合值 kill tail 1")
            << Setup([](ConditionModel& m) { m.fe_jshz[0] = QStringLiteral("1"); })
            << Rule([](const QString& n) {
                   // Adds only the odd digits and compares the tail: 3701 gives 3 + 7 + 1 = 11,
                   // tail 1, and goes; 3800 gives 3 and stays. A number without odd digits has no
                   // such sum and is kept.
                   int odd = 0;
                   bool any = false;
                   for (const QChar c : n) {
                       if (c.digitValue() % 2) {
                           odd += c.digitValue();
                           any = true;
                       }
                   }
                   return !(any && odd % 10 == 1);
               });
        // 定 with the sum form: a number keeps only with small digits (0-4) adding up to 6.
        QTest::newRow("1-54 小数和值 keep sum 6") << Setup([](ConditionModel& m) {
            m.fe_jshz[5] = QStringLiteral("6");
            // Entries 10 and 11 are the keep and kill choice of the sixth field, index 5, so they
            // are switched together.
            m.rb_jshz[10] = true;
            m.rb_jshz[11] = false;
            m.cb_a_xthz[5] = false;
        }) << Rule([](const QString& n) {
            // The full sum is compared, not its tail: 2499 gives 2 + 4 = 6 and stays, whereas 4444
            // gives 16 and goes despite its tail 6.
            int small = 0;
            bool any = false;
            for (const QChar c : n) {
                if (c.digitValue() <= 4) {
                    small += c.digitValue();
                    any = true;
                }
            }
            return any && small == 6;
        });
        // The value 1 belongs to the ten numbers made of one repeated digit; only these are
        // removed.
        QTest::newRow("1-37 AC 1") << Setup([](ConditionModel& m) { m.cb_ac.setText(QStringLiteral("1")); })
                                   << Rule([](const QString& n) { return n.count(n.at(0)) != 4; });
        QTest::newRow("1-40 断组") << Setup([](ConditionModel& m) {
            m.lv_duanzu = {{QStringLiteral("0123/4567/89"), QStringLiteral("1"), QStringLiteral("3")}};
        }) << Rule([](const QString& n) {
            // Counts the digit groups that no digit of the number touches. 0145 leaves only "89"
            // untouched and stays; 0123 leaves two groups untouched and goes.
            int broken = 0;
            for (const QString& group :
                 {QStringLiteral("0123"), QStringLiteral("4567"), QStringLiteral("89")}) {
                bool touched = false;
                for (const QChar c : n)
                    touched = touched || group.contains(c);
                broken += touched ? 0 : 1;
            }
            return broken == 1;
        });
        // 附加 "1" counts a value once: 0055 (pair-sum tails 0 5 5 5 5 0) hits 5 once.
        QTest::newRow("1-34 附加 1: a value counts once") << Setup([](ConditionModel& m) {
            m.lv_hecha = {
                {QStringLiteral("两码合"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("1")}};
        }) << Rule([](const QString& n) { return NumClass_4().js_lmh(n).contains(u'5'); });
        // The counterpart of the row above: 0055 hits 5 four times and goes, while 0512 hits it
        // once, through 0 + 5, and stays.
        QTest::newRow("1-34 附加 0: every hit counts") << Setup([](ConditionModel& m) {
            m.lv_hecha = {
                {QStringLiteral("两码合"), QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("0")}};
        }) << Rule([](const QString& n) { return NumClass_4().js_lmh(n).count(u'5') == 1; });
        // The short entry and the cleared box must lead to the same set as the preceding row,
        // which states the condition through the list.
        QTest::newRow("1-34 quick, 计重 clear: every hit counts") << Setup([](ConditionModel& m) {
            m.cb_HCKJ = true;
            m.fe_hecha[0] = QStringLiteral("5=1:0");
            m.cb_hc[0] = false;
        }) << Rule([](const QString& n) { return NumClass_4().js_lmh(n).count(u'5') == 1; });
        // The range asks for exactly one hit, so the numbers with thousands digit 1 stay although
        // the row is marked 删除.
        QTest::newRow("1-39 定位容错 1-1") << Setup([](ConditionModel& m) {
            m.lv_dwrc = {{QStringLiteral("1/*/*/*"), QStringLiteral("1-1"), QStringLiteral("删除")}};
        }) << Rule([](const QString& n) { return digitOf(n, 1) == 1; });
    }
    void evaluation()
    {
        QFETCH(Setup, setup);
        QFETCH(Rule, keeps);
        ConditionModel m;
        setup(m);
        RunFixture f;
        const RunOutcome out = f.run(m);
        // One record shows that the setup activated its group and that no start value brought in
        // another. A change to the model's defaults can therefore fail here first.
        QCOMPARE(out.summary.size(), 1);
        COMPARE_SETS(numbersOf(out.result), expectedSet(keeps));
    }

    // More rows than the scratch tables of old held: 150 rows of 定位两码, codes "00".."99" then
    // "00".."49"; a number fails two rows when its front pair is below 50, one row otherwise.
    void groupToleranceBeyondHundredRows()
    {
        ConditionModel m;
        // The codes are padded to two digits, 7 becoming "07". Rows 100 to 149 repeat "00" to "49"
        // through the remainder.
        for (int i = 0; i < 150; ++i)
            m.lv_dw2m_s.append(
                {QStringLiteral("千-百"), QStringLiteral("%1").arg(i % 100, 2, 10, QLatin1Char('0'))});
        // Exactly two failures are required: 4900 fails rows 49 and 149 and stays, 5000 fails only
        // row 50 and goes.
        m.fe_dwlm_s_rc = {QStringLiteral("2"), QStringLiteral("2")};
        RunFixture f;
        const RunOutcome out = f.run(m);
        COMPARE_SETS(numbersOf(out.result),
                     expectedSet([](const QString& n) { return n.left(2).toInt() < 50; }));
    }

    // Evaluating the quick entries directly and evaluating them with the range 0-0 must give the
    // same numbers, since allowing no failure means passing every entry.
    void heChaQuickModeMatchesToleranceZero()
    {
        ConditionModel m;
        m.cb_HCKJ = true;
        m.fe_hecha[0] = QStringLiteral("5=1:1");
        m.fe_hecha[4] = QStringLiteral("27");
        m.cb_hcrc = false;
        RunFixture f;
        const QString direct = f.run(m).result;
        m.cb_hcrc = true;
        m.fe_hcrc = {QStringLiteral("0"), QStringLiteral("0")};
        const RunOutcome tolerant = f.run(m);
        QCOMPARE(tolerant.result, direct);
        // Rules out agreement by accident, with both results empty or both full.
        QVERIFY(tolerant.count > 0 && tolerant.count < 10000);
        QCOMPARE(tolerant.summary.first().maintype, QStringLiteral("两码合;三码差;"));
        QCOMPARE(tolerant.summary.first().zhibiao, QStringLiteral("5=1:1;27;"));
        // The entry "5=1:1" with "计重" checked: some two-digit sum has the tail 5 (counted once).
        const NumClass_4 lib;
        // Checks one direction only: each number kept must satisfy the first entry. The second
        // entry removes more, so the sets need not be equal.
        NumberSet inFirst = expectedSet([&](const QString& n) { return lib.js_lmh(n).contains(u'5'); });
        QVERIFY((numbersOf(direct) & ~inFirst).none());
    }

    // A row of unknown kind counts as one failure for every number instead of being skipped. The
    // start range therefore removes all of them, and the range 1-1 keeps all of them.
    void heChaUnknownKindFailsEveryNumber()
    {
        ConditionModel m;
        m.lv_hecha = {
            {QStringLiteral("未知"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1")}};
        RunFixture f;
        QCOMPARE(f.run(m).count, 0);
        m.fe_hcrc = {QStringLiteral("1"), QStringLiteral("1")};
        QCOMPARE(f.run(m).count, 10000);
    }

    void specialShapesReadTheDataFiles()
    {
        RunFixture f;
        // The file name is looked up through the leaf's label, so the test writes to the place the
        // evaluation will read. This has to happen before the run.
        const SpecialShapeLeaf& leaf =
            SpecialShapes::leaves().at(SpecialShapes::leafIndex(QStringLiteral("四星四同-AAAA")));
        QFile file(QDir(f.dataDir()).filePath(leaf.fileName));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Lines are taken whole: "abc" and "12345" are no four-digit numbers and remove nothing.
        // Two valid lines leave 10000 - 2 = 9998; finding 1234 and 2345 inside "12345" would leave
        // fewer.
        file.write("0000\r\n1111\r\nabc\r\n12345\r\n");
        file.close();
        ConditionModel m;
        m.TV = {QStringLiteral("四星四同-AAAA"), QStringLiteral("四星上山")}; // the second file is missing
        m.fe_zRc = {QStringLiteral("0"), QStringLiteral("5")};
        const RunOutcome out = f.run(m);
        QCOMPARE(out.count, 9998);
        QVERIFY(!out.result.contains(u"1111"));
        QCOMPARE(out.summary.size(), 1);
        QCOMPARE(out.summary[0].zhibiao, QStringLiteral("四星四同-AAAA;四星上山;"));
        // The record reports rc as true although the slot is flagged "N" and rGroups stays 0, so
        // the summary cannot be used here to tell whether the group was tolerant.
        QCOMPARE(out.summary[0].rc, true);
        QCOMPARE(f.filterRun().haoma().flag(31), QStringLiteral("N")); // strict whatever the range
        QCOMPARE(out.rGroups, 0);
    }

    // A text without the expected structure causes one notice for the whole run, not one per
    // candidate.
    void decompositionFormatMessage()
    {
        ConditionModel m;
        m.fe_fenjieshi = QStringLiteral("0123456789");
        m.cb_fjsrc = false;
        RunFixture f;
        f.run(m);
        QCOMPARE(f.messages.size(), 1);
    }

    // Activates six groups at once and compares complete records, so a change in any text,
    // separator or blank shows up here.
    void summaryRecords()
    {
        ConditionModel m;
        m.cbd.setText(QStringLiteral("12"));
        m.rbd = 1;
        m.lv_dwlmhw = {
            {QStringLiteral("杀"), QStringLiteral("千百"), QStringLiteral("5"), QStringLiteral("合值")},
            {QStringLiteral("留"), QStringLiteral("十个"), QStringLiteral(" 3 4 "), QStringLiteral("和值")}};
        m.fe_dz[0] = QStringLiteral("1234");
        m.cb_ZRC_dz[0] = false;
        m.fe_hz[1] = QStringLiteral("5");
        m.fe_jshz[0] = QStringLiteral("1");
        m.cb_zRc.setChecked(43, false); // 奇数
        m.fe_shazhixuan = QStringLiteral("0000");
        RunFixture f;
        const RunOutcome out = f.run(m);
        // The order is that of evaluation, not of the codes: 1-29 comes before 1-49 but after
        // 1-44. A choice of at least two 胆 is shown as "2,3,4", a typed sum is framed by blanks,
        // and entries from lists each end in a semicolon.
        const QList<SummaryRecord> expected = {
            {QStringLiteral("1-7"), QStringLiteral("胆码"), QStringLiteral("2,3,4"), QStringLiteral("12"),
             QStringLiteral("保留"), true},
            {QStringLiteral("1-10"), QStringLiteral("前三和值"), QStringLiteral("无"), QStringLiteral(" 5 "),
             QStringLiteral("删除"), true},
            {QStringLiteral("1-12"), QStringLiteral("定位两码合（和）值"),
             QStringLiteral("千百(合值);十个(和值);"), QStringLiteral("5; 3 4 ;"), QStringLiteral("杀;留;"),
             true},
            {QStringLiteral("1-44"), QStringLiteral("定位两码"),
             QStringLiteral("十-个;十-百;百-千;个-百;个-千;十-千;"), QStringLiteral("34;32;21;42;41;31;"),
             QStringLiteral("删除"), false},
            {QStringLiteral("1-29"), QStringLiteral("直选号码"), QStringLiteral("无"), QStringLiteral("0000"),
             QStringLiteral("删除"), false},
            {QStringLiteral("1-49"), QStringLiteral("奇数合值（和值）"), QStringLiteral("无"),
             QStringLiteral("1"), QStringLiteral("True"), false},
        };
        QCOMPARE(out.summary, expected);
        // Of the six records, 1-7, 1-10 and 1-12 have rc set, which gives 3.
        QCOMPARE(out.rGroups, 3);
        // The argument of flag is a slot, a numbering separate from the cb_zRc indexes: group 1-1
        // has slot 1 but index 0.
        QCOMPARE(f.filterRun().haoma().flag(43), QStringLiteral("N"));
        QCOMPARE(f.filterRun().haoma().flag(48), QStringLiteral("N"));
    }
};

QTEST_GUILESS_MAIN(TestRunGroups)
#include "tst_quadrel_run_groups.moc"
