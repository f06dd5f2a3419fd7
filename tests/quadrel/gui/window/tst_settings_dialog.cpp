/*
 * Opens the settings dialog from its menu entry in a window that starts from a known ini text, and
 * checks what confirming, refusing and cancelling do. The tests go through open(), then fill() the
 * fields where they need to, click a button and compare three places: the ini file, the block size
 * the copy commands use, and the recorded messages. A refused or cancelled dialog must leave the
 * file byte for byte as it was and the block size at 1000.
 */
#include "WindowFixture.h"
#include "tools/SettingsDialog.h"
#include "util/SystemClass.h"
#include "window/ResultCommands.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace {

// The start values differ from everything the tests type in, so a changed key can be told from an
// untouched one. SoftNameAbbr and tuiguang have no field in fill() and show that other keys
// survive.
const QByteArray Shipped =
    "[user]\r\nshowtime=0\r\nqr_target=1\r\nstyle=null\r\ncopy_fenkuai=1000\r\ntuiguang=1\r\n"
    "[sys]\r\nSoftNameAbbr=VelaroQuadrel\r\n"
    "FeedUrl=https://draws.example.com/static/ssc/newlyopenlist.xml\r\n"
    "BroadcastFeedUrl=https://draws.example.com/static/public/ssc/xml/newlyopenlist.xml\r\n"
    "updateurl=https://updates.example.com/quadrel/\r\n";

const QString FeedUrl = u"https://draws.lottery.cn/static/ssc/newlyopenlist.xml"_s;
// This address uses plain http while the other two use https; the dialog has to accept both
// schemes.
const QString BroadcastUrl = u"http://draws.lottery.cn/static/public/ssc/xml/newlyopenlist.xml"_s;
const QString UpdateUrl = u"https://updates.lottery.cn/quadrel/"_s;

} // namespace

// The static helpers hold no state: the window and the ini file they work on belong to the fixture
// passed in.
class TestSettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void menuEntryOpensDialogWithStoredValues();
    void confirmWritesInfoIniAndBlockSize();
    void badValueKeepsDialogOpen_data();
    void badValueKeepsDialogOpen();
    void cancelWritesNothing();

private:
    // Opens "设置…" from its menu entry; the dialog, or null.
    static SettingsDialog* open(WindowFixture& fixture);
    static QString sysKey(const WindowFixture& fixture, const QString& key);
    static QByteArray iniText(const WindowFixture& fixture);
    static void fill(const WindowFixture& fixture, const QString& feed, const QString& broadcast,
                     const QString& update, const QString& block);
};

// Initializes the window itself, so a test must not do so before. Looking for the dialog after
// trigger() works only because the action returns while the dialog is still open.
SettingsDialog* TestSettingsDialog::open(WindowFixture& fixture)
{
    if (!fixture.window().initialize())
        return nullptr;
    QAction* entry = fixture.find<QAction>(u"shezhi"_s);
    if (!entry)
        return nullptr;
    entry->trigger();
    return fixture.window().findChild<SettingsDialog*>(u"Form_shezhi"_s);
}

// Reads through SystemClass, that is, the value as the program sees it. iniText() reads the bytes
// on disk instead.
QString TestSettingsDialog::sysKey(const WindowFixture& fixture, const QString& key)
{
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    return ini.GetIniKey(u"sys"_s, key);
}

// Gives an empty array when the file cannot be opened.
QByteArray TestSettingsDialog::iniText(const WindowFixture& fixture)
{
    QFile file(fixture.dir().iniPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the text of all four fields but confirms nothing; the caller clicks the button.
void TestSettingsDialog::fill(const WindowFixture& fixture, const QString& feed, const QString& broadcast,
                              const QString& update, const QString& block)
{
    fixture.find<QLineEdit>(u"fe_feedurl"_s)->setText(feed);
    fixture.find<QLineEdit>(u"fe_broadcastfeedurl"_s)->setText(broadcast);
    fixture.find<QLineEdit>(u"fe_updateurl"_s)->setText(update);
    fixture.find<QLineEdit>(u"fe_fenkuai"_s)->setText(block);
}

void TestSettingsDialog::menuEntryOpensDialogWithStoredValues()
{
    WindowFixture fixture(Shipped);
    SettingsDialog* dialog = open(fixture);
    QVERIFY(dialog);
    QAction* entry = fixture.find<QAction>(u"shezhi"_s);
    QCOMPARE(entry->text(), u"设置…"_s);
    QVERIFY(entry->isEnabled());
    // An action can exist without being in a menu, so the menus of the window are searched for it.
    bool inMenu = false;
    for (const QMenu* menu : fixture.window().findChildren<QMenu*>())
        inMenu = inMenu || menu->actions().contains(entry);
    QVERIFY(inMenu);

    QVERIFY(dialog->isVisible());
    // The dialog blocks input to the window while the test itself keeps running.
    QVERIFY(dialog->isModal());
    QCOMPARE(fixture.find<QLineEdit>(u"fe_feedurl"_s)->text(),
             u"https://draws.example.com/static/ssc/newlyopenlist.xml"_s);
    QCOMPARE(fixture.find<QLineEdit>(u"fe_broadcastfeedurl"_s)->text(),
             u"https://draws.example.com/static/public/ssc/xml/newlyopenlist.xml"_s);
    QCOMPARE(fixture.find<QLineEdit>(u"fe_updateurl"_s)->text(), u"https://updates.example.com/quadrel/"_s);
    QCOMPARE(fixture.find<QLineEdit>(u"fe_fenkuai"_s)->text(), u"1000"_s);
}

void TestSettingsDialog::confirmWritesInfoIniAndBlockSize()
{
    WindowFixture fixture(Shipped);
    SettingsDialog* dialog = open(fixture);
    QVERIFY(dialog);
    // The blanks around the feed address must be gone from the stored value.
    fill(fixture, u"  "_s + FeedUrl + u" "_s, BroadcastUrl, UpdateUrl, u"500"_s);
    QTest::mouseClick(fixture.find<QPushButton>(u"pb_shezhi_0"_s), Qt::LeftButton);
    QCOMPARE(fixture.messages().count(), 0);
    // The dialog is deleted by the event loop some time after the click, so this has to wait. The
    // pointer must not be used from here on.
    QTRY_VERIFY(fixture.window().findChild<SettingsDialog*>() == nullptr); // closed and deleted

    QCOMPARE(sysKey(fixture, u"FeedUrl"_s), FeedUrl);
    QCOMPARE(sysKey(fixture, u"BroadcastFeedUrl"_s), BroadcastUrl);
    QCOMPARE(sysKey(fixture, u"updateurl"_s), UpdateUrl);
    QCOMPARE(sysKey(fixture, u"SoftNameAbbr"_s), u"VelaroQuadrel"_s); // other keys kept
    SystemClass ini;
    ini.setINIFileName(fixture.dir().iniPath());
    QCOMPARE(ini.GetIniKey(u"user"_s, u"copy_fenkuai"_s), u"500"_s);
    QCOMPARE(ini.GetIniKey(u"user"_s, u"tuiguang"_s), u"1"_s);
    // The block size counts at once, for the copy menu's first block.
    QCOMPARE(fixture.window().resultCommands()->blockSize(), 500);
    // Nothing waits in this process: the file itself holds the new values.
    QCOMPARE(SystemClass::pendingWriteCount(), 0);
    QVERIFY(iniText(fixture).contains(FeedUrl.toUtf8()));
}

// Each row has a single bad value, and the message must begin with the name of that field. The
// broadcast address stays valid throughout.
void TestSettingsDialog::badValueKeepsDialogOpen_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("message");
    QTest::newRow("feed without scheme")
        << u"draws.lottery.cn/a.xml"_s << UpdateUrl << u"500"_s << u"开奖数据地址"_s;
    QTest::newRow("update as file") << FeedUrl << u"file:///tmp/"_s << u"500"_s << u"软件更新地址"_s;
    QTest::newRow("block 0") << FeedUrl << UpdateUrl << u"0"_s << u"号码分块注数"_s;
    QTest::newRow("block empty") << FeedUrl << UpdateUrl << QString() << u"号码分块注数"_s;
}

void TestSettingsDialog::badValueKeepsDialogOpen()
{
    QFETCH(QString, feed);
    QFETCH(QString, update);
    QFETCH(QString, block);
    QFETCH(QString, message);
    WindowFixture fixture(Shipped);
    SettingsDialog* dialog = open(fixture);
    QVERIFY(dialog);
    // Taken after the window has started, so that the comparison covers only what the dialog does.
    const QByteArray before = iniText(fixture);
    fill(fixture, feed, BroadcastUrl, update, block);
    QTest::mouseClick(fixture.find<QPushButton>(u"pb_shezhi_0"_s), Qt::LeftButton);
    QCOMPARE(fixture.messages().count(), 1);
    QVERIFY2(fixture.messages().lastText().startsWith(message), qPrintable(fixture.messages().lastText()));
    QVERIFY(dialog->isVisible());
    QCOMPARE(iniText(fixture), before);
    // A refusal is all or nothing: the valid fields of the same form are not applied either.
    QCOMPARE(fixture.window().resultCommands()->blockSize(), 1000);

    // Mended, the same dialog stores the values.
    fill(fixture, FeedUrl, BroadcastUrl, UpdateUrl, u"800"_s);
    QTest::mouseClick(fixture.find<QPushButton>(u"pb_shezhi_0"_s), Qt::LeftButton);
    // The count is still the 1 from the refusal, so the second confirmation brought no message.
    QCOMPARE(fixture.messages().count(), 1);
    QCOMPARE(sysKey(fixture, u"FeedUrl"_s), FeedUrl);
    QCOMPARE(fixture.window().resultCommands()->blockSize(), 800);
}

void TestSettingsDialog::cancelWritesNothing()
{
    WindowFixture fixture(Shipped);
    SettingsDialog* dialog = open(fixture);
    QVERIFY(dialog);
    const QByteArray before = iniText(fixture);
    fill(fixture, FeedUrl, BroadcastUrl, UpdateUrl, u"500"_s);
    // pb_shezhi_1 cancels, pb_shezhi_0 confirms. The fields hold valid new values, so only the
    // choice of button keeps them from being stored.
    QTest::mouseClick(fixture.find<QPushButton>(u"pb_shezhi_1"_s), Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(iniText(fixture), before);
    QCOMPARE(fixture.window().resultCommands()->blockSize(), 1000);
}

QTEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
