#include "FileC.h"
#include "model/SchemeFile.h"
#include "run/FilterCommand.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace {

const QByteArray kEmptyScheme = R"({"format":"quadrel-scheme","version":1})";

struct CommandRun
{
    int exitCode = -1;
    QString out;
    QString err;

    QStringList errLines() const { return err.split(u'\n', Qt::SkipEmptyParts); }
};

} // namespace

// The command-line runner, in process and as the built program.
class TestFilterCli : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QString writeFile(const QString& name, const QByteArray& content) const
    {
        QFile file(path(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write the fixture %s", qPrintable(name));
        return file.fileName();
    }

    CommandRun command(QStringList arguments) const
    {
        arguments.prepend(QStringLiteral("quadrel-filter"));
        CommandRun run;
        QTextStream out(&run.out);
        QTextStream err(&run.err);
        run.exitCode = FilterCommand::run(arguments, m_dir.path(), out, err);
        out.flush();
        err.flush();
        return run;
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void emptySchemePrintsEveryNumber()
    {
        const CommandRun run = command({writeFile(QStringLiteral("empty.json"), kEmptyScheme)});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.startsWith(u"0000 0001 "));
        QVERIFY(run.out.endsWith(u"9998 9999\n"));
        QCOMPARE(run.out.size(), 10000 * 5);
        QCOMPARE(run.errLines().last(), QStringLiteral("注数：10000 条件数：0"));
        QVERIFY(QDir(m_dir.path()).exists(QStringLiteral("his")));
    }

    void smallSchemeResultCountAndSummary()
    {
        const QString scheme = writeFile(
            QStringLiteral("small.json"),
            R"({"format":"quadrel-scheme","version":1,"cbq":"123456789","cbg":"0","fe_zRc":["0","1"]})");
        CommandRun run = command({scheme});
        QCOMPARE(run.exitCode, 0);
        // Thousands digit 0 or units digit other than 0, failing at most one of the two groups.
        QCOMPARE(run.out.trimmed().split(u' ').size(), 10000 - 900);
        QVERIFY(run.out.startsWith(u"0000 0001 "));
        QCOMPARE(run.errLines().last(), QStringLiteral("注数：9100 条件数：2"));

        const QString summary = path(QStringLiteral("summary.txt"));
        run = command({QStringLiteral("--count"), QStringLiteral("--summary"), summary, scheme});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("9100\n"));
        const QString text = FileC().Open_File_FromBinary(summary);
        QCOMPARE(text, QStringLiteral("序号--指标编号--主类型--子类型--指标内容--操作方式\r\n"
                                      "--1-1--定位--千位--123456789--删除\r\n"
                                      "--1-4--定位--个位--0--删除\r\n\r\n"));
    }

    void importAppliedBeforeTheRunAndSaved()
    {
        const QString scheme = writeFile(QStringLiteral("base.json"), kEmptyScheme);
        const QString import = writeFile(QStringLiteral("import.txt"), "[HW@S=05]\r\n");
        const QString saved = path(QStringLiteral("saved.json"));
        const CommandRun run = command({QStringLiteral("--import"), import, QStringLiteral("--save-scheme"),
                                        saved, QStringLiteral("--count"), scheme});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QStringLiteral("8000\n")); // sum tails 0 and 5 removed
        const SchemeFile::ReadResult read = SchemeFile::load(saved);
        QVERIFY2(read.model.has_value(), qPrintable(read.error));
        QCOMPARE(read.model->cbhw.text(), QStringLiteral("05"));
    }

    void drawsFromIniFile()
    {
        const QString scheme = writeFile(QStringLiteral("shape.json"),
                                         R"({"format":"quadrel-scheme","version":1,"lv_dwxt":["||||"]})");
        const QString ini = writeFile(QStringLiteral("draws.ini"), "[user]\r\nlatestjh=12345\r\n");
        const CommandRun run = command({QStringLiteral("--ini"), ini, scheme});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(!run.out.contains(u"1234"));
        QCOMPARE(run.errLines().last(), QStringLiteral("注数：9999 条件数：1"));
    }

    void unreadableInputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("mentions");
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
    }
    void unreadableInputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, mentions);
        writeFile(QStringLiteral("bad.json"), R"({"format":"quadrel-scheme","version":1,"cbq":5})");
        writeFile(QStringLiteral("empty.json"), kEmptyScheme);
        for (QString& argument : arguments) {
            if (argument.startsWith(u'@'))
                argument = path(argument.mid(1) + u".json");
        }
        const CommandRun run = command(arguments);
        QCOMPARE(run.exitCode, 2);
        QVERIFY(run.out.isEmpty());
        QCOMPARE(run.errLines().size(), 1);
        QVERIFY2(run.err.contains(mentions), qPrintable(run.err));
    }

    void builtProgramEndToEnd()
    {
        const QString program =
            QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(QStringLiteral("quadrel-filter"));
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
        QCOMPARE(process.readAllStandardError().count('\n'), 1);
    }
};

QTEST_GUILESS_MAIN(TestFilterCli)
#include "tst_quadrel_filter_cli.moc"
