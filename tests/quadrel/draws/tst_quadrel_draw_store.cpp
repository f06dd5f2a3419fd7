/*
 * Checks the path of a draw from text to disk: parsing pasted, encoded or typed input into
 * records, merging them into a store file, and reading them back. Parser cases compare compact
 * one-line summaries, while store cases often compare raw file bytes, because line order and
 * untouched foreign lines matter as much as the loaded draws. Store cases share one temporary
 * folder but take a new path from a counter, so no case sees another's file or lock. The later
 * cases hold, age or contest the lock file, the last one by running two copies of a helper program
 * against the same store.
 */
#include "draws/DrawImport.h"
#include "draws/DrawStore.h"
#include "draws/DrawStoreWriter.h"
#include "util/TextEncoding.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

// Draws as "issue|number|time" lines joined by ";", for readable comparisons.
QString summary(const QList<DrawRecord>& draws)
{
    QStringList out;
    for (const DrawRecord& d : draws)
        out.append(d.qh + u'|' + d.jh + u'|' + d.tm);
    return out.join(u';');
}

// Skipped lines as "line:reason" joined by ";".
QString skippedSummary(const QList<SkippedLine>& skipped)
{
    // The reason texts are compared in full, so rewording a message in the parser means changing
    // the expected rows here too.
    QStringList out;
    for (const SkippedLine& s : skipped)
        out.append(QString::number(s.line) + u':' + s.reason);
    return out.join(u';');
}

// A file that can't be opened yields a marker instead of empty bytes, so a comparison shows the
// difference between a missing file and an empty one.
QByteArray readAll(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The date in issue form, days after today.
QString dayAfterToday(int days)
{
    // Computed at run time because the limit it tests moves with the current date; a fixed date
    // would stop being "tomorrow".
    return QDate::currentDate().addDays(days).toString(u"yyyyMMdd"_s);
}

// Takes UTF-16 literals so cases can write u"..." directly. The time defaults to empty, which the
// store writes as a line ending in a tab.
DrawRecord draw(const char16_t* qh, const char16_t* jh, const char16_t* tm = u"")
{
    return {QString::fromUtf16(qh), QString::fromUtf16(jh), QString::fromUtf16(tm)};
}

} // namespace

// The draw store (data/draws.txt): import of pasted draw text, ordered appends without
// duplicates under the lock, and writers of several processes at once.
class TestDrawStore : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Incremented before use, so the stores live under p1, p2 and so on. The test makes no folder
    // here; cases that place a file or lock by hand call mkpath first.
    int m_case = 0;

    // A fresh store path for each case.
    QString newStore() { return DrawStore::pathIn(m_dir.filePath(u"p"_s + QString::number(++m_case))); }

private slots:
    // Qt Test runs this before the other cases and skips them if it fails, so a missing temporary
    // folder gives one clear error instead of many odd ones.
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // Expected line numbers start at 1 and count blank and comment lines too, so a reported number
    // matches what the user sees in the pasted text.
    void importForms_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("draws");
        QTest::addColumn<QString>("skipped");
        QTest::newRow("issue with dash, digits together")
            << u"20240101-001 12345"_s << u"20240101-001|12345|"_s << QString();
        // An issue typed without its dash comes out with one. Later checks for duplicates rely on
        // this single form.
        QTest::newRow("issue without dash")
            << u"20240101001\t02468"_s << u"20240101-001|02468|"_s << QString();
        QTest::newRow("digits one by one, blanks")
            << u"20240101-002 1 2 3 4 5"_s << u"20240101-002|12345|"_s << QString();
        QTest::newRow("commas") << u"20240101002,1,2,3,4,5"_s << u"20240101-002|12345|"_s << QString();
        QTest::newRow("full-width comma and space")
            << u"20240101-003，9　8，7，6，5"_s << u"20240101-003|98765|"_s << QString();
        QTest::newRow("store line with time") << u"20240101-004\t55555\t2024-01-01 10:05:00\r\n"_s
                                              << u"20240101-004|55555|2024-01-01 10:05:00"_s << QString();
        QTest::newRow("blank lines and comments pass silently")
            << u"# 开奖记录\n\n   \n// 2024\n20240101-005 00000 10:10\n"_s << u"20240101-005|00000|10:10"_s
            << QString();
        // Four digits, six digits and four separated digits: the digits are counted after joining,
        // and a surplus is refused rather than cut to five.
        QTest::newRow("wrong digit count")
            << u"20240101-006 1234\n20240101-007 123456\n20240101-008 1 2 3 4"_s << QString()
            << u"1:开奖号码不是5位数字;2:开奖号码不是5位数字;3:开奖号码不是5位数字"_s;
        // The first line has a good issue and a bad number, the second the reverse, so the reason
        // must name the field that failed. A pasted column header is reported as a bad issue, not
        // passed over like a comment.
        QTest::newRow("letters")
            << u"20240101-009 12a45\nabc 12345\n期号 开奖号码"_s << QString()
            << u"1:开奖号码不是5位数字;2:期号无法识别（应为8位日期加3位序号，如 20240101-001）;"
               u"3:期号无法识别（应为8位日期加3位序号，如 20240101-001）"_s;
        // Month 13 fails as a date. The second text has 11 digits like a valid issue, but split 7
        // and 4, so the place of the dash counts and not just the number of digits.
        QTest::newRow("no such date") << u"20241301-001 12345\n2024010-0001 12345"_s << QString()
                                      << u"1:期号无法识别（应为8位日期加3位序号，如 20240101-001）;"
                                         u"2:期号无法识别（应为8位日期加3位序号，如 20240101-001）"_s;
        QTest::newRow("CR alone ends a line")
            << u"20240101-011 11111\r20240101-012 22222 10:12\r\r# x\r20240101-013 1234"_s
            << u"20240101-011|11111|;20240101-012|22222|10:12"_s << u"5:开奖号码不是5位数字"_s;
        // 44790901083 reads as a real calendar date, 4479-09-01 with sequence 083, so only the
        // limit on future dates stops it. Its trailing 72 is no valid time either, but the date is
        // the reason expected.
        QTest::newRow("noise dated in a far year is no newest draw")
            << u"44790901083 63299 72\n99991231-001 12345"_s << QString()
            << u"1:期号的日期晚于明天;2:期号的日期晚于明天"_s;
        QTest::newRow("tomorrow is taken, the day after is not")
            << dayAfterToday(1) + u"-001 12345\n"_s + dayAfterToday(2) + u"-001 12345"_s
            << dayAfterToday(1) + u"-001|12345|"_s << u"2:期号的日期晚于明天"_s;
        QTest::newRow("sequence 000") << u"20240101-000 12345\n20240101000 12345"_s << QString()
                                      << u"1:期号无法识别（应为8位日期加3位序号，如 20240101-001）;"
                                         u"2:期号无法识别（应为8位日期加3位序号，如 20240101-001）"_s;
        // Accepted times are kept as typed: 9:05 isn't padded and the slashes stay. Refused are a
        // bare number, hour 24, minute 60, 30 February and text after the time; a bad time drops
        // the whole line, not just the time.
        QTest::newRow("draw times")
            << u"20240102-001 11111 9:05\n20240102-002 22222 23:59:59\n20240102-003 33333 2024-01-02 10:05\n"
               u"20240102-004 44444 2024/01/02 10:05:30\n20240102-005 55555 72\n20240102-006 66666 24:00\n"
               u"20240102-007 77777 10:60\n20240102-008 88888 2024-02-30 10:05\n20240102-009 99999 10:05 下午"_s
            << u"20240102-001|11111|9:05;20240102-002|22222|23:59:59;20240102-003|33333|2024-01-02 10:05;"
               u"20240102-004|44444|2024/01/02 10:05:30"_s
            << u"5:开奖时间无法识别（应为 时:分、时:分:秒 或日期加时间）;"
               u"6:开奖时间无法识别（应为 时:分、时:分:秒 或日期加时间）;"
               u"7:开奖时间无法识别（应为 时:分、时:分:秒 或日期加时间）;"
               u"8:开奖时间无法识别（应为 时:分、时:分:秒 或日期加时间）;"
               u"9:开奖时间无法识别（应为 时:分、时:分:秒 或日期加时间）"_s;
        // The third line lacks the dash yet must match the first, so issues are compared after
        // normalising. The same number gives the plain duplicate message; a different one names
        // both the issue and the number kept.
        QTest::newRow("duplicates: the first stays, a conflict is named")
            << u"20240101-010 11111\n20240101-010 11111\n20240101010 22222"_s << u"20240101-010|11111|"_s
            << u"2:重复的开奖记录;3:期号 20240101-010 重复但开奖号码不同，保留先出现的 11111"_s;
    }
    void importForms()
    {
        QFETCH(QString, text);
        QFETCH(QString, draws);
        QFETCH(QString, skipped);
        const DrawImportResult result = DrawImport::parse(text);
        QCOMPARE(summary(result.draws), draws);
        QCOMPARE(skippedSummary(result.skipped), skipped);
    }

    void importGbkAndUtf8Bytes_data()
    {
        QTest::addColumn<bool>("gbk");
        QTest::newRow("GBK") << true;
        QTest::newRow("UTF-8") << false;
    }
    void importGbkAndUtf8Bytes()
    {
        QFETCH(bool, gbk);
        const QString text = u"# 历史开奖\r\n20240102-001，3，1，4，1，5，10:00\r\n第一期 31415\r\n"_s;
        const QByteArray bytes = TextCodec::encode(text, gbk ? TextEncoding::Gb18030 : TextEncoding::Utf8);
        // Guards the test itself: if the GBK bytes happened to be valid UTF-8, both rows could
        // take the same decoding path and the GBK row would prove nothing.
        QCOMPARE(gbk, !TextCodec::isValidUtf8(bytes));
        const DrawImportResult result = DrawImport::parseBytes(bytes);
        QCOMPARE(summary(result.draws), u"20240102-001|31415|10:00"_s);
        QCOMPARE(result.skipped.size(), 1);
        QCOMPARE(result.skipped[0].line, 3);
        QCOMPARE(result.skipped[0].text, u"第一期 31415"_s);
    }

    // A draw typed into "开奖信息设置": the day from the date picker, the sequence and number
    // as typed. Empty `issue`: refused.
    void typedDraw_data()
    {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("sequence");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("issue");
        QTest::newRow("sequence padded") << u"20240101"_s << u"7"_s << u"12345"_s << u"20240101-007"_s;
        // 120 is the highest sequence accepted for typed input and 121 is refused. The store has
        // no such limit: the two-process case below stores sequences up to 300.
        QTest::newRow("last draw of a day") << u"20240101"_s << u"120"_s << u"33552"_s << u"20240101-120"_s;
        QTest::newRow("sequence 121") << u"20240101"_s << u"121"_s << u"33552"_s << QString();
        QTest::newRow("sequence 0") << u"20240101"_s << u"0"_s << u"33552"_s << QString();
        QTest::newRow("no sequence") << u"20240101"_s << QString() << u"33552"_s << QString();
        QTest::newRow("four digits") << u"20240101"_s << u"1"_s << u"3355"_s << QString();
        QTest::newRow("no number") << u"20240101"_s << u"1"_s << QString() << QString();
        QTest::newRow("letter in number") << u"20240101"_s << u"1"_s << u"3355a"_s << QString();
        // U+FF11 counts as a digit in Unicode, so a check with QChar::isDigit would let it
        // through; only ASCII digits may pass.
        QTest::newRow("full-width digit") << u"20240101"_s << u"1"_s << u"3355\uFF11"_s << QString();
        QTest::newRow("no such day") << u"20240230"_s << u"1"_s << u"12345"_s << QString();
    }
    void typedDraw()
    {
        QFETCH(QString, day);
        QFETCH(QString, sequence);
        QFETCH(QString, number);
        QFETCH(QString, issue);
        const std::optional<DrawRecord> draw = DrawImport::typedDraw(day, sequence, number);
        // An empty expected issue stands for refusal. The check below then runs only for accepted
        // rows, and it also requires that a typed draw carries no time.
        QCOMPARE(draw.has_value(), !issue.isEmpty());
        if (draw)
            QCOMPARE(*draw, (DrawRecord{issue, number, QString()}));
    }

    void appendKeepsOrderAndEachIssueOnce()
    {
        const DrawStore store(newStore());
        QCOMPARE(store.load().draws.size(), 0); // no store yet reads as empty
        // Handed over newest first on purpose; the file bytes compared further down show that the
        // store puts them in issue order.
        DrawStore::AppendReport report = store.append(
            {draw(u"20240101-003", u"33333", u"10:30"), draw(u"20240101-001", u"11111", u"10:10")});
        QCOMPARE(report.status, DrawStore::Status::Written);
        QCOMPARE(report.added, 2);

        // An older draw goes between, the stored ones count as stored, a conflict keeps the stored.
        report = store.append({draw(u"20240101-002", u"22222", u"10:20"), draw(u"20240101-003", u"33333"),
                               draw(u"20240101001", u"99999")});
        QCOMPARE(report.status, DrawStore::Status::Written);
        QCOMPARE(report.added, 1);
        // 20240101-003 arrives without its time and still counts as stored, so only issue and
        // number decide. The stored line keeps its 10:30, as the byte comparison below confirms.
        QCOMPARE(report.alreadyStored, 1);
        // The undashed issue is matched with the stored one and reported in dashed form, with the
        // rejected number 99999 rather than the stored 11111.
        QCOMPARE(summary(report.conflicts), u"20240101-001|99999|"_s);

        // Newer draws go to the end; invalid ones are refused.
        report = store.append({draw(u"20240101-004", u"44444", u"10:40"), draw(u"2024-1", u"12345"),
                               draw(u"20240101-005", u"4444")});
        QCOMPARE(report.added, 1);
        // One refusal is for the issue and one for a four-digit number. Neither prevents the valid
        // draw in the same batch from being written.
        QCOMPARE(report.invalid.size(), 2);

        // Fixes the format byte for byte: tab-separated fields, CRLF line ends, no byte order mark
        // and no header.
        QCOMPARE(readAll(store.fileName()), QByteArray("20240101-001\t11111\t10:10\r\n"
                                                       "20240101-002\t22222\t10:20\r\n"
                                                       "20240101-003\t33333\t10:30\r\n"
                                                       "20240101-004\t44444\t10:40\r\n"));

        report = store.append({draw(u"20240101-004", u"44444", u"10:40")});
        QCOMPARE(report.status, DrawStore::Status::Unchanged);
        QCOMPARE(report.alreadyStored, 1);
        const DrawStore::LoadResult loaded = store.load();
        QVERIFY(loaded.ok);
        QCOMPARE(loaded.draws.size(), 4);
        QVERIFY(loaded.skipped.isEmpty());
    }

    // A store edited by hand: unordered lines and a stray one; appends keep its draws.
    void appendToAnEditedStore()
    {
        const QString fileName = newStore();
        QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The last line has no line end, so the newest draw appended next must not be glued to
        // 77777. The first two draws are also out of order.
        file.write(
            "20240105-001\t55555\t\n20240101-001\t11111\t10:10\nnot a draw\n20240107-001\t77777"); // no line
                                                                                                   // end
        file.close();
        const DrawStore store(fileName);
        QCOMPARE(store.append({draw(u"20240108-001", u"88888")}).added, 1);
        // This one belongs before the stored 20240107-001, so it takes the insertion path, while
        // the append above went to the end.
        QCOMPARE(store.append({draw(u"20240106-001", u"66666")}).added, 1);
        const DrawStore::LoadResult loaded = store.load();
        // The loaded draws come in issue order although 20240105-001 stood before 20240101-001 in
        // the file.
        QCOMPARE(summary(loaded.draws), u"20240101-001|11111|10:10;20240105-001|55555|;20240106-001|66666|;"
                                        u"20240107-001|77777|;20240108-001|88888|"_s);
    }

    // What an append finds in the store decides what it writes: every stored issue counts
    // wherever its line stands, and every line of the store stays.
    void appendReadsTheWholeStore_data()
    {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("incoming"); // issue|number
        QTest::addColumn<DrawStore::Status>("status");
        QTest::addColumn<QByteArray>("after");
        // The last line holds the older issue. A check against the last line alone would take
        // 20240101-005 for a newer draw and store it twice.
        const QByteArray unordered = "20240101-005\t55555\t\r\n20240101-003\t33333\t\r\n";
        QTest::newRow("out of order: a stored issue with another number is a conflict")
            << unordered << u"20240101-005|12345"_s << DrawStore::Status::Unchanged << unordered;
        QTest::newRow("out of order: a stored draw is stored")
            << unordered << u"20240101-005|55555"_s << DrawStore::Status::Unchanged << unordered;
        // The new draw lands before 005, the first line with a later issue, and the result is 004,
        // 005, 003: existing lines aren't sorted on the way.
        QTest::newRow("out of order: a new draw goes before the first later one")
            << unordered << u"20240101-004|44444"_s << DrawStore::Status::Written
            << QByteArray("20240101-004\t44444\t\r\n") + unordered;
        QTest::newRow("a line that is no draw at the end stays")
            << QByteArray("20240101-001\t11111\t\r\n# 手工补录\r\n") << u"20240101-002|22222"_s
            << DrawStore::Status::Written
            << QByteArray("20240101-001\t11111\t\r\n# 手工补录\r\n20240101-002\t22222\t\r\n");
        // The new line goes directly before 003, after the stray x. The final line, which had no
        // line end, gains one when the file is written again.
        QTest::newRow("a line that is no draw between draws stays")
            << QByteArray("20240101-001\t11111\t\r\nx\r\n20240101-003\t33333\t") << u"20240101-002|22222"_s
            << DrawStore::Status::Written
            << QByteArray("20240101-001\t11111\t\r\nx\r\n20240101-002\t22222\t\r\n20240101-003\t33333\t\r\n");
        QTest::newRow("an issue of sequence 000 is refused")
            << unordered << u"20240101-000|12345"_s << DrawStore::Status::Unchanged << unordered;
    }
    void appendReadsTheWholeStore()
    {
        QFETCH(QByteArray, stored);
        QFETCH(QString, incoming);
        QFETCH(DrawStore::Status, status);
        QFETCH(QByteArray, after);
        const DrawStore store(newStore());
        QVERIFY(QDir().mkpath(QFileInfo(store.fileName()).absolutePath()));
        {
            // The inner block closes the file, so its bytes are flushed to disk before the append
            // reads them.
            QFile file(store.fileName());
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(stored);
        }
        const DrawStore::AppendReport report =
            store.append({{incoming.section(u'|', 0, 0), incoming.section(u'|', 1, 1), QString()}});
        QCOMPARE(report.status, status);
        QCOMPARE(readAll(store.fileName()), after);
        // A single draw came in, so exactly one of the three outcomes must account for it; a draw
        // dropped without a report would give 0.
        if (status == DrawStore::Status::Unchanged)
            QCOMPARE(report.conflicts.size() + report.alreadyStored + report.invalid.size(), 1);
    }

    // A lock file that names no owner (its writer was killed between creating it and writing its
    // id, or it was damaged) is taken over once it has stayed so for a moment; before that it is
    // a writer at work.
    void ownerlessLockIsTakenOver_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("ageMs");
        QTest::addColumn<DrawStore::Status>("status");
        // The rows use ages of 5000 ms and 0 ms, so the age at which a lock counts as abandoned
        // must lie between them.
        QTest::newRow("empty, old") << QByteArray() << 5000 << DrawStore::Status::Written;
        QTest::newRow("unreadable, old")
            << QByteArray("\xff\xfe garbage") << 5000 << DrawStore::Status::Written;
        QTest::newRow("empty, just made") << QByteArray() << 0 << DrawStore::Status::Busy;
    }
    void ownerlessLockIsTakenOver()
    {
        QFETCH(QByteArray, content);
        QFETCH(int, ageMs);
        QFETCH(DrawStore::Status, status);
        const DrawStore store(newStore());
        QVERIFY(QDir().mkpath(QFileInfo(store.fileName()).absolutePath()));
        // Used twice, since a successful append removes the lock file and the import needs a new
        // one. It returns false if any step fails, including setting the time, so an old lock
        // can't pass as a fresh one unnoticed.
        const auto leaveLock = [&] {
            QFile lock(store.lockFileName());
            // Flushed first: a later flush would make the file new again.
            return lock.open(QIODevice::WriteOnly) && lock.write(content) == content.size() && lock.flush() &&
                   lock.setFileTime(QDateTime::currentDateTime().addMSecs(-ageMs),
                                    QFileDevice::FileModificationTime);
        };
        QVERIFY(leaveLock());
        QCOMPARE(store.append({draw(u"20240101-001", u"11111")}, 0).status, status);
        // After a takeover the lock must be released again and its file gone; a busy result must
        // leave the other writer's file in place.
        QCOMPARE(QFile::exists(store.lockFileName()), status == DrawStore::Status::Busy);
        if (status == DrawStore::Status::Written) {
            // An import (which waits for the lock) is not reported busy either.
            QVERIFY(leaveLock());
            const DrawStore::ImportReport report = store.importText("20240101-002 22222\r\n");
            QCOMPARE(report.append.status, DrawStore::Status::Written);
            QCOMPARE(summary(store.load().draws), u"20240101-001|11111|;20240101-002|22222|"_s);
        }
    }

    void importTextReportsSkippedLines()
    {
        const DrawStore store(newStore());
        const DrawStore::ImportReport report = store.importText(TextCodec::encode(
            u"20240101-001 12345\r\n20240101-002 1234\r\n20240101-001 54321\r\n"_s, TextEncoding::Gb18030));
        QCOMPARE(report.read, 1);
        // Both draws for 20240101-001 are in the same text, so the conflict is settled while
        // parsing and appears among the skipped lines, not in the append's conflicts.
        QCOMPARE(skippedSummary(report.skipped),
                 u"2:开奖号码不是5位数字;3:期号 20240101-001 重复但开奖号码不同，保留先出现的 12345"_s);
        QCOMPARE(report.append.status, DrawStore::Status::Written);
        QCOMPARE(report.append.added, 1);
    }

    void unreadableStoreIsNeverReplaced()
    {
        const QString fileName = newStore();
        // A folder at the store's path can't be opened as a file. That must count as a failure and
        // not as "no store yet", because treating it as empty would let an append overwrite draws
        // it couldn't read.
        QVERIFY(QDir().mkpath(fileName)); // a folder where the store should be
        const DrawStore store(fileName);
        QCOMPARE(store.append({draw(u"20240101-001", u"11111")}).status, DrawStore::Status::Failed);
        QVERIFY(QFileInfo(fileName).isDir());
        QVERIFY(!store.load().ok);
    }

    void heldLockMakesATryReturnAtOnce()
    {
        const DrawStore store(newStore());
        QVERIFY(QDir().mkpath(QFileInfo(store.fileName()).absolutePath()));
        // QLockFile refuses a second lock even within one process, so a lock held here stands in
        // for another program.
        QLockFile held(store.lockFileName());
        QVERIFY(held.tryLock(0));
        QElapsedTimer timer;
        timer.start();
        QCOMPARE(store.append({draw(u"20240101-001", u"11111")}, 0).status, DrawStore::Status::Busy);
        QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
        // With a wait of 150 ms the append may keep trying, but it must still give up as busy, and
        // the next check shows that it wrote nothing.
        QCOMPARE(store.append({draw(u"20240101-001", u"11111")}, 150).status, DrawStore::Status::Busy);
        QVERIFY(!QFile::exists(store.fileName()));
        held.unlock();
        QCOMPARE(store.append({draw(u"20240101-001", u"11111")}, 0).status, DrawStore::Status::Written);
    }

    // On a UI thread: the append returns at once while the lock is held, the event loop keeps
    // running, and the draws land when the lock is released.
    void writerRetriesFromTheEventLoop()
    {
        const QString fileName = newStore();
        QVERIFY(QDir().mkpath(QFileInfo(fileName).absolutePath()));
        // Spelled out by hand, so this must stay the same name that the store's lockFileName()
        // gives, or the writer would find no lock held.
        QLockFile held(fileName + u".lock"_s);
        QVERIFY(held.tryLock(0));
        DrawStoreWriter writer(fileName);
        QSignalSpy spy(&writer, &DrawStoreWriter::appended);
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(10);

        QElapsedTimer timer;
        timer.start();
        writer.append({draw(u"20240101-001", u"11111"), draw(u"20240101-002", u"22222")});
        QVERIFY2(timer.elapsed() < 100, qPrintable(QString::number(timer.elapsed())));
        QVERIFY(writer.hasPending());
        // Queued while the first batch is still waiting, so the writer has to add to its pending
        // draws and not replace them.
        writer.append({draw(u"20240101-003", u"33333")});
        QTest::qWait(300);
        QVERIFY(writer.hasPending());
        QCOMPARE(spy.count(), 0);
        // A 10 ms timer could fire about 30 times in the 300 ms wait. Asking for 10 leaves room
        // for a slow machine and still fails if retries block the loop.
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks))); // the loop ran meanwhile

        held.unlock();
        QTRY_VERIFY(!writer.hasPending());
        // Two append calls give one signal, so the waiting batches are merged and written
        // together.
        QCOMPARE(spy.count(), 1);
        QCOMPARE(summary(DrawStore(fileName).load().draws),
                 u"20240101-001|11111|;20240101-002|22222|;20240101-003|33333|"_s);
    }

    void concurrentAppendsFromTwoProcesses()
    {
        const QString fileName = newStore();
        // The helper program must be built into the same folder as this test; the check below
        // names the full path if it isn't there.
        const QString helper =
            QDir(QCoreApplication::applicationDirPath()).filePath(u"draw_store_appender"_s);
        QVERIFY2(QFile::exists(helper), qPrintable(helper));
        constexpr int kEach = 150;
        QProcess even, odd;
        // Starting at 2 and 1 with step 2, the processes add 2, 4 ... 300 and 1, 3 ... 299. Their
        // issues interleave without overlapping, so a process that falls behind must insert before
        // the other's draws.
        even.start(helper, {fileName, u"2"_s, u"2"_s, QString::number(kEach)});
        odd.start(helper, {fileName, u"1"_s, u"2"_s, QString::number(kEach)});
        QVERIFY(even.waitForFinished(120000));
        QVERIFY(odd.waitForFinished(120000));
        // The helper stops with 1 at its first append that isn't written, so 0 also means that no
        // append gave up waiting for the lock.
        QCOMPARE(even.exitCode(), 0);
        QCOMPARE(odd.exitCode(), 0);

        const DrawStore::LoadResult loaded = DrawStore(fileName).load();
        QVERIFY(loaded.skipped.isEmpty());
        QCOMPARE(loaded.draws.size(), 2 * kEach);
        for (int k = 1; k <= 2 * kEach; ++k) {
            // Draw k sits at index k - 1 only if none is lost or doubled. For k = 7 the helper
            // made issue 20240101-007 and number 00007.
            const DrawRecord& d = loaded.draws[k - 1];
            QCOMPARE(d.qh, u"20240101-"_s + QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0')));
            QCOMPARE(d.jh, QStringLiteral("%1").arg(k, 5, 10, QLatin1Char('0')));
        }
        // The file itself is in issue order: nothing was appended out of turn.
        const QList<QByteArray> lines = readAll(fileName).split('\n');
        // The final line end leaves an empty piece after the split, so 300 draws give 301 pieces,
        // and the last draw is at index 299.
        QCOMPARE(lines.size(), 2 * kEach + 1);
        QVERIFY(lines.first().startsWith("20240101-001\t"));
        QVERIFY(lines[2 * kEach - 1].startsWith("20240101-300\t"));
        QVERIFY(!QFile::exists(fileName + u".lock"_s));
    }
};

// Runs with a QCoreApplication, which gives the timers an event loop without needing a display.
// The .moc include has to follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestDrawStore)
#include "tst_quadrel_draw_store.moc"
