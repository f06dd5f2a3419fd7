/*
 * Saves, reads and deletes real files through FileC, and checks the raw bytes on disk as well as
 * the text that comes back. The byte helpers go straight to QFile, so the code under test can't
 * hide a wrong ending or encoding. Messages to the user land in a recorder that is set up before
 * each test function and data row. The temporary folder lives as long as the test object, so later
 * tests still find the files of earlier ones. The last tests call TextCodec directly.
 */
#include "util/FileC.h"
#include "util/MessageSink.h"
#include "util/TextEncoding.h"
#include "util/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed QVERIFY or QCOMPARE here returns from this helper only: the failure is recorded, but
// the calling test runs on.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

struct RecordedMessage
{
    QString title;
    QString text;
    MessageSink::Icon icon = MessageSink::Icon::Information;
    int count = 0;
};

} // namespace

class TestFileC : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void saveThenReadGivesContentAndCrLf();
    void saveWithCopyFlagWritesCopyOnly();
    void saveWithEmptyNameWritesNothingAndTellsUser();
    void saveKeepsGbkOfExistingFile();
    void saveToGbkFileReadsBackAsSaved_data();
    void saveToGbkFileReadsBackAsSaved();
    void saveIntoMissingFolderFails();
    void replaceLeavesOnlyTheFile();
    void readFailuresGiveErrorText_data();
    void readFailuresGiveErrorText();
    void readFailuresThrowInUpdaterMode();
    void readEmptyNameGivesEmptyText();
    void readsGbkFileWrittenOnWindows();
    void renameAppendix_data();
    void renameAppendix();
    void deleteFile();

    void decodeChoosesEncoding_data();
    void decodeChoosesEncoding();
    void iconvAgreesWithQt();

private:
    QTemporaryDir m_dir;
    RecordedMessage m_message;
};

void TestFileC::init()
{
    m_message = {};
    MessageSink::setHandler([this](const QString& title, const QString& text, MessageSink::Icon icon) {
        // The new record is built before it is assigned, so count + 1 still sees the old count
        // although the whole struct is replaced.
        m_message = {title, text, icon, m_message.count + 1};
    });
}

void TestFileC::cleanup()
{
    MessageSink::setHandler({});
}

void TestFileC::saveThenReadGivesContentAndCrLf()
{
    const QString path = m_dir.filePath(u"result.txt"_s);
    // With -1 the text goes to the named file itself, and a CR LF is added: 9 characters become 11
    // bytes.
    QVERIFY(FileC().Save_File(path, u"1234 5678"_s, -1));
    QCOMPARE(readBytes(path), QByteArray("1234 5678\r\n"));
    QCOMPARE(FileC().Open_File_FromBinary(path), u"1234 5678\r\n"_s);

    // Replacing: the old content is gone entirely.
    QVERIFY(FileC().Save_File(path, u"0001"_s, -1));
    QCOMPARE(readBytes(path), QByteArray("0001\r\n"));
}

// With 0 in place of -1 the named file is left alone. The text goes to a second file with _复件
// before the extension: list.txt gives list_复件.txt.
void TestFileC::saveWithCopyFlagWritesCopyOnly()
{
    const QString path = m_dir.filePath(u"list.txt"_s);
    writeBytes(path, "original");
    QVERIFY(FileC().Save_File(path, u"中文 0123"_s, 0));
    QCOMPARE(readBytes(path), QByteArray("original"));
    QCOMPARE(FileC().Open_File_FromBinary(m_dir.filePath(u"list_复件.txt"_s)), u"中文 0123\r\n"_s);
}

void TestFileC::saveWithEmptyNameWritesNothingAndTellsUser()
{
    const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
    QVERIFY(!FileC().Save_File(QString(), u"1234"_s, -1));
    QCOMPARE(m_message.count, 1);
    QCOMPARE(m_message.title, u"操作提示"_s);
    QCOMPARE(m_message.text, u"文件名为空，请输入文件名后再行保存"_s);
    QCOMPARE(m_message.icon, MessageSink::Icon::Critical);
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
}

// D6 D0 is not valid UTF-8, which marks the file as GBK, and a save has to go on in that encoding:
// 新 becomes D0 C2 and not the three bytes of UTF-8.
void TestFileC::saveKeepsGbkOfExistingFile()
{
    const QString path = m_dir.filePath(u"gbk.txt"_s);
    writeBytes(path, "\xD6\xD0\xCE\xC4\r\n"); // 中文 in GBK
    QVERIFY(FileC().Save_File(path, u"新 1234"_s, -1));
    QCOMPARE(readBytes(path), QByteArray("\xD0\xC2 1234\r\n"));
    QCOMPARE(FileC().Open_File_FromBinary(path), u"新 1234\r\n"_s);
}

void TestFileC::saveToGbkFileReadsBackAsSaved_data()
{
    QTest::addColumn<QString>("content");
    // 录 is C2 BC in GBK, which is also the UTF-8 form of ¼.
    QTest::newRow("GBK bytes that look like UTF-8") << u"录"_s;
    QTest::newRow("mixed") << u"录入 0123 中文"_s;
    QTest::newRow("ascii") << u"0123 4567"_s;
}

// Only the text read back counts here, not the bytes. Saved as GBK, 录 alone would look like ¼ to
// the next read, so keeping the file's encoding is not right for all content.
void TestFileC::saveToGbkFileReadsBackAsSaved()
{
    QFETCH(QString, content);
    const QString path = m_dir.filePath(u"gbk-resave.txt"_s);
    writeBytes(path, "\xD6\xD0\xCE\xC4\r\n"); // 中文 in GBK
    QVERIFY(FileC().Save_File(path, content, -1));
    QCOMPARE(FileC().Open_File_FromBinary(path), content + u"\r\n"_s);
}

// The folder is not created for the caller. Unlike an empty name, this failure is told by the
// return value alone, with no message.
void TestFileC::saveIntoMissingFolderFails()
{
    const QString path = m_dir.filePath(u"missing/list.txt"_s);
    QVERIFY(!FileC().Save_File(path, u"1234"_s, -1));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(m_message.count, 0);
}

// The replacement is synced and renamed over the file, and its folder synced after: the folder
// then holds the new content under the file's name and nothing else.
void TestFileC::replaceLeavesOnlyTheFile()
{
    const QString folder = m_dir.filePath(u"replace"_s);
    QVERIFY(QDir().mkpath(folder));
    const QString target = folder + u"/draws.txt"_s;
    QVERIFY(WholeFile::replace(target, "first\r\n"));
    QVERIFY(WholeFile::replace(target, "second\r\n"));
    QCOMPARE(readBytes(target), QByteArray("second\r\n"));
    // Hidden and system entries are listed too, so a leftover temporary file with a leading dot
    // would be found.
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{u"draws.txt"_s});

    QString error;
    QVERIFY(!WholeFile::replace(folder + u"/missing/draws.txt"_s, "x", &error));
    QVERIFY(!error.isEmpty());
}

void TestFileC::readFailuresGiveErrorText_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("zero bytes") << u"empty.txt"_s;
    QTest::newRow("missing") << u"absent.txt"_s;
    QTest::newRow("folder") << u"folder"_s;
}

// In the default mode a failed read returns its error as text. The prefix [error] is 7 characters
// long, so a size above 7 means that a description follows.
void TestFileC::readFailuresGiveErrorText()
{
    QFETCH(QString, name);
    writeBytes(m_dir.filePath(u"empty.txt"_s), {});
    QDir(m_dir.path()).mkpath(u"folder"_s);
    const QString text = FileC().Open_File_FromBinary(m_dir.filePath(name));
    QVERIFY2(text.startsWith(u"[error]"_s), qPrintable(text));
    QVERIFY(text.size() > 7);
}

// With FailureMode::Throw a failed read throws a FileError, so a caller can't take error text for
// file content.
void TestFileC::readFailuresThrowInUpdaterMode()
{
    const FileC updaterFiles(FileC::FailureMode::Throw);
    writeBytes(m_dir.filePath(u"empty.txt"_s), {});
    QVERIFY_THROWS_EXCEPTION(FileError, updaterFiles.Open_File_FromBinary(m_dir.filePath(u"empty.txt"_s)));
    QVERIFY_THROWS_EXCEPTION(FileError, updaterFiles.Open_File_FromBinary(m_dir.filePath(u"absent.txt"_s)));
    // Three bytes without a line ending come back unchanged: saving adds CR LF, reading does not.
    writeBytes(m_dir.filePath(u"v.txt"_s), "2.0");
    QCOMPARE(updaterFiles.Open_File_FromBinary(m_dir.filePath(u"v.txt"_s)), u"2.0"_s);
}

// An empty name is no failure in either mode: it gives empty text, with no [error] prefix and no
// exception.
void TestFileC::readEmptyNameGivesEmptyText()
{
    QCOMPARE(FileC().Open_File_FromBinary(QString()), QString());
    QCOMPARE(FileC(FileC::FailureMode::Throw).Open_File_FromBinary(QString()), QString());
}

void TestFileC::readsGbkFileWrittenOnWindows()
{
    const QString path = m_dir.filePath(u"win.txt"_s);
    writeBytes(path, "[user]\r\nname=\xD6\xD0\xCE\xC4\r\n");
    QCOMPARE(FileC().Open_File_FromBinary(path), u"[user]\r\nname=中文\r\n"_s);
}

void TestFileC::renameAppendix_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("expected");
    QTest::newRow("simple") << u"a.txt"_s << u"a_复件.txt"_s;
    QTest::newRow("windows path") << u"D:\\x\\list.txt"_s << u"D:\\x\\list_复件.txt"_s;
    QTest::newRow("last dot") << u"/tmp/a.b.txt"_s << u"/tmp/a.b_复件.txt"_s;
    QTest::newRow("no dot") << u"/tmp/list"_s << u"/tmp/list_复件"_s;
    // The last dot of the whole path belongs to the folder x.y; cutting there would give
    // /tmp/x_复件.y/list.
    QTest::newRow("dot only in folder") << u"/tmp/x.y/list"_s << u"/tmp/x.y/list_复件"_s;
}

void TestFileC::renameAppendix()
{
    QFETCH(QString, name);
    QFETCH(QString, expected);
    QCOMPARE(FileC::File_Rename_Appdix(name, u"复件"_s), expected);
}

void TestFileC::deleteFile()
{
    const QString path = m_dir.filePath(u"gone.txt"_s);
    writeBytes(path, "x");
    FileC::FEH_DeleteFile(path);
    QVERIFY(!QFileInfo::exists(path));
    FileC::FEH_DeleteFile(path); // missing: no error, nothing shown
    FileC::FEH_DeleteFile(QString());
    QCOMPARE(m_message.count, 0);
}

void TestFileC::decodeChoosesEncoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("gb18030");
    QTest::addColumn<bool>("bom");
    QTest::newRow("ascii") << QByteArray("1234") << u"1234"_s << false << false;
    QTest::newRow("utf-8") << QByteArray("\xE4\xB8\xAD\xE6\x96\x87") << u"中文"_s << false << false;
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD") << u"中"_s << false << true;
    QTest::newRow("gbk") << QByteArray("\xD6\xD0\xCE\xC4") << u"中文"_s << true << false;
    // 81 30 81 30 is the first four-byte code of GB18030 and stands for U+0080.
    QTest::newRow("gb18030 four bytes")
        << QByteArray("\x81\x30\x81\x30") << QString(QChar(0x80)) << true << false;
}

void TestFileC::decodeChoosesEncoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(bool, gb18030);
    QFETCH(bool, bom);
    const DecodedText decoded = TextCodec::decode(bytes);
    QCOMPARE(decoded.text, text);
    QCOMPARE(decoded.encoding == TextEncoding::Gb18030, gb18030);
    QCOMPARE(decoded.byteOrderMark, bom);
    // Encoding gives the input back except for the mark: decode drops EF BB BF from the text and
    // reports it in byteOrderMark, so those three bytes are left out here.
    QCOMPARE(TextCodec::encode(decoded.text, decoded.encoding), bom ? bytes.mid(3) : bytes);
}

// Holds the iconv functions against TextCodec::encode. The text mixes ASCII, two-byte characters
// and U+0080, which takes four bytes. In the damaged input FF fits nowhere and D6 lacks its second
// byte; each turns into one U+FFFD, while a and b survive.
void TestFileC::iconvAgreesWithQt()
{
    const QString text = u"期号：20130823-001 奖号：33552 €"_s + QChar(0x80);
    const QByteArray encoded = TextCodec::encode(text, TextEncoding::Gb18030);
    QCOMPARE(TextCodec::detail::gb18030EncodeWithIconv(text), encoded);
    QCOMPARE(TextCodec::detail::gb18030DecodeWithIconv(encoded), text);
    // A damaged file still reads as far as it can.
    QCOMPARE(TextCodec::detail::gb18030DecodeWithIconv(QByteArray("a\xFF"
                                                                  "b\xD6")),
             u"a\uFFFDb\uFFFD"_s);
}

QTEST_GUILESS_MAIN(TestFileC)
#include "tst_filec.moc"
