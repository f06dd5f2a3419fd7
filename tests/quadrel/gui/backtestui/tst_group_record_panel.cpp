/*
 * Checks the panel that lists the past record of each active condition group. A request made with
 * showFor, or a changed span, is worked out while the event loop turns, and recordsShown tells
 * when the outcome is in the panel. The tests wait for that signal or for isWorking to turn false,
 * and then read the table and the status label. Replaced and cleared requests must end without the
 * signal, and problems with the history appear in the label, not as messages.
 */
#include "../../backtest/BacktestFixture.h"
#include "MessageRecorder.h"
#include "ProgramFolder.h"
#include "backtestui/GroupRecordPanel.h"

#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Gives one string per row with the cells joined by spaces; an empty table gives an empty list,
// which the failure and clear cases rely on.
QStringList shownRows(const GroupRecordPanel& panel)
{
    const auto* view = panel.findChild<QTableView*>(u"lv_tiaojian_jilu"_s);
    QStringList rows;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            cells.append(view->model()->index(r, c).data().toString());
        rows.append(cells.join(u' '));
    }
    return rows;
}

QString status(const GroupRecordPanel& panel)
{
    return panel.findChild<QLabel*>(u"lbl_tiaojian_jilu"_s)->text();
}

// Only 1-1 (thousands digit 1 killed) is active.
ConditionModel thousandsOnly()
{
    ConditionModel m;
    m.cbq.setText(u"1"_s);
    return m;
}

} // namespace

class TestGroupRecordPanel : public QObject
{
    Q_OBJECT

private slots:
    // The records of the hand-checked history (worked out in the fixture's comment): draws
    // 011-016 tested, 1-1 passes at 012, 013 and 016, and so on.
    void handCheckedRecords_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("rows");
        // The columns after the type are passes, pass rate, current miss, longest miss, kills and
        // sole kills. 1-1 removes the numbers of 011, 015 and 016: 3 passes of 6, two misses in a
        // row at the end, 3 kills, one of them alone.
        QTest::newRow("whole history")
            << 0 << u"最近 6 期开奖（20240301-011 至 20240301-016），各条件单独检验："_s
            << QStringList{u"1-1 定位 3 50.00% 2 2 3 1"_s, u"1-2 定位 4 66.67% 0 2 2 1"_s,
                           u"1-4 定位 3 50.00% 0 1 2 0"_s, u"1-48 定位形态 3 50.00% 1 1 2 1"_s};
        // Over 014 to 016 group 1-1 passes once, so its rate is 33.33%, and the kill at 011 no
        // longer counts: 2 kills instead of 3.
        QTest::newRow("last three") << 3
                                    << u"最近 3 期开奖（20240301-014 至 20240301-016），各条件单独检验："_s
                                    << QStringList{u"1-1 定位 1 33.33% 2 2 2 1"_s,
                                                   u"1-2 定位 1 33.33% 0 2 2 1"_s,
                                                   u"1-4 定位 2 66.67% 0 1 1 0"_s,
                                                   u"1-48 定位形态 1 33.33% 1 1 1 1"_s};
    }
    void handCheckedRecords()
    {
        QFETCH(int, last);
        QFETCH(QString, status);
        QFETCH(QStringList, rows);
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        GroupRecordPanel panel(folder.path());
        // Set before showFor, while the panel has no conditions yet, so the one run that follows
        // already uses this span.
        panel.findChild<QSpinBox*>(u"fe_jilu_qishu"_s)->setValue(last);
        QVERIFY(!panel.findChild<QPushButton*>(u"cmd_jilu_shuaxin"_s)->isEnabled());
        QSignalSpy shown(&panel, &GroupRecordPanel::recordsShown);
        panel.showFor(BacktestFixture::handCheckedModel());
        // The panel must report work as soon as showFor returns, or callers that poll isWorking
        // would take it for finished.
        QVERIFY(panel.isWorking());
        QVERIFY(shown.wait(60000));
        // The :: is needed because the fetched test column is also called status and hides the
        // function.
        QCOMPARE(::status(panel), status);
        QCOMPARE(shownRows(panel), rows);
        QVERIFY(panel.findChild<QPushButton*>(u"cmd_jilu_shuaxin"_s)->isEnabled());
        QCOMPARE(messages.count(), 0);

        // The row of a group the summary list selects.
        const auto* view = panel.findChild<QTableView*>(u"lv_tiaojian_jilu"_s);
        panel.selectGroup(u"1-4"_s);
        // Row 2, counted from 0, is the third group of the list, after 1-1 and 1-2.
        QCOMPARE(view->selectionModel()->selectedRows().value(0).row(), 2);
        // 2-1 is not among the records, so the earlier selection has to go rather than stay on a
        // row that does not match.
        panel.selectGroup(u"2-1"_s);
        QVERIFY(view->selectionModel()->selectedRows().isEmpty());
    }

    // Changing the span works the records out again for the same conditions.
    void spanChangeRecounts()
    {
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        GroupRecordPanel panel(folder.path());
        QSignalSpy shown(&panel, &GroupRecordPanel::recordsShown);
        panel.showFor(BacktestFixture::handCheckedModel());
        QVERIFY(shown.wait(60000));
        // The default span is larger than this history, so the first run covers all six testable
        // draws.
        QCOMPARE(shownRows(panel).value(0), u"1-1 定位 3 50.00% 2 2 3 1"_s);
        // Changing the value is enough: there is no second showFor and no click on the refresh
        // button.
        panel.findChild<QSpinBox*>(u"fe_jilu_qishu"_s)->setValue(3);
        QVERIFY(shown.wait(60000));
        QCOMPARE(shownRows(panel).value(0), u"1-1 定位 1 33.33% 2 2 2 1"_s);
    }

    // Nobody asked for the records, so a short or missing history is said in the panel only.
    void tooFewDrawsShownInPanel_data()
    {
        QTest::addColumn<int>("stored");
        QTest::newRow("no history yet") << 0;
        QTest::newRow("context only") << 10;
    }
    void tooFewDrawsShownInPanel()
    {
        QFETCH(int, stored);
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws().mid(0, stored));
        GroupRecordPanel panel(folder.path());
        QSignalSpy shown(&panel, &GroupRecordPanel::recordsShown);
        panel.showFor(BacktestFixture::handCheckedModel());
        // recordsShown is sent here as well, though there are no records, so a waiting caller is
        // not left hanging.
        QVERIFY(shown.wait(60000));
        QCOMPARE(::status(panel), u"开奖记录不足：回测至少需要 11 期开奖记录（前 10 期只作为形态参考）。"_s);
        QVERIFY(shownRows(panel).isEmpty());
        QCOMPARE(messages.count(), 0);
    }

    // A newer run replaces the one whose records are on their way: only its records show.
    void newerRequestWins()
    {
        // A long history before the hand-checked one keeps the first request busy.
        QList<DrawRecord> draws;
        // 20000 draws at 120 a day end in June 2020, well before the hand-checked ones of March
        // 2024, so the joined list stays in issue order.
        for (int i = 0; i < 20000; ++i)
            draws.append({QDate(2020, 1, 1).addDays(i / 120).toString(u"yyyyMMdd"_s) +
                              u"-%1"_s.arg(i % 120 + 1, 3, 10, QLatin1Char('0')),
                          u"%1"_s.arg((i * 7919) % 100000, 5, 10, QLatin1Char('0')), QString()});
        draws += BacktestFixture::handCheckedDraws();
        const ProgramFolder folder(draws);
        GroupRecordPanel panel(folder.path());
        QSignalSpy shown(&panel, &GroupRecordPanel::recordsShown);
        panel.showFor(BacktestFixture::handCheckedModel());
        // Called without returning to the event loop, so the first request cannot have delivered
        // its records yet.
        panel.showFor(thousandsOnly());
        QTRY_VERIFY_WITH_TIMEOUT(!panel.isWorking(), 120000);
        // Counted once the panel is idle: one signal means that the replaced request ended
        // silently.
        QCOMPARE(shown.count(), 1);
        const QStringList rows = shownRows(panel);
        // The first model would give four rows, the second gives one, so the row count tells whose
        // records are shown.
        QCOMPARE(rows.size(), 1);
        QVERIFY2(rows.at(0).startsWith(u"1-1 定位 "_s), qPrintable(rows.at(0)));
        // A run counts the newest thousand draws unless the player asks for more.
        QVERIFY2(::status(panel).startsWith(u"最近 1000 期开奖"_s), qPrintable(::status(panel)));
    }

    // Clearing while records are on their way: the panel stays empty.
    void clearWhileWorking()
    {
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        GroupRecordPanel panel(folder.path());
        QSignalSpy shown(&panel, &GroupRecordPanel::recordsShown);
        panel.showFor(BacktestFixture::handCheckedModel());
        panel.clear();
        // The work may take a moment to stop after clear, so its end is polled; checking earlier
        // could miss records that come in late.
        QTRY_VERIFY_WITH_TIMEOUT(!panel.isWorking(), 60000);
        QCOMPARE(shown.count(), 0);
        QVERIFY(shownRows(panel).isEmpty());
        QCOMPARE(::status(panel), u"计算后统计各条件的历史记录"_s);
        // Clearing also drops the conditions, so there is nothing to refresh until the next
        // showFor.
        QVERIFY(!panel.findChild<QPushButton*>(u"cmd_jilu_shuaxin"_s)->isEnabled());
    }
};

QTEST_MAIN(TestGroupRecordPanel)
#include "tst_group_record_panel.moc"
