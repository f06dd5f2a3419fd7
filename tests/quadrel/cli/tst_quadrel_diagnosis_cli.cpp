/*
 * Runs the filter command with --explain and --diagnose and holds its exit code, standard output
 * and standard error to figures worked out by hand. initTestCase writes a usable scheme, a full
 * draw history, a shortened history and a malformed scheme into the shared temporary folder, and
 * the later cases only read them, so it has to succeed first. explain, diagnose and badInput call
 * the command inside the test process through command(), which turns "%name" into a path in that
 * folder. builtProgram starts the real executable instead, so it has to build its paths itself.
 */
#include "../diagnosis/DiagnosisFixture.h"
#include "CommandFixture.h"
#include "model/SchemeFile.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace Qt::StringLiterals;

namespace {

// Seven columns; a row leaves those it has no value for blank but keeps the tabs, hence the runs
// of \t in the expected rows.
const QString kTraceHeader = u"代码\t条件\t方式\t未通过\t共计\t范围\t说明\n"_s;

} // namespace

// The runner's --explain and --diagnose forms, in process and as the built program.
class TestDiagnosisCli : public QObject, private CommandFixture
{
    Q_OBJECT

private:
    // The hand-checked scheme (with its draws) and history as files.
    void writeFixtures() const
    {
        QString error;
        if (!SchemeFile::save(path(u"hand.json"_s), DiagnosisFixture::handModel(), &error))
            qFatal("cannot save the scheme: %s", qPrintable(error));
        QByteArray draws;
        for (const DrawRecord& draw : BacktestFixture::handCheckedDraws())
            draws += (draw.qh + u'\t' + draw.jh + u"\r\n"_s).toUtf8();
        writeFile(u"draws.txt"_s, draws);
        // Cuts the text in front of issue 011. With the draws in issue order this leaves 001 to
        // 010, one fewer than the 11 the command asks for.
        writeFile(u"ten.txt"_s, draws.left(draws.indexOf("20240301-011")));
        // Format and version are right, but cbq holds a number where a scheme needs text, so
        // loading it must fail.
        writeFile(u"bad.json"_s, R"({"format":"quadrel-scheme","version":1,"cbq":5})");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writeFixtures();
    }

    void explain_data()
    {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("out");
        QTest::newRow("in the result") << u"3456"_s << u"3456\t1\n"_s + kTraceHeader;
        // 1002 fails 1-1 and 1-4, two of the three conditions that count towards the total
        // tolerance. The range 0-1 allows one failure, so the number is out and a total row says
        // why. 1-2 must be passed (必过) and is therefore not part of that "2 of 3".
        QTest::newRow("removed, blanks around the number")
            << u" 1002 "_s
            << u"1002\t0\n"_s + kTraceHeader +
                   u"1-1\t定位\t计入总容错\t\t\t\t\n1-2\t定位\t必过\t\t\t\t\n1-4\t定位\t计入总容错\t\t\t\t\n"
                   u"总容错\t总容错\t\t2\t3\t0-1\t\n"_s;
        // Only the must-pass 1-2 fails, which is enough to remove the number; with no counted
        // failure there is no total row. The number has to be echoed as 0005, not as 5.
        QTest::newRow("leading zeros")
            << u"0005"_s << u"0005\t0\n"_s + kTraceHeader + u"1-2\t定位\t必过\t\t\t\t\n"_s;
    }
    void explain()
    {
        QFETCH(QString, number);
        QFETCH(QString, out);
        const CommandRun run = command({u"--explain"_s, number, u"%hand.json"_s});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, out);
        QCOMPARE(run.err, QString());
    }

    void diagnose()
    {
        const CommandRun run =
            command({u"--diagnose"_s, u"%draws.txt"_s, u"--last"_s, u"3"_s, u"%hand.json"_s});
        QCOMPARE(run.exitCode, 0);
        // Each row switches one condition off and compares with the full scheme's 8820 numbers, 0
        // hits and -51480. For 1-1: 8820 + 90 = 8910, one hit in three draws is 33.33%, and -51480
        // + 8020 = -43460. The second table varies the upper tolerance limit; limit 1 is the
        // scheme's own and gives 8820 again.
        QCOMPARE(run.out,
                 u"代码\t条件\t关闭后注数\t关闭后命中\t方式\t增加注数\t命中变化\t关闭后命中率\t命中率变化\t"
                 u"关闭后盈亏\t盈亏变化\t杀错次数\t独杀次数\n"
                 u"1-1\t定位\t8910\t1\t计入总容错\t90\t1\t33.33%\t33.33%\t-43460\t8020\t2\t1\n"
                 u"1-2\t定位\t9800\t1\t必过\t980\t1\t33.33%\t33.33%\t-47200\t4280\t2\t1\n"
                 u"1-4\t定位\t9000\t0\t计入总容错\t180\t0\t0.00%\t0.00%\t-52200\t-720\t1\t0\n"
                 u"1-48\t定位形态\t8910\t1\t计入总容错\t90\t1\t33.33%\t33.33%\t-43460\t8020\t1\t1\n"
                 u"\n"
                 u"总容错上限\t注数\t命中\n0\t6480\t0\n1\t8820\t0\n2\t9000\t1\n3\t9000\t1\n"_s);
        // 8820 is the scheme's present count, 8580 the mean over the three tested draws: 8580 × 3
        // × 2 yuan = 51480 staked, all of it lost without a hit.
        QCOMPARE(run.errLines(),
                 QStringList(
                     {u"注数：8820"_s, u"测试期数：3 命中：0 命中率：0.00% 平均注数：8580.00"_s,
                      u"最长连续未中：3 当前连续未中：3"_s,
                      u"投入：51480 元 奖金：0 元 盈亏：-51480 元（单注金额 2 元，单倍奖金 10000 元）"_s}));
    }

    void badInput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");
        QTest::newRow("three digits") << QStringList{u"--explain"_s, u"123"_s, u"%hand.json"_s} << u"123"_s;
        QTest::newRow("five digits") << QStringList{u"--explain"_s, u"12345"_s, u"%hand.json"_s}
                                     << u"12345"_s;
        QTest::newRow("letters") << QStringList{u"--explain"_s, u"12ab"_s, u"%hand.json"_s} << u"4位数字"_s;
        QTest::newRow("unreadable scheme")
            << QStringList{u"--explain"_s, u"1234"_s, u"%bad.json"_s} << u"bad.json"_s;
        QTest::newRow("ten draws") << QStringList{u"--diagnose"_s, u"%ten.txt"_s, u"%hand.json"_s}
                                   << u"至少需要 11 期开奖记录"_s;
        QTest::newRow("missing draw file")
            << QStringList{u"--diagnose"_s, u"%none.txt"_s, u"%hand.json"_s} << u"none.txt"_s;
        QTest::newRow("unreadable scheme with good draws")
            << QStringList{u"--diagnose"_s, u"%draws.txt"_s, u"%bad.json"_s} << u"bad.json"_s;
        QTest::newRow("with --backtest")
            << QStringList{u"--explain"_s, u"1234"_s, u"--backtest"_s, u"%draws.txt"_s, u"%hand.json"_s}
            << u"--explain"_s;
        QTest::newRow("--count with --explain")
            << QStringList{u"--explain"_s, u"1234"_s, u"--count"_s, u"%hand.json"_s} << u"--count"_s;
        QTest::newRow("--per-group with --diagnose")
            << QStringList{u"--diagnose"_s, u"%draws.txt"_s, u"--per-group"_s, u"%hand.json"_s}
            << u"--per-group"_s;
        QTest::newRow("--last of 0") << QStringList{u"--diagnose"_s, u"%draws.txt"_s, u"--last"_s, u"0"_s,
                                                    u"%hand.json"_s}
                                     << u"--last"_s;
    }
    void badInput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        // Names in the folder are listed before and after the run, so a rejected command that
        // leaves a new file behind fails the case.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        const CommandRun run = command(arguments);
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(run.out, QString());
        QCOMPARE(run.errLines().size(), 1);
        QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
    }

    void builtProgram()
    {
        const QString program =
            QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(u"quadrel-filter"_s);
        QVERIFY2(QFile::exists(program), qPrintable(program));
        QProcess process;
        process.start(program, {u"--explain"_s, u"2302"_s, path(u"hand.json"_s)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 0);
        QCOMPARE(
            QString::fromUtf8(process.readAllStandardOutput()),
            u"2302\t0\n"_s + kTraceHeader +
                u"1-4\t定位\t计入总容错\t\t\t\t\n1-48\t定位形态\t计入总容错\t\t\t\t\n总容错\t总容错\t\t2\t3\t0-1\t\n"_s);

        // The process object can be started again only because the first run has been waited for.
        // Five digits must be refused here as in process: exit code 2, nothing on standard output,
        // one line of error.
        process.start(program, {u"--explain"_s, u"99999"_s, path(u"hand.json"_s)});
        QVERIFY(process.waitForFinished(30000));
        QCOMPARE(process.exitCode(), 2);
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QCOMPARE(process.readAllStandardError().count('\n'), 1);
    }
};

// Supplies a main() with a QCoreApplication and no GUI. The .moc include has to follow the class,
// because Q_OBJECT is used in a source file.
QTEST_GUILESS_MAIN(TestDiagnosisCli)
#include "tst_quadrel_diagnosis_cli.moc"
