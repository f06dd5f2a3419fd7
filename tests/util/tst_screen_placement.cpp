/*
 * Tests how a wanted window position is shifted so that the whole frame lies inside a screen's
 * available area. One test feeds fixed rectangles to the calculation, so its results do not depend
 * on the machine. The other moves a real widget and measures it against the primary screen, which
 * is why the program starts with QTEST_MAIN and its widget application.
 */
#include "util/ScreenPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

// Windows the programs place themselves stay whole on the screen.
class TestScreenPlacement : public QObject
{
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
    void placedWindowLiesOnScreen_data();
    void placedWindowLiesOnScreen();
};

void TestScreenPlacement::fitted_data()
{
    QTest::addColumn<QPoint>("wanted");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("expected");
    const QRect desk(0, 0, 1366, 728);
    QTest::newRow("fits: unchanged") << QPoint(200, 100) << QSize(160, 500) << desk << QPoint(200, 100);
    QTest::newRow("left of a window at the left edge")
        << QPoint(-143, 0) << QSize(160, 700) << desk << QPoint(0, 0);
    // 1300 + 160 passes the right edge at 1366, so x becomes 1366 - 160 = 1206.
    QTest::newRow("past the right edge") << QPoint(1300, 50) << QSize(160, 300) << desk << QPoint(1206, 50);
    QTest::newRow("below the bottom edge") << QPoint(40, 700) << QSize(300, 200) << desk << QPoint(40, 528);
    QTest::newRow("above the top edge") << QPoint(40, -30) << QSize(300, 200) << desk << QPoint(40, 0);
    QTest::newRow("exactly at the corner")
        << QPoint(1206, 428) << QSize(160, 300) << desk << QPoint(1206, 428);
    // Aligning the bottom edges would give y = 728 - 900 = -172. The top edge wins, so y is 0 and
    // the lower part hangs over.
    QTest::newRow("taller than the area: top kept")
        << QPoint(10, 100) << QSize(300, 900) << desk << QPoint(10, 0);
    QTest::newRow("second screen to the right")
        << QPoint(1300, 10) << QSize(400, 300) << QRect(1366, 0, 1920, 1040) << QPoint(1366, 10);
    // The area ends at x = 0, so x becomes 0 - 100 = -100, and y moves down to the area's top at
    // 40.
    QTest::newRow("area not at the origin")
        << QPoint(0, 0) << QSize(100, 100) << QRect(-1920, 40, 1920, 1000) << QPoint(-100, 40);
}

void TestScreenPlacement::fitted()
{
    QFETCH(QPoint, wanted);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, expected);
    QCOMPARE(ScreenPlacement::fitted(wanted, frame, available), expected);
}

void TestScreenPlacement::placedWindowLiesOnScreen_data()
{
    QTest::addColumn<QPoint>("offset"); // wanted place relative to the screen's top-left corner
    QTest::newRow("left of the screen") << QPoint(-143, 0);
    QTest::newRow("right of the screen") << QPoint(5000, 20);
    QTest::newRow("inside") << QPoint(30, 40);
}

void TestScreenPlacement::placedWindowLiesOnScreen()
{
    QFETCH(QPoint, offset);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    window.resize(160, 200);
    ScreenPlacement::placeOnScreen(&window, available.topLeft() + offset);
    QVERIFY(available.contains(window.frameGeometry()));
    // The exact place is demanded where the whole frame fits there; for the other rows, lying on
    // the screen is enough.
    if (available.contains(QRect(available.topLeft() + offset, window.frameGeometry().size())))
        QCOMPARE(window.pos(), available.topLeft() + offset);
}

QTEST_MAIN(TestScreenPlacement)
#include "tst_screen_placement.moc"
