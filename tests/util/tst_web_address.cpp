#include "util/WebAddress.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestWebAddress : public QObject
{
    Q_OBJECT

private slots:
    void settingText_data();
    void settingText();
};

void TestWebAddress::settingText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("http");   // fromSetting gives an address
    QTest::addColumn<bool>("notSet"); // blank or placeholder
    QTest::newRow("https") << u"https://draws.lottery.cn/static/ssc/newlyopenlist.xml"_s << true << false;
    QTest::newRow("http with port") << u"http://127.0.0.1:8080/feed.xml"_s << true << false;
    QTest::newRow("blanks around") << u"  https://lottery.cn/a.xml "_s << true << false;
    QTest::newRow("upper-case scheme") << u"HTTPS://lottery.cn/a.xml"_s << true << false;
    QTest::newRow("shipped placeholder")
        << u"https://draws.example.com/static/ssc/newlyopenlist.xml"_s << true << true;
    QTest::newRow("placeholder domain itself") << u"http://example.org/"_s << true << true;
    QTest::newRow("look-alike is real") << u"https://myexample.com/a.xml"_s << true << false;
    QTest::newRow("empty") << QString() << false << true;
    QTest::newRow("blank") << u"   "_s << false << true;
    QTest::newRow("no scheme") << u"lottery.cn/a.xml"_s << false << false;
    QTest::newRow("file") << u"file:///etc/passwd"_s << false << false;
    QTest::newRow("ftp") << u"ftp://lottery.cn/a.xml"_s << false << false;
    QTest::newRow("no host") << u"https:///a.xml"_s << false << false;
    QTest::newRow("space in host") << u"https://lot tery.cn/a.xml"_s << false << false;
}

void TestWebAddress::settingText()
{
    QFETCH(QString, text);
    QFETCH(bool, http);
    QFETCH(bool, notSet);
    QCOMPARE(WebAddress::fromSetting(text).isValid(), http);
    QCOMPARE(WebAddress::isNotSet(text), notSet);
}

QTEST_GUILESS_MAIN(TestWebAddress)
#include "tst_web_address.moc"
