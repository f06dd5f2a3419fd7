/*
 * Feeds short import texts to ImportConditions and compares the ConditionModel, the returned
 * report and the raised messages with what is expected. A text consists of lines such as
 * [KEY@flag=value]; the tests pin down which part of the model a key fills, how the flags S (kill)
 * and D (keep) change the stored value, and what gets skipped or refused. The table tests take a
 * fresh model for each data row, import one text and look at one place in the model. A message
 * handler installed around each run collects the messages, so that a refusal can be checked by its
 * text.
 */
#include "model/ConditionImport.h"
#include "model/ConditionModel.h"
#include "util/MessageSink.h"

#include <QTest>

// One row from its cells joined with "|".
static QStringList row(const char* cells)
{
    // split keeps empty parts, so a trailing "|" yields an empty last cell: "杀|百十|3|" has four
    // cells, not three.
    return QString::fromUtf8(cells).split(u'|');
}

// The rows of a list by its control name.
static const ConditionRows& rowsOf(const ConditionModel& m, const QString& list)
{
    if (list == u"lvdm")
        return m.lvdm;
    if (list == u"lv_dwlmhw")
        return m.lv_dwlmhw;
    if (list == u"lv_dwlmc")
        return m.lv_dwlmc;
    if (list == u"lv")
        return m.lv;
    if (list == u"lv_hecha")
        return m.lv_hecha;
    if (list == u"lv_dwrc")
        return m.lv_dwrc;
    // Reached for lv_duanzu and for any name not tested above, so a further list in the tables
    // needs its own branch or it is compared with the wrong rows.
    return m.lv_duanzu;
}

// QTest runs the private slots as tests. init and cleanup are called around each test and each of
// its data rows, and a slot ending in _data fills the table for the test of the same name.
class TestImport : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The refusal test compares the whole list, so messages of an earlier run must be gone.
        m_messages.clear();
        MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon) {
            m_messages << title + u'|' + text;
        });
    }
    // The handler captures this, so it is taken out again before the test object can go away.
    void cleanup() { MessageSink::setHandler({}); }

    void digitBoxes_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::newRow("kill checks listed digits") << ""
                                                   << "[DW_Q@S=05]"
                                                   << "05";
        // Kill adds to the boxes already checked: 3 together with 0 and 5 gives 035.
        QTest::newRow("kill keeps other checks") << "3"
                                                 << "[DW_Q@S=05]"
                                                 << "035";
        // A checked box stands for a digit to kill, so keeping 0 and 5 checks the other eight.
        QTest::newRow("keep checks the others") << ""
                                                << "[DW_Q@D=05]"
                                                << "12346789";
        // Keep decides all ten boxes anew: 0 and 5 were checked before and end up unchecked.
        QTest::newRow("keep ignores earlier state") << "0579"
                                                    << "[DW_Q@D=05]"
                                                    << "12346789";
        QTest::newRow("keep with nothing listed checks all") << ""
                                                             << "[DW_Q@D=]"
                                                             << "0123456789";
        QTest::newRow("any other flag is keep") << ""
                                                << "[DW_Q@X=05]"
                                                << "12346789";
        // The brackets of the first line and the equals sign of the second are enough for the text
        // to be accepted; the second line then applies without brackets of its own.
        QTest::newRow("brackets optional per line") << ""
                                                    << "[x]\r\nDW_Q@S=7"
                                                    << "7";
        // One wrong character drops the whole value, so the 0 in 0a is not checked either.
        QTest::newRow("non-digit value skipped") << "1"
                                                 << "[DW_Q@S=0a]"
                                                 << "1";
        QTest::newRow("flag missing skipped") << "1"
                                              << "[DW_Q=05]"
                                              << "1";
    }
    void digitBoxes()
    {
        QFETCH(QString, before);
        QFETCH(QString, text);
        QFETCH(QString, after);
        ConditionModel m;
        QVERIFY(m.cbq.setText(before));
        // accepted speaks of the text, not of its lines: it is true even for the rows whose only
        // line is skipped.
        QVERIFY(ImportConditions(text, m).accepted);
        QCOMPARE(m.cbq.text(), after);
    }

    void everyDigitKeyReachesItsRow()
    {
        ConditionModel m;
        ImportConditions(
            QStringLiteral("[DW_B@S=1]\r\n[DW_S@S=2]\r\n[DW_G@S=3]\r\n[HW@S=4]\r\n[KD@S=5]\r\n[JZ@S=6]\r\n"
                           "[ZDZ@S=7]\r\n[ZXZ@S=8]\r\n[ZWJH@S=9]\r\n[FWJH@S=0]\r\n[HKHW@S=1]\r\n[HKC@S=2]"),
            m);
        // In the order of the keys above: row i must hold character i of the expected string, so
        // both lists and the string have to be extended together.
        const QList<const DigitBoxes*> rows{&m.cbb,     &m.cbs,     &m.cbg,     &m.cbhw,
                                            &m.cbkd,    &m.cbjz,    &m.cb_zdz,  &m.cb_zxz,
                                            &m.cb_zwjw, &m.cb_fwjw, &m.cb_hkhw, &m.cb_hkc};
        const QString expected = QStringLiteral("123456789012");
        for (qsizetype i = 0; i < rows.size(); ++i)
            QCOMPARE(rows.at(i)->text(), QString(expected.at(i)));
        // No DW_Q line was imported, so this row must have stayed empty.
        QVERIFY(!m.cbq.any());
    }

    void listRows_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("list");
        QTest::addColumn<ConditionRows>("rows");
        QTest::newRow("QBHW kill") << "[QBHW@S=05]"
                                   << "lv_dwlmhw" << ConditionRows{row("杀|千百|05|合值")};
        QTest::newRow("QBHW keep") << "[QBHW@D=05]"
                                   << "lv_dwlmhw" << ConditionRows{row("留|千百|12346789|合值")};
        // The comma is dropped before the complement is taken: all digits without 1 and 3 are
        // 02456789.
        QTest::newRow("SGC keep") << "[SGC@D=1,3]"
                                  << "lv_dwlmc" << ConditionRows{row("留|十个|02456789|")};
        QTest::newRow("BSC kill") << "[BSC@S=3]"
                                  << "lv_dwlmc" << ConditionRows{row("杀|百十|3|")};
        // The parts change places: of 12@1@3579 the third becomes the first cell, the first gets
        // commas between its digits, giving 3579, then 1,2 and then 1.
        QTest::newRow("DANMA") << "[DANMA=12@1@3579;0@0@18]"
                               << "lvdm" << ConditionRows{row("3579|1,2|1"), row("18|0|0")};
        // The last cell is derived, not imported: it is the number of groups between the slashes,
        // here 3.
        QTest::newRow("DZ") << "[DZ=0123/456/789@01]"
                            << "lv_duanzu" << ConditionRows{row("0123/456/789|01|3")};
        QTest::newRow("DWRC kill") << "[DWRC=01/2/789/5@0-1@S]"
                                   << "lv_dwrc" << ConditionRows{row("01/2/789/5|0-1|删除")};
        // Keep is rewritten as kill, position by position: 01 becomes 23456789 and 2 becomes
        // 013456789. That is why the last cell reads 删除 for both flags.
        QTest::newRow("DWRC keep") << "[DWRC=01/2/789/5@0-1@D]"
                                   << "lv_dwrc"
                                   << ConditionRows{row("23456789/013456789/0123456/012346789|0-1|删除")};
        // The complement of all ten digits is empty and is written as *, the same as a position
        // given as * from the start.
        QTest::newRow("DWRC keep star and full set")
            << "[DWRC=*/0123456789/1/2@1-2@D]"
            << "lv_dwrc" << ConditionRows{row("*/*/023456789/013456789|1-2|删除")};
        QTest::newRow("XT_DX two patterns")
            << "[XT_DX@S=大小小大,小大大小]"
            << "lv" << ConditionRows{row("直选|大小小大|大小小大"), row("直选|小大大小|小大大小")};
        // XT_DX has an effect with S alone and RY2MH with D alone; the other flag adds no row, yet
        // the text still counts as accepted.
        QTest::newRow("XT_DX keep does nothing") << "[XT_DX@D=大小小大]"
                                                 << "lv" << ConditionRows{};
        QTest::newRow("RY2MH keep") << "[RY2MH@D=0123]"
                                    << "lv_hecha" << ConditionRows{row("两码合|0123|123456789|1")};
        QTest::newRow("RY2MH kill does nothing") << "[RY2MH@S=0123]"
                                                 << "lv_hecha" << ConditionRows{};
        QTest::newRow("RY3MHC kind") << "[RY3MHC@D=5]"
                                     << "lv_hecha" << ConditionRows{row("三码合差|5|123456789|1")};
        // The entries of a line stand or fall together: the first one is complete, but the second
        // has two parts instead of three, so neither becomes a row.
        QTest::newRow("DANMA entry without all parts skips the line") << "[DANMA=12@1@3579;0@18]"
                                                                      << "lvdm" << ConditionRows{};
        QTest::newRow("DZ entry with empty groups skips the line") << "[DZ=@01]"
                                                                   << "lv_duanzu" << ConditionRows{};
        QTest::newRow("trailing separator is no entry") << "[DZ=01/23@0;]"
                                                        << "lv_duanzu" << ConditionRows{row("01/23|0|2")};
    }
    void listRows()
    {
        QFETCH(QString, text);
        QFETCH(QString, list);
        QFETCH(ConditionRows, rows);
        ConditionModel m;
        QVERIFY(ImportConditions(text, m).accepted);
        QCOMPARE(rowsOf(m, list), rows);
    }

    void fields()
    {
        ConditionModel m;
        const ImportReport report = ImportConditions(
            QStringLiteral("[FJS=a;b]\r\n[HZ@S=3 10 12]\r\n[FS@D=01/2/3/4;5/6/7/8]\r\n[RY2M@S=01 23]\r\n"
                           "[RY3M@D=012]\r\n[ZUXUAN@S=0112]\r\n[ZHIXUAN@D=1234 5678]"),
            m);
        QCOMPARE(report.appliedLines, 7);
        // Semicolons separate entries in the import text and turn into \r\n in the multi-line
        // fields.
        QCOMPARE(m.fe_fenjieshi, QStringLiteral("a\r\nb"));
        QCOMPARE(m.fe_hz[0], QStringLiteral("3 10 12"));
        QCOMPARE(m.fe_ljfs, QStringLiteral("01/2/3/4\r\n5/6/7/8"));
        QCOMPARE(m.rb_fs, 0);
        QCOMPARE(m.fe_sha2ma, QStringLiteral("01 23"));
        QCOMPARE(m.fe_ding3ma, QStringLiteral("012"));
        QCOMPARE(m.fe_shazhixuan, QStringLiteral("0112"));
        // ZUXUAN and ZHIXUAN differ in the choice stored beside the text: 1 for the former, 0 for
        // the latter, whichever of the two fields the flag selects.
        QCOMPARE(m.rb_s_hm, 1);
        QCOMPARE(m.fe_dingzhixuan, QStringLiteral("1234 5678"));
        QCOMPARE(m.rb_d_hm, 0);
    }

    void laterLineWinsForFieldsAndRowsAccumulate()
    {
        ConditionModel m;
        ImportConditions(QStringLiteral("[RY2M@S=01]\r\n[QBHW@S=1]\r\n[RY2M@S=23]\r\n[QBHW@S=2]"), m);
        QCOMPARE(m.fe_sha2ma, QStringLiteral("23"));
        QCOMPARE(m.lv_dwlmhw.size(), 2);
    }

    void keepSumsPutsTheOtherSums()
    {
        ConditionModel m;
        ImportConditions(
            QStringLiteral("[HZ@D=0 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 "
                           "28 29 30 31 32 33 34 35]"),
            m);
        // Four digits add up to between 0 and 36, so with 0 to 35 kept, 36 is the one sum left
        // over.
        QCOMPARE(m.fe_hz[0], QStringLiteral("36"));
        // A marker that must survive: x makes the list malformed, and then not even its valid 1
        // may replace the field.
        m.fe_hz[0] = QStringLiteral("keep");
        ImportConditions(QStringLiteral("[HZ@D=1 x]"), m);
        QCOMPARE(m.fe_hz[0], QStringLiteral("keep"));
    }

    void refusedWithoutBracketsOrEquals_data()
    {
        QTest::addColumn<QString>("text");
        // A text must contain [ and ] and = to be accepted; each row lacks at least one of them.
        QTest::newRow("no brackets") << "DW_Q@S=05";
        QTest::newRow("no equals") << "[DW_Q@S05]";
        QTest::newRow("no closing bracket") << "[DW_Q@S=05";
        QTest::newRow("empty") << "";
    }
    void refusedWithoutBracketsOrEquals()
    {
        QFETCH(QString, text);
        ConditionModel m;
        const ImportReport report = ImportConditions(text, m);
        QVERIFY(!report.accepted);
        // A refusal leaves the model as it was and raises exactly one message.
        QCOMPARE(m, ConditionModel{});
        QCOMPARE(m_messages, QStringList{QStringLiteral("操作提示|外部数据格式有误，请重新操作！")});
    }

    void unknownAndMalformedLinesAreSkippedOthersApplied()
    {
        ConditionModel m;
        const ImportReport report = ImportConditions(
            QStringLiteral("[DW_Q@S=1]\r\n[NOPE@S=1]\r\n\r\n[garbage]\r\n[KD@S=x]\n[HW@S=2]"), m);
        QVERIFY(report.accepted);
        QCOMPARE(report.appliedLines, 2);
        QCOMPARE(report.ignoredLines, QList<int>{2});
        // Lines are numbered from 1, and the blank third line counts although it is reported
        // nowhere. The fifth line ends in a bare \n, which separates lines just as \r\n does. The
        // extra parentheses keep the comma between the braces from splitting the macro's
        // arguments.
        QCOMPARE(report.malformedLines, (QList<int>{4, 5}));
        QCOMPARE(m.cbq.text(), QStringLiteral("1"));
        QCOMPARE(m.cbhw.text(), QStringLiteral("2"));
        QVERIFY(!m.cbkd.any());
        QVERIFY(m_messages.isEmpty());
    }

    void thirdValuePartIsIgnored()
    {
        ConditionModel m;
        ImportConditions(QStringLiteral("[RY2M@S=01=23]"), m);
        QCOMPARE(m.fe_sha2ma, QStringLiteral("01"));
    }

private:
    QStringList m_messages;
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class.
QTEST_GUILESS_MAIN(TestImport)
#include "tst_quadrel_import.moc"
