#include "ScreenCheck.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A small question window: a caption and two buttons, shown as the program shows its boxes.
std::unique_ptr<QWidget> questionWindow()
{
    auto window = std::make_unique<QWidget>();
    window->setWindowTitle(u"安装提示"_s);
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(u"程序更新完毕，是否重新打开？"_s));
    layout->addWidget(new QPushButton(u"是(&Y)"_s));
    layout->addWidget(new QPushButton(u"否(&N)"_s));
    window->resize(260, 120);
    return window;
}

} // namespace

// The check must fail on what a player would call a blank box, on the platform the test runs on
// (offscreen in the ordinary run, a bare X server in the _x11 run), and pass a drawn one.
class TestScreenCheck : public QObject
{
    Q_OBJECT

private slots:
    void seesWhatReachedTheScreen_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("expected"); // a pattern of the verdict; empty for drawn
        QTest::newRow("drawn") << QString() << QString();
        // Shown and exposed, but nothing of it ever painted: a black box on an X server, no
        // picture at all offscreen.
        QTest::newRow("never painted")
            << u"never painted"_s << u"^(one colour \\(#000000\\)|nothing painted)"_s;
        // Painted, but the caption's text in its background's colour.
        QTest::newRow("caption unseen") << u"caption unseen"_s << u"caption \"程序更新完毕"_s;
    }

    void seesWhatReachedTheScreen()
    {
        QFETCH(QString, fault);
        QFETCH(QString, expected);
        const std::unique_ptr<QWidget> window = questionWindow();
        if (fault == u"never painted")
            window->setUpdatesEnabled(false);
        if (fault == u"caption unseen") {
            auto* caption = window->findChild<QLabel*>();
            QPalette palette = caption->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Window));
            caption->setPalette(palette);
        }
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Looked at until the check passes or a second has gone by, as the screen tests wait.
        QString blank;
        const bool drawn = QTest::qWaitFor(
            [&] {
                blank = ScreenCheck::blankParts(*window, ScreenCheck::onScreen(*window));
                return blank.isEmpty();
            },
            1000);
        if (expected.isEmpty()) {
            QVERIFY2(drawn, qPrintable(blank));
        } else {
            QVERIFY(!drawn);
            QVERIFY2(blank.contains(QRegularExpression(expected)),
                     qPrintable(u"expected /"_s + expected + u"/ in: "_s + blank));
        }
    }

    // The program's own question box, as the updater asks it at the end of an update.
    void questionBoxIsDrawn()
    {
        QMessageBox box(QMessageBox::Information, u"安装提示"_s, u"程序更新完毕，是否重新打开？"_s,
                        QMessageBox::Yes | QMessageBox::No);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        ScreenCheck::verifyDrawn(box, u"screen_check_question"_s);
    }
};

QTEST_MAIN(TestScreenCheck)
#include "tst_screen_check.moc"
