/*
 * Checks the rules for an installation's addresses and block size. Each data row fills the four
 * text fields, and check() must then return either an empty message or one that opens with the
 * label of the field at fault. normalized() is tested on its own, with typed text that carries
 * stray blanks and a leading zero.
 */
#include "toolrules/InstallationSettings.h"

#include <QTest>

using namespace Qt::StringLiterals;

class TestInstallationSettings : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void normalized();
};

void TestInstallationSettings::check_data()
{
    QTest::addColumn<QString>("feed");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<QString>("update");
    QTest::addColumn<QString>("block");
    QTest::addColumn<QString>("problem"); // the start of the message; empty: may be stored
    const QString feed = u"https://draws.lottery.cn/static/ssc/newlyopenlist.xml"_s;
    const QString broadcast = u"http://draws.lottery.cn/static/public/ssc/xml/newlyopenlist.xml"_s;
    const QString update = u"https://updates.lottery.cn/quadrel/"_s;
    QTest::newRow("all set") << feed << broadcast << update << u"1000"_s << QString();
    // An address that is empty or all blanks passes, while an empty block is refused further down,
    // so the addresses are optional and the block is not.
    QTest::newRow("blank addresses stay unset") << QString() << u"  "_s << QString() << u"1"_s << QString();
    QTest::newRow("largest block") << feed << broadcast << update << u"10000"_s << QString();
    // Each refused row spoils one field and keeps the others valid, so the expected start of the
    // message also proves which field was blamed.
    QTest::newRow("feed without scheme")
        << u"draws.lottery.cn/a.xml"_s << broadcast << update << u"1000"_s << u"开奖数据地址"_s;
    QTest::newRow("broadcast ftp") << feed << u"ftp://draws.lottery.cn/a.xml"_s << update << u"1000"_s
                                   << u"开奖播报数据地址"_s;
    QTest::newRow("update file") << feed << broadcast << u"file:///tmp/update/"_s << u"1000"_s
                                 << u"软件更新地址"_s;
    // The scheme is valid here; the blank inside the host makes the address unusable.
    QTest::newRow("host with space") << u"https://draws lottery.cn/a.xml"_s << broadcast << update
                                     << u"1000"_s << u"开奖数据地址"_s;
    QTest::newRow("block 0") << feed << broadcast << update << u"0"_s << u"号码分块注数"_s;
    QTest::newRow("block negative") << feed << broadcast << update << u"-5"_s << u"号码分块注数"_s;
    // Together with the rows for 0, 1 and 10000 this pins the accepted range to 1 to 10000, both
    // ends included.
    QTest::newRow("block too large") << feed << broadcast << update << u"10001"_s << u"号码分块注数"_s;
    QTest::newRow("block not a number") << feed << broadcast << update << u"abc"_s << u"号码分块注数"_s;
    QTest::newRow("block empty") << feed << broadcast << update << QString() << u"号码分块注数"_s;
    QTest::newRow("block fraction") << feed << broadcast << update << u"10.5"_s << u"号码分块注数"_s;
}

void TestInstallationSettings::check()
{
    QFETCH(QString, feed);
    QFETCH(QString, broadcast);
    QFETCH(QString, update);
    QFETCH(QString, block);
    QFETCH(QString, problem);
    const QString message = InstallationSettings{feed, broadcast, update, block}.check();
    // Just the start of a refusal is compared, so the rest of its wording may change freely.
    if (problem.isEmpty())
        QVERIFY2(message.isEmpty(), qPrintable(message));
    else
        QVERIFY2(message.startsWith(problem), qPrintable(message));
}

void TestInstallationSettings::normalized()
{
    // Blanks and tabs around a value go, and the block is rewritten as a plain number: " 0500 "
    // becomes "500".
    const InstallationSettings typed{u" https://a.cn/f.xml "_s, u"http://b.cn/g.xml\t"_s, u""_s, u" 0500 "_s};
    QCOMPARE(typed.normalized(),
             (InstallationSettings{u"https://a.cn/f.xml"_s, u"http://b.cn/g.xml"_s, QString(), u"500"_s}));
}

QTEST_GUILESS_MAIN(TestInstallationSettings)
#include "tst_toolrules_installation.moc"
