/*
 * Exercises AnyTriplePage by clicking its named controls and comparing field texts, check boxes
 * and the messages that a MessageRecorder collects. Formatting here reduces codes to their group
 * form and ends with a message, so those tests check both the new text and the notice. The
 * clearing test starts from a ConditionModel shown on the page, then applies another page's clear
 * before the page's own.
 */
#include "MessageRecorder.h"
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/numbers/AnyTriplePage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using PageTestKit::child;

// The tab "任三码": three-digit codes to kill and to keep, in group form.
class TestAnyTriplePage : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data();
    void normalise();
    void noteLabels();
    void pasteClear();
    void advancedWindowIsPending();
    void pageClear();
};

void TestAnyTriplePage::normalise_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");

    struct Side
    {
        const char* tag;
        QString field, button;
    };
    const Side sides[] = {
        {"kill", QStringLiteral("fe_sha3ma"), QStringLiteral("pb_20")},
        {"keep", QStringLiteral("fe_ding3ma"), QStringLiteral("pb_22")},
    };
    struct Case
    {
        const char* name;
        QString typed, normalised;
    };
    // A code's digits are sorted first, then repeats are dropped and the codes ordered: 321 and
    // 123 both become 123, leaving "123 456". In 9a08 the letter is skipped, so 9, 0, 8 form 089.
    // Digits repeated inside a code stay, as in 112, and no space follows the last code.
    const Case cases[] = {
        {"repeats of one group", QStringLiteral("321 123 456"), QStringLiteral("123 456")},
        {"digits sorted", QStringLiteral("987,654"), QStringLiteral("456 789")},
        {"lines and letters", QStringLiteral("9a08\n112"), QStringLiteral("089 112")},
        {"empty", QString(), QString()},
    };
    for (const Side& side : sides)
        for (const Case& c : cases)
            QTest::addRow("%s %s", side.tag, c.name) << side.field << side.button << c.typed << c.normalised;
}

void TestAnyTriplePage::normalise()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);

    // Declared ahead of the page so that it is already there when the click raises its message.
    MessageRecorder messages;
    AnyTriplePage page;
    child<QPlainTextEdit>(&page, field)->setPlainText(typed);
    QTest::mouseClick(child<QPushButton>(&page, button), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>(&page, field)->toPlainText(), normalised);
    // One message is expected for the empty field too, so the notice reports that formatting ran,
    // not that it changed something.
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.lastText(), QStringLiteral("数据格式化完毕！"));
    QCOMPARE(messages.messages().last().title, QStringLiteral("操作提示"));
}

void TestAnyTriplePage::noteLabels()
{
    MessageRecorder messages;
    AnyTriplePage page;
    // Both sides carry the same note, and clicking it must raise the explanation, one message per
    // label and thus two in the end.
    for (const char* name : {"lbl_zuxuan_0", "lbl_zuxuan_1"}) {
        auto* note = child<QLabel>(&page, QString::fromLatin1(name));
        QCOMPARE(note->text(), QStringLiteral("号码为组选形式"));
        QTest::mouseClick(note, Qt::LeftButton);
    }
    QCOMPARE(messages.count(), 2);
    for (const MessageRecorder::Message& message : messages.messages()) {
        // The expected text has its line breaks as \r\n; a message built with a bare \n would not
        // compare equal.
        QCOMPARE(
            message.text,
            QStringLiteral("请注意：\r\n\r\n号码必须为组选形式，如果号码有直选形式，则系统计算将不会参考，"
                           "或得出未知结果。"));
        QCOMPARE(message.title, QStringLiteral("操作提示"));
        QCOMPARE(message.icon, MessageSink::Icon::Information);
    }
}

void TestAnyTriplePage::pasteClear()
{
    AnyTriplePage page;
    auto* kill = child<QPlainTextEdit>(&page, QStringLiteral("fe_sha3ma"));
    auto* keep = child<QPlainTextEdit>(&page, QStringLiteral("fe_ding3ma"));
    // The text pasted here is already in group form and must arrive unchanged. The second paste
    // goes to the other field, and the two clears then run one at a time so that keep can be seen
    // to survive the clearing of kill.
    QGuiApplication::clipboard()->setText(QStringLiteral("123 456"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_21")), Qt::LeftButton);
    QCOMPARE(kill->toPlainText(), QStringLiteral("123 456"));
    QGuiApplication::clipboard()->setText(QStringLiteral("789"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_23")), Qt::LeftButton);
    QCOMPARE(keep->toPlainText(), QStringLiteral("789"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_30")), Qt::LeftButton);
    QCOMPARE(kill->toPlainText(), QString());
    QCOMPARE(keep->toPlainText(), QStringLiteral("789"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_31")), Qt::LeftButton);
    QCOMPARE(keep->toPlainText(), QString());
}

void TestAnyTriplePage::advancedWindowIsPending()
{
    AnyTriplePage page;
    auto* advanced = child<QPushButton>(&page, QStringLiteral("pb_3m"));
    QCOMPARE(advanced->text(), QStringLiteral("任意三码高级功能"));
    PageTestKit::checkPending(advanced);
}

void TestAnyTriplePage::pageClear()
{
    AnyTriplePage page;
    ConditionModel m;
    m.fe_sha3ma = QStringLiteral("123");
    m.fe_ding3ma = QStringLiteral("456");
    // Unchecked is the opposite of what the page's own clear leaves behind, so the final checks
    // can tell a reset from a box that was never touched.
    m.cb_zRc.setChecked(19, false);
    m.cb_zRc.setChecked(20, false);
    page.showFrom(m);
    // The clear for the other page must leave both the text and the unchecked box 19 alone. It has
    // to run before the page's own clear, after which there would be nothing left to preserve.
    PageTestKit::clearPage({&page}, ConditionPage::renyierma);
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_sha3ma"))->toPlainText(), QStringLiteral("123"));
    QVERIFY(!child<QCheckBox>(&page, QStringLiteral("cb_zRc_19"))->isChecked());

    PageTestKit::clearPage({&page}, ConditionPage::renyisanma);
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_sha3ma"))->toPlainText(), QString());
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_ding3ma"))->toPlainText(), QString());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_19"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_20"))->isChecked());
}

// QTEST_MAIN supplies main() and the application object. The moc include below it is needed
// because the Q_OBJECT class is declared in a .cpp file, so its meta-object code has to be
// compiled here.
QTEST_MAIN(TestAnyTriplePage)
#include "tst_any_triple_page.moc"
