/*
 * Checks the filter command from its arguments to its exit code, printed result, messages and
 * written files. A typical case writes a small scheme or draw file into the shared temporary
 * folder, calls command() in process and compares the text exactly; the stream and end-to-end
 * cases start the built executable named by QUADREL_PROGRAM_DIR. Results go to standard output,
 * while counts, statistics and warnings go to standard error, and the cases keep the two apart.
 * Exit code 0 means success, 1 a result whose history file could not be saved, 2 unusable input.
 * Cases reuse file names in that folder, so each writes what it needs before it runs.
 */
#include "../backtest/BacktestFixture.h"
#include "CommandFixture.h"
#include "model/SchemeFile.h"
#include "util/FileC.h"
#include "util/TextEncoding.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <csignal>
#include <sys/stat.h>

namespace {

using namespace Qt::StringLiterals;

// No filter field is set, so all 10000 numbers from 0000 to 9999 stay in the result.
const QByteArray kEmptyScheme = R"({"format":"quadrel-scheme","version":1})";
// The result is just the two listed numbers, which keeps the history cases small. The list does
// not count as a condition: the summary line for this scheme ends in 条件数：0.
const QByteArray kKeepTwo = R"({"format":"quadrel-scheme","version":1,"fe_dingzhixuan":"0001 0002"})";

// The hand-checked history as a player's file: mixed forms, a comment, a blank line, lines out
// of order, a bad line and a conflicting repeat (GBK).
const QString kDrawText = u"# 开奖记录 2024-03-01\r\n"
                          u"20240301-001 00000 09:01\r\n"
                          u"20240301002,1,1,1,1,1\r\n"
                          u"20240301-003\t22222\t09:03\r\n"
                          u"20240301-004 3 3 3 3 3\r\n"
                          u"\r\n"
                          u"20240301-006 55555\r\n"
                          u"20240301-005 44444\r\n"
                          u"20240301-007，6，6，6，6，6\r\n"
                          u"20240301-008 77777\r\n"
                          u"20240301-009 88888\r\n"
                          u"20240301-010 31234\r\n"
                          u"20240301-011 51562 10:11\r\n"
                          u"20240301-012 07345\r\n"
                          u"20240301-013 90702\r\n"
                          u"20240301-014 20009\r\n"
                          u"20240301-015 41002\r\n"
                          u"20240301-016 61234\r\n"
                          u"20240301-017 1234\r\n"
                          u"20240301016 99999\r\n"_s;

} // namespace

// The command-line runner, in process and as the built program.
class TestFilterCli : public QObject, private CommandFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // A failure in initTestCase makes Qt Test skip the remaining cases, which could not write
        // their files without this folder.
        QVERIFY(m_dir.isValid());
        ::signal(SIGPIPE, SIG_IGN); // a reader that ends early must fail a case, not end the test
    }

    void emptySchemePrintsEveryNumber()
    {
        const CommandRun run = command({writeFile(QStringLiteral("empty.json"), kEmptyScheme)});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(u"0000 0001 "));
        QVERIFY(run.out.endsWith(u"9998 9999\n"));
        // Four digits and one separator per number: a space between numbers, a newline after the
        // last.
        QCOMPARE(run.out.size(), 10000 * 5);
        QCOMPARE(run.errLines().last(), QStringLiteral("注数：10000 条件数：0"));
    }

    void smallSchemeResultCountAndSummary()
    {
        // cbq removes thousands digits 1 to 9, cbg removes units digit 0, and fe_zRc lets a number
        // fail between 0 and 1 of these two groups.
        const QString scheme = writeFile(
            QStringLiteral("small.json"),
            R"({"format":"quadrel-scheme","version":1,"cbq":"123456789","cbg":"0","fe_zRc":["0","1"]})");
        CommandRun run = command({scheme});
        // A number is lost only when both groups fail: 9 thousands digits × 10 × 10 × 1 units
        // digit = 900, which leaves 9100. 0000 fails the units group alone and so stays, as the
        // next check on the start of the output shows.
        QCOMPARE(run.exitCode, 0);
        // Thousands digit 0 or units digit other than 0, failing at most one of the two groups.
        QCOMPARE(run.out.trimmed().split(u' ').size(), 10000 - 900);
        QVERIFY(run.out.startsWith(u"0000 0001 "));
        QCOMPARE(run.errLines().last(), QStringLiteral("注数：9100 条件数：2"));

        const QString summary = path(QStringLiteral("summary.txt"));
        // With --count, standard output holds nothing but the number of results; the summary goes
        // to its own file and must not mix with it.
        run = command({QStringLiteral("--count"), QStringLiteral("--summary"), summary, scheme});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("9100\n"));
        const QString text = FileC().Open_File_FromBinary(summary);
        // One row per group that is set, under the codes 1-1 and 1-4 that the trace and group
        // tables also use. Lines end in CRLF and a blank line closes the file.
        QCOMPARE(text, QStringLiteral("序号--指标编号--主类型--子类型--指标内容--操作方式\r\n"
                                      "--1-1--定位--千位--123456789--删除\r\n"
                                      "--1-4--定位--个位--0--删除\r\n\r\n"));
    }

    // A range field the runner does not understand is named on standard error; the run goes on
    // with it as 0, as before, so the result is the one of "0".
    void rangeFieldNotUnderstoodIsNamed()
    {
        const QString scheme = writeFile(
            QStringLiteral("abc.json"),
            R"({"format":"quadrel-scheme","version":1,"cbq":"123456789","cbg":"0","fe_zRc":["abc","1"]})");
        const CommandRun run = command({QStringLiteral("--count"), scheme});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("9100\n"));
        // The warning names the field, which bound it is and the text found there, so a user can
        // locate the mistake although the exit code stays 0.
        QCOMPARE(run.errLines().first(),
                 u"quadrel-filter: 无法识别，按 0 计算：“总容错”的下限“abc”不是整数"_s);
        // One warning and the usual count line: the upper bound "1" is understood and must not be
        // reported too.
        QCOMPARE(run.errLines().size(), 2);
    }

    void importAppliedBeforeTheRunAndSaved()
    {
        const QString scheme = writeFile(QStringLiteral("base.json"), kEmptyScheme);
        const QString import = writeFile(QStringLiteral("import.txt"), "[HW@S=05]\r\n");
        const QString saved = path(QStringLiteral("saved.json"));
        // The three options act on one scheme in a fixed order: the import changes it, then the
        // changed scheme is both counted and saved. base.json has no condition of its own, so the
        // drop below 10000 can come only from the import.
        const CommandRun run = command({QStringLiteral("--import"), import, QStringLiteral("--save-scheme"),
                                        saved, QStringLiteral("--count"), scheme});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("8000\n")); // sum tails 0 and 5 removed
        // Loading the saved file again proves that the imported condition was written in a form
        // the program reads back, not merely that a file appeared.
        const SchemeFile::ReadResult read = SchemeFile::load(saved);
        QVERIFY2(read.model.has_value(), qPrintable(read.error));
        QCOMPARE(read.model->cbhw.text(), QStringLiteral("05"));
    }

    void drawsFromIniFile()
    {
        // This condition depends on a past draw, which the scheme does not contain; the draw 12345
        // comes from the ini file below.
        const QString scheme = writeFile(QStringLiteral("shape.json"),
                                         R"({"format":"quadrel-scheme","version":1,"lv_dwxt":["||||"]})");
        const QString ini = writeFile(QStringLiteral("draws.ini"), "[user]\r\nlatestjh=12345\r\n");
        const CommandRun run = command({QStringLiteral("--ini"), ini, scheme});
        QCOMPARE(run.exitCode, 0);
        // The first four digits of the draw are what is removed. A plain substring search is
        // enough, since a space after every four digits keeps 1234 from appearing across two
        // neighbouring numbers.
        QVERIFY(!run.out.contains(u"1234"));
        // Exactly one number is gone, 10000 - 1, so the condition removed nothing besides 1234.
        QCOMPARE(run.errLines().last(), QStringLiteral("注数：9999 条件数：1"));
    }

    // A command-line run writes no history file unless asked: a batch of runs leaves his/ alone.
    void historyOnlyWhenAsked()
    {
        // A program folder of its own keeps his/ out of the shared folder, so both the "absent"
        // and the "exactly one file" checks depend on this case alone.
        const QTemporaryDir program;
        const QString scheme = writeFile(u"keep.json"_s, kKeepTwo);
        CommandRun run = command({scheme}, program.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, u"0001 0002\n"_s);
        QVERIFY(!QDir(program.path()).exists(u"his"_s));

        run = command({u"--history"_s, scheme}, program.path());
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, u"0001 0002\n"_s);
        const QStringList files = QDir(program.filePath(u"his"_s)).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        // The name varies with each run, so only its form is checked: 10 to 14 digits and .txt.
        QVERIFY2(QRegularExpression(u"^\\d{10,14}\\.txt$"_s).match(files.first()).hasMatch(),
                 qPrintable(files.first()));
        QFile file(program.filePath(u"his/"_s + files.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file holds the same numbers as standard output but ends its line with CRLF, where
        // standard output uses a bare newline. Reading without QIODevice::Text keeps the CR
        // visible.
        QCOMPARE(file.readAll(), QByteArray("0001 0002\r\n"));
    }

    void failedHistoryWriteExitsWithOne()
    {
        const QTemporaryDir program;
        // An ordinary file of that name stops the folder from being created. Unlike removed write
        // permission, this also works when the tests run as root.
        QFile blocker(program.filePath(u"his"_s)); // a file where the folder should be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        const CommandRun run = command({u"--history"_s, writeFile(u"keep.json"_s, kKeepTwo)}, program.path());
        // The filtering itself worked, so the numbers are still printed in full and the code is 1,
        // distinct from the 2 of unusable input, where nothing is printed.
        QCOMPARE(run.exitCode, 1);
        QCOMPARE(run.out, u"0001 0002\n"_s);
        QCOMPARE(run.errLines().size(), 2);
        QVERIFY2(run.errLines().first().startsWith(u"quadrel-filter: 历史记录文件未能保存："_s),
                 qPrintable(run.err));
        QCOMPARE(run.errLines().last(), u"注数：2 条件数：0"_s);
    }

    void backtestTable()
    {
        QString error;
        const QString scheme = path(u"fixture.json"_s);
        QVERIFY2(SchemeFile::save(scheme, BacktestFixture::handCheckedModel(), &error), qPrintable(error));
        // Encoded as GB18030 here and as UTF-8 in the later cases, with the same messages
        // expected: the draw reader has to cope with both.
        const QString draws = writeFile(u"draws.txt"_s, TextCodec::encode(kDrawText, TextEncoding::Gb18030));
        const CommandRun run = command({u"--backtest"_s, draws, scheme});
        QCOMPARE(run.exitCode, 0);
        // Sixteen draws are usable and the first ten serve only as history, so testing starts at
        // 011. The count differs between rows because the scheme is evaluated anew for each draw
        // from the draws before it. A hit means that the draw's first four digits, 0734 for 07345,
        // are among the numbers kept.
        QCOMPARE(run.out, u"期号\t开奖号码\t注数\t命中\n"
                          u"20240301-011\t51562\t8100\t0\n"
                          u"20240301-012\t07345\t8100\t1\n"
                          u"20240301-013\t90702\t8820\t1\n"
                          u"20240301-014\t20009\t8820\t0\n"
                          u"20240301-015\t41002\t8820\t0\n"
                          u"20240301-016\t61234\t8100\t0\n"_s);
        // Positions 19 and 20 include the comment and the blank line, so they match what an editor
        // shows. 20240301016 is recognised as issue 20240301-016 and loses to the earlier 61234.
        // The six counts add up to 50760: divided by 6 that is 8460, times 2 yuan it is 101520
        // staked; two hits return 20000, which leaves -81520.
        QCOMPARE(
            run.errLines(),
            QStringList(
                {u"开奖文件第 19 行已跳过：开奖号码不是5位数字"_s,
                 u"开奖文件第 20 行已跳过：期号 20240301-016 重复但开奖号码不同，保留先出现的 61234"_s,
                 u"测试期数：6 命中：2 命中率：33.33% 平均注数：8460.00"_s,
                 u"最长连续未中：3 当前连续未中：3"_s,
                 u"投入：101520 元 奖金：20000 元 盈亏：-81520 元（单注金额 2 元，单倍奖金 10000 元）"_s}));
    }

    void backtestLastDrawsWithGroupRecords()
    {
        QString error;
        const QString scheme = path(u"fixture.json"_s);
        QVERIFY2(SchemeFile::save(scheme, BacktestFixture::handCheckedModel(), &error), qPrintable(error));
        const QString draws = writeFile(u"draws.txt"_s, kDrawText.toUtf8());
        // --last 3 limits which draws are tested, not which are known: the three rows have the
        // same counts as in the full table, so earlier draws still serve as history.
        const CommandRun run =
            command({u"--backtest"_s, draws, u"--last"_s, u"3"_s, u"--per-group"_s, scheme});
        QCOMPARE(run.exitCode, 0);
        // The group table covers the same three draws. 1-1 passes once and has missed twice up to
        // now, so it passed 014 and failed 015 and 016. Wrong kills (杀错次数) are not simply
        // failures: 1-48 passes one draw of three, so it fails two, yet only one is charged to it.
        QCOMPARE(run.out, u"期号\t开奖号码\t注数\t命中\n"
                          u"20240301-014\t20009\t8820\t0\n"
                          u"20240301-015\t41002\t8820\t0\n"
                          u"20240301-016\t61234\t8100\t0\n"
                          u"\n"
                          u"指标编号\t主类型\t通过次数\t通过率\t当前遗漏\t最大遗漏\t杀错次数\t独杀次数\n"
                          u"1-1\t定位\t1\t33.33%\t2\t2\t2\t1\n"
                          u"1-2\t定位\t1\t33.33%\t0\t2\t2\t1\n"
                          u"1-4\t定位\t2\t66.67%\t0\t1\t1\t0\n"
                          u"1-48\t定位形态\t1\t33.33%\t1\t1\t1\t1\n"_s);
        // Skips the two messages about rejected draw lines, which backtestTable already compares.
        // Here (8820 + 8820 + 8100) / 3 = 8580.
        QCOMPARE(run.errLines().mid(2),
                 QStringList(
                     {u"测试期数：3 命中：0 命中率：0.00% 平均注数：8580.00"_s,
                      u"最长连续未中：3 当前连续未中：3"_s,
                      u"投入：51480 元 奖金：0 元 盈亏：-51480 元（单注金额 2 元，单倍奖金 10000 元）"_s}));
    }

    // Old Mac files end lines with CR alone: each CR ends a line.
    void backtestReadsCrOnlyLineEnds()
    {
        QString error;
        const QString scheme = path(u"fixture.json"_s);
        QVERIFY2(SchemeFile::save(scheme, BacktestFixture::handCheckedModel(), &error), qPrintable(error));
        QString text = kDrawText;
        // Leaves no LF in the file; a reader that splits at LF alone would see one long comment
        // line and no draws.
        text.replace(u"\r\n"_s, u"\r"_s);
        const CommandRun run =
            command({u"--backtest"_s, writeFile(u"cr.txt"_s, text.toUtf8()), u"--last"_s, u"2"_s, scheme});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, u"期号\t开奖号码\t注数\t命中\n20240301-015\t41002\t8820\t0\n"
                          u"20240301-016\t61234\t8100\t0\n"_s);
        // Still position 19, so every CR counted as one line end, including the one of the blank
        // line. value() returns an empty string when a line is absent, so a short output fails the
        // comparison instead of reading out of range.
        QCOMPARE(run.errLines().value(0), u"开奖文件第 19 行已跳过：开奖号码不是5位数字"_s);
        QCOMPARE(run.errLines().value(2), u"测试期数：2 命中：0 命中率：0.00% 平均注数：8460.00"_s);
    }

    // The draw file may be a stream that says nothing of its size: standard input from a pipe,
    // a FIFO whose writer comes after the start, a process substitution of the shell.
    void backtestReadsStreams_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("pipe to /dev/stdin") << u"stdin"_s;
        QTest::newRow("FIFO written after the start") << u"fifo"_s;
        QTest::newRow("process substitution") << u"substitution"_s;
    }
    void backtestReadsStreams()
    {
        QFETCH(QString, source);
        const QString program =
            QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(QStringLiteral("quadrel-filter"));
        QString error;
        const QString scheme = path(u"fixture.json"_s);
        QVERIFY2(SchemeFile::save(scheme, BacktestFixture::handCheckedModel(), &error), qPrintable(error));
        const QByteArray drawText = kDrawText.toUtf8();
        QProcess process;
        if (source == u"stdin") {
            // Only the built program can be tested this way, since its standard input has to be a
            // pipe of its own. With --last 1 the expected row is the newest draw, so losing the
            // end of the stream would show.
            process.start(program, {u"--backtest"_s, u"/dev/stdin"_s, u"--last"_s, u"1"_s, scheme});
            QVERIFY(process.waitForStarted());
            process.write(drawText);
            // The reader sees the end of its input only when this channel closes; without it the
            // program would wait for more until the timeout. Qt closes the channel after the
            // pending data has been written.
            process.closeWriteChannel();
        } else if (source == u"fifo") {
            const QString fifo = path(u"draws.fifo"_s);
            // mkfifo fails on an existing path, so a leftover from an earlier run of this row has
            // to go first.
            QFile::remove(fifo);
            QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
            process.start(program, {u"--backtest"_s, fifo, u"--last"_s, u"1"_s, scheme});
            // Opening a FIFO for writing blocks until someone reads it. If the program had failed
            // to start, the open below would hang, so that is ruled out here.
            QVERIFY(process.waitForStarted());
            QFile writer(fifo); // opens once the program opened its end
            QVERIFY(writer.open(QIODevice::WriteOnly));
            // The first 100 bytes stop right before the line end of draw 003, so the reader may
            // get a line without its end and has to go on until the writer closes.
            writer.write(drawText.left(100));
            writer.flush(); // the rest comes in a second write
            writer.write(drawText.mid(100));
            writer.close();
        } else {
            const QString draws = writeFile(u"draws.txt"_s, drawText);
            // bash hands the program a path that stands for the output of cat. After -c the
            // script's first extra argument is $0, so program, draws and scheme arrive as $0, $1
            // and $2. exec replaces the shell, which makes the exit code checked below the
            // program's own.
            process.start(u"bash"_s, {u"-c"_s, uR"(exec "$0" --backtest <(cat "$1") --last 1 "$2")"_s,
                                      program, draws, scheme});
        }
        QVERIFY(process.waitForFinished(60000));
        const QString err = QString::fromUtf8(process.readAllStandardError());
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 u"期号\t开奖号码\t注数\t命中\n20240301-016\t61234\t8100\t0\n"_s);
        QVERIFY2(err.contains(u"测试期数：1 "_s), qPrintable(err));
    }

    void unreadableInputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");
        // A bare name without @ or % is passed on unchanged and is looked up in the current
        // folder.
        QTest::newRow("missing scheme")
            << QStringList{QStringLiteral("nothing-here.json")} << "nothing-here.json";
        QTest::newRow("not a scheme") << QStringList{QStringLiteral("@bad")} << "bad.json";
        QTest::newRow("missing import")
            << QStringList{QStringLiteral("--import"), QStringLiteral("none.txt"), QStringLiteral("@empty")}
            << "none.txt";
        QTest::newRow("missing ini") << QStringList{QStringLiteral("--ini"), QStringLiteral("none.ini"),
                                                    QStringLiteral("@empty")}
                                     << "none.ini";
        QTest::newRow("no scheme argument") << QStringList{QStringLiteral("--count")} << "usage";
        QTest::newRow("unknown option")
            << QStringList{QStringLiteral("--bogus"), QStringLiteral("@empty")} << "bogus";
        QTest::newRow("missing draw file")
            << QStringList{u"--backtest"_s, u"%none.txt"_s, u"@empty"_s} << "none.txt";
        QTest::newRow("draw file without draws")
            << QStringList{u"--backtest"_s, u"%nodraws.txt"_s, u"@empty"_s} << "nodraws.txt";
        // A backtest needs ten draws of history and at least one to test, hence the minimum of 11.
        QTest::newRow("ten draws: one short of a backtest")
            << QStringList{u"--backtest"_s, u"%ten.txt"_s, u"@empty"_s} << "至少需要 11 期开奖记录";
        QTest::newRow("draw file is a folder")
            << QStringList{u"--backtest"_s, u"%folder"_s, u"@empty"_s} << "folder";
        // The draws are usable here, so the single error has to be about the scheme and must name
        // that file.
        QTest::newRow("bad scheme with good draws")
            << QStringList{u"--backtest"_s, u"%draws16.txt"_s, u"@bad"_s} << "bad.json";
        QTest::newRow("--last without --backtest")
            << QStringList{u"--last"_s, u"3"_s, u"@empty"_s} << "--backtest";
        QTest::newRow("--per-group without --backtest")
            << QStringList{u"--per-group"_s, u"@empty"_s} << "--backtest";
        QTest::newRow("--last not above 0")
            << QStringList{u"--backtest"_s, u"%draws16.txt"_s, u"--last"_s, u"0"_s, u"@empty"_s} << "--last";
        QTest::newRow("--count with --backtest")
            << QStringList{u"--backtest"_s, u"%draws16.txt"_s, u"--count"_s, u"@empty"_s} << "--count";
    }
    void unreadableInputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        // The files are written again for every row, whichever of them the row uses, so rows do
        // not depend on one another or on their order.
        writeFile(QStringLiteral("bad.json"), R"({"format":"quadrel-scheme","version":1,"cbq":5})");
        writeFile(QStringLiteral("empty.json"), kEmptyScheme);
        // The one draw line has four digits instead of five, so the file can be read but yields no
        // draw.
        writeFile(u"nodraws.txt"_s, "# nothing but a comment\r\n20240101-001 1234\r\n");
        writeFile(u"draws16.txt"_s, kDrawText.toUtf8());
        QByteArray ten;
        // Issues are padded to three digits and the last digit follows k: k = 1 gives
        // "20240301-001 12341", k = 10 gives "20240301-010 12340". All ten lines are valid, so
        // only their number can be the reason for the refusal.
        for (int k = 1; k <= 10; ++k)
            ten += u"20240301-%1 1234%2\r\n"_s.arg(k, 3, 10, QLatin1Char('0')).arg(k % 10).toUtf8();
        writeFile(u"ten.txt"_s, ten);
        QVERIFY(QDir(m_dir.path()).mkpath(u"folder"_s));
        // The data rows use @name for name.json and %name for a file named in full; "@bad" becomes
        // the path of bad.json. The real path is put in here because the temporary folder differs
        // from run to run.
        for (QString& argument : arguments) {
            if (argument.startsWith(u'@'))
                argument = path(argument.mid(1) + u".json");
            else if (argument.startsWith(u'%'))
                argument = path(argument.mid(1));
        }
        const CommandRun run = command(arguments);
        QCOMPARE(run.exitCode, 2);
        // Nothing may reach standard output before the input has been accepted, or a script
        // reading it would take a partial result for a real one.
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.errLines().size(), 1);
        QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
    }

    void builtProgramEndToEnd()
    {
        const QString program =
            QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(QStringLiteral("quadrel-filter"));
        // Checked first so that an unset or wrong QUADREL_PROGRAM_DIR is reported with the path
        // tried, not as a start that failed.
        QVERIFY2(QFile::exists(program), qPrintable(program));
        QProcess process;
        process.start(program, {writeFile(QStringLiteral("empty.json"), kEmptyScheme)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        const QByteArray out = process.readAllStandardOutput();
        QCOMPARE(out.size(), 10000 * 5);
        QVERIFY(out.startsWith("0000 0001"));
        QVERIFY(QString::fromUtf8(process.readAllStandardError()).endsWith(u"注数：10000 条件数：0\n"));

        process.start(program, {path(QStringLiteral("missing.json"))});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        // Counting newlines instead of comparing text checks that the error is exactly one
        // finished line.
        QCOMPARE(process.readAllStandardError().count('\n'), 1);

        QString error;
        QVERIFY(SchemeFile::save(path(u"fixture.json"_s), BacktestFixture::handCheckedModel(), &error));
        // One process object serves all four runs in turn; each waitForFinished must succeed
        // before the next start, and each run's output is read before its successor begins.
        process.start(program, {u"--backtest"_s, writeFile(u"draws.txt"_s, kDrawText.toUtf8()), u"--last"_s,
                                u"1"_s, path(u"fixture.json"_s)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
                 u"期号\t开奖号码\t注数\t命中\n20240301-016\t61234\t8100\t0\n"_s);

        process.start(program, {u"--backtest"_s, path(u"no-draws-here.txt"_s), path(u"fixture.json"_s)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        // Compared in full, so the prefix, the wording, the path as given and the single closing
        // newline are all fixed. A Chinese message also shows that the program writes UTF-8 to
        // standard error.
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 u"quadrel-filter: 开奖文件无法读取："_s + path(u"no-draws-here.txt"_s) + u'\n');
    }
};

// A QCoreApplication is enough for QProcess, so the test needs no display.
QTEST_GUILESS_MAIN(TestFilterCli)
#include "tst_quadrel_filter_cli.moc"
