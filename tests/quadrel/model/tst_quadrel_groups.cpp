/*
 * Pins down how group codes lead to the switches of a ConditionModel. A fixed table checks
 * DuiYing() code by code, then two tests walk GroupTable to show that its codes, slots and
 * switches do not collide. The remaining tests change a model through SummaryItemCheck() and read
 * the summary text and the quick panel's classes. Each test makes its own data, so they can run in
 * any order.
 */
#include "model/ConditionModel.h"
#include "model/GroupTable.h"
#include "model/QuickPanel.h"
#include "model/SummaryRecord.h"

#include <QSet>
#include <QTest>

class TestGroups : public QObject
{
    Q_OBJECT

private slots:
    void duiYing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("index");
        // The kind travels through the data table as an int, which needs no metatype registration
        // for the enum; duiYing() casts it back.
        const int zrc = int(SwitchRef::Kind::ZRc);
        const int none = int(SwitchRef::Kind::None);
        QTest::newRow("1-1") << "1-1" << zrc << 0;
        QTest::newRow("1-28") << "1-28" << zrc << 27;
        QTest::newRow("1-31") << "1-31" << zrc << 30;
        QTest::newRow("1-34") << "1-34" << zrc << 33;
        // The index is not simply the number less one. That holds for 1-28 (27) and 1-34 (33), but
        // 1-35 and 1-36 take 28 and 29, and 1-37 goes on at 34.
        QTest::newRow("1-35") << "1-35" << zrc << 28;
        QTest::newRow("1-36") << "1-36" << zrc << 29;
        QTest::newRow("1-37") << "1-37" << zrc << 34;
        QTest::newRow("1-39") << "1-39" << zrc << 35;
        QTest::newRow("1-40") << "1-40" << zrc << 36;
        QTest::newRow("1-41 合跨差值") << "1-41" << zrc << 37;
        QTest::newRow("1-43 合跨总差") << "1-43" << zrc << 39;
        // Index 0 is also used by 1-1, so an index means something only together with its kind.
        QTest::newRow("1-44") << "1-44" << int(SwitchRef::Kind::ZrcDz) << 0;
        QTest::newRow("1-45 杀-定位三码") << "1-45" << zrc << 40;
        QTest::newRow("1-46 定-定位三码") << "1-46" << zrc << 41;
        QTest::newRow("1-47 均值") << "1-47" << zrc << 42;
        // Out of sequence: 1-49 has 43 and 1-54 has 48, while 1-48 comes after them with 49.
        QTest::newRow("1-48") << "1-48" << zrc << 49;
        QTest::newRow("1-49") << "1-49" << zrc << 43;
        QTest::newRow("1-54") << "1-54" << zrc << 48;
        // A code without a switch and a malformed code give the same answer, kind None with index
        // -1.
        QTest::newRow("1-29") << "1-29" << none << -1;
        QTest::newRow("1-38") << "1-38" << none << -1;
        QTest::newRow("1-55") << "1-55" << none << -1;
        QTest::newRow("garbage") << "x-3" << none << -1;
    }
    void duiYing()
    {
        QFETCH(QString, code);
        QFETCH(int, kind);
        QFETCH(int, index);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(DuiYing(code), (SwitchRef{SwitchRef::Kind(kind), index}));
    }

    void tableHasUniqueCodesAndSlots()
    {
        QSet<QString> codes;
        QSet<int> usedSlots;
        for (const GroupInfo& g : GroupTable::groups()) {
            QVERIFY2(!codes.contains(g.code), qPrintable(g.code));
            codes.insert(g.code);
            // Groups without a slot start still need a unique code, but their slot value is
            // neither range-checked nor remembered.
            if (g.start == GroupInfo::SlotStart::None)
                continue;
            QVERIFY(g.slot >= 1 && g.slot <= 53);
            QVERIFY2(!usedSlots.contains(g.slot), qPrintable(g.code));
            usedSlots.insert(g.slot);
        }
        // A group added to or removed from the table has to change this count as well.
        QCOMPARE(codes.size(), 51);
        QVERIFY(GroupTable::find(QStringLiteral("1-44")));
        // Slot and switch index are separate numberings: 1-44 has slot 43 but switch index 0.
        QCOMPARE(GroupTable::find(QStringLiteral("1-44"))->slot, 43);
        QVERIFY(!GroupTable::find(QStringLiteral("1-32")));
    }

    // Every group but 1-29, 1-30, 1-31 and 1-38 reaches an existing switch.
    void everyTolerantGroupHasASwitch()
    {
        QSet<int> used;
        for (const GroupInfo& g : GroupTable::groups()) {
            const SwitchRef ref = DuiYing(g.code);
            if (g.code == u"1-29" || g.code == u"1-30" || g.code == u"1-38") {
                QCOMPARE(ref.kind, SwitchRef::Kind::None);
                continue;
            }
            // 1-31 maps to index 30, yet is not required to have a box there. The ZrcDz kind has
            // its own array, and its index 0 would clash with that of 1-1 in the set below.
            if (g.code == u"1-31" || ref.kind == SwitchRef::Kind::ZrcDz)
                continue;
            QVERIFY2(ToleranceSwitches::exists(ref.index), qPrintable(g.code));
            QVERIFY2(!used.contains(ref.index), qPrintable(g.code));
            used.insert(ref.index);
        }
    }

    void itemCheck()
    {
        ConditionModel m;
        QCOMPARE(SummaryItemCheck(m, QStringLiteral("1-49"), false), false);
        // 1-49 maps to box 43, so that one must go off while its neighbours 42 and 44 keep their
        // initial tick.
        QVERIFY(!m.cb_zRc.isChecked(43));
        QVERIFY(m.cb_zRc.isChecked(42) && m.cb_zRc.isChecked(44));
        // Asking for true still returns false, because 1-29 has no switch to turn on.
        QCOMPARE(SummaryItemCheck(m, QStringLiteral("1-29"), true), false);
        QCOMPARE(SummaryItemCheck(m, QStringLiteral("1-44"), false), false);
        QVERIFY(!m.cb_ZRC_dz[0]);
        // Copied after the two changes above, so the comparison covers only the calls that follow.
        // 1-36 and 1-31 have an index, 29 and 30, but must leave the model as it is.
        const ConditionModel before = m;
        QCOMPARE(SummaryItemCheck(m, QStringLiteral("1-36"), false), false); // names no box
        QCOMPARE(SummaryItemCheck(m, QStringLiteral("1-31"), false), false);
        QCOMPARE(m, before);
    }

    void summaryText()
    {
        const QList<SummaryRecord> records{
            {QStringLiteral("1-1"), QStringLiteral("定位"), QStringLiteral("千位"), QStringLiteral("05"),
             QStringLiteral("删除"), true},
            {QStringLiteral("1-29"), QStringLiteral("直选号码"), QStringLiteral("无"), QStringLiteral("1234"),
             QStringLiteral("删除"), false}};
        // Every line ends in CRLF, the last one too, and each record starts with the separator.
        // The final bool of a record leaves no mark: the true and the false one are written alike.
        QCOMPARE(SummaryFileText(records),
                 QStringLiteral(
                     "序号--指标编号--主类型--子类型--指标内容--操作方式\r\n--1-1--定位--千位--05--删除\r\n"
                     "--1-29--直选号码--无--1234--删除\r\n"));
    }

    void quickPanelClasses()
    {
        ConditionModel m;
        QVERIFY(QuickPanel::sameDigitClasses(m).isEmpty());
        m.cb_kuaijie[0] = true;
        m.cb_kuaijie[3] = true;
        m.cb_kuaijie[4] = true;
        m.cb_kuaijie[7] = true;
        // The order of the digits is part of the check: 41 runs downwards and 04 upwards, so
        // neither a sorted nor a reversed list would do for both.
        QCOMPARE(QuickPanel::sameDigitClasses(m), QStringLiteral("41"));
        QCOMPARE(QuickPanel::consecutiveClasses(m), QStringLiteral("04"));
    }
};

// Starts only a QCoreApplication, so no widget can be created in these tests.
QTEST_GUILESS_MAIN(TestGroups)
#include "tst_quadrel_groups.moc"
