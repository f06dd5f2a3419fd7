/*
 * Tests the shown time, sorting, random numbers and, in the larger part, the ending of programs by
 * name and folder. Those tests copy a small program into a temporary folder under a made-up name,
 * start it as a child and ask SystemClass to end it. They then look at the return value, at how
 * the child ended and at whether the caller's own events were held back meanwhile. A child must be
 * running before the terminate call, and one meant to ignore the polite request must first have
 * reported that it is ready.
 */
#include "util/ArrayC.h"
#include "util/MathC.h"
#include "util/ProcessTerminator.h"
#include "util/ShownTime.h"
#include "util/SystemClass.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// Copies a program under a name of our own so that ending it by name cannot hit anything else.
QString copyProgramAs(const QTemporaryDir& dir, const QString& source, const QString& name)
{
    const QString target = dir.filePath(name);
    // An empty result tells the caller that the copy failed, which the tests check before starting
    // anything.
    if (!QFile::copy(source, target))
        return {};
    // The owner needs the execute right to start the copy; the write right is kept as well.
    QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return target;
}

} // namespace

class TestUtilities : public QObject
{
    Q_OBJECT

private slots:
    void shownTimeIsTheSameInEveryLanguage_data();
    void shownTimeIsTheSameInEveryLanguage();
    void bubbleSort_data();
    void bubbleSort();
    void randomStaysInRangeAndReachesEveryValue_data();
    void randomStaysInRangeAndReachesEveryValue();

    void nameMatching_data();
    void nameMatching();
    void terminateEndsProcessByNameInAnyCase();
    void terminateForcesProcessThatIgnoresRequest();
    void terminateUnknownNameEndsNothing();
    void terminateEndsOnlyThisFolder_data();
    void terminateEndsOnlyThisFolder();
    void terminateOwnNameEndsCaller();
    void terminateNeverReentersCaller();
};

void TestUtilities::shownTimeIsTheSameInEveryLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::newRow("Chinese") << QLocale(QLocale::Chinese, QLocale::China);
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("C") << QLocale::c();
}

void TestUtilities::shownTimeIsTheSameInEveryLanguage()
{
    QFETCH(QLocale, language);
    // Changes the default for the whole process, so that a text which followed the user's language
    // would differ between the rows.
    QLocale::setDefault(language);
    const QString morning = ShownTime::text(QDateTime(QDate(2026, 12, 15), QTime(11, 37, 5)));
    const QString night = ShownTime::text(QDateTime(QDate(2027, 1, 2), QTime(23, 4, 9)));
    // Put back before the comparisons, because a failing QCOMPARE leaves the function at once and
    // would carry the changed default into later tests.
    QLocale::setDefault(QLocale::system());
    QCOMPARE(morning, u"2026-12-15 11:37:05"_s);
    // Month, day, hour, minute and second are padded to two digits: 4 minutes and 9 seconds read
    // 04:09.
    QCOMPARE(night, u"2027-01-02 23:04:09"_s);
}

void TestUtilities::bubbleSort_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << QStringList{u"3"_s, u"1"_s, u"2"_s} << 0
                               << QStringList{u"1"_s, u"2"_s, u"3"_s};
    QTest::newRow("descending") << QStringList{u"3"_s, u"1"_s, u"2"_s} << 1
                                << QStringList{u"3"_s, u"2"_s, u"1"_s};
    // Compared as text, "10" comes before "9" because the character 1 sorts before 9.
    QTest::newRow("texts not numbers") << QStringList{u"9"_s, u"10"_s} << 0 << QStringList{u"10"_s, u"9"_s};
    QTest::newRow("repeated digits") << QStringList{u"5"_s, u"0"_s, u"5"_s, u"0"_s} << 0
                                     << QStringList{u"0"_s, u"0"_s, u"5"_s, u"5"_s};
    // An order of 2 is neither ascending (0) nor descending (1), and the list stays as it was.
    QTest::newRow("other order unchanged")
        << QStringList{u"3"_s, u"1"_s, u"2"_s} << 2 << QStringList{u"3"_s, u"1"_s, u"2"_s};
    QTest::newRow("empty") << QStringList() << 0 << QStringList();
    QTest::newRow("single") << QStringList{u"7"_s} << 1 << QStringList{u"7"_s};
}

void TestUtilities::bubbleSort()
{
    QFETCH(QStringList, input);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    // Sorts the list in place, so input itself holds the result.
    ArrayC::BubbleSort(input, order);
    QCOMPARE(input, expected);
}

void TestUtilities::randomStaysInRangeAndReachesEveryValue_data()
{
    QTest::addColumn<int>("up");
    QTest::addColumn<int>("low");
    QTest::newRow("0 to 4") << 4 << 0;
    QTest::newRow("negative range") << -1 << -3;
    QTest::newRow("single value") << 6 << 6;
    // The upper bound comes first in the call. Here it is the smaller one, and the range must
    // still be 0 to 4.
    QTest::newRow("bounds swapped") << 0 << 4;
}

void TestUtilities::randomStaysInRangeAndReachesEveryValue()
{
    QFETCH(int, up);
    QFETCH(int, low);
    const int lowest = std::min(up, low);
    const int highest = std::max(up, low);
    QSet<int> seen;
    // With at most five values and even chances, missing one of them in 2000 draws is practically
    // impossible, so the count below does not fail by bad luck.
    for (int i = 0; i < 2000; ++i) {
        const int value = MathC::random(up, low);
        QVERIFY2(value >= lowest && value <= highest, qPrintable(QString::number(value)));
        seen.insert(value);
    }
    // Both bounds belong to the range: for -3 to -1 this expects -1 - (-3) + 1 = 3 different
    // values.
    QCOMPARE(seen.size(), highest - lowest + 1);
}

void TestUtilities::nameMatching_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<bool>("matches");
    QTest::newRow("prefix in other case") << u"QuadrelFeed"_s << u"quadrelfe"_s << true;
    QTest::newRow("wanted in upper case") << u"VelaroBroadcast"_s << u"VELAROBRO"_s << true;
    // The first nine characters are "xQuadrelF", which contain the wanted text although they do
    // not begin with it.
    QTest::newRow("inside the first nine") << u"xQuadrelFeed"_s << u"quadrel"_s << true;
    // The first nine characters are "xxQuadrel". The wanted "quadrelfe" would end at the eleventh,
    // outside the compared part.
    QTest::newRow("beyond the first nine") << u"xxQuadrelFeed"_s << u"quadrelfe"_s << false;
    // The wanted name has twelve letters, so comparing nine characters would never find it; the
    // compared part grows with the wanted name.
    QTest::newRow("longer name compares longer") << u"LumoraUpdate"_s << u"lumoraupdate"_s << true;
    QTest::newRow("other program") << u"bash"_s << u"quadrelfe"_s << false;
    // An empty text is contained in any string, so it needs a rule of its own; otherwise an empty
    // name would match all programs.
    QTest::newRow("empty name matches nothing") << u"QuadrelFeed"_s << QString() << false;
}

void TestUtilities::nameMatching()
{
    QFETCH(QString, executable);
    QFETCH(QString, wanted);
    QFETCH(bool, matches);
    QCOMPARE(ProcessTerminator::matches(executable, wanted), matches);
}

void TestUtilities::terminateEndsProcessByNameInAnyCase()
{
    QTemporaryDir dir;
    const QString sleeper = copyProgramAs(dir, u"/bin/sleep"_s, u"QuadrelTestSleeper"_s);
    QVERIFY(!sleeper.isEmpty());
    QProcess child;
    child.start(sleeper, {u"60"_s});
    QVERIFY(child.waitForStarted());

    // The caller's pending events wait for its own loop, however long the process takes to end.
    bool eventRan = false;
    // A zero timer fires as soon as this thread's event loop runs, so the flag reveals whether the
    // terminate call ran that loop.
    QTimer::singleShot(0, this, [&eventRan] { eventRan = true; });
    // The wanted name equals the first nine characters of QuadrelTestSleeper, apart from case.
    QVERIFY(SystemClass::TerminateProcessByNameA(u"QUADRELTE"_s, dir.path()));
    QVERIFY(!eventRan);
    QTRY_VERIFY(eventRan);
    // Those events may already have seen the child end.
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit); // ended by a signal
    // With the process gone, the same request finds nothing and returns false.
    QVERIFY(!SystemClass::TerminateProcessByNameA(u"quadrelte"_s, dir.path()));
}

void TestUtilities::terminateForcesProcessThatIgnoresRequest()
{
    QTemporaryDir dir;
    // UTIL_TEST_TOOL has to be a string literal given by the build, as QStringLiteral takes
    // nothing else. It is the path of the helper program to copy.
    const QString stubborn = copyProgramAs(dir, QStringLiteral(UTIL_TEST_TOOL), u"QuadrelStubborn"_s);
    QVERIFY(!stubborn.isEmpty());
    QProcess child;
    child.start(stubborn, {u"ignore-term"_s});
    // Asking any earlier could end the child by the plain request, and the forced ending would go
    // untested.
    QVERIFY(child.waitForReadyRead(10000)); // it has set SIGTERM aside

    QVERIFY(SystemClass::TerminateProcessByNameA(u"quadrelst"_s, dir.path()));
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(5000));
    // The child ignores SIGTERM, so dying by a signal shows that a stronger one was used.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

void TestUtilities::terminateUnknownNameEndsNothing()
{
    bool eventRan = false;
    QTimer::singleShot(0, this, [&eventRan] { eventRan = true; });
    // The test program itself runs from this folder, so a name matched too loosely would have
    // something to hit.
    const QString here = QCoreApplication::applicationDirPath();
    QVERIFY(!SystemClass::TerminateProcessByNameA(u"zqxnosuch"_s, here));
    QVERIFY(!SystemClass::TerminateProcessByNameA(QString(), here));
    QVERIFY(!eventRan); // nothing ended, so the caller's events wait for its own loop
    QTRY_VERIFY(eventRan);
}

// The rows hold keywords, not paths, because the temporary folders do not exist until the test
// runs and builds the real spelling from them.
void TestUtilities::terminateEndsOnlyThisFolder_data()
{
    QTest::addColumn<QString>("spelling"); // how the caller names the folder of installation A
    QTest::newRow("as it is") << u"plain"_s;
    QTest::newRow("through a link") << u"link"_s;
    QTest::newRow("with a dot-dot part") << u"dotdot"_s;
    QTest::newRow("with a trailing slash") << u"slash"_s;
}

// Both children have the same file name and differ in their folder alone. Each spelling of folder
// A must find A's program, even where the text differs from the path it was started by.
void TestUtilities::terminateEndsOnlyThisFolder()
{
    QFETCH(QString, spelling);
    // Two installations of the same program, as a player keeping a copy for another lottery has.
    QTemporaryDir installA;
    QTemporaryDir installB;
    QTemporaryDir links;
    const QString programA = copyProgramAs(installA, u"/bin/sleep"_s, u"QuadrelTwinFeed"_s);
    const QString programB = copyProgramAs(installB, u"/bin/sleep"_s, u"QuadrelTwinFeed"_s);
    QVERIFY(!programA.isEmpty() && !programB.isEmpty());
    QString folderA = installA.path();
    // "plain" needs no branch, since folderA already holds the path as it is.
    if (spelling == u"link") {
        folderA = links.filePath(u"installA"_s);
        QVERIFY(QFile::link(installA.path(), folderA));
    } else if (spelling == u"dotdot") {
        // The data folder must exist, or the path through it and back up could not be resolved.
        QVERIFY(QDir(installA.path()).mkdir(u"data"_s));
        folderA = installA.path() + u"/data/.."_s;
    } else if (spelling == u"slash") {
        folderA = installA.path() + u'/';
    }
    QProcess childA;
    QProcess childB;
    childA.start(programA, {u"60"_s});
    childB.start(programB, {u"60"_s});
    QVERIFY(childA.waitForStarted());
    QVERIFY(childB.waitForStarted());

    QVERIFY(SystemClass::TerminateProcessByNameA(u"quadreltw"_s, folderA));
    QVERIFY(childA.state() == QProcess::NotRunning || childA.waitForFinished(5000));
    QCOMPARE(childA.exitStatus(), QProcess::CrashExit);
    // Installation B's program was left alone: it is still there to be ended by its own folder.
    QCOMPARE(childB.state(), QProcess::Running);
    // B's program still runs under the wanted name, so false here shows that the folder is part of
    // the match.
    QVERIFY(!SystemClass::TerminateProcessByNameA(u"quadreltw"_s, folderA));
    QVERIFY(SystemClass::TerminateProcessByNameA(u"quadreltw"_s, installB.path()));
    QVERIFY(childB.state() == QProcess::NotRunning || childB.waitForFinished(5000));
    QCOMPARE(childB.exitStatus(), QProcess::CrashExit);
}

// Done in a separate process, because a caller that ends itself would take the whole test run with
// it.
void TestUtilities::terminateOwnNameEndsCaller()
{
    QTemporaryDir dir;
    const QString ender = copyProgramAs(dir, QStringLiteral(UTIL_TEST_TOOL), u"QuadrelSelfEnder"_s);
    QVERIFY(!ender.isEmpty());
    QProcess child;
    child.start(ender, {u"end-self"_s, u"quadrelse"_s});
    QVERIFY(child.waitForFinished(10000));
    // Unlike the children in the other tests, which die by a signal, this one must leave in the
    // normal way with code 0.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY(!child.readAllStandardOutput().contains("survived"));
}

// An exit handler as a window has one: it ends the companion programs, and a second request (a
// timer, a queued click) arrives while it waits for them.
class ExitHandler : public QObject
{
public:
    ExitHandler(QString name, QString programDir)
        : m_name(std::move(name)), m_programDir(std::move(programDir))
    {}

    // The first call queues a second one and then waits in the terminate call. If that wait ran
    // the event loop, the second call would start inside the first with m_depth at 2, and
    // m_deepest would keep that 2. Without it the first call returns to 0, and the second starts
    // at 1 again.
    void onExit()
    {
        ++m_calls;
        ++m_depth;
        m_deepest = std::max(m_deepest, m_depth);
        // The condition stops the chain, so one start leads to exactly two calls.
        if (m_calls == 1)
            QTimer::singleShot(0, this, &ExitHandler::onExit);
        // The terminate call stands on the left so that it is made even when m_ended is already
        // true. The second call may find nothing and return false, which must not wipe out the
        // earlier success.
        m_ended = SystemClass::TerminateProcessByNameA(m_name, m_programDir) || m_ended;
        --m_depth;
    }

    int calls() const { return m_calls; }
    int deepest() const { return m_deepest; }
    bool ended() const { return m_ended; }

private:
    QString m_name;
    QString m_programDir;
    int m_calls = 0;
    int m_depth = 0;
    int m_deepest = 0;
    bool m_ended = false;
};

void TestUtilities::terminateNeverReentersCaller()
{
    QTemporaryDir dir;
    // Ignores the request, so the wait lasts the whole grace time.
    const QString stubborn = copyProgramAs(dir, QStringLiteral(UTIL_TEST_TOOL), u"QuadrelReenter"_s);
    QVERIFY(!stubborn.isEmpty());
    QProcess child;
    child.start(stubborn, {u"ignore-term"_s});
    QVERIFY(child.waitForReadyRead(10000));

    ExitHandler handler(u"quadrelre"_s, dir.path());
    // Started from the event loop, as a real click or timer would be, and not by a direct call.
    QTimer::singleShot(0, &handler, &ExitHandler::onExit);
    // Waits until the queued second request has begun as well; checking the depth before that
    // would prove nothing.
    QTRY_COMPARE(handler.calls(), 2);
    QCOMPARE(handler.deepest(), 1);
    QVERIFY(handler.ended());
    QVERIFY(child.state() == QProcess::NotRunning || child.waitForFinished(5000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

// A core application without windows is enough here, as timers and child processes need just its
// event loop, so no display is required.
QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
