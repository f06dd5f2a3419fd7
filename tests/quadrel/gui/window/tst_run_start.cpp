#include "core/SharedTables.h"
#include "window/RunController.h"

#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Conditions whose operations read the shared tables: containment (三码), the combination
// tables (两码, 垃圾复式, 分解式), the position-pair tables and the number attributes.
ConditionModel tableModel()
{
    ConditionModel m;
    m.fe_sha2ma = u"33 44"_s;
    m.fe_ding3ma = u"012 345 678"_s;
    m.fe_ljfs = u"0123/4567/89/0123456789\r\n9/8/7/6"_s;
    m.cb_fsrc = false;
    m.fe_fenjieshi = u"01234/56789"_s;
    m.cb_fjsrc = false;
    m.fe_shazhixuan = u"1234 5678"_s;
    return m;
}

RunOutcome runOnce(RunController& controller, const ConditionModel& model)
{
    RunOutcome outcome;
    const QMetaObject::Connection taken =
        QObject::connect(&controller, &RunController::finished, [&](const RunOutcome& o) { outcome = o; });
    QSignalSpy finished(&controller, &RunController::finished);
    if (controller.start(model, RunContext::make({}, false, QString(), QString())))
        finished.wait(60000);
    QObject::disconnect(taken);
    return outcome;
}

} // namespace

// The shared tables are built at start-up off the window's thread, so the first run does not
// build them; a run that starts before they are done still gives the full result.
class TestRunStart : public QObject
{
    Q_OBJECT
private slots:
    void startUpBuildsTheTables();
};

void TestRunStart::startUpBuildsTheTables()
{
    QVERIFY(!SharedTables::ready()); // nothing in this process has built them yet
    RunController controller;
    QVERIFY(controller.tablesBuilt().isValid());
    // The first run starts at once, racing the start-up build.
    const RunOutcome first = runOnce(controller, tableModel());
    QVERIFY(first.count > 0);
    controller.tablesBuilt().waitForFinished();
    QVERIFY(SharedTables::ready());
    const RunOutcome later = runOnce(controller, tableModel());
    QCOMPARE(first.count, later.count);
    QCOMPARE(first.result, later.result);

    // Without a run, a second controller (a second window) has nothing left to build.
    RunController second;
    second.tablesBuilt().waitForFinished();
    QVERIFY(SharedTables::ready());
}

QTEST_MAIN(TestRunStart)
#include "tst_run_start.moc"
