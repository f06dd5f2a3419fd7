/*
 * Tests what happens to input that cannot be read, at the three points where it can enter: a run,
 * the keyboard and a paste. Text set from code gets past the fields' input check and has to be
 * caught by the run, while typed text is filtered key by key. A refusal has to leave the earlier
 * result as it was and give one message, which the fixture records.
 */
#include "WindowFixture.h"
#include "window/ResultArea.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>

using namespace Qt::StringLiterals;

// Input the window cannot read gets a reason: range fields take digits only, "计算" names the
// fields it would not understand instead of reading them as 0, and binary text is not pasted
// into the result.
class TestInputRefusal : public QObject
{
    Q_OBJECT

private slots:
    void runNamesFieldNotUnderstood_data();
    void runNamesFieldNotUnderstood();
    void rangeFieldsTakeDigitsOnly_data();
    void rangeFieldsTakeDigitsOnly();
    void binaryPasteRefused();
};

void TestInputRefusal::runNamesFieldNotUnderstood_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");
    QTest::newRow("前三和值 abc") << u"fe_hz_1"_s << u"abc"_s
                                  << u"“前三和值”中的“abc”不是和值（0～27，以空格分隔）"_s;
    // The test has set the upper limit to 2 beforehand, so a lower limit of 5 makes the range run
    // backwards although both numbers are valid.
    QTest::newRow("总容错 5~2") << u"fe_zRc_0"_s << u"5"_s << u"“总容错”的范围 5～2 下限大于上限"_s;
    // Typing cannot bring these; a scheme or an import can.
    QTest::newRow("总容错 abc") << u"fe_zRc_1"_s << u"abc"_s << u"“总容错”的上限“abc”不是整数"_s;
    // Digits alone are not enough: this value is beyond a 32-bit integer, whose maximum is
    // 2147483647, and is reported like text.
    QTest::newRow("总容错 99999999999")
        << u"fe_zRc_1"_s << u"99999999999"_s << u"“总容错”的上限“99999999999”不是整数"_s;
    // An empty limit is refused as well, not taken as 0.
    QTest::newRow("形态 empty") << u"fe_xtrc_0"_s << QString() << u"“形态单独容错”的下限“”不是整数"_s;
}

void TestInputRefusal::runNamesFieldNotUnderstood()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, problem);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    // A first run with valid input gives a result to compare with and shows that no message is
    // pending, so the one counted later comes from the bad field.
    fixture.find<QLineEdit>(u"fe_zRc_1"_s)->setText(u"2"_s);
    QVERIFY(fixture.run());
    const QString before = fixture.window().resultArea()->result();
    QCOMPARE(fixture.messages().count(), 0);

    // QLineEdit::setText() does not consult the validator, so the text arrives in the field as it
    // would from a scheme.
    fixture.find<QLineEdit>(field)->setText(text);
    QVERIFY(!fixture.window().runFilter());
    QCOMPARE(fixture.messages().count(), 1);
    // The message is compared whole, so exactly one problem may be listed after the heading.
    QCOMPARE(fixture.messages().lastText(), u"以下内容无法识别，请修改后再计算：\r\n"_s + problem);
    QCOMPARE(fixture.messages().messages().last().icon, MessageSink::Icon::Critical);
    QCOMPARE(fixture.window().resultArea()->result(), before);
}

void TestInputRefusal::rangeFieldsTakeDigitsOnly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("总容错 letters") << u"fe_zRc_1"_s << u"abc"_s << QString();
    QTest::newRow("总容错 digit and letter") << u"fe_zRc_1"_s << u"2a"_s << u"2"_s;
    // Nine digits are kept and the other two dropped. The largest value that can be typed,
    // 999999999, still fits a 32-bit integer.
    QTest::newRow("总容错 eleven digits") << u"fe_zRc_0"_s << u"99999999999"_s << u"999999999"_s;
    QTest::newRow("和差 sign") << u"fe_hcrc_1"_s << u"-3"_s << u"3"_s;
}

void TestInputRefusal::rangeFieldsTakeDigitsOnly()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    auto* edit = fixture.find<QLineEdit>(field);
    edit->clear();
    // Key clicks pass through the field's input check one at a time: in "2a" the 2 is kept and the
    // a is turned away, in "-3" the sign is lost.
    QTest::keyClicks(edit, typed);
    QCOMPARE(edit->text(), shown);
}

void TestInputRefusal::binaryPasteRefused()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    fixture.window().resultArea()->setResult(u"0001 0002"_s);
    // Begins and ends with readable numbers, so the control characters between them are what must
    // cause the refusal. In the last piece the space after \x02 also ends the escape, which would
    // otherwise take in the digits that follow.
    QString binary = u"0123 4567"_s;
    binary += QChar(0);
    binary += QChar(7);
    binary += u"\x01\x02 8888"_s;
    QApplication::clipboard()->setText(binary);
    QVERIFY(fixture.window().trigger(u"zhantiehaoma"_s));
    QCOMPARE(fixture.messages().count(), 1);
    QCOMPARE(fixture.messages().lastText(), u"剪贴板中的内容不是号码文本，未粘贴，请检查！"_s);
    QCOMPARE(fixture.window().resultArea()->result(), u"0001 0002"_s);
    QCOMPARE(fixture.window().resultArea()->countText(), u"2"_s);

    // Tab, carriage return and line feed are control characters too but are ordinary in number
    // text. The paste goes in unaltered, and the message count stays at 1 from the refusal before.
    QApplication::clipboard()->setText(u"1234\t5678\r\n"_s);
    QVERIFY(fixture.window().trigger(u"zhantiehaoma"_s));
    QCOMPARE(fixture.messages().count(), 1);
    QCOMPARE(fixture.window().resultArea()->result(), u"1234\t5678\r\n"_s);
}

QTEST_MAIN(TestInputRefusal)
#include "tst_input_refusal.moc"
