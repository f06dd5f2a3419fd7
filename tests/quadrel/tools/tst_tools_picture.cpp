/*
 * Tests a picture that stores a set of four-digit numbers as black dots in a frame, together with
 * the window that shows and reads it. P::draw makes the picture and P::read returns a status, a
 * scale and the numbers; round trips must give back the same set, and damaged pictures must give a
 * particular status and no numbers. The window tests add the path from file or image to the field
 * chosen in the target, with failures reported as a message.
 */
#include "MessageRecorder.h"
#include "RecordingTarget.h"
#include "toolrules/NumberScan.h"
#include "tools/NumberPicture.h"
#include "tools/NumberPictureDialog.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

using namespace Qt::StringLiterals;

// The number picture drawn and read back, its damaged forms, and the picture window.
class TstToolsPicture : public QObject
{
    Q_OBJECT

    using P = NumberPicture;

    static bool black(const QImage& img, int x, int y) { return img.pixel(x, y) == qRgb(0, 0, 0); }

private slots:
    void drawnPixelsSitWhereReadersLook()
    {
        NumberSet set;
        for (int n : {0, 345, 9999})
            set.set(n);
        // A number n sits at x = 6 + n / 100 and y = 6 + n % 100, inside a frame that starts at
        // 5,5. So 345 is at 9,51 and 9999 at 105,105. Each version digit has its own window along
        // y = 106, starting at x = 7, 17, 27 and 37: digit 6 is at 7 + 6 = 13 and digit 7 at 17 +
        // 7 = 24.
        const QImage img = P::draw(set, P::Kind::A);
        // frame corner, version dots 6 7 0 0, kind A marks
        for (auto [x, y] : {std::pair{5, 5},
                            {6, 5},
                            {5, 6},
                            {13, 106},
                            {24, 106},
                            {27, 106},
                            {37, 106},
                            {106, 12},
                            {106, 15},
                            {106, 17},
                            {106, 89},
                            {6, 6},
                            {9, 51},
                            {105, 105}})
            QVERIFY2(black(img, x, y), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
        // In the mark column of kind A the dots at 12, 15 and 17 are set and 16 must stay white.
        // The pixel 6,7 belongs to number 1, which isn't in the set.
        QVERIFY(!black(img, 106, 16));
        QVERIFY(!black(img, 6, 7));
        // the count 3 uses the units window only: no dot in the tens window
        for (int y = 76; y <= 85; ++y)
            QVERIFY(!black(img, 106, y));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QString>("numbers");
        QTest::addColumn<int>("countDotY");
        QTest::newRow("empty") << QString() << 86;
        QTest::newRow("full") << QStringLiteral("all") << 47;
        // The fixed seed makes the row the same on each run. Repeated draws may leave fewer than
        // 3000 numbers, so no count dot is predicted and -1 skips that check.
        QRandomGenerator random(12);
        NumberSet set;
        for (int i = 0; i < 3000; ++i)
            set.set(int(random.bounded(10000)));
        QTest::newRow("random") << NumberScan::setText(set) << -1;
        QTest::newRow("345 numbers") << NumberScan::setText(NumberSet::fromPredicate([](int n) {
            return n < 345;
        })) << 69;
    }
    void roundTrip()
    {
        QFETCH(QString, numbers);
        QFETCH(int, countDotY);
        // The word "all" stands for the full set, which spares the row a text of 10000 numbers.
        const NumberSet set = numbers == u"all"_s ? NumberSet::all() : NumberScan::numbers(numbers);
        const QImage img = P::draw(set, P::Kind::B);
        if (countDotY > 0) {
            int dots = 0;
            // The count is written down x = 106 with one window of ten pixels per digit, units at
            // the bottom from y = 86. For 345 the dots are at 66 + 3, 76 + 4 and 86 + 5; 10000 has
            // its dot at 46 + 1 = 47, and an empty set has one at 86 + 0.
            for (int y = 46; y <= 95; ++y)
                dots += black(img, 106, y) ? 1 : 0;
            QVERIFY(black(img, 106, countDotY));
            QCOMPARE(dots, countDotY == 69 ? 3 : 1); // 345: 69, 80, 91; 0 and 10000: one dot
        }
        const auto back = P::read(img, P::Kind::B);
        QCOMPARE(back.status, P::Status::Ok);
        QVERIFY(back.numbers == set);
        // shifted by a few pixels, and enlarged three times as chat programs show pictures
        QImage shifted(130, 130, QImage::Format_RGB32);
        // The white margin moves the frame corner from 5,5 to 8,7, so the reader has to find the
        // frame and can't rely on fixed coordinates.
        shifted.fill(Qt::white);
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                shifted.setPixel(x + 3, y + 2, img.pixel(x, y));
        QVERIFY(P::read(shifted, P::Kind::B).numbers == set);
        // QImage scales without smoothing by default, so each dot becomes a solid block of 3 x 3
        // pixels with no grey edges.
        const auto big = P::read(img.scaled(img.size() * 3), P::Kind::B);
        QCOMPARE(big.status, P::Status::Ok);
        QCOMPARE(big.scale, 3);
        QVERIFY(big.numbers == set);
    }

    void damagedPictures_data()
    {
        QTest::addColumn<int>("damage");
        QTest::addColumn<int>("status");
        QTest::newRow("no picture") << 0 << int(P::Status::NotAPicture);
        QTest::newRow("corner missing") << 1 << int(P::Status::Null1);
        QTest::newRow("too small") << 2 << int(P::Status::Null1);
        QTest::newRow("rotated") << 3 << int(P::Status::Null1);
        QTest::newRow("left edge missing") << 4 << int(P::Status::Null2);
        QTest::newRow("newer version") << 5 << int(P::Status::Null3);
        QTest::newRow("other kind") << 6 << int(P::Status::Null4);
        QTest::newRow("a dot lost") << 7 << int(P::Status::Null5);
    }
    void damagedPictures()
    {
        QFETCH(int, damage);
        QFETCH(int, status);
        NumberSet set;
        set.set(1234);
        set.set(42);
        QImage img = P::draw(set, P::Kind::A);
        P::Kind expected = P::Kind::A;
        switch (damage) {
        case 0:
            img = QImage();
            break;
        case 1:
            // This is the frame corner opposite 5,5.
            img.setPixel(106, 106, qRgb(255, 255, 255));
            break;
        case 2:
            // Cutting to 60 x 60 removes the right and bottom sides of the frame.
            img = img.copy(0, 0, 60, 60);
            break;
        case 3:
            img = img.transformed(QTransform().rotate(90));
            break;
        case 4:
            // A single white pixel in the left side is enough to reject the frame, though its
            // corners are intact.
            img.setPixel(5, 12, qRgb(255, 255, 255));
            break;
        case 5:
            // Moves the dot of the first version digit from 6 to 7, so the picture claims version
            // 7 7 0 0.
            img.setPixel(13, 106, qRgb(255, 255, 255)), img.setPixel(14, 106, qRgb(0, 0, 0));
            break;
        case 6:
            // The picture itself is intact; it is of kind A and is read as kind B.
            expected = P::Kind::B;
            break;
        case 7:
            // Erases the dot of 1234 (x = 6 + 12, y = 6 + 34). The stored count still says 2 while
            // one number is left.
            img.setPixel(5 + 1 + 12, 5 + 1 + 34, qRgb(255, 255, 255));
            break;
        }
        const auto r = P::read(img, expected);
        QCOMPARE(int(r.status), status);
        // A failed read hands out no partial set, even when some dots could still be made out.
        QVERIFY(r.numbers.none());
        QVERIFY(!P::message(r.status).isEmpty());

        // The window (which reads kind A) says why in words alone: the reader's codes ("null_1" …)
        // stay inside.
        if (expected == P::Kind::A) {
            // The kind mismatch is left out here because the window would accept that intact
            // picture of kind A.
            MessageRecorder messages;
            RecordingTarget target;
            target.picture = NumberTarget::Field::TemporaryBaseA;
            NumberPictureDialog window(&target);
            QVERIFY(!window.readImage(img));
            QCOMPARE(messages.lastText(), P::message(r.status));
            QVERIFY(!messages.lastText().contains(u"null"_s, Qt::CaseInsensitive));
            QVERIFY(target.delivered.isEmpty());
        }
    }

    void windowDeliversToTheChosenField()
    {
        MessageRecorder messages;
        RecordingTarget target;
        // The picture is drawn from this result text, so reading it back must deliver the same
        // three numbers.
        target.result = QStringLiteral("0001 0500 9999");
        target.picture = NumberTarget::Field::TemporaryBaseA;
        NumberPictureDialog d(&target);
        QTemporaryDir dir;
        const QString png = dir.filePath(u"pic.png"_s);
        QVERIFY(d.picture().save(png, "PNG"));
        QVERIFY(d.readFile(png));
        QCOMPARE(target.delivered.size(), 1);
        QCOMPARE(target.delivered[0].first, NumberTarget::Field::TemporaryBaseA);
        QCOMPARE(target.delivered[0].second, QStringLiteral("0001 0500 9999"));
        // PNG and BMP both keep exact pixel colours, which the reader's dots depend on.
        const QString bmp = dir.filePath(u"pic.bmp"_s);
        QVERIFY(d.picture().save(bmp, "BMP"));
        QVERIFY(d.readFile(bmp));

        const QString notPicture = dir.filePath(u"not.png"_s);
        QFile f(notPicture);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Plain text under a .png name: the numbers in it must not be picked up, since the file
        // holds no image.
        f.write("0001 0002");
        f.close();
        QVERIFY(!d.readFile(notPicture));
        QCOMPARE(messages.lastText(), P::message(P::Status::NotAPicture));
        // Still the two deliveries from the PNG and the BMP; the failed read added none.
        QCOMPARE(target.delivered.size(), 2);
    }
};

QTEST_MAIN(TstToolsPicture)
#include "tst_tools_picture.moc"
