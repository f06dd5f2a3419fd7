#pragma once

#include <QDir>
#include <QImage>
#include <QSet>
#include <QString>
#include <QTest>
#include <QWidget>

// The check of the screen tests: a window shown with content must fit its content at its
// size and paint more than a plain background. With QUADREL_SCREENSHOT_DIR set the pictures
// are kept there for a look by eye.
namespace ScreenCheck {

inline void verifyPainted(QWidget& widget, const QString& name)
{
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY2(widget.width() >= widget.minimumSizeHint().width() &&
                 widget.height() >= widget.minimumSizeHint().height(),
             qPrintable(name));
    const QImage image = widget.grab().toImage();
    QVERIFY(!image.isNull());
    // A few colours on a coarse grid are enough to tell a drawn window from an empty one.
    QSet<QRgb> colours;
    for (int y = 0; y < image.height() && colours.size() < 8; y += 5)
        for (int x = 0; x < image.width() && colours.size() < 8; x += 5)
            colours.insert(image.pixel(x, y));
    QVERIFY2(colours.size() >= 4, qPrintable(name));
    const QString dir = qEnvironmentVariable("QUADREL_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        QDir().mkpath(dir);
        QVERIFY(image.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
    }
}

} // namespace ScreenCheck
