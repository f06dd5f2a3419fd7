/*
 * Runs whole evaluations through RunFixture and compares the outcome with sets worked out from the
 * digits of each number. A test builds a ConditionModel, changes a few fields, runs it and checks
 * the RunOutcome: result text, count, summary rows and history file, with the fixture collecting
 * the notices. The fixture keeps its FilterRun between runs, so a second run on the same fixture
 * shows whether the candidates start full again. Slots and flags are read from that FilterRun and
 * describe the latest run, so such checks must come after it.
 */
#include "RunFixture.h"
#include "model/GroupTable.h"
#include "run/FinalCombination.h"
#include "run/HistoryFile.h"
#include "run/RangeField.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

// The frame of the run: preparation, marks, overall tolerance, quick filters, candidate
// groups and their refill, outputs and history.
class TestRunFrame : public QObject
{
    Q_OBJECT

private slots:
    void noConditionKeepsEveryNumber()
    {
        RunFixture f;
        const RunOutcome out = f.run(ConditionModel{});
        QCOMPARE(out.count, 10000);
        QCOMPARE(out.rGroups, 0);
        QVERIFY(out.summary.isEmpty());
        QVERIFY(out.result.startsWith(u"0000 0001 0002"));
        QVERIFY(out.result.endsWith(u"9998 9999"));
        // Each number takes four digits and a separating blank, and the last one has no blank:
        // 10000 * 5 - 1 = 49999 characters.
        QCOMPARE(out.result.size(), 10000 * 5 - 1);
        // Slot 0 holds the candidates, so the groups' slots begin at 1. A group without a
        // condition leaves its flag empty, neither "R" nor "N".
        for (int s = 1; s < f.filterRun().haoma().slotCount(); ++s)
            QVERIFY(f.filterRun().haoma().flag(s).isEmpty());
    }

    // Two "R" groups: 1-1 removes thousands digit 1, 1-4 removes units digit 2.
    void overallRange_data()
    {
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("high");
        QTest::addColumn<int>("allowedLow");
        QTest::addColumn<int>("allowedHigh");
        QTest::newRow("0-0 every group must pass") << "0"
                                                   << "0" << 0 << 0;
        QTest::newRow("1-1 exactly one failure") << "1"
                                                 << "1" << 1 << 1;
        QTest::newRow("0-1") << "0"
                             << "1" << 0 << 1;
        QTest::newRow("2-2 both fail") << "2"
                                       << "2" << 2 << 2;
        // No failure count is both at least 2 and at most 1, so the expected set is empty; the
        // bounds are not swapped.
        QTest::newRow("high below low") << "2"
                                        << "1" << 2 << 1;
        // Both texts fall back to 0, which makes this row as strict as 0-0.
        QTest::newRow("not whole numbers read as 0") << "x"
                                                     << "1.5" << 0 << 0;
        QTest::newRow("spaces around a number") << " 1 "
                                                << "2 " << 1 << 2;
    }
    void overallRange()
    {
        QFETCH(QString, low);
        QFETCH(QString, high);
        QFETCH(int, allowedLow);
        QFETCH(int, allowedHigh);
        ConditionModel m;
        m.cbq.setText(QStringLiteral("1"));
        m.cbg.setText(QStringLiteral("2"));
        m.fe_zRc = {low, high};
        RunFixture f;
        const RunOutcome out = f.run(m);
        // Both groups stay under the overall tolerance whatever the bounds are, so the number of
        // "R" groups does not vary with the row.
        QCOMPARE(out.rGroups, 2);
        COMPARE_SETS(numbersOf(out.result), expectedSet([&](const QString& n) {
                         // Counts the groups a number fails: 1342 fails both (k = 2), 1340 only
                         // the first (k = 1), 3340 none (k = 0). The range 1-1 therefore keeps
                         // 1340 alone of these three.
                         const int k = int(digitOf(n, 1) == 1) + int(digitOf(n, 4) == 2);
                         return k >= allowedLow && k <= allowedHigh;
                     }));
    }

    // A group taken out of the overall tolerance is flagged "N", is not counted in rGroups and
    // removes its numbers on its own. The range 0-1 then covers the single "R" group left, so
    // failing 1-4 costs nothing: 3002 stays, while 1000 goes because of its thousands digit.
    void strictGroupRemovesWhateverTheRange()
    {
        ConditionModel m;
        m.cbq.setText(QStringLiteral("1"));
        m.cbg.setText(QStringLiteral("2"));
        m.cb_zRc.setChecked(0, false); // 1-1 strict
        m.fe_zRc = {QStringLiteral("0"), QStringLiteral("1")};
        RunFixture f;
        const RunOutcome out = f.run(m);
        QCOMPARE(f.filterRun().haoma().flag(1), QStringLiteral("N"));
        QCOMPARE(f.filterRun().haoma().flag(4), QStringLiteral("R"));
        QCOMPARE(out.rGroups, 1);
        QCOMPARE(out.summary.size(), 2);
        QCOMPARE(out.summary[0].rc, false);
        QCOMPARE(out.summary[1].rc, true);
        COMPARE_SETS(numbersOf(out.result), expectedSet([](const QString& n) { return digitOf(n, 1) != 1; }));
    }

    // Where a filter is not under test, its column holds a neutral value: no digits, a same-digit
    // count of 0, a run length of -1. The run column cannot use 0 for this, because 不连 removes the
    // numbers whose run count is 0.
    void quickFilters_data()
    {
        QTest::addColumn<QString>("killDigits");
        QTest::addColumn<int>("box"); // cb_kuaijie index, -1 none
        QTest::addColumn<QString>("removedDigits");
        QTest::addColumn<int>("removedSameCount");
        QTest::addColumn<int>("removedRun");
        QTest::newRow("kill 58") << "58" << -1 << "58" << 0 << -1;
        // One letter voids the whole text, so the 5 beside it is not killed either.
        QTest::newRow("kill text with a letter is ignored") << "5a" << -1 << "" << 0 << -1;
        QTest::newRow("blanks around the kill digits") << " 58 " << -1 << "58" << 0 << -1;
        // Outer blanks are dropped, as in the row above, but a blank between the digits makes the
        // text unusable as a whole.
        QTest::newRow("blank between kill digits is no number") << "5 8" << -1 << "" << 0 << -1;
        QTest::newRow("豹子") << "" << 0 << "" << 4 << -1;
        QTest::newRow("散号") << "" << 3 << "" << 1 << -1;
        QTest::newRow("不连") << "" << 4 << "" << 0 << 0;
        QTest::newRow("二连") << "" << 5 << "" << 0 << 2;
        QTest::newRow("四连") << "" << 7 << "" << 0 << 4;
    }
    void quickFilters()
    {
        QFETCH(QString, killDigits);
        QFETCH(int, box);
        QFETCH(QString, removedDigits);
        QFETCH(int, removedSameCount);
        QFETCH(int, removedRun);
        ConditionModel m;
        m.fe_kuaijie = killDigits;
        // With -1 the boxes keep their start state, and the row tests the kill text alone.
        if (box >= 0)
            m.cb_kuaijie[std::size_t(box)] = true;
        RunFixture f;
        const RunOutcome out = f.run(m);
        const NumClass_4 lib;
        // A number is expected to go as soon as one of the three tests hits. With empty
        // removedDigits the loop does not run, so that test removes nothing.
        COMPARE_SETS(numbersOf(out.result), expectedSet([&](const QString& n) {
                         for (const QChar c : removedDigits)
                             if (n.contains(c))
                                 return false;
                         if (lib.js_tonghaoCountA(n) == removedSameCount)
                             return false;
                         return lib.js_lianhaoCountA(n, -1, QStringLiteral("直选")) != removedRun;
                     }));
    }

    // Uses one fixture for three runs whose order matters: the first takes numbers out of the
    // candidates, the second must find all of them again, and the third repeats the removal in
    // group form.
    void candidateGroupsAndRefill()
    {
        RunFixture f;
        ConditionModel m;
        m.fe_shazhixuan = QStringLiteral("1234 5678");
        RunOutcome out = f.run(m);
        // Two listed numbers leave 10000 - 2 = 9998.
        QCOMPARE(out.count, 9998);
        QVERIFY(!out.result.contains(u"1234"));
        QCOMPARE(out.summary.size(), 1);
        QCOMPARE(out.summary[0].xuhao, QStringLiteral("1-29"));
        QCOMPARE(out.summary[0].maintype, QStringLiteral("直选号码"));
        // This group works on the candidates directly instead of through the tolerance count,
        // hence rc is false and rGroups stays 0.
        QCOMPARE(out.summary[0].rc, false);
        QCOMPARE(out.rGroups, 0);

        // The next run without the kill text refills slot 0 first.
        out = f.run(ConditionModel{});
        QCOMPARE(out.count, 10000);

        // Group form: every ordering of the listed digits.
        m.rb_s_hm = 1;
        out = f.run(m);
        // Sorting maps every ordering to one text, 4321 to 1234 for instance, so two comparisons
        // cover 2 * 24 = 48 numbers and 9952 remain.
        COMPARE_SETS(numbersOf(out.result), expectedSet([](const QString& n) {
                         const NumClass_4 lib;
                         const QString sorted = lib.sort4_xtod(n);
                         return sorted != u"1234" && sorted != u"5678";
                     }));
        QCOMPARE(out.summary[0].maintype, QStringLiteral("组选号码"));
        QVERIFY(f.messages.isEmpty());
    }

    void keepNumbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<bool>("reported");
        QTest::newRow("straight") << "0001 9999" << 0 << "0001 9999" << false;
        // The field is searched for each four-digit number as a substring, not split at blanks:
        // "12345" contains 1234 at its start and 2345 one place later.
        QTest::newRow("substring across numbers") << "12345" << 0 << "1234 2345" << false;
        // A text shorter than four digits contains no number. The field still counts as filled, so
        // nothing is kept, unlike an empty field, which keeps all.
        QTest::newRow("none of the candidates") << "12" << 0 << "" << false;
        // With one digit occurring twice there are 4! / 2! = 12 orderings.
        QTest::newRow("group") << "0012" << 1 << "0012 0021 0102 0120 0201 0210 1002 1020 1200 2001 2010 2100"
                               << false;
        // The stray character causes a notice but does not stop the evaluation: 0001 is still
        // kept.
        QTest::newRow("invalid character reported") << "0001 x" << 0 << "0001" << true;
    }
    void keepNumbers()
    {
        QFETCH(QString, text);
        QFETCH(int, form);
        QFETCH(QString, kept);
        QFETCH(bool, reported);
        ConditionModel m;
        m.fe_dingzhixuan = text;
        m.rb_d_hm = form;
        RunFixture f;
        const RunOutcome out = f.run(m);
        QCOMPARE(out.result, kept);
        // Numbers are counted by the blanks between them, so "0001 9999" gives 1 + 1 = 2. An empty
        // text would also give 1 that way and needs its own case.
        QCOMPARE(out.count, kept.isEmpty() ? 0 : int(kept.count(u' ')) + 1);
        QCOMPARE(f.messages.size(), reported ? 1 : 0);
        if (reported)
            QCOMPARE(f.messages.first(), QStringLiteral("直选大底内容中有非法字符，请重新输入！"));
    }

    // Each number field words its notice on a stray character in its own way, and its summary
    // row says whether the numbers are removed or kept.
    void numberFieldNoticesAndSummary_data()
    {
        QTest::addColumn<bool>("keep");
        QTest::addColumn<int>("form");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("maintype");
        QTest::addColumn<QString>("caozuo");
        QTest::newRow("kill, straight") << false << 0 << "直选大底内容中有非法字符，请重新输入！"
                                        << "直选号码"
                                        << "删除";
        // This notice lacks the 中 found in the other three. The comparison is exact, so the
        // difference has to be preserved.
        QTest::newRow("kill, group") << false << 1 << "组选大底内容有非法字符，请重新输入！"
                                     << "组选号码"
                                     << "删除";
        QTest::newRow("keep, straight") << true << 0 << "直选大底内容中有非法字符，请重新输入！"
                                        << "直选号码"
                                        << "保留";
        QTest::newRow("keep, group") << true << 1 << "组选大底内容中有非法字符，请重新输入！"
                                     << "组选号码"
                                     << "保留";
    }
    void numberFieldNoticesAndSummary()
    {
        QFETCH(bool, keep);
        QFETCH(int, form);
        QFETCH(QString, notice);
        QFETCH(QString, maintype);
        QFETCH(QString, caozuo);
        ConditionModel m;
        (keep ? m.fe_dingzhixuan : m.fe_shazhixuan) = QStringLiteral("0012 x");
        (keep ? m.rb_d_hm : m.rb_s_hm) = form;
        RunFixture f;
        const RunOutcome out = f.run(m);
        QCOMPARE(f.messages, QStringList{notice});
        QCOMPARE(out.summary.size(), 1);
        QCOMPARE(out.summary.first().maintype, maintype);
        // The summary repeats the text as typed, including the character that caused the notice.
        QCOMPARE(out.summary.first().zhibiao, QStringLiteral("0012 x"));
        QCOMPARE(out.summary.first().caozuo, caozuo);
    }

    // The working text separates its numbers with line breaks, and both are removed: 10000 - 2 =
    // 9998. The closing run with an empty model shows that the removal does not carry over.
    void historyWorkingTextRemovesNumbers()
    {
        ConditionModel m;
        m.zhixuan_lishi = QStringLiteral("0000\r\n0001");
        RunFixture f;
        const RunOutcome out = f.run(m);
        QCOMPARE(out.count, 9998);
        QCOMPARE(out.summary.first().xuhao, QStringLiteral("1-38"));
        QCOMPARE(out.summary.first().maintype, QStringLiteral("直选历史号码"));
        QCOMPARE(f.run(ConditionModel{}).count, 10000);
    }

    // With no condition set, no group changes its slot after the preparation, so the slot still
    // shows its start at the end: all 10000 numbers for Filled, none for the other start. Groups
    // marked None are left out.
    void slotStartsFollowTheGroupTable()
    {
        RunFixture f;
        f.run(ConditionModel{});
        for (const GroupInfo& group : GroupTable::groups()) {
            if (group.start == GroupInfo::SlotStart::None)
                continue;
            const int expected = group.start == GroupInfo::SlotStart::Filled ? 10000 : 0;
            QCOMPARE(f.filterRun().haoma().slot(group.slot).count(), expected);
        }
    }

    // Killing all ten thousands digits leaves no number. The history file is written all the same
    // and holds just the line end, so an empty result can be told from a run that wrote no file.
    void everyNumberRemovedStillWritesHistory()
    {
        ConditionModel m;
        m.cbq.setText(QStringLiteral("0123456789"));
        RunFixture f;
        const RunOutcome out = f.run(m);
        QCOMPARE(out.result, QString());
        QCOMPARE(out.count, 0);
        QVERIFY(out.historyWritten);
        QFile file(out.historyFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("\r\n"));
    }

    void historyFileAndStamp()
    {
        RunFixture f;
        // The folder must be absent before the run; otherwise the later checks would not show that
        // the run creates it.
        QVERIFY(!QDir(f.programDir()).exists(QStringLiteral("his")));
        ConditionModel m;
        m.fe_dingzhixuan = QStringLiteral("0001 0002");
        const RunOutcome out = f.run(m);
        QVERIFY(out.historyWritten);
        // The file name depends on the finishing time, so the test derives it from the outcome
        // instead of fixing a value.
        QCOMPARE(out.stamp, HistoryFile::stamp(out.finishedAt));
        QCOMPARE(out.historyFile,
                 QDir(f.programDir()).filePath(QStringLiteral("his/") + out.stamp + u".txt"));
        QFile file(out.historyFile);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("0001 0002\r\n"));
    }

    void stamp_data()
    {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("stamp");
        // Month, day and hour are written without padding, minutes and seconds with two digits:
        // 2014, 1, 14, 9, 05, 03 join to 201411490503.
        QTest::newRow("no leading zeros in month, day, hour")
            << QDateTime(QDate(2014, 1, 14), QTime(9, 5, 3)) << "201411490503";
        // Adjacent literals are joined by the compiler, so the expected stamp is 20231231235958.
        QTest::newRow("two-digit fields") << QDateTime(QDate(2023, 12, 31), QTime(23, 59, 58))
                                          << "2023123123"
                                             "5958";
    }
    void stamp()
    {
        QFETCH(QDateTime, when);
        QFETCH(QString, stamp);
        QCOMPARE(HistoryFile::stamp(when), stamp);
    }

    void timingTextOnlyWithShowtime()
    {
        RunFixture f;
        RunOutcome out = f.filterRun().run(ConditionModel{}, f.context(false));
        QVERIFY(out.timingText.isEmpty());
        out = f.filterRun().run(ConditionModel{}, f.context(true));
        // The measured time differs from run to run, so only the form is fixed: whole seconds, a
        // point and exactly three decimals. The anchors rule out extra text around it.
        QVERIFY(QRegularExpression(QStringLiteral("^计算时间：\\d+\\.\\d{3}秒$"))
                    .match(out.timingText)
                    .hasMatch());
    }

    // An empty program folder switches the history off without failing the run: the file name
    // stays empty, and the numbers are still delivered.
    void runWithoutProgramFolderWritesNoHistory()
    {
        RunFixture f;
        RunContext context = f.context();
        context.programDir.clear();
        const RunOutcome out = f.filterRun().run(ConditionModel{}, context);
        QVERIFY(out.historyFile.isEmpty());
        QVERIFY(!out.historyWritten);
        QCOMPARE(out.count, 10000);
    }

    void rangeFieldReading_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("value");
        QTest::newRow("number") << "12" << 12;
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("fraction") << "1.5" << 0;
        QTest::newRow("letters") << "3a" << 0;
        // A value beyond int becomes 0; it is not cut down to the largest int.
        QTest::newRow("too large") << "99999999999" << 0;
        // A sign is no part of a range field: not understood, so the run takes 0.
        QTest::newRow("negative") << "-1" << 0;
    }
    void rangeFieldReading()
    {
        QFETCH(QString, field);
        QFETCH(int, value);
        QCOMPARE(ToleranceRange::wholeNumber(field), value);
    }
};

// This main creates a QCoreApplication, so the test runs without a display.
QTEST_GUILESS_MAIN(TestRunFrame)
#include "tst_quadrel_run_frame.moc"
