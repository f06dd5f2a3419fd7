/*
 * Drives the main window through its named actions and fields and checks what happens to the
 * numbers in the result area: copying them whole or in blocks, complementing, cutting, pasting,
 * exporting and checking them against a draw. Except for the one on time format, the tests build
 * their own WindowFixture, and initialize() must succeed before an action or widget is looked up.
 * Input arrives through the clipboard, a preset file path or the ini file that the window polls
 * for draws; results are read back from labels, lists, recorded messages, the clipboard and files
 * on disk. What a timer or an animation finishes later is awaited with the QTRY macros.
 */
#include "WindowFixture.h"
#include "WindowShot.h"
#include "draws/DrawCache.h"
#include "draws/DrawStore.h"
#include "setwork/SetText.h"
#include "setwork/TextLimit.h"
#include "util/SystemClass.h"
#include "widgets/FileDialog.h"
#include "window/BlockPanel.h"
#include "window/HistoryPage.h"
#include "window/ResultArea.h"
#include "window/ResultCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace {
// Both values go into the text as they are, so a caller passes plain one-line values. A promotion
// of "1" stands for no promotion text; anything else is appended to what the copy commands put on
// the clipboard.
QByteArray iniWith(const QByteArray& blockSize, const QByteArray& promotion)
{
    return "[user]\r\nshowtime=0\r\nqr_target=1\r\nstyle=null\r\ncopy_fenkuai=" + blockSize +
           "\r\ntuiguang=" + promotion + "\r\n";
}

QString clipboard()
{
    return QGuiApplication::clipboard()->text();
}

// A missing action fails the test here, but QVERIFY leaves only this helper: the caller runs on
// with the failure already recorded.
void triggerAction(WindowFixture& fixture, const QString& name)
{
    QAction* action = fixture.find<QAction>(name);
    QVERIFY(action);
    action->trigger();
}

// Writes the newest draw only. The keys of the nine draws before it stay as they are, unlike in
// writeRecord.
void writeDraw(const WindowFixture& fixture, const QString& qh, const QString& jh, const QString& tm)
{
    // As the feed service writes a record: issue first, then number and time.
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    ini.WriteIniKey(u"user"_s, u"latestqh"_s, qh);
    ini.WriteIniKey(u"user"_s, u"latestjh"_s, jh);
    ini.WriteIniKey(u"user"_s, u"latesttm"_s, tm);
}

// A whole record as the feed service writes it: the draw of sequence `newest` of 2013-08-23
// and the nine before it, the issue keys first.
void writeRecord(const WindowFixture& fixture, int newest)
{
    QList<SystemClass::KeyValue> keys;
    // The key names are grouped by kind, ten to a kind: issues, then numbers, then times, each
    // from the newest draw backwards. The index below relies on that order: kind 1 with k = 2 is
    // key 12.
    const QStringList names = DrawCache::drawKeys();
    for (int kind = 0; kind < 3; ++kind) {
        for (int k = 0; k <= DrawHistory::kPredecessors; ++k) {
            // Newest must be at least 10, or the oldest of the ten sequences drops below 1. For
            // newest = 13, k = 2 gives sequence 11: issue 20130823-011, number 00077, time 10:11.
            const int sequence = newest - k;
            const QString value = kind == 0   ? u"20130823-%1"_s.arg(sequence, 3, 10, QLatin1Char('0'))
                                  : kind == 1 ? u"%1"_s.arg(sequence * 7, 5, 10, QLatin1Char('0'))
                                              : u"10:%1"_s.arg(sequence, 2, 10, QLatin1Char('0'));
            keys.append({names.at(kind * (DrawHistory::kPredecessors + 1) + k), value});
        }
    }
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    // All thirty keys go out in one call, in the order they were appended.
    QVERIFY(ini.WriteIniKeys(u"user"_s, keys));
}

// The issues of data/draws.txt, in the order of the file.
QStringList storedIssues(const WindowFixture& fixture)
{
    // The store is loaded anew on every call, so a QTRY_COMPARE around this function sees draws
    // that reach the file while it waits.
    QStringList issues;
    for (const DrawRecord& draw : DrawStore(DrawStore::pathIn(fixture.dir().path())).load().draws)
        issues << draw.qh;
    return issues;
}

// The count is joined directly to the verdict, so the verdict has to bring the unit 注 with it.
QString autoMessage(const QString& head, const QString& draw, const QString& count, const QString& verdict)
{
    return head + u"\r\n本期开奖号为： "_s + draw + u"\r\n您的大底号码共"_s + count + verdict +
           u"\r\n\r\nLumora科技-Velaro系列彩票软件 祝您玩彩愉快！"_s;
}
} // namespace

// The slots share no members. A function ending in _data supplies the rows for the slot of the
// same name, which runs once for each row with a new window.
class TestResultArea : public QObject
{
    Q_OBJECT
private slots:
    void blocks_data();
    void blocks();
    void blockCaptionFollowsChoice();
    void blockChoiceShowsTheSizeInUse_data();
    void blockChoiceShowsTheSizeInUse();
    void complementOfEmptyAndFull();
    void cutPasteAndExport();
    void hugePasteIsHeldWhole();
    void countIsTheTrimmedItems_data();
    void countIsTheTrimmedItems();
    void blockPanel();
    void manualWinCheck_data();
    void manualWinCheck();
    void pollTakesInDrawAndChecks();
    void pollStoresEveryDrawOfTheRecord();
    void historyReopensRow();
    void historyShowsTimesInChineseForm();
};

// Both rows run with a block size of 3. Three numbers just fill the first block and leave nothing
// for the second; a fourth number spills into it. A block keeps the blank after its last number,
// ahead of the line end.
void TestResultArea::blocks_data()
{
    QTest::addColumn<QByteArray>("promotion");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second"); // empty: the command leaves the clipboard alone
    QTest::newRow("N numbers, no promotion")
        << QByteArray("1") << u"0001 0002 0003"_s << u"0001 0002 0003 \r\n"_s << QString();
    QTest::newRow("N + 1 numbers, promotion") << QByteArray("QQ 123") << u"0001 0002 0003 0004"_s
                                              << u"0001 0002 0003 \r\nQQ 123"_s << u"0004 \r\nQQ 123"_s;
}

void TestResultArea::blocks()
{
    QFETCH(QByteArray, promotion);
    QFETCH(QString, result);
    QFETCH(QString, first);
    QFETCH(QString, second);
    WindowFixture fixture(iniWith("3", promotion));
    QVERIFY(fixture.window().initialize());
    fixture.window().resultArea()->setResult(result);
    triggerAction(fixture, u"copy_first"_s);
    QCOMPARE(clipboard(), first);
    // The marker tells a command that copies nothing from one that copies the old text again.
    QGuiApplication::clipboard()->setText(u"untouched"_s);
    triggerAction(fixture, u"copy_second"_s);
    QCOMPARE(clipboard(), second.isEmpty() ? u"untouched"_s : second);
    triggerAction(fixture, u"copy_all"_s);
    // Copying everything adds the line end straight after the last number, without the blank that
    // a block has there.
    QCOMPARE(clipboard(), result + u"\r\n"_s + (promotion == "1" ? QString() : QString::fromUtf8(promotion)));
}

void TestResultArea::blockCaptionFollowsChoice()
{
    WindowFixture fixture(iniWith("3", "1"));
    QVERIFY(fixture.window().initialize());
    QCOMPARE(fixture.find<QAction>(u"copy_first"_s)->text(), u"复制第一分块 - 3 注"_s);
    auto* choice = fixture.find<QComboBox>(u"haomafenkuaishezhi"_s);
    choice->setCurrentIndex(choice->findText(u"5000"_s));
    // QComboBox emits activated only when a user picks an entry, not on setCurrentIndex, so the
    // test sends the signal itself.
    emit choice->activated(choice->currentIndex());
    QCOMPARE(fixture.find<QAction>(u"copy_first"_s)->text(), u"复制第一分块 - 5000 注"_s);
    QCOMPARE(fixture.find<QAction>(u"copy_second"_s)->text(), u"复制第二分块 - 剩余号码"_s);
    // The copy button beside the result opens the copy menu.
    QCOMPARE(fixture.find<QToolButton>(u"btn_fuzhi"_s)->menu(),
             fixture.window().resultCommands()->copyMenu());
}

// The offered sizes are 5000, 6000 and 7000. A stored size outside them is expected as an extra
// entry at its place in numeric order: 1000 ahead of 5000, 6500 between 6000 and 7000.
void TestResultArea::blockChoiceShowsTheSizeInUse_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QStringList>("choices");
    QTest::newRow("one of the choices") << QByteArray("6000") << QStringList{u"5000"_s, u"6000"_s, u"7000"_s};
    QTest::newRow("below the choices")
        << QByteArray("1000") << QStringList{u"1000"_s, u"5000"_s, u"6000"_s, u"7000"_s};
    QTest::newRow("between the choices")
        << QByteArray("6500") << QStringList{u"5000"_s, u"6000"_s, u"6500"_s, u"7000"_s};
}

// The tool bar's 号码分块设置 shows the block size the copy menu uses, also when the stored
// size is none of the offered ones.
void TestResultArea::blockChoiceShowsTheSizeInUse()
{
    QFETCH(QByteArray, stored);
    QFETCH(QStringList, choices);
    WindowFixture fixture(iniWith(stored, "1"));
    QVERIFY(fixture.window().initialize());
    auto* choice = fixture.find<QComboBox>(u"haomafenkuaishezhi"_s);
    QStringList shown;
    for (int i = 0; i < choice->count(); ++i)
        shown << choice->itemText(i);
    QCOMPARE(shown, choices);
    QCOMPARE(choice->currentText(), QString::fromLatin1(stored));
    // The combo box, the command object and the menu caption must agree on the size. Checking one
    // alone would miss a caption or an entry that was left behind.
    QCOMPARE(fixture.window().resultCommands()->blockSize(), stored.toInt());
    QCOMPARE(fixture.find<QAction>(u"copy_first"_s)->text(),
             u"复制第一分块 - "_s + QString::fromLatin1(stored) + u" 注"_s);

    // A new choice replaces the stored size at once, in the block size as well as in the caption.
    choice->setCurrentIndex(choice->findText(u"7000"_s));
    emit choice->activated(choice->currentIndex());
    QCOMPARE(fixture.window().resultCommands()->blockSize(), 7000);
    QCOMPARE(fixture.find<QAction>(u"copy_first"_s)->text(), u"复制第一分块 - 7000 注"_s);
}

// The complement is taken within 0000 to 9999. An empty result becomes all 10000 numbers, and
// complementing again leads back to an empty text and a count of 0.
void TestResultArea::complementOfEmptyAndFull()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    ResultArea* area = fixture.window().resultArea();
    auto* count = fixture.find<QLabel>(u"lbl_zhushu"_s);
    area->setResult(QString());
    triggerAction(fixture, u"result_fanji"_s);
    QCOMPARE(count->text(), u"10000"_s);
    QVERIFY(area->result().startsWith(u"0000 0001 "_s));
    // The text ends in the last number itself, with no blank after it.
    QVERIFY(area->result().endsWith(u" 9999"_s));
    triggerAction(fixture, u"result_fanji"_s);
    QCOMPARE(count->text(), u"0"_s);
    QCOMPARE(area->result(), QString());
    // The two numbers are given out of order on purpose: the complement comes out ascending
    // whatever the input order, starting at 0001 with 9998 numbers left.
    area->setResult(u"9999 0000"_s);
    triggerAction(fixture, u"result_fanji"_s);
    QCOMPARE(count->text(), u"9998"_s);
    QVERIFY(area->result().startsWith(u"0001 0002 "_s));
}

void TestResultArea::cutPasteAndExport()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    ResultArea* area = fixture.window().resultArea();
    area->setResult(u"0001 0002"_s);
    // Cutting fills the clipboard and empties the result, and the count label must follow to 0.
    triggerAction(fixture, u"jianqiehaoma"_s);
    QCOMPARE(clipboard(), u"0001 0002"_s);
    QCOMPARE(area->result(), QString());
    QCOMPARE(fixture.find<QLabel>(u"lbl_zhushu"_s)->text(), u"0"_s);
    QGuiApplication::clipboard()->setText(u"1234 5678 9012"_s);
    triggerAction(fixture, u"zhantiehaoma"_s);
    QCOMPARE(area->result(), u"1234 5678 9012"_s);
    QCOMPARE(fixture.find<QLabel>(u"lbl_zhushu"_s)->text(), u"3"_s);

    const QString out = fixture.dir().filePath(u"out.txt"_s);
    // The path has to be set before the action is triggered, because the export asks FileDialog
    // for it while it runs.
    FileDialog::setNextPath(out);
    triggerAction(fixture, u"copy_export"_s);
    QCOMPARE(FileDialog::lastTitle(), u"导出文件"_s);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The exported file ends in a line end that the result text itself does not have.
    QCOMPARE(file.readAll(), QByteArray("1234 5678 9012\r\n"));
}

void TestResultArea::hugePasteIsHeldWhole()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // The largest text a paste takes, without a single blank (a TAB inside): held whole, shown
    // cut. A larger one is refused (tst_paste_guard), binary text too (tst_input_refusal).
    QString huge(TextLimit::kMaxChars, u'7');
    huge[5] = u'\t';
    QGuiApplication::clipboard()->setText(huge);
    triggerAction(fixture, u"zhantiehaoma"_s);
    // The held text and the text in the widget differ here. Code that needs the numbers has to go
    // through result(), since the widget holds fewer than 200000 characters.
    QCOMPARE(fixture.window().resultArea()->result().size(), huge.size());
    QVERIFY(fixture.find<QPlainTextEdit>(u"result"_s)->toPlainText().size() < 200000);
    // Copying must take the held text, not the shortened view, so the clipboard gets the full
    // length back.
    triggerAction(fixture, u"fuzhihaoma"_s);
    QCOMPARE(clipboard().size(), huge.size());
}

// Splitting "1234 5678 " at its blanks gives three pieces, the last one empty, yet only two
// numbers. The rows cover such empty pieces at the end, at the start and in the middle, from the
// clipboard and from a file.
void TestResultArea::countIsTheTrimmedItems_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fromFile"); // 打开号码文件, else 粘贴号码
    QTest::addColumn<QString>("count");
    QTest::newRow("pasted with a trailing blank") << u"1234 5678 "_s << false << u"2"_s;
    QTest::newRow("pasted with blanks around, between and a line end")
        << u" 1234  5678\n"_s << false << u"2"_s;
    QString file;
    // The multiples of 11 run from 0000 to 4389, so they keep to four digits and none repeats.
    // Each brings its own blank, which leaves one at the very end.
    for (int n = 0; n < 400; ++n)
        file += u"%1 "_s.arg(n * 11, 4, 10, QLatin1Char('0'));
    QTest::newRow("400-number file ending in a blank") << file << true << u"400"_s;
}

// The count label, the count stored with a set in a group and the win-check message all count
// the items of the text, never the empty pieces between blanks.
void TestResultArea::countIsTheTrimmedItems()
{
    QFETCH(QString, text);
    QFETCH(bool, fromFile);
    QFETCH(QString, count);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().show();
    if (fromFile) {
        const QString path = fixture.dir().filePath(u"numbers.txt"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toLatin1());
        // Closing flushes the text to disk before the window opens the same path.
        file.close();
        FileDialog::setNextPath(path);
        triggerAction(fixture, u"dakaihaomawenjian"_s);
    } else {
        QGuiApplication::clipboard()->setText(text);
        triggerAction(fixture, u"zhantiehaoma"_s);
    }
    QCOMPARE(fixture.find<QLabel>(u"lbl_zhushu"_s)->text(), count);

    // Sending the result to group B adds one row there, with the count in column 1.
    triggerAction(fixture, u"result_toGroupB"_s);
    auto* group = fixture.find<QTreeWidget>(u"lv_qunzuB"_s);
    QCOMPARE(group->topLevelItemCount(), 1);
    QCOMPARE(group->topLevelItem(0)->text(1), count);

    triggerAction(fixture, u"result_duijiang"_s);
    // 5678 is in both pasted rows but not in the file row, which ends at 4389. Only the count is
    // compared, as both verdicts contain it in the same form.
    fixture.find<QLineEdit>(u"txt_duijiang"_s)->setText(u"5678"_s);
    fixture.find<QPushButton>(u"btn_duijiang"_s)->click();
    QCOMPARE(fixture.messages().count(), 1);
    QVERIFY2(fixture.messages().lastText().contains(u"大底号码："_s + count + u" 注"_s),
             qPrintable(fixture.messages().lastText()));
}

void TestResultArea::blockPanel()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().resize(1200, 800);
    // isVisible() is true only when the window around the panel is shown too.
    fixture.window().show();
    fixture.window().resultArea()->setResult(u"0001 0002 0003 0004 0005"_s);
    triggerAction(fixture, u"copy_blocks"_s);
    auto* panel = fixture.find<BlockPanel>(u"blockPanel"_s);
    QVERIFY(panel->isVisible());
    // The panel slides in, so its position is final only once the animation has stopped.
    QTRY_COMPARE(panel->animation()->state(), QAbstractAnimation::Stopped);
    QCOMPARE(panel->pos(), panel->restingPlace());
    // QRect::right() is left + width - 1, so a panel flush with the window's edge ends at width -
    // 1.
    QCOMPARE(panel->geometry().right(), fixture.window().width() - 1);

    fixture.find<QLineEdit>(u"txt_fenkuai"_s)->setText(u"2"_s);
    // Five numbers in blocks of 2 give three rows: 0001 0002, 0003 0004 and 0005. Column 0 is the
    // block's number counted from 1, column 1 its numbers with a blank after each, column 2 the
    // mark for a copied block.
    fixture.find<QPushButton>(u"btn_fenkuai"_s)->click();
    auto* list = fixture.find<QTreeWidget>(u"lv_fenkuai"_s);
    QCOMPARE(list->topLevelItemCount(), 3);
    QCOMPARE(list->topLevelItem(1)->text(0), u"2"_s);
    QCOMPARE(list->topLevelItem(1)->text(1), u"0003 0004 "_s);
    QCOMPARE(list->topLevelItem(2)->text(1), u"0005 "_s);
    // The signal is sent directly, which spares the test from finding the row's place on screen.
    // Only the row that was double-clicked may get the mark.
    emit list->itemDoubleClicked(list->topLevelItem(1), 1);
    QCOMPARE(clipboard(), u"0003 0004 "_s);
    QCOMPARE(list->topLevelItem(1)->text(2), u"已复制"_s);
    QCOMPARE(list->topLevelItem(0)->text(2), QString());
    fixture.window().resultArea()->setResult(SetText::write(NumberSet::all()));
    saveShot(&fixture.window(), u"block_panel"_s);

    // Opening again while at rest changes nothing; a run hides the panel.
    triggerAction(fixture, u"copy_blocks"_s);
    // The result now holds all 10,000 numbers, yet the list keeps the three rows made from the
    // earlier five. The split happens on the button, not on opening the panel or on a change of
    // the result.
    QCOMPARE(list->topLevelItemCount(), 3);
    QVERIFY(fixture.run());
    QVERIFY(panel->isHidden());
}

// The result is "0123 4567" in each row. 12 is found inside 0123, so the typed text need not be a
// whole number of the set. The messages are compared to the character: the found one has a blank
// after the bracket, the other has not.
void TestResultArea::manualWinCheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message"); // empty: no message
    const QString greeting = u"\r\n\r\nLumora科技-Velaro系列彩票软件 祝您玩彩愉快！"_s;
    QTest::newRow("found as substring")
        << u"12"_s << u"恭喜您 开奖号码为 [12] \r\n大底号码：2 注 命中开奖号！"_s + greeting;
    QTest::newRow("not found") << u"5555"_s
                               << u"很遗憾 开奖号码为 [5555]\r\n大底号码：2 注 未命中！"_s + greeting;
    QTest::newRow("empty field") << QString() << QString();
}

void TestResultArea::manualWinCheck()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // Without a shown window the field would count as invisible, whatever the action does.
    fixture.window().show();
    fixture.window().resultArea()->setResult(u"0123 4567"_s);
    triggerAction(fixture, u"result_duijiang"_s);
    auto* field = fixture.find<QLineEdit>(u"txt_duijiang"_s);
    QVERIFY(field->isVisible());
    field->setText(typed);
    fixture.find<QPushButton>(u"btn_duijiang"_s)->click();
    if (message.isEmpty()) {
        QCOMPARE(fixture.messages().count(), 0);
    } else {
        QCOMPARE(fixture.messages().count(), 1);
        QCOMPARE(fixture.messages().messages().last().title, u"兑奖提示"_s);
        QCOMPARE(fixture.messages().lastText(), message);
    }
    fixture.find<QPushButton>(u"btn_duijiang_guanbi"_s)->click();
    QVERIFY(!field->isVisible());
}

void TestResultArea::pollTakesInDrawAndChecks()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // The first click switches the automatic check on; the click near the end switches it off
    // again.
    fixture.find<QToolButton>(u"zidongduijiang"_s)->click();
    fixture.window().resultArea()->setResult(u"0001 3552"_s);
    // A short interval lets several ticks pass well within the time a QTRY macro waits.
    fixture.window().drawPoll().setInterval(20);

    // Another process writes the first record into a file without draws: "后四" finds 3552.
    writeDraw(fixture, u"20130823-001"_s, u"33552"_s, u"10:05:00"_s);
    QTRY_COMPARE(fixture.find<QLabel>(u"lbl_qihao"_s)->text(), u"20130823-001"_s);
    // The label shows the first four digits of the draw, 3355 of 33552, while the check with "后四"
    // searches the last four, 3552.
    QCOMPARE(fixture.find<QLabel>(u"lbl_shangqi"_s)->text(), u"3355"_s);
    QCOMPARE(fixture.messages().count(), 1);
    QCOMPARE(fixture.messages().messages().last().title, u"兑奖提示"_s);
    QCOMPARE(fixture.messages().lastText(),
             autoMessage(u"恭喜您！"_s, u"33552"_s, u"2"_s, u"注 【命中】开奖号！"_s));
    auto* draws = fixture.find<QTreeWidget>(u"lv_kaijiang"_s);
    // The list has ten rows even with a single known draw, and the newest one is at the bottom, in
    // row 9.
    QCOMPARE(draws->topLevelItemCount(), 10);
    QCOMPARE(draws->topLevelItem(9)->text(0), u"20130823-001"_s);
    fixture.window().resize(1400, 900);
    fixture.window().tabs()->setCurrentWidget(fixture.window().historyPage());
    saveShot(&fixture.window(), u"draw_list"_s);

    // With "前四" the next draw's first four digits are searched: 1234 is not in the result.
    fixture.find<QComboBox>(u"duijiang"_s)->setCurrentIndex(0);
    writeDraw(fixture, u"20130823-002"_s, u"12345"_s, u"10:15:00"_s);
    QTRY_COMPARE(fixture.messages().count(), 2);
    QCOMPARE(fixture.messages().lastText(),
             autoMessage(u"很遗憾！"_s, u"12345"_s, u"2"_s, u"注 【未命中】开奖号！"_s));
    QCOMPARE(fixture.find<QLabel>(u"lbl_shangqi"_s)->text(), u"1234"_s);

    // Both draws also reached the long draw history (written in the background).
    const auto stored = [&fixture] {
        QFile store(fixture.dir().filePath(u"data/draws.txt"_s));
        // Until the store exists this yields an empty array, so the wait below goes on instead of
        // failing.
        return store.open(QIODevice::ReadOnly) ? store.readAll() : QByteArray();
    };
    QTRY_VERIFY2(stored().contains("20130823-001") && stored().contains("20130823-002"),
                 stored().constData());

    // Switched off: a new draw brings no message.
    fixture.find<QToolButton>(u"zidongduijiang"_s)->click();
    writeDraw(fixture, u"20130823-003"_s, u"00000"_s, u"10:25:00"_s);
    // The label proves that the draw was taken in. Without this wait the message count would still
    // be 2 simply because no tick had come yet.
    QTRY_COMPARE(fixture.find<QLabel>(u"lbl_qihao"_s)->text(), u"20130823-003"_s);
    QCOMPARE(fixture.messages().count(), 2);
}

// Draws the window never saw as the newest (the feed service was stopped, or wrote several
// draws between two ticks) reach the long history too: every draw of each record read.
void TestResultArea::pollStoresEveryDrawOfTheRecord()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().drawPoll().setInterval(20);
    QStringList expected;
    for (int sequence = 1; sequence <= 16; ++sequence)
        expected << u"20130823-%1"_s.arg(sequence, 3, 10, QLatin1Char('0'));

    writeRecord(fixture, 10); // read whole at the first tick
    // This wait also guards the next step: the record of 13 reaches back only to draw 4, so
    // writing it before the first was read would lose draws 1 to 3.
    QTRY_COMPARE(storedIssues(fixture), expected.mid(0, 10));
    writeRecord(fixture, 13); // the first change: the cache reloads the record
    QTRY_COMPARE(fixture.find<QLabel>(u"lbl_qihao"_s)->text(), u"20130823-013"_s);
    // Draws 11 and 12 were never the newest in a record, and 4 to 10 come a second time. The store
    // must hold each issue once, in ascending order.
    QTRY_COMPARE(storedIssues(fixture), expected.mid(0, 13));
    writeRecord(fixture, 16); // a later change: the cache only shifts in the newest draw
    QTRY_COMPARE(fixture.find<QLabel>(u"lbl_qihao"_s)->text(), u"20130823-016"_s);
    // The record of 16 covers 7 to 16, so 14 and 15 can only come from its older entries.
    QTRY_COMPARE(storedIssues(fixture), expected);
}

void TestResultArea::historyReopensRow()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    QVERIFY(fixture.run()); // all 10,000 numbers
    ResultArea* area = fixture.window().resultArea();
    // Pasting a single number moves the result away from the run's, so that reopening the row has
    // something to restore.
    QGuiApplication::clipboard()->setText(u"1234"_s);
    triggerAction(fixture, u"zhantiehaoma"_s);
    QCOMPARE(area->countText(), u"1"_s);

    auto* runs = fixture.find<QTreeWidget>(u"lv_lishi"_s);
    HistoryPage* history = fixture.window().historyPage();
    // openNumbers() and copyNumbers() act on the remembered row, so rememberRow() has to come
    // first.
    history->rememberRow(runs->topLevelItem(0));
    history->openNumbers();
    QCOMPARE(area->countText(), u"10000"_s);
    // 10000 numbers of four digits with 9999 blanks between them make 49999 characters.
    QCOMPARE(area->result().size(), 10000 * 5 - 1);
    QVERIFY(area->result().startsWith(u"0000 0001 "_s));
    // Clearing removes the 1234 from before, so whatever is found next was put there by
    // copyNumbers().
    QGuiApplication::clipboard()->clear();
    history->copyNumbers();
    QCOMPARE(clipboard(), area->result());

    // A second run adds row 2; after "清空列表" the next run is row 1 again.
    QVERIFY(fixture.run());
    QCOMPARE(runs->topLevelItemCount(), 2);
    QCOMPARE(runs->topLevelItem(1)->text(0), u"2"_s);
    history->clearRuns();
    QCOMPARE(runs->topLevelItemCount(), 0);
    QVERIFY(fixture.run());
    QCOMPARE(runs->topLevelItemCount(), 1);
    QCOMPARE(runs->topLevelItem(0)->text(0), u"1"_s);

    // A history file gone from disk is reported; the result stays.
    QDir(fixture.dir().filePath(u"his"_s)).removeRecursively();
    // Clearing the list removed the row remembered earlier, so the new first row has to be
    // remembered before it is opened.
    history->rememberRow(runs->topLevelItem(0));
    history->openNumbers();
    QCOMPARE(fixture.messages().count(), 1);
    QVERIFY(fixture.messages().lastText().startsWith(u"历史记录文件无法读取："_s));
    QCOMPARE(area->countText(), u"10000"_s);
}

// The page works without a window here. The second time checks that month, day, minute and second
// are padded to two digits and that the hour counts to 24: 23:04:09.
void TestResultArea::historyShowsTimesInChineseForm()
{
    HistoryPage page;
    RunOutcome outcome;
    outcome.finishedAt = QDateTime(QDate(2026, 12, 15), QTime(11, 37, 5));
    page.addRun(outcome, u"12"_s);
    outcome.finishedAt = QDateTime(QDate(2027, 1, 2), QTime(23, 4, 9));
    page.addRun(outcome, u"3"_s);
    const auto* runs = page.findChild<QTreeWidget*>(u"lv_lishi"_s);
    QCOMPARE(runs->topLevelItem(0)->text(1), u"2026-12-15 11:37:05"_s);
    QCOMPARE(runs->topLevelItem(1)->text(1), u"2027-01-02 23:04:09"_s);
}

// The macro supplies the main function and the application object that widgets need. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestResultArea)
#include "tst_result_area.moc"
