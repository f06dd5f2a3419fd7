// Random use of the main window and every window it opens, from a seed. A failure prints the
// seed and the last actions; the same seed replays them:
//   QUADREL_MONKEY_SEED=<seed> QUADREL_MONKEY_ACTIONS=<n> ctest -R tst_monkey
// QUADREL_MONKEY_SEED=random picks a seed from the clock; QUADREL_MONKEY_SECONDS ends a long
// run by time. See docs/testing.md.

#include "../../backtest/BacktestFixture.h"
#include "MonkeyDriver.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {
// Two fixed seeds in CI; the budget keeps the sanitizer build well inside the CI time.
constexpr int kDefaultActions = 1000;
const QList<quint32> kDefaultSeeds = {19, 20260101};
// The event loop must answer within this time after each action.
constexpr qint64 kFreezeBudgetMs = 1000;

qint64 environmentNumber(const char* name, qint64 fallback)
{
    bool ok = false;
    const qint64 value = qEnvironmentVariable(name).toLongLong(&ok);
    return ok ? value : fallback;
}

void writeDraws(const WindowFixture& fixture)
{
    QFile history(fixture.dir().filePath(u"data/draws.txt"_s));
    if (!history.open(QIODevice::WriteOnly))
        return;
    for (const DrawRecord& draw : BacktestFixture::handCheckedDraws())
        history.write((draw.qh + u'\t' + draw.jh + u'\t' + draw.tm + u"\r\n"_s).toUtf8());
}
} // namespace

// The offscreen platform warns on every window shown ("This plugin does not support
// propagateSizeHints()"). Thousands of those would use up QtTest's warning limit in a long run
// and silence the fault report that follows; they say nothing about the program.
QtMessageHandler s_testLog = nullptr;

void dropPlatformNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.startsWith(u"This plugin does not support"_s))
        return;
    s_testLog(type, context, message);
}

class TestMonkey : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { s_testLog = qInstallMessageHandler(dropPlatformNoise); }
    void randomUse_data();
    void randomUse();
};

void TestMonkey::randomUse_data()
{
    QTest::addColumn<quint32>("seed");
    const QString seedText = qEnvironmentVariable("QUADREL_MONKEY_SEED");
    QList<quint32> seeds = kDefaultSeeds;
    if (seedText == u"random"_s)
        seeds = {quint32(QDateTime::currentMSecsSinceEpoch() % 4294967291u)};
    else if (!seedText.isEmpty())
        seeds = {seedText.toUInt()};
    for (const quint32 seed : seeds)
        QTest::newRow(qPrintable(u"seed %1"_s.arg(seed))) << seed;
}

void TestMonkey::randomUse()
{
    QFETCH(quint32, seed);
    MonkeyDriver::Budget budget;
    budget.actions = int(environmentNumber("QUADREL_MONKEY_ACTIONS", kDefaultActions));
    budget.seconds = environmentNumber("QUADREL_MONKEY_SECONDS", 0);
    if (budget.seconds > 0 && qEnvironmentVariableIsEmpty("QUADREL_MONKEY_ACTIONS"))
        budget.actions = std::numeric_limits<int>::max();
    qInfo("monkey seed %u", seed);

    WindowFixture fixture;
    writeDraws(fixture);
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&fixture.window()));

    MonkeyDriver driver(fixture.window(), seed,
                        environmentNumber("QUADREL_MONKEY_FREEZE_MS", kFreezeBudgetMs));
    const qint64 cpuStart = MonkeyChecks::threadCpuMs();
    driver.run(budget);
    qInfo("monkey seed %u: %lld ms of window thread work", seed, MonkeyChecks::threadCpuMs() - cpuStart);
    const MonkeyChecks& checks = driver.checks();
    qInfo("monkey seed %u: %d actions and %d further typed keys; slowest answer %lld ms after: %s; most work "
          "%lld ms after: %s",
          seed, driver.actionsRun(), driver.furtherKeys(), checks.slowestMs(),
          qPrintable(checks.slowestAction()), checks.busiestMs(), qPrintable(checks.busiestAction()));
    if (!checks.faults().isEmpty()) {
        for (const QString& fault : checks.faults())
            qWarning("fault: %s", qPrintable(fault));
        const QStringList lines = driver.log().report().split(u'\n');
        for (const QString& line : lines)
            qWarning("%s", qPrintable(line));
    }
    QVERIFY2(checks.faults().isEmpty(), qPrintable(checks.faults().value(0)));
    QVERIFY(driver.actionsRun() > 0);
}

int main(int argc, char* argv[])
{
    // QtTest ends a test function after five minutes; a run by time gets the time it asks for.
    const qint64 seconds = environmentNumber("QUADREL_MONKEY_SECONDS", 0);
    if (seconds > 0 && qEnvironmentVariableIsEmpty("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number((seconds + 600) * 1000));
    QApplication app(argc, argv);
    QApplication::setAttribute(Qt::AA_Use96Dpi, true);
    TestMonkey test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_monkey.moc"
