/*
 * Checks the check-up window against a CheckupReport that the test computes itself with
 * SchemeCheckup::run(), and checks that a table sorts by value. Reports and item models are both
 * flattened to one string per row, so a single comparison covers cell text, row order and row
 * count. The window tests set up a MessageRecorder and a ProgramFolder first, then build the
 * window, start a check-up and wait for checkupFinished. Only after that signal do they read the
 * tables, label and chart, which they find by object name, so a renamed widget breaks them.
 */
#include "../../diagnosis/DiagnosisFixture.h"
#include "../backtestui/ProgramFolder.h"
#include "MessageRecorder.h"
#include "backtestui/TableCsv.h"
#include "diagnosisui/CheckupChart.h"
#include "diagnosisui/CheckupTable.h"
#include "diagnosisui/CheckupWindow.h"
#include "widgets/FileDialog.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Goes through the model interface, so it sees the display text that a view would show. The
// separator has to stay the same as in reportRows(), since the two results are compared with each
// other.
QStringList shownRows(const QAbstractItemModel& model)
{
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells.append(model.index(r, c).data().toString());
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// Takes any row type whose cells() gives a list of strings; group rows and tolerance rows both
// pass through here. The order of the rows is kept.
template <typename Row> QStringList reportRows(const QList<Row>& rows)
{
    QStringList out;
    for (const Row& row : rows)
        out.append(row.cells().join(u'|'));
    return out;
}

QList<PastDraw> pastDraws(const QList<DrawRecord>& records)
{
    QList<PastDraw> draws;
    for (const DrawRecord& record : records)
        draws.append(PastDraw::of(record));
    return draws;
}

// A file that cannot be opened reads as empty, so a missing export fails at the comparison with
// the expected CSV. Without QIODevice::Text the line ends are compared byte for byte as well.
QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Sets just the fields the tests need; the others keep what a default CheckupGroupRow holds.
CheckupGroupRow groupRow(const QString& code, int countOff, double profitChange)
{
    CheckupGroupRow row;
    row.code = code;
    row.name = u"定位"_s;
    row.mode = u"必过"_s;
    row.countOff = countOff;
    row.profitChange = profitChange;
    return row;
}

} // namespace

class TestCheckupWindow : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each of its data rows, so every row
    // starts from a reset FileDialog.
    void init() { FileDialog::resetForTest(); }

    // Columns sort by value, not by text: "9" before "10" before "100", "-5" before "3".
    void sortsByValue_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<Qt::SortOrder>("order");
        QTest::addColumn<QStringList>("codes");
        // Column 2 holds countOff: 10, 9 and 100 for 1-1, 1-2 and 1-4. By value that is 9, 10,
        // 100, hence 1-2, 1-1, 1-4; as text "10" and "100" would come before "9".
        QTest::newRow("关闭后注数 up")
            << 2 << Qt::AscendingOrder << QStringList{u"1-2"_s, u"1-1"_s, u"1-4"_s};
        QTest::newRow("关闭后注数 down")
            << 2 << Qt::DescendingOrder << QStringList{u"1-4"_s, u"1-1"_s, u"1-2"_s};
        // The profit changes are 30, 3 and -5, so rising order is -5, 3, 30.
        QTest::newRow("盈亏变化 up") << 10 << Qt::AscendingOrder << QStringList{u"1-4"_s, u"1-2"_s, u"1-1"_s};
        QTest::newRow("代码: evaluation order")
            << 0 << Qt::AscendingOrder << QStringList{u"1-1"_s, u"1-2"_s, u"1-4"_s};
    }
    void sortsByValue()
    {
        QFETCH(int, column);
        QFETCH(Qt::SortOrder, order);
        QFETCH(QStringList, codes);
        CheckupReport report;
        report.groups = {groupRow(u"1-1"_s, 10, 30), groupRow(u"1-2"_s, 9, 3), groupRow(u"1-4"_s, 100, -5)};
        CheckupTable table(CheckupTable::Kind::Groups);
        table.setReport(report);
        // Unsorted, the table has to list the groups in the order of the report. The proxy below
        // sorts a view of it and leaves the table itself alone.
        QCOMPARE(shownRows(table), reportRows(report.groups));
        QSortFilterProxyModel proxy;
        proxy.setSourceModel(&table);
        // A proxy compares the display role unless told otherwise; the table supplies its sort
        // values under Qt::UserRole.
        proxy.setSortRole(Qt::UserRole);
        proxy.sort(column, order);
        QStringList sorted;
        for (int r = 0; r < proxy.rowCount(); ++r)
            sorted.append(proxy.index(r, 0).data().toString());
        QCOMPARE(sorted, codes);
    }

    // The window shows and exports what the check-up gives for the same scheme, draws and span.
    void handCheckedScheme_data()
    {
        // 0 stands for all draws, both in Settings::last and in the spin box of the window.
        QTest::addColumn<int>("last");
        QTest::newRow("all draws") << 0;
        QTest::newRow("last three") << 3;
    }
    void handCheckedScheme()
    {
        QFETCH(int, last);
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        const ConditionModel model = DiagnosisFixture::handModel();
        const RunContext context = RunContext::make(DiagnosisFixture::handDraws(), model.P4L4,
                                                    folder.filePath(u"data"_s), QString());
        SchemeCheckup::Settings settings;
        settings.last = last;
        // The expected report comes from the same check-up code with the same inputs. What is
        // tested is therefore how the window passes on its inputs and shows the result, not the
        // arithmetic.
        const CheckupReport expected =
            SchemeCheckup::run(model, context, pastDraws(BacktestFixture::handCheckedDraws()), settings);
        // With empty lists the table comparisons further down would pass without comparing a
        // single row.
        QVERIFY(!expected.groups.isEmpty());
        QVERIFY(!expected.tolerance.isEmpty());

        CheckupWindow window(model, context, folder.path());
        window.show();
        window.findChild<QSpinBox*>(u"fe_tijian_qishu"_s)->setValue(last);
        // The spy has to exist before the click, or an early signal would be lost. The click
        // itself must return while the check-up is still running, with the start button disabled
        // until it ends.
        QSignalSpy finished(&window, &CheckupWindow::checkupFinished);
        window.findChild<QPushButton*>(u"cmd_kaishitijian"_s)->click();
        QVERIFY(window.isRunning());
        QVERIFY(!window.findChild<QPushButton*>(u"cmd_kaishitijian"_s)->isEnabled());
        QVERIFY(finished.wait(60000));
        QCOMPARE(messages.count(), 0);

        const auto* groups = window.findChild<QTableView*>(u"lv_tijian_tiaojian"_s);
        const auto* tolerance = window.findChild<QTableView*>(u"lv_tijian_zongrongcuo"_s);
        QCOMPARE(shownRows(*groups->model()), reportRows(expected.groups));
        QCOMPARE(shownRows(*tolerance->model()), reportRows(expected.tolerance));
        // The blank after %1 closes the number: a status with 30 tested draws does not match an
        // expected 3.
        QVERIFY(window.findChild<QLabel*>(u"lbl_tijian"_s)
                    ->text()
                    .contains(u"测试期数：%1 "_s.arg(expected.totals.tested)));
        // The chart: one pair of bars per active group, in evaluation order.
        const auto* chart = window.findChild<CheckupChart*>(u"chart_tijian"_s);
        // The three lists run in parallel: the same index means the same group in each.
        QStringList codes;
        QList<double> hitsGained;
        QList<double> numbersAdded;
        for (const CheckupGroupRow& row : expected.groups) {
            codes.append(row.code);
            hitsGained.append(row.hitChange);
            numbersAdded.append(row.addedNumbers);
        }
        QCOMPARE(chart->groupCodes(), codes);
        QCOMPARE(chart->hitsGained(), hitsGained);
        QCOMPARE(chart->numbersAdded(), numbersAdded);

        const QString file = folder.filePath(u"体检.csv"_s);
        // The path has to be set before the click, because the export asks FileDialog for it.
        FileDialog::setNextPath(file);
        window.findChild<QPushButton*>(u"cmd_daochu_tijian"_s)->click();
        CheckupTable table(CheckupTable::Kind::Groups);
        table.setReport(expected);
        QCOMPARE(readAll(file), tableCsv(table));
        // Both sides of the comparison above get their titles from CheckupTable, so a wrong title
        // would go unnoticed there; this line pins the text itself.
        QVERIFY(readAll(file).contains(u"代码,条件,关闭后注数,关闭后命中"_s.toUtf8()));

        // Pictures are saved on request only, when the variable holds a file name, and just for
        // the row with all draws, so the second row does not overwrite them. "a.png" takes the
        // first view and "a_chart.png" the tab with index 1.
        if (last == 0 && !qEnvironmentVariable("QUADREL_CHECKUP_SCREENSHOT").isEmpty()) {
            const QString shot = qEnvironmentVariable("QUADREL_CHECKUP_SCREENSHOT");
            window.resize(1366, 768);
            QVERIFY(window.grab().save(shot));
            window.findChild<QTabWidget*>(u"tab_tijian"_s)->setCurrentIndex(1);
            QVERIFY(window.grab().save(QString(shot).replace(u".png"_s, u"_chart.png"_s)));
        }
    }

    // A scheme without an active condition has nothing to switch off: the chart and the status
    // line say so instead of showing two empty charts without a word.
    void schemeWithoutConditions()
    {
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        const ConditionModel model;
        const RunContext context = RunContext::make(DiagnosisFixture::handDraws(), model.P4L4,
                                                    folder.filePath(u"data"_s), QString());
        CheckupWindow window(model, context, folder.path());
        const auto* chart = window.findChild<CheckupChart*>(u"chart_tijian"_s);
        QVERIFY(chart->note().startsWith(u"开始体检后"_s));

        QSignalSpy finished(&window, &CheckupWindow::checkupFinished);
        window.startCheckup();
        QVERIFY(finished.wait(60000));
        QCOMPARE(messages.count(), 0);
        QVERIFY(chart->groupCodes().isEmpty());
        QCOMPARE(chart->note(), CheckupChart::noGroupsNote());
        const QString status = window.findChild<QLabel*>(u"lbl_tijian"_s)->text();
        // The status has to begin with the count and end with the very note the chart shows; what
        // stands between them is left open.
        QVERIFY2(status.startsWith(u"注数：10000\n"_s) && status.endsWith(CheckupChart::noGroupsNote()),
                 qPrintable(status));

        // A scheme with conditions afterwards shows bars and no note.
        CheckupReport report;
        report.groups.append(groupRow(u"A1"_s, 120, 0));
        // `chart` points to const, so the report goes in through a second look-up of the same
        // widget.
        window.findChild<CheckupChart*>(u"chart_tijian"_s)->setReport(report);
        QVERIFY(chart->note().isEmpty());
        QCOMPARE(chart->groupCodes(), QStringList{u"A1"_s});
    }

    // The program folder gets the first ten records only, while the context still receives
    // handDraws(). checkupFinished has to arrive in this case too, or a caller waiting for it
    // would hang; the table stays empty and there is nothing to export.
    void tooFewDrawsIsReported()
    {
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws().mid(0, 10));
        const ConditionModel model = DiagnosisFixture::handModel();
        CheckupWindow window(model,
                             RunContext::make(DiagnosisFixture::handDraws(), false, QString(), QString()),
                             folder.path());
        QSignalSpy finished(&window, &CheckupWindow::checkupFinished);
        window.startCheckup();
        QVERIFY(finished.wait(60000));
        QCOMPARE(messages.count(), 1);
        QVERIFY2(messages.lastText().startsWith(u"开奖记录不足"_s), qPrintable(messages.lastText()));
        QCOMPARE(window.findChild<QTableView*>(u"lv_tijian_tiaojian"_s)->model()->rowCount(), 0);
        QVERIFY(!window.findChild<QPushButton*>(u"cmd_daochu_tijian"_s)->isEnabled());
    }
};

// Supplies main() with a QApplication, which widgets need. The .moc file is included because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCheckupWindow)
#include "tst_checkup_window.moc"
