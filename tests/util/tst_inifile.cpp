/*
 * Writes and reads INI keys through SystemClass and compares the whole file byte for byte, since
 * untouched lines, line endings and encoding must survive a write. Tables drive the plain cases
 * and list the names that must be refused. The later tests bring in a second party that holds or
 * fights for the lock file: a QLockFile in this process, or the helper program UTIL_TEST_TOOL. A
 * write that finds the lock taken is queued. The queue is reached through static functions, not
 * through one object, so tests that queue something also see it emptied before they end.
 */
#include "TestProgramDir.h"
#include "util/IniDocument.h"
#include "util/SystemClass.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <memory>
#include <optional>
#include <unistd.h>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// An absent or unreadable file gives the same empty array as an empty one, so tests about absence
// ask QFileInfo::exists instead.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// "[user]\r\nname=中文\r\n" as Windows writes it in the GBK code page.
const QByteArray kGbkIni("[user]\r\nname=\xD6\xD0\xCE\xC4\r\n");

} // namespace

class TestIniFile : public QObject
{
    Q_OBJECT

private slots:
    void readsValue_data();
    void readsValue();
    void writesKey_data();
    void writesKey();
    void refusesNamesThatCannotBeLines_data();
    void refusesNamesThatCannotBeLines();

    void readingAbsentFileDoesNotCreateIt();
    void writeCreatesFileAndSection();
    void writeIntoMissingFolderFails();
    void longValueIsKeptWhole();
    void caseOfNamesDoesNotMatter();
    void writeKeysKeepsOrder();
    void gbkFileReadsBackAndStaysGbk();
    void unreadableFileIsNotReplaced();
    void concurrentWritersLoseNothing();
    void busyLockQueuesWriteWhileEventLoopRuns();
    void queuedWritesReachFileWithoutEventLoop();
    void deadHoldersLockTakenOverAtOnce();
    void ownerlessLockTakenOver_data();
    void ownerlessLockTakenOver();
    void queuedWriteThatCannotLandIsDropped();
};

void TestIniFile::readsValue_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("spaces around value")
        << QByteArray("[user]\r\nkey=  12 \r\n") << u"user"_s << u"key"_s << u"12"_s;
    QTest::newRow("LF endings") << QByteArray("[user]\nkey=a b\n") << u"user"_s << u"key"_s << u"a b"_s;
    QTest::newRow("name in other case") << QByteArray("[User]\r\nLatestQH=20130823-001\r\n") << u"USER"_s
                                        << u"latestqh"_s << u"20130823-001"_s;
    QTest::newRow("spaces around names")
        << QByteArray("[ user ]\r\n  key = v \r\n") << u"user"_s << u"key"_s << u"v"_s;
    QTest::newRow("tabs around value")
        << QByteArray("[user]\r\nkey=\t12\t\r\n") << u"user"_s << u"key"_s << u"12"_s;
    // The plain blanks around the value go, but U+3000 (E3 80 80) stays. QString::trimmed() would
    // strip it as well and so fail this row.
    QTest::newRow("full-width spaces kept")
        << QByteArray("[user]\r\ntuiguang= \xE3\x80\x80\xE6\x8E\xA8\xE3\x80\x80 \r\n") << u"user"_s
        << u"tuiguang"_s << u"\u3000推\u3000"_s;
    // A1 A1 is the GBK form of the same U+3000.
    QTest::newRow("GBK full-width space kept") << QByteArray("[user]\r\ntuiguang=\xA1\xA1\xCD\xC6\r\n")
                                               << u"user"_s << u"tuiguang"_s << u"\u3000推"_s;
    // An octal escape takes at most three digits, so the 2 is a character of its own. The length
    // 17 is passed because a QByteArray made from the bare literal would end at the NUL.
    QTest::newRow("NUL removed") << QByteArray("[user]\r\nkey=1\0002\r\n", 17) << u"user"_s << u"key"_s
                                 << u"12"_s;
    QTest::newRow("equals in value") << QByteArray("[user]\r\nkey=a=b\r\n") << u"user"_s << u"key"_s
                                     << u"a=b"_s;
    // Nothing found is expected as QString(); the rows from here to the commented-out key each
    // miss for another reason.
    QTest::newRow("absent key") << QByteArray("[user]\r\nother=1\r\n") << u"user"_s << u"key"_s << QString();
    QTest::newRow("absent section") << QByteArray("[sys]\r\nkey=1\r\n") << u"user"_s << u"key"_s << QString();
    QTest::newRow("key of another section")
        << QByteArray("[sys]\r\nkey=1\r\n[user]\r\n") << u"user"_s << u"key"_s << QString();
    QTest::newRow("key before any section")
        << QByteArray("key=1\r\n[user]\r\n") << u"user"_s << u"key"_s << QString();
    QTest::newRow("commented out") << QByteArray("[user]\r\n;key=1\r\n") << u"user"_s << u"key"_s
                                   << QString();
    // The section occurs twice, each time with the key; the first value in file order wins.
    QTest::newRow("first of duplicates")
        << QByteArray("[user]\r\nkey=1\r\n[user]\r\nkey=2\r\n") << u"user"_s << u"key"_s << u"1"_s;
    QTest::newRow("last line without ending")
        << QByteArray("[user]\r\nkey=7") << u"user"_s << u"key"_s << u"7"_s;
    // The mark must not stick to the first line, or [user] would not be seen as a section.
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF[user]\nname=\xE4\xB8\xAD\n") << u"user"_s
                                    << u"name"_s << u"中"_s;
}

void TestIniFile::readsValue()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    TestProgramDir dir;
    dir.writeIni(content);
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QCOMPARE(ini.GetIniKey(section, key), expected);
}

void TestIniFile::writesKey_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    // The names match without regard to case, and the file keeps its own spelling. What stands
    // left of the = stays too, blank included: "key = old" becomes "key =new".
    QTest::newRow("replace keeps other lines")
        << QByteArray("; shipped\r\n[user]\r\na=1\r\nkey = old\r\n\r\n[sys]\r\nversion=1.0\r\n") << u"USER"_s
        << u"Key"_s << u"new"_s
        << QByteArray("; shipped\r\n[user]\r\na=1\r\nkey =new\r\n\r\n[sys]\r\nversion=1.0\r\n");
    // A new line takes over the line ending that the file already uses.
    QTest::newRow("LF file stays LF")
        << QByteArray("[user]\na=1\n") << u"user"_s << u"b"_s << u"2"_s << QByteArray("[user]\na=1\nb=2\n");
    // b=2 goes right after a=1 and not directly before [sys], where it would follow the comment
    // that introduces that section.
    QTest::newRow("new key before blank line and next section")
        << QByteArray("[user]\r\na=1\r\n\r\n; system\r\n[sys]\r\nv=1\r\n") << u"user"_s << u"b"_s << u"2"_s
        << QByteArray("[user]\r\na=1\r\nb=2\r\n\r\n; system\r\n[sys]\r\nv=1\r\n");
    QTest::newRow("new section at end")
        << QByteArray("[user]\r\na=1\r\n") << u"sys"_s << u"version"_s << u"2.0"_s
        << QByteArray("[user]\r\na=1\r\n[sys]\r\nversion=2.0\r\n");
    // The last line first gets the ending it lacks; otherwise the result would be a=1b=2.
    QTest::newRow("last line without ending")
        << QByteArray("[user]\na=1") << u"user"_s << u"b"_s << u"2"_s << QByteArray("[user]\na=1\nb=2\n");
    // With no line ending to copy, CR LF is used.
    QTest::newRow("empty file") << QByteArray() << u"user"_s << u"k"_s << u"v"_s
                                << QByteArray("[user]\r\nk=v\r\n");
    QTest::newRow("BOM kept") << QByteArray("\xEF\xBB\xBF[user]\r\nk=1\r\n") << u"user"_s << u"k"_s << u"2"_s
                              << QByteArray("\xEF\xBB\xBF[user]\r\nk=2\r\n");
    // CR LF and LF each become one blank, so a value can't start a line that would be read as a
    // section or key.
    QTest::newRow("line break in value cannot add lines")
        << QByteArray("[user]\r\n") << u"user"_s << u"tuiguang"_s << u"a\r\n[sys]\nversion=9"_s
        << QByteArray("[user]\r\ntuiguang=a [sys] version=9\r\n");
    QTest::newRow("only first duplicate replaced")
        << QByteArray("[user]\r\nk=1\r\nk=2\r\n") << u"user"_s << u"k"_s << u"3"_s
        << QByteArray("[user]\r\nk=3\r\nk=2\r\n");
}

void TestIniFile::writesKey()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    TestProgramDir dir;
    dir.writeIni(before);
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QVERIFY(ini.WriteIniKey(section, key, value));
    QCOMPARE(readBytes(dir.iniPath()), after);
    // The value read back isn't always the value passed in: storableValue() and cleanValue() give
    // what storing and reading leave of it, as with the line breaks above.
    QCOMPARE(ini.GetIniKey(section, key), IniDocument::cleanValue(IniDocument::storableValue(value)));
    QVERIFY(!QFileInfo::exists(SystemClass::lockFileName(dir.iniPath())));
}

void TestIniFile::refusesNamesThatCannotBeLines_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");

    QTest::newRow("empty section") << QString() << u"k"_s;
    QTest::newRow("bracket in section") << u"us]er"_s << u"k"_s;
    // Blanks around names are dropped on reading, so nothing would be left of this key.
    QTest::newRow("empty key") << u"user"_s << u"  "_s;
    // Written as a=b=v, this would be read back as key a.
    QTest::newRow("equals in key") << u"user"_s << u"a=b"_s;
    QTest::newRow("line break in key") << u"user"_s << u"a\nb"_s;
    QTest::newRow("key like a comment") << u"user"_s << u";k"_s;
    QTest::newRow("key like a section") << u"user"_s << u"[k"_s;
}

void TestIniFile::refusesNamesThatCannotBeLines()
{
    QFETCH(QString, section);
    QFETCH(QString, key);

    TestProgramDir dir;
    const QByteArray before("[user]\r\na=1\r\n");
    dir.writeIni(before);
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QVERIFY(!ini.WriteIniKey(section, key, u"v"_s));
    QCOMPARE(readBytes(dir.iniPath()), before);
}

void TestIniFile::readingAbsentFileDoesNotCreateIt()
{
    TestProgramDir dir;
    SystemClass ini;
    ini.setINIFileName(dir.filePath(u"absent.ini"_s));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"latestqh"_s), QString());
    QVERIFY(!QFileInfo::exists(ini.INIFileName()));
    QVERIFY(!QFileInfo::exists(SystemClass::lockFileName(ini.INIFileName())));
}

void TestIniFile::writeCreatesFileAndSection()
{
    TestProgramDir dir;
    SystemClass ini;
    ini.setINIFileName(dir.filePath(u"new.ini"_s));
    QVERIFY(ini.WriteIniKey(u"user"_s, u"latestqh"_s, u"20130823-001"_s));
    QVERIFY(ini.WriteIniKey(u"sys"_s, u"version"_s, u"2.1"_s));
    QCOMPARE(readBytes(ini.INIFileName()),
             QByteArray("[user]\r\nlatestqh=20130823-001\r\n[sys]\r\nversion=2.1\r\n"));
}

void TestIniFile::writeIntoMissingFolderFails()
{
    TestProgramDir dir;
    SystemClass ini;
    ini.setINIFileName(dir.filePath(u"missing/info.ini"_s));
    QVERIFY(!ini.WriteIniKey(u"user"_s, u"k"_s, u"v"_s));
    QVERIFY(!QFileInfo::exists(ini.INIFileName()));
}

void TestIniFile::longValueIsKeptWhole()
{
    TestProgramDir dir;
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QString value;
    // 700 four-digit numbers, each with a blank, make 3500 characters, or 3499 once the last blank
    // is trimmed. It has to go, since reading strips blanks at the ends and the comparison would
    // fail.
    for (int i = 0; i < 700; ++i)
        value += QString::number(1000 + i) + u' ';
    value = value.trimmed();
    QVERIFY(value.size() > 1023);
    QVERIFY(ini.WriteIniKey(u"user"_s, u"tuiguang"_s, value));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tuiguang"_s), value);
}

// The key is found under another spelling, and the file keeps its own: tsstyle, not tsStyle.
void TestIniFile::caseOfNamesDoesNotMatter()
{
    TestProgramDir dir;
    dir.writeIni("[user]\r\ntsstyle=1\r\n");
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QVERIFY(ini.WriteIniKey(u"User"_s, u"tsStyle"_s, u"2"_s));
    QCOMPARE(ini.GetIniKey(u"user"_s, u"TSSTYLE"_s), u"2"_s);
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\ntsstyle=2\r\n"));
}

void TestIniFile::writeKeysKeepsOrder()
{
    TestProgramDir dir;
    dir.writeIni("[user]\r\nlatestjh=1\r\n");
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QVERIFY(ini.WriteIniKeys(u"user"_s,
                             {{u"latestqh"_s, u"q"_s}, {u"LatestJH"_s, u"j"_s}, {u"latesttm"_s, u"t"_s}}));
    // latestjh is replaced where it stands; the two new keys follow in the order in which they
    // were passed.
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\nlatestjh=j\r\nlatestqh=q\r\nlatesttm=t\r\n"));
    // One bad name writes nothing at all.
    QVERIFY(!ini.WriteIniKeys(u"user"_s, {{u"latestqh"_s, u"x"_s}, {u"a=b"_s, u"y"_s}}));
    // latestqh was a good name in the refused call and still has its old value, so one bad name
    // holds back the good ones too.
    QCOMPARE(ini.GetIniKey(u"user"_s, u"latestqh"_s), u"q"_s);
}

void TestIniFile::gbkFileReadsBackAndStaysGbk()
{
    TestProgramDir dir;
    dir.writeIni(kGbkIni);
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QCOMPARE(ini.GetIniKey(u"user"_s, u"name"_s), u"中文"_s);

    QVERIFY(ini.WriteIniKey(u"user"_s, u"tuiguang"_s, u"值"_s));
    // The new value is written in the encoding of the file: 值 becomes D6 B5.
    QCOMPARE(readBytes(dir.iniPath()), kGbkIni + QByteArray("tuiguang=\xD6\xB5\r\n"));
    QVERIFY(ini.WriteIniKey(u"user"_s, u"name"_s, u"新"_s));
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\nname=\xD0\xC2\r\ntuiguang=\xD6\xB5\r\n"));
    // D6 B5 alone would also pass as UTF-8. D0 C2 in the other line does not, so this reads
    // correctly only if the encoding is chosen for the file as a whole.
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tuiguang"_s), u"值"_s);
    QCOMPARE(ini.GetIniKey(u"user"_s, u"name"_s), u"新"_s);
}

// If an unreadable file were taken for an empty one, the write would replace it and keep=1 would
// be lost.
void TestIniFile::unreadableFileIsNotReplaced()
{
    // The superuser can read the file whatever its permissions, so the write would succeed.
    if (::geteuid() == 0)
        QSKIP("file permissions do not bind the superuser");
    TestProgramDir dir;
    dir.writeIni("[user]\r\nkeep=1\r\n");
    QFile::setPermissions(dir.iniPath(), QFileDevice::WriteOwner);
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QVERIFY(!ini.WriteIniKey(u"user"_s, u"k"_s, u"v"_s));
    QFile::setPermissions(dir.iniPath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\nkeep=1\r\n"));
}

// Three processes add 200 keys each to one file, two of them in the same section. A writer that
// started from an older copy of the file would drop the keys added since, and the checks at the
// end would miss them.
void TestIniFile::concurrentWritersLoseNothing()
{
    TestProgramDir dir;
    const QByteArray shipped("; shipped settings\r\n[sys]\r\nsentinel=kept\r\n");
    dir.writeIni(shipped);
    constexpr int kKeys = 200;
    // Section and prefix of the keys: the first job gives feed_0 to feed_199 in [user].
    const QList<QStringList> jobs = {
        {u"user"_s, u"feed"_s}, {u"user"_s, u"broadcast"_s}, {u"sys"_s, u"main"_s}};

    std::vector<std::unique_ptr<QProcess>> writers;
    for (const QStringList& job : jobs) {
        auto process = std::make_unique<QProcess>();
        process->setProcessChannelMode(QProcess::ForwardedChannels);
        process->start(QStringLiteral(UTIL_TEST_TOOL),
                       {u"write"_s, dir.iniPath(), job.at(0), job.at(1), QString::number(kKeys)});
        QVERIFY2(process->waitForStarted(), qPrintable(process->errorString()));
        writers.push_back(std::move(process));
    }

    // While they write, a reader must always see a whole file.
    SystemClass reader;
    reader.setINIFileName(dir.iniPath());
    const auto running = [&writers] {
        for (const auto& process : writers) {
            if (process->state() != QProcess::NotRunning)
                return true;
        }
        return false;
    };
    int reads = 0;
    while (running()) {
        QCOMPARE(reader.GetIniKey(u"sys"_s, u"sentinel"_s), u"kept"_s);
        ++reads;
        // No event loop runs here, so these waits are what lets QProcess notice that a writer has
        // ended; without them running() would stay true. They also pace the reads.
        for (const auto& process : writers)
            process->waitForFinished(5);
    }
    QVERIFY(reads > 0);
    for (const auto& process : writers) {
        QCOMPARE(process->exitStatus(), QProcess::NormalExit);
        QCOMPARE(process->exitCode(), 0);
    }

    const QByteArray result = readBytes(dir.iniPath());
    QVERIFY(result.startsWith("; shipped settings\r\n[sys]\r\nsentinel=kept\r\n"));
    const IniDocument document = IniDocument::parse(result);
    for (const QStringList& job : jobs) {
        for (int i = 0; i < kKeys; ++i) {
            const QString key = job.at(1) + u'_' + QString::number(i);
            QCOMPARE(document.value(job.at(0), key), QString(u"value of "_s + key));
        }
    }
    // 1 + 200 * 3 = 601 entries: the sentinel and the keys of the three writers.
    QCOMPARE(document.entries().size(), qsizetype(1 + kKeys * jobs.size()));
}

void TestIniFile::busyLockQueuesWriteWhileEventLoopRuns()
{
    TestProgramDir dir;
    dir.writeIni("[user]\r\nkeep=1\r\n");
    // Another QLockFile on the same path keeps the lock from SystemClass, just as a second program
    // would.
    QLockFile otherProgram(SystemClass::lockFileName(dir.iniPath()));
    QVERIFY(otherProgram.tryLock(0));
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());

    int heartbeats = 0;
    QTimer heartbeat;
    // Counts turns of the event loop; a write that blocked would stop the count.
    connect(&heartbeat, &QTimer::timeout, this, [&heartbeats] { ++heartbeats; });
    heartbeat.start(10);

    // As a window's slot would write: from the event loop.
    std::optional<SystemClass::WriteStatus> first;
    std::optional<SystemClass::WriteStatus> second;
    // -1 means that the slot has not run yet. 0 is a valid result, since two quick writes can take
    // less than a millisecond.
    qint64 blockedMs = -1;
    QTimer::singleShot(0, this, [&] {
        QElapsedTimer clock;
        clock.start();
        first = ini.writeKeys(u"user"_s, {{u"latestqh"_s, u"20130823-024"_s}, {u"latestjh"_s, u"33552"_s}});
        second = ini.writeKeys(u"user"_s, {{u"latestqh"_s, u"20130823-025"_s}});
        blockedMs = clock.elapsed();
    });
    QTRY_VERIFY_WITH_TIMEOUT(blockedMs >= 0, 30000);
    QVERIFY2(blockedMs < 1000, qPrintable(QString::number(blockedMs)));
    QCOMPARE(first.value_or(SystemClass::WriteStatus::Failed), SystemClass::WriteStatus::Queued);
    QCOMPARE(second.value_or(SystemClass::WriteStatus::Failed), SystemClass::WriteStatus::Queued);
    QVERIFY(ini.WriteIniKey(u"user"_s, u"latesttm"_s, u"10:00"_s)); // queued counts as accepted

    const int beatsBefore = heartbeats;
    QTest::qWait(200);
    QVERIFY(heartbeats > beatsBefore);
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\nkeep=1\r\n"));
    // This program reads what it wrote at once.
    QCOMPARE(ini.GetIniKey(u"user"_s, u"latestqh"_s), u"20130823-025"_s);
    // The second write replaced only latestqh for readers; latestjh from the first is still there.
    QCOMPARE(ini.GetIniKey(u"user"_s, u"latestjh"_s), u"33552"_s);

    otherProgram.unlock();
    // No flush is called: the event loop that QTRY_COMPARE runs is enough to empty the queue.
    // latestqh has the later value but stands first, where the first write put it.
    QTRY_COMPARE(
        readBytes(dir.iniPath()),
        QByteArray("[user]\r\nkeep=1\r\nlatestqh=20130823-025\r\nlatestjh=33552\r\nlatesttm=10:00\r\n"));
    QCOMPARE(SystemClass::pendingWriteCount(), 0);
    QVERIFY(!QFileInfo::exists(SystemClass::lockFileName(dir.iniPath())));
}

void TestIniFile::queuedWritesReachFileWithoutEventLoop()
{
    TestProgramDir dir;
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    {
        QLockFile otherProgram(SystemClass::lockFileName(dir.iniPath()));
        QVERIFY(otherProgram.tryLock(0));
        QCOMPARE(ini.writeKeys(u"sys"_s, {{u"version"_s, u"2.1"_s}}), SystemClass::WriteStatus::Queued);
        // With the lock still held the flush can't finish: false says that something is left, and
        // the write stays queued for the next flush.
        QVERIFY(!SystemClass::flushPendingWrites(0));
        QVERIFY(!QFileInfo::exists(dir.iniPath()));
    }
    // A command-line program hands the file on without ever running its loop.
    QVERIFY(SystemClass::flushPendingWrites(1000));
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[sys]\r\nversion=2.1\r\n"));
    QCOMPARE(SystemClass::pendingWriteCount(), 0);
    // The lock free again, the next write goes straight to the file.
    QCOMPARE(ini.writeKeys(u"sys"_s, {{u"version"_s, u"2.2"_s}}), SystemClass::WriteStatus::Written);
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[sys]\r\nversion=2.2\r\n"));
}

void TestIniFile::deadHoldersLockTakenOverAtOnce()
{
    TestProgramDir dir;
    dir.writeIni("[user]\r\nkeep=1\r\n");
    QProcess crashed;
    crashed.start(QStringLiteral(UTIL_TEST_TOOL), {u"lock-and-die"_s, dir.iniPath()});
    QVERIFY(crashed.waitForFinished(10000));
    QCOMPARE(crashed.readAllStandardOutput().trimmed(), QByteArray("locked"));
    // The lock file outlives the process that made it, which is the state this test is about.
    QVERIFY(QFileInfo::exists(SystemClass::lockFileName(dir.iniPath())));

    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    // Written and not Queued: the process that took the lock no longer runs, so there is nothing
    // to wait for.
    QCOMPARE(ini.writeKeys(u"user"_s, {{u"tsSound"_s, u"0"_s}}), SystemClass::WriteStatus::Written);
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\nkeep=1\r\ntsSound=0\r\n"));
}

// A lock file left empty (its writer killed between creating it and writing its id) or
// unreadable names no owner: after a short grace the next writer takes it over.
void TestIniFile::ownerlessLockTakenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("unreadable") << QByteArray("\xff\xfe\x01");
}

void TestIniFile::ownerlessLockTakenOver()
{
    QFETCH(QByteArray, content);
    TestProgramDir dir;
    dir.writeIni("[user]\r\nkeep=1\r\n");
    {
        QFile lock(SystemClass::lockFileName(dir.iniPath()));
        QVERIFY(lock.open(QIODevice::WriteOnly));
        QCOMPARE(lock.write(content), content.size());
        QVERIFY(lock.flush()); // before the time is set: a later flush would make the file new again
        // An age of three seconds puts the lock past the grace time, so the test needn't wait for
        // it.
        QVERIFY(
            lock.setFileTime(QDateTime::currentDateTime().addSecs(-3), QFileDevice::FileModificationTime));
    }
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    QCOMPARE(ini.writeKeys(u"user"_s, {{u"tsSound"_s, u"0"_s}}), SystemClass::WriteStatus::Written);
    QCOMPARE(readBytes(dir.iniPath()), QByteArray("[user]\r\nkeep=1\r\ntsSound=0\r\n"));
    QVERIFY(!QFileInfo::exists(SystemClass::lockFileName(dir.iniPath())));
}

void TestIniFile::queuedWriteThatCannotLandIsDropped()
{
    TestProgramDir dir;
    dir.writeIni("[user]\r\nkeep=1\r\n");
    SystemClass ini;
    ini.setINIFileName(dir.iniPath());
    {
        QLockFile otherProgram(SystemClass::lockFileName(dir.iniPath()));
        QVERIFY(otherProgram.tryLock(0));
        QCOMPARE(ini.writeKeys(u"user"_s, {{u"k"_s, u"v"_s}}), SystemClass::WriteStatus::Queued);
        // Meanwhile the file is replaced by something no write can replace.
        QVERIFY(QFile::remove(dir.iniPath()));
        // A file can't be renamed over a folder, so the flush gets the lock but fails to write.
        QVERIFY(QDir().mkdir(dir.iniPath()));
    }
    // The warning is part of the check: QTest fails the test if it doesn't come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"could not be written; 1 queued write"_s));
    // True means that the queue is empty, not that the values reached the file.
    QVERIFY(SystemClass::flushPendingWrites(1000));
    QCOMPARE(SystemClass::pendingWriteCount(), 0);
    QVERIFY(QFileInfo(dir.iniPath()).isDir());
    // A dropped write is no longer seen by reads either, unlike one still in the queue.
    QCOMPARE(ini.GetIniKey(u"user"_s, u"k"_s), QString());
}

QTEST_GUILESS_MAIN(TestIniFile)
#include "tst_inifile.moc"
