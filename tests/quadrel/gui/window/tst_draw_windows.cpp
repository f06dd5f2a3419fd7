/*
 * Tests two secondary windows, the one for entering a draw by hand and the one that shows the
 * numbers of a special pattern. Both are opened by emitting a page's request signal, then found by
 * object name, filled in and closed or confirmed through their buttons. Results are read from the
 * recorded messages, the main window's labels and the bytes of files in the fixture's directory.
 * Initialization must come before the signal, and the files must be written or read beforehand, so
 * that a change can be told.
 */
#include "WindowFixture.h"
#include "WindowShot.h"
#include "pages/numbers/SpecialConditionsPage.h"
#include "pages/shapes/ShapesPage.h"
#include "window/DrawEntryDialog.h"
#include "window/SpecialPatternViewer.h"

#include <QDate>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

using namespace Qt::StringLiterals;

namespace {
QByteArray readBytes(const QString& path)
{
    // Opened without the Text flag, so line ends arrive as they are on disk. A file that cannot be
    // opened reads as empty, so "unchanged" also holds for a file that is missing before and
    // after.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

class TestDrawWindows : public QObject
{
    Q_OBJECT
private slots:
    void manualDrawEntry_data();
    void manualDrawEntry();
    void viewerSavesOnlyWhenAsked_data();
    void viewerSavesOnlyWhenAsked();
    void viewerStaysOnScreen_data();
    void viewerStaysOnScreen();
};

void TestDrawWindows::manualDrawEntry_data()
{
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("issueTail"); // empty: the labels stay empty
    // The rows 120 and 121 mark the upper limit of the sequence from both sides. The tail is what
    // follows the date in the issue, with the sequence padded to three digits: 7 becomes "-007".
    QTest::newRow("120 accepted") << u"120"_s << u"33552"_s << u"开奖信息添加成功"_s << u"-120"_s;
    QTest::newRow("short sequence padded") << u"7"_s << u"12345"_s << u"开奖信息添加成功"_s << u"-007"_s;
    QTest::newRow("121 refused") << u"121"_s << u"33552"_s << u"非法的期号值，请重新输入"_s << QString();
    QTest::newRow("empty number") << u"12"_s << QString() << u"输入的开奖信息有误，请检查"_s << QString();
}

void TestDrawWindows::manualDrawEntry()
{
    QFETCH(QString, sequence);
    QFETCH(QString, number);
    QFETCH(QString, message);
    QFETCH(QString, issueTail);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // Taken before the entry window opens; the comparison at the end shows that neither an
    // accepted nor a refused draw writes to the ini file.
    const QByteArray iniBefore = readBytes(fixture.dir().iniPath());
    // Qt signals are public functions, so the test can raise the page's request without going
    // through the page's controls.
    emit fixture.window().findChild<ShapesPage*>()->drawInformationRequested();
    auto* entry = fixture.find<DrawEntryDialog>(u"frmKaiJiangXinXi"_s);
    QVERIFY(entry);
    QCOMPARE(entry->datePart()->text(), QDate::currentDate().toString(u"yyyyMMdd"_s));
    entry->sequence()->setText(sequence);
    // setText() does not emit editingFinished(), which a player would cause by leaving the field,
    // so the test emits it before confirming.
    emit entry->sequence()->editingFinished();
    entry->drawNumber()->setText(number);
    entry->findChild<QPushButton*>(u"btn_queding"_s)->click();
    // Looks at the first message, so later ones go unnoticed. first() needs a non-empty list: each
    // data row expects a message, on success too.
    QCOMPARE(fixture.messages().messages().first().text, message);
    const QString issue = issueTail.isEmpty() ? QString() : entry->datePart()->text() + issueTail;
    QCOMPARE(fixture.find<QLabel>(u"lbl_qihao"_s)->text(), issue);
    // The label takes the first four digits of the five-digit number, 3355 from 33552. After a
    // refusal both labels must still be empty.
    QCOMPARE(fixture.find<QLabel>(u"lbl_shangqi"_s)->text(), issue.isEmpty() ? QString() : number.left(4));
    QCOMPARE(readBytes(fixture.dir().iniPath()), iniBefore);
}

void TestDrawWindows::viewerSavesOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("answer");
    QTest::addColumn<QByteArray>("file"); // empty: unchanged
    // The answer is set to yes here to show it has no effect: without an edit no question is asked
    // and the file stays as it was.
    QTest::newRow("no edit") << false << true << QByteArray();
    QTest::newRow("edit, no") << true << false << QByteArray();
    // The editor's text has bare line feeds and none at its end; the saved file has CR LF after
    // each line, the last one included.
    QTest::newRow("edit, yes") << true << true << QByteArray("0000\r\n1111\r\n2222\r\n");
}

void TestDrawWindows::viewerSavesOnlyWhenAsked()
{
    QFETCH(bool, edit);
    QFETCH(bool, answer);
    QFETCH(QByteArray, file);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // Overwrites the pattern's data file with ten known lines, so the test does not depend on what
    // the file held.
    const QString path = fixture.dir().filePath(u"data/sxth-sx4t-aaaa.txt"_s);
    {
        // The inner scope ends the QFile's life, which flushes and closes it before the file is
        // read again.
        QFile data(path);
        QVERIFY(data.open(QIODevice::WriteOnly | QIODevice::Truncate));
        data.write("0000\r\n1111\r\n2222\r\n3333\r\n4444\r\n5555\r\n6666\r\n7777\r\n8888\r\n9999\r\n");
    }
    const QByteArray before = readBytes(path);
    emit fixture.window().findChild<SpecialConditionsPage*>()->specialNumbersRequested(u"四星四同-AAAA"_s);
    auto* viewer = fixture.find<SpecialPatternViewer>(u"frmTeShuXingTai"_s);
    QVERIFY(viewer);
    QCOMPARE(viewer->windowTitle(), u"特殊形态——号码查看"_s);
    // The file's CR LF pairs appear as plain line feeds in the editor, and the line end after 9999
    // does not show as an empty last line.
    QVERIFY(viewer->editor()->toPlainText().startsWith(u"0000\n1111\n"_s));
    QVERIFY(viewer->editor()->toPlainText().endsWith(u"9999"_s));
    saveShot(viewer, u"special_pattern_viewer"_s);
    if (edit)
        viewer->editor()->setPlainText(u"0000\n1111\n2222"_s);
    // The answer has to be in place before the click, because closing may ask at once. The count
    // of questions runs on from one data row to the next, so the difference is compared, not the
    // total.
    QuestionBox::setNextAnswer(answer);
    const int asked = QuestionBox::askedCount();
    viewer->findChild<QPushButton*>(u"btn_tuichu"_s)->click();
    QCOMPARE(QuestionBox::askedCount() - asked, edit ? 1 : 0);
    if (edit)
        QCOMPARE(QuestionBox::lastText(), u"内容已经发生变化，是否保存修改？"_s);
    QCOMPARE(readBytes(path), file.isEmpty() ? before : file);
}

void TestDrawWindows::viewerStaysOnScreen_data()
{
    QTest::addColumn<int>("left"); // of the main window, from the screen's left edge
    QTest::addColumn<bool>("besideOwner");
    QTest::newRow("window at the left edge") << 0 << false;
    QTest::newRow("room to the left") << 200 << true;
}

// The viewer stands left of the main window where there is room, else whole on the screen.
void TestDrawWindows::viewerStaysOnScreen()
{
    QFETCH(int, left);
    QFETCH(bool, besideOwner);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // Size and position are set before the viewer is requested, as its place depends on them. The
    // offset counts from the available area, which need not begin at 0.
    fixture.window().resize(400, 300);
    fixture.window().move(available.left() + left, available.top());
    emit fixture.window().findChild<SpecialConditionsPage*>()->specialNumbersRequested(u"四星四同-AAAA"_s);
    auto* viewer = fixture.find<SpecialPatternViewer>(u"frmTeShuXingTai"_s);
    QVERIFY(viewer);
    // frameGeometry() includes the title bar and borders, so the entire window must fit in the
    // area left by task bars and the like.
    QVERIFY2(available.contains(viewer->frameGeometry()),
             qPrintable(u"viewer at x = %1"_s.arg(viewer->frameGeometry().left())));
    // The viewer may reach up to 8 pixels into the owner's frame. For the window at the left edge
    // no such check is made, as the viewer may then cover it.
    if (besideOwner)
        QVERIFY(viewer->frameGeometry().right() <= fixture.window().frameGeometry().left() + 8);
    viewer->close();
}

QTEST_MAIN(TestDrawWindows)
#include "tst_draw_windows.moc"
