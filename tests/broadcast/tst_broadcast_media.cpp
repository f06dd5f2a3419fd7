/*
 * Checks the sound clips, digit pictures and icon files of a built program folder by opening them
 * from disk and inspecting their contents. QtTest runs initTestCase first, which stores the folder
 * that the other slots build their paths from. The two _data slots fill tables whose rows their
 * namesakes fetch one at a time, so a bad file is reported under its own name.
 */
#include "broadcast/AnnouncementScript.h"
#include "broadcast/DigitPictures.h"
#include "util/ClsIcon.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QTest>
#include <QtEndian>

using namespace Qt::StringLiterals;

// The media the broadcaster finds in the program folder as built.
class TestBroadcastMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyClipIsPlayablePcm_data();
    void everyClipIsPlayablePcm();
    void digitPicturesHaveTransparency();
    void iconsHoldEightImages_data();
    void iconsHoldEightImages();

private:
    QDir m_programDir;
};

void TestBroadcastMedia::initTestCase()
{
    const QString dir = qEnvironmentVariable("QUADREL_PROGRAM_DIR");
    // A failure here makes QtTest skip the test functions, so they never run against an unset
    // folder.
    QVERIFY2(!dir.isEmpty(), "QUADREL_PROGRAM_DIR is not set");
    m_programDir = QDir(dir);
}

void TestBroadcastMedia::everyClipIsPlayablePcm_data()
{
    // Every clip any announcement can ask for: all issues' last digits, numbers, hours and minutes.
    QSet<QString> names;
    for (int hour = 0; hour <= 24; ++hour) {
        for (int minute = 0; minute < 60; ++minute) {
            // Hour 13 and minute 5 give issue 20130823-105 and number 13005; hour 0 and minute 7
            // are padded to 00007. Adding 100 keeps the issue suffix at three digits, 100 to 159.
            const BroadcastDraw draw{u"20130823-%1"_s.arg(minute + 100),
                                     u"%1"_s.arg(hour * 1000 + minute, 5, 10, QLatin1Char('0')),
                                     QString(),
                                     {hour, minute}};
            for (const QString& name : AnnouncementScript::clipNames(AnnouncementScript::steps(draw)))
                names.insert(name);
        }
    }
    QTest::addColumn<QString>("clip");
    // QSet iteration order is unspecified, so sorting keeps the rows in the same order on every
    // run.
    QStringList sorted(names.begin(), names.end());
    sorted.sort();
    for (const QString& name : sorted)
        QTest::newRow(qPrintable(name)) << name;
}

void TestBroadcastMedia::everyClipIsPlayablePcm()
{
    QFETCH(QString, clip);
    QFile file(m_programDir.filePath(u"wav/"_s + clip + u".wav"_s));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray wav = file.readAll();
    QVERIFY(wav.startsWith("RIFF"));
    QCOMPARE(wav.mid(8, 4), QByteArray("WAVE"));
    // Walk the chunks: a PCM format chunk and a data chunk of at least a tenth of a second.
    qsizetype pos = 12;
    quint16 format = 0;
    quint32 byteRate = 0;
    quint32 dataSize = 0;
    while (pos + 8 <= wav.size()) {
        const QByteArray id = wav.mid(pos, 4);
        const quint32 size = qFromLittleEndian<quint32>(wav.constData() + pos + 4);
        if (id == "fmt ") {
            format = qFromLittleEndian<quint16>(wav.constData() + pos + 8);
            byteRate = qFromLittleEndian<quint32>(wav.constData() + pos + 16);
        } else if (id == "data") {
            dataSize = size;
            // The size in the chunk header must fit in the file, so a clip that was cut short
            // fails.
            QVERIFY(pos + 8 + qsizetype(size) <= wav.size());
        }
        // Chunks start on even offsets: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        pos += 8 + size + (size & 1);
    }
    QCOMPARE(format, quint16(1));
    // With both values still 0 the length check below would pass as 0 >= 0, so a zero rate is
    // ruled out first.
    QVERIFY(byteRate > 0);
    QVERIFY2(dataSize >= byteRate / 10, qPrintable(u"%1 bytes"_s.arg(dataSize)));
}

void TestBroadcastMedia::digitPicturesHaveTransparency()
{
    for (int digit = 0; digit <= 9; ++digit) {
        for (const char* colour = DigitPictures::ColourLetters; *colour; ++colour) {
            const QString path =
                DigitPictures::path(m_programDir.path(), QChar(u'0' + digit), QChar::fromLatin1(*colour));
            const QImage image(path);
            QVERIFY2(!image.isNull(), qPrintable(path));
            QVERIFY(image.hasAlphaChannel());
            // An alpha channel alone could still be opaque everywhere, so the corner must be fully
            // clear and the centre nearly solid.
            QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
            QVERIFY(qAlpha(image.pixel(image.width() / 2, image.height() / 2)) > 200);
        }
    }
}

void TestBroadcastMedia::iconsHoldEightImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lm.ico") << u"lm.ico"_s;
    QTest::newRow("lm2.ico") << u"lm2.ico"_s;
}

void TestBroadcastMedia::iconsHoldEightImages()
{
    QFETCH(QString, name);
    ClsIcon icon;
    QVERIFY(icon.LoadFromFile(m_programDir.filePath(name)));
    // Indexes start at 0, so imageAt(7) below needs at least eight images.
    QVERIFY(icon.imageCount() >= 8);
    const QImage windowImage = icon.imageAt(7);
    QVERIFY(!windowImage.isNull());
    QVERIFY(windowImage.width() >= 32);
}

QTEST_GUILESS_MAIN(TestBroadcastMedia)
#include "tst_broadcast_media.moc"
