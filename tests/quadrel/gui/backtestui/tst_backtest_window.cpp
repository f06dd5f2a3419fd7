/*
 * Drives the backtest window as a player would, through its buttons and fields found by object
 * name, against a temporary program folder holding a known draw history. A run works while the
 * event loop turns and reports its end by a signal, so the tests set a signal spy first, start the
 * run, wait, and then read the labels, tables, chart and progress bar. The same pattern covers
 * cancelling and importing. File dialogs are answered beforehand through FileDialog, and
 * MessageRecorder counts the messages, so nothing waits for a person.
 */
#include "../../backtest/BacktestFixture.h"
#include "MessageRecorder.h"
#include "ProgramFolder.h"
#include "backtestui/BacktestChart.h"
#include "backtestui/BacktestWindow.h"
#include "widgets/FileDialog.h"

#include <QClipboard>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

using namespace Qt::StringLiterals;

namespace {

// Made-up draws, 120 a day, digits from a fixed rule: only their number matters.
QList<DrawRecord> longHistory(int count)
{
    // Draw 0 is 20200101-001, draw 119 is 20200101-120 and draw 120 starts the next day as
    // 20200102-001, so the issues rise steadily and none repeats.
    QList<DrawRecord> draws;
    for (int i = 0; i < count; ++i) {
        const QString day = QDate(2020, 1, 1).addDays(i / 120).toString(u"yyyyMMdd"_s);
        draws.append({day + u"-%1"_s.arg(i % 120 + 1, 3, 10, QLatin1Char('0')),
                      u"%1"_s.arg((i * 7919 + 12345) % 100000, 5, 10, QLatin1Char('0')), u"09:00"_s});
    }
    return draws;
}

// Reads through the view's own model, so the text is what the view has to show, in the model's
// column order.
QString row(const QTableView& view, int r)
{
    QStringList cells;
    for (int c = 0; c < view.model()->columnCount(); ++c)
        cells.append(view.model()->index(r, c).data().toString());
    return cells.join(u'|');
}

// A file that cannot be opened gives an empty array, which fails the comparison in the caller
// instead of needing a check of its own.
QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestBacktestWindow : public QObject
{
    Q_OBJECT

private:
    // Runs the window's backtest and waits for its end; the window stays live meanwhile.
    static bool runToEnd(BacktestWindow& window)
    {
        // The spy has to exist before the click, or a signal sent early would be lost.
        QSignalSpy finished(&window, &BacktestWindow::backtestFinished);
        window.findChild<QPushButton*>(u"cmd_kaishihuice"_s)->click();
        // A run that did not start would send no signal; leaving here saves the two-minute wait
        // and fails the caller's QVERIFY at once.
        if (!window.isRunning())
            return false;
        // wait counts signals that arrive from this point on, so the window must send
        // backtestFinished from the event loop and not from within the click. It returns false
        // when the time is up.
        return finished.wait(120000);
    }

    static QString totalsText(const BacktestWindow& window)
    {
        return window.findChild<QLabel*>(u"lbl_huice_zongji"_s)->text();
    }

private slots:
    // Qt Test calls this before each test function and each of its data rows, so a path or title
    // left by one case cannot leak into the next.
    void init() { FileDialog::resetForTest(); }

    void handCheckedHistory_data()
    {
        QTest::addColumn<int>("last");
        QTest::addColumn<double>("stake");
        QTest::addColumn<double>("prize");
        QTest::addColumn<QString>("totals");
        QTest::addColumn<QStringList>("draws");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<int>("hits");

        // Cells joined by "|"; the last two name the groups that removed the winning number and
        // those that alone lost it.
        const QStringList allDraws{u"20240301-011|51562|8100|未中|1-1 1-4 1-48|"_s,
                                   u"20240301-012|07345|8100|中||"_s,
                                   u"20240301-013|90702|8820|中||"_s,
                                   u"20240301-014|20009|8820|未中|1-2|1-2"_s,
                                   u"20240301-015|41002|8820|未中|1-1 1-2 1-4|"_s,
                                   u"20240301-016|61234|8100|未中|1-1 1-48|1-1 1-48"_s};
        // Passes and kills are counted apart, so they need not add up to the six draws. 1-48
        // passes 3 times and so fails 3 times, yet it has 2 kills (011 and 016): its third
        // failure, at 014, is not listed among that draw's removers. Likewise 1-4 fails at 013,
        // which is still a hit.
        const QStringList allGroups{u"1-1|定位|3|50.00%|2|2|3|1"_s, u"1-2|定位|4|66.67%|0|2|2|1"_s,
                                    u"1-4|定位|3|50.00%|0|1|2|0"_s, u"1-48|定位形态|3|50.00%|1|1|2|1"_s};
        // 0 means the whole history: 16 draws less 10 of context leave 6 tested. Their counts add
        // up to 50760 numbers, so the average is 8460, the stake 50760 × 2 = 101520, the prize 2 ×
        // 10000 = 20000 and the balance -81520.
        QTest::newRow("every draw after the context")
            << 0 << 2.0 << 10000.0
            << u"测试期数：6 命中：2 命中率：33.33% 平均注数：8460.00\n最长连续未中：3 当前连续未中：3\n"
               u"投入：101520 元 奖金：20000 元 盈亏：-81520 元（单注金额 2 元，单倍奖金 10000 元）"_s
            << allDraws << allGroups << 2;
        // Here 8820 + 8820 + 8100 = 25740 numbers, an average of 8580 and a stake of 25740 × 0.5 =
        // 12870. The draw rows equal the tail of the full run, because a shorter span changes
        // which draws are tested and not the context before them. The group figures do change,
        // since they cover the tested draws alone.
        QTest::newRow("last three, other stake and prize")
            << 3 << 0.5 << 9800.0
            << u"测试期数：3 命中：0 命中率：0.00% 平均注数：8580.00\n最长连续未中：3 当前连续未中：3\n"
               u"投入：12870 元 奖金：0 元 盈亏：-12870 元（单注金额 0.50 元，单倍奖金 9800 元）"_s
            << allDraws.mid(3)
            << QStringList{u"1-1|定位|1|33.33%|2|2|2|1"_s, u"1-2|定位|1|33.33%|0|2|2|1"_s,
                           u"1-4|定位|2|66.67%|0|1|1|0"_s, u"1-48|定位形态|1|33.33%|1|1|1|1"_s}
            << 0;
    }
    void handCheckedHistory()
    {
        QFETCH(int, last);
        QFETCH(double, stake);
        QFETCH(double, prize);
        QFETCH(QString, totals);
        QFETCH(QStringList, draws);
        QFETCH(QStringList, groups);
        QFETCH(int, hits);

        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
        window.show();
        // The size is polled because the history may arrive after the constructor has returned; 16
        // counts the ten context draws too.
        QTRY_COMPARE(window.historySize(), 16);
        QCOMPARE(window.findChild<QLabel*>(u"lbl_P4L4"_s)->text(), u"号码：后四"_s);
        window.findChild<QSpinBox*>(u"fe_huice_qishu"_s)->setValue(last);
        window.findChild<QDoubleSpinBox*>(u"fe_danzhujine"_s)->setValue(stake);
        window.findChild<QDoubleSpinBox*>(u"fe_danbeijiangjin"_s)->setValue(prize);
        QVERIFY(runToEnd(window));

        QCOMPARE(totalsText(window), totals);
        const auto* drawView = window.findChild<QTableView*>(u"lv_huice_zhuqi"_s);
        QStringList shownDraws;
        for (int r = 0; r < drawView->model()->rowCount(); ++r)
            shownDraws.append(row(*drawView, r));
        QCOMPARE(shownDraws, draws);
        const auto* groupView = window.findChild<QTableView*>(u"lv_huice_tiaojian"_s);
        QStringList shownGroups;
        for (int r = 0; r < groupView->model()->rowCount(); ++r)
            shownGroups.append(row(*groupView, r));
        QCOMPARE(shownGroups, groups);
        const auto* chart = window.findChild<BacktestChart*>(u"chart_huice"_s);
        // The curve ends at the totals, each miss is marked and, being few, named on the time axis.
        QCOMPARE(chart->pointCount(), draws.size());
        // The expected misses come from the data row's hits, so that column has to agree with the
        // draws column.
        QCOMPARE(chart->missCount(), draws.size() - hits);
        // Adds up the third cell of the expected rows, the count of numbers bet on, to get the
        // stake independently of the window's own totals.
        const qint64 numbers =
            std::accumulate(draws.begin(), draws.end(), qint64(0), [](qint64 sum, const QString& d) {
                return sum + d.section(u'|', 2, 2).toLongLong();
            });
        // For the full run this is 2 × 10000 - 50760 × 2 = -81520, the same balance as in the
        // totals text.
        QCOMPARE(chart->lastProfit(), hits * prize - double(numbers) * stake);
        QCOMPARE(chart->lastHitRate(), double(hits) / double(draws.size()));
        // In the full run the misses are 011, 014, 015 and 016. With six draws a twelfth of the
        // axis is half a draw, so even neighbouring misses all keep their labels.
        QStringList missed;
        for (const QString& d : draws)
            if (d.section(u'|', 3, 3) == u"未中"_s)
                missed.append(d.section(u'|', 0, 0));
        QCOMPARE(chart->timeLabels(), missed);
        const auto* progress = window.findChild<QProgressBar*>(u"pb_huice"_s);
        QCOMPARE(progress->value(), draws.size());
        QCOMPARE(progress->maximum(), draws.size());
        QVERIFY(window.findChild<QPushButton*>(u"cmd_daochu_zhuqi"_s)->isEnabled());
        QCOMPARE(messages.count(), 0);

        // Pictures are taken on request, when the variable names a file, and for the full run
        // alone. The name should contain ".png", because the chart's picture gets its own name by
        // replacing that part.
        const QString shot = qEnvironmentVariable("QUADREL_BACKTEST_SCREENSHOT");
        if (!shot.isEmpty() && last == 0) {
            window.resize(1366, 768);
            QVERIFY(window.grab().save(shot));
            window.findChild<QTabWidget*>(u"tab_huice"_s)->setCurrentIndex(2);
            QVERIFY(window.grab().save(QString(shot).replace(u".png"_s, u"_chart.png"_s)));
        }
    }

    // The time axis names the missed issues while there are at most kNamedMisses of them, else
    // up to eight issues evenly spread from the first tested draw.
    void chartTimeAxis_data()
    {
        QTest::addColumn<QString>("hits");        // one character per tested draw: 1 hit, 0 miss
        QTest::addColumn<QList<int>>("labelled"); // draws (from 0) whose issue labels the axis
        QTest::newRow("nothing tested") << QString() << QList<int>{};
        // The misses stand at 2 and 4; a twelfth of 7 draws is less than one draw, so both are
        // named.
        QTest::newRow("two misses") << u"1101011"_s << QList<int>{2, 4};
        // Named while a twelfth of the axis (here 4 draws) lies between them.
        QTest::newRow("twelve misses spread")
            << u"0111"_s.repeated(12) << QList<int>{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44};
        // A twelfth of 40 draws is about 3.3, so after the miss at 0 the next one far enough away
        // is 4, then 8; draw 12 is already a hit.
        QTest::newRow("twelve misses together")
            << QString(12, u'0') + QString(28, u'1') << QList<int>{0, 4, 8};
        // The misses are 3, 4, 12 and 16 of 19 draws. A twelfth is about 1.6, so 4 is too close to
        // 3 and loses its label.
        QTest::newRow("neighbouring misses") << u"1110011111110111011"_s << QList<int>{3, 12, 16};
        // One miss more than can be named switches to even spacing: 40 draws over eight labels is
        // a step of 5, whether or not the labelled draw is a miss.
        QTest::newRow("thirteen misses")
            << QString(13, u'0') + QString(27, u'1') << QList<int>{0, 5, 10, 15, 20, 25, 30, 35};
        // Without a miss the axis is spaced evenly as well: 24 / 8 = 3.
        QTest::newRow("no miss") << QString(24, u'1') << QList<int>{0, 3, 6, 9, 12, 15, 18, 21};
    }
    void chartTimeAxis()
    {
        QFETCH(QString, hits);
        QFETCH(QList<int>, labelled);
        BacktestResult result;
        qsizetype misses = 0;
        for (qsizetype i = 0; i < hits.size(); ++i) {
            const QString issue = u"20240301-%1"_s.arg(int(i + 1), 3, 10, QChar(u'0'));
            // Only the issue and the hit flag matter to the axis, so the number, the count and the
            // masks are the same for all draws.
            result.draws.append(
                {PastDraw::of({issue, u"12345"_s, u"09:00"_s}), 100, hits.at(i) == u'1', 0, 0});
            misses += hits.at(i) == u'0' ? 1 : 0;
        }
        QStringList expected;
        for (const int i : labelled)
            expected.append(result.draws.at(i).issue());
        BacktestChart chart;
        chart.setResult(result, {});
        QCOMPARE(chart.pointCount(), hits.size());
        QCOMPARE(chart.missCount(), misses);
        QCOMPARE(chart.timeLabels(), expected);
        // A shorter result afterwards leaves nothing of the longer one.
        chart.clear();
        QCOMPARE(chart.pointCount(), 0);
        QVERIFY(chart.timeLabels().isEmpty());
    }

    void tooFewDrawsIsReported_data()
    {
        QTest::addColumn<int>("stored");
        // With 0 stored draws ProgramFolder writes no file at all, so this row also covers a
        // missing draws.txt.
        QTest::newRow("no history yet") << 0;
        // Ten draws are used up as context and leave none to test; this is the largest history
        // that must still be refused.
        QTest::newRow("context only") << 10;
    }
    void tooFewDrawsIsReported()
    {
        QFETCH(int, stored);
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws().mid(0, stored));
        BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
        // No draw count before a run, and none after a run that could not start.
        const auto* progress = window.findChild<QProgressBar*>(u"pb_huice"_s);
        QCOMPARE(progress->text(), u"尚未回测"_s);
        // A refused run still starts and still sends backtestFinished, so waiting for it works as
        // for a full run.
        QVERIFY(runToEnd(window));
        QCOMPARE(progress->text(), u"未能回测"_s);
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastText(),
                 u"开奖记录不足：回测至少需要 11 期开奖记录（前 10 期只作为形态参考）。"_s);
        QCOMPARE(totalsText(window), u"未能回测"_s);
        QCOMPARE(window.findChild<QTableView*>(u"lv_huice_zhuqi"_s)->model()->rowCount(), 0);
        QVERIFY(!window.findChild<QPushButton*>(u"cmd_daochu_zhuqi"_s)->isEnabled());
        // The start button must come back after a refusal, so that the player can import draws and
        // try again.
        QVERIFY(window.findChild<QPushButton*>(u"cmd_kaishihuice"_s)->isEnabled());
    }

    // The window stays live during a long run (progress arrives) and a cancel ends the run
    // early, by the button or by closing the window.
    void cancelEndsTheRun_data()
    {
        QTest::addColumn<bool>("byClosing");
        QTest::newRow("cancel button") << false;
        QTest::newRow("closing the window") << true;
    }
    void cancelEndsTheRun()
    {
        QFETCH(bool, byClosing);
        MessageRecorder messages;
        // The history is this long so that the run is still going when the cancel comes; a short
        // one could finish first.
        const ProgramFolder folder(longHistory(60000));
        BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
        window.show();
        QSignalSpy finished(&window, &BacktestWindow::backtestFinished);
        window.startBacktest();
        QVERIFY(window.isRunning());
        QVERIFY(!window.findChild<QPushButton*>(u"cmd_kaishihuice"_s)->isEnabled());
        // The settings of a running backtest stay as it started: its totals use them.
        QVERIFY(!window.findChild<QDoubleSpinBox*>(u"fe_danzhujine"_s)->isEnabled());
        QVERIFY(!window.findChild<QDoubleSpinBox*>(u"fe_danbeijiangjin"_s)->isEnabled());
        QVERIFY(!window.findChild<QSpinBox*>(u"fe_huice_qishu"_s)->isEnabled());
        const auto* progress = window.findChild<QProgressBar*>(u"pb_huice"_s);
        // Progress can show up here only if events are handled during the run, which is the proof
        // that the window stays live.
        QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 60000);
        // The ten context draws are not tested and so not counted: 60000 - 10 = 59990.
        QCOMPARE(progress->maximum(), 60000 - 10);
        // Makes sure that the run has not already ended by itself, which would make the cancel
        // below meaningless.
        QVERIFY(window.isRunning());
        if (byClosing)
            window.close();
        else
            window.findChild<QPushButton*>(u"cmd_quxiao"_s)->click();
        // Closing only hides the window object, which lives on the stack here, so its signal can
        // still be awaited in both cases.
        QVERIFY(finished.wait(60000));
        QVERIFY(!window.isRunning());
        QCOMPARE(totalsText(window), u"回测已取消"_s);
        // The bar keeps how far the run got, marked as cancelled.
        QCOMPARE(progress->maximum(), 60000 - 10);
        QVERIFY(progress->value() > 0);
        QCOMPARE(progress->text(), u"已取消：%1 / %2 期"_s.arg(progress->value()).arg(60000 - 10));
        // A cancelled run leaves no partial result: both the stored result and the table are
        // empty, though the bar keeps its count.
        QVERIFY(window.result().draws.isEmpty());
        QCOMPARE(window.findChild<QTableView*>(u"lv_huice_zhuqi"_s)->model()->rowCount(), 0);
        QCOMPARE(messages.count(), 0);
    }

    void historyLabelNamesTheFileInTheSystemsForm()
    {
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
        QTRY_VERIFY(window.historySize() > 0);
        // "/" on Linux, "\\" on Windows: as the system's file manager writes the place.
        QCOMPARE(window.findChild<QLabel*>(u"lbl_kaijiangjilu"_s)->text(),
                 u"开奖记录：共 %1 期（%2）"_s.arg(window.historySize())
                     .arg(QDir::toNativeSeparators(u"data/draws.txt"_s)));
    }

    void csvExport()
    {
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws());
        BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
        window.findChild<QSpinBox*>(u"fe_huice_qishu"_s)->setValue(3);
        QVERIFY(runToEnd(window));

        const QString drawsFile = folder.filePath(u"逐期.csv"_s);
        // Sets the answer of the next file dialog in advance, so the click below goes through
        // without opening one.
        FileDialog::setNextPath(drawsFile);
        window.findChild<QPushButton*>(u"cmd_daochu_zhuqi"_s)->click();
        QCOMPARE(FileDialog::lastTitle(), u"导出逐期结果"_s);
        // The unnamed last cell of 015 is empty, so its line ends in a comma; dropping it would
        // shift the columns for a reader.
        QCOMPARE(readAll(drawsFile), QByteArray("\xEF\xBB\xBF") +
                                         u"期号,开奖号码,注数,命中,杀错条件,独杀条件\r\n"
                                         u"20240301-014,20009,8820,未中,1-2,1-2\r\n"
                                         u"20240301-015,41002,8820,未中,1-1 1-2 1-4,\r\n"
                                         u"20240301-016,61234,8100,未中,1-1 1-48,1-1 1-48\r\n"_s.toUtf8());

        const QString groupsFile = folder.filePath(u"条件.csv"_s);
        FileDialog::setNextPath(groupsFile);
        window.findChild<QPushButton*>(u"cmd_daochu_tiaojian"_s)->click();
        QCOMPARE(readAll(groupsFile),
                 QByteArray("\xEF\xBB\xBF") +
                     u"指标编号,主类型,通过次数,通过率,当前遗漏,最大遗漏,杀错次数,独杀次数\r\n"
                     u"1-1,定位,1,33.33%,2,2,2,1\r\n"
                     u"1-2,定位,1,33.33%,0,2,2,1\r\n"
                     u"1-4,定位,2,66.67%,0,1,1,0\r\n"
                     u"1-48,定位形态,1,33.33%,1,1,1,1\r\n"_s.toUtf8());
        QCOMPARE(messages.count(), 0);

        // Cancelled dialog: nothing written. Unwritable place: said so, nothing half written.
        FileDialog::setNextPath(QString());
        window.exportDraws();
        // Still the two files exported above; an empty path stands for a dialog that was
        // cancelled.
        QCOMPARE(QDir(folder.path()).entryList({u"*.csv"_s}).size(), 2);
        // The parent folder does not exist, so the file cannot be created there whatever rights
        // the test runs with.
        const QString nowhere = folder.filePath(u"no-such-folder/x.csv"_s);
        FileDialog::setNextPath(nowhere);
        window.exportDraws();
        QCOMPARE(messages.count(), 1);
        QCOMPARE(messages.lastText(), u"文件写入失败："_s + QDir::toNativeSeparators(nowhere));
        QVERIFY(!QFile::exists(nowhere));
    }

    void importReportsSkippedLines_data()
    {
        QTest::addColumn<bool>("fromClipboard");
        QTest::newRow("text file") << false;
        QTest::newRow("clipboard") << true;
    }
    void importReportsSkippedLines()
    {
        QFETCH(bool, fromClipboard);
        MessageRecorder messages;
        const ProgramFolder folder(BacktestFixture::handCheckedDraws().mid(14)); // 015 and 016 stored
        BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
        QTRY_COMPARE(window.historySize(), 2);

        // The lines are, in order: a comment, an issue without its dash and a number with commas,
        // a full-width comma, a clash with stored 016, a blank line, a bad issue, a four-digit
        // number and a tabbed line with a time.
        const QString text = u"# 补录\r\n"
                             u"20240301017 1,2,3,4,5\r\n"
                             u"20240301-015，41002\r\n"
                             u"20240301-016 99999\r\n"
                             u"\r\n"
                             u"2024-03-01 12345\r\n"
                             u"20240301-018 1234\r\n"
                             u"20240301-010\t31234\t09:10\r\n"_s;
        QSignalSpy imported(&window, &BacktestWindow::importFinished);
        if (fromClipboard) {
            QGuiApplication::clipboard()->setText(text);
            window.findChild<QPushButton*>(u"cmd_daoru_jianqieban"_s)->click();
        } else {
            const QString file = folder.filePath(u"past.txt"_s);
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(text.toUtf8());
            // Closing flushes the text to disk before the window reads the file by its name.
            out.close();
            FileDialog::setNextPath(file);
            window.findChild<QPushButton*>(u"cmd_daoru_wenjian"_s)->click();
        }
        QVERIFY(imported.wait(20000));
        QCOMPARE(messages.count(), 1);
        // Read are 017, 015, 016 and 010. Of these 017 and 010 are new, 015 is already stored with
        // the same number, and 016 clashes and keeps its stored 61234. The line numbers 6 and 7
        // show that comment and blank lines are counted too.
        QCOMPARE(messages.lastText(),
                 u"读取开奖记录 4 期，新增 2 期，已有 1 期。\n未导入 3 处：\n"
                 u"第 6 行：期号无法识别（应为8位日期加3位序号，如 20240101-001）\n"
                 u"第 7 行：开奖号码不是5位数字\n"
                 u"期号 20240301-016 已有不同的开奖号码，保留原记录（导入的是 99999）"_s);
        QTRY_COMPARE(window.historySize(), 4);
        // The store stays sorted by issue, so 010 goes in front of the older entries. 015 keeps
        // its stored time although the imported line had none, and 017 is written with an empty
        // time after its second tab.
        QCOMPARE(readAll(folder.filePath(u"data/draws.txt"_s)),
                 QByteArray("20240301-010\t31234\t09:10\r\n20240301-015\t41002\t09:15\r\n"
                            "20240301-016\t61234\t09:16\r\n20240301-017\t12345\t\r\n"));
    }
};

// Widgets and the clipboard need a full QApplication, which this macro creates, unlike the guiless
// one.
QTEST_MAIN(TestBacktestWindow)
#include "tst_backtest_window.moc"
