#include "ScreenCheck.h"
#include "WindowFixture.h"
#include "window/ResultArea.h"
#include "window/SummaryPage.h"

#include <QAction>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace {

// The fixture's window initialized and shown on a screen of that size (less the task bar and
// the frame).
bool showOnScreen(WindowFixture& fixture, const QSize& screen)
{
    MainWindow& window = fixture.window();
    if (!window.initialize())
        return false;
    window.resize(screen - QSize(0, 60));
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

} // namespace

// The window fits the smallest screen it is used on, with every page and skin; with
// QUADREL_SHOTS set to a folder, each page and skin is saved there as a picture to look at.
class TestWindowLayout : public QObject
{
    Q_OBJECT

private slots:
    void fitsTheScreen_data();
    void fitsTheScreen();
    void resultColumnKeepsItsWidth_data();
    void resultColumnKeepsItsWidth();
    void summaryListTakesThePage_data();
    void summaryListTakesThePage();
};

void TestWindowLayout::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1366x768") << QSize(1366, 768);
    QTest::newRow("1920x1080") << QSize(1920, 1080);
}

void TestWindowLayout::fitsTheScreen()
{
    QFETCH(QSize, screen);
    WindowFixture fixture;
    const QDir shipped(QDir(qEnvironmentVariable("QUADREL_PROGRAM_DIR")).filePath(u"styles"_s));
    for (const QString& skin : shipped.entryList(QDir::Files))
        QFile::copy(shipped.filePath(skin), fixture.dir().filePath(u"styles/"_s + skin));
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    // The desktop's task bar and the window frame take about 60 pixels.
    const QSize available = screen - QSize(0, 60);
    window.resize(available);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QSize needed = window.minimumSizeHint().expandedTo(window.minimumSize());
    QVERIFY2(needed.width() <= available.width() && needed.height() <= available.height(),
             qPrintable(u"needs %1x%2"_s.arg(needed.width()).arg(needed.height())));
    QCOMPARE(window.size(), available);

    const QString shots = qEnvironmentVariable("QUADREL_SHOTS");
    const QString size = u"%1x%2"_s.arg(screen.width()).arg(screen.height());
    QTabWidget* tabs = window.tabs();
    QCOMPARE(tabs->count(), 14);
    for (int i = 0; i < tabs->count(); ++i) {
        tabs->setCurrentIndex(i);
        QCoreApplication::processEvents();
        // A page is as wide as its tab: no sideways scrolling to reach a control.
        if (auto* scroll = qobject_cast<QScrollArea*>(tabs->currentWidget()))
            QVERIFY2(!scroll->horizontalScrollBar()->isVisible(),
                     qPrintable(u"%1 needs %2, has %3"_s.arg(tabs->tabText(i))
                                    .arg(scroll->widget()->minimumSizeHint().width())
                                    .arg(scroll->viewport()->width())));
        ScreenCheck::verifyDrawn(window, u"page%1-%2"_s.arg(QString::number(i), size));
        const QImage image = window.grab().toImage();
        QCOMPARE(image.size(), available);
        if (!shots.isEmpty())
            QVERIFY(image.save(u"%1/page%2-%3.png"_s.arg(shots, QString::number(i), size)));
    }
    tabs->setCurrentIndex(0);
    for (const QString& skin : {u"office2007"_s, u"danyaqinghuai"_s, u"honghonghuohuo"_s}) {
        QVERIFY(window.trigger(skin));
        QVERIFY2(!window.styleSheet().isEmpty(), qPrintable(skin));
        ScreenCheck::verifyDrawn(window, u"skin-%1-%2"_s.arg(skin, size));
        if (!shots.isEmpty())
            QVERIFY(window.grab().save(u"%1/skin-%2-%3.png"_s.arg(shots, skin, size)));
    }
    QuestionBox::setNextAnswer(true);
    window.close();
}

void TestWindowLayout::resultColumnKeepsItsWidth_data()
{
    fitsTheScreen_data();
}

// Opening and closing "兑奖功能" (and the timing message) leaves the pages and the result column
// where they are.
void TestWindowLayout::resultColumnKeepsItsWidth()
{
    QFETCH(QSize, screen);
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(showOnScreen(fixture, screen));
    auto* result = fixture.find<ResultArea>(u"resultArea"_s);
    auto* winCheck = fixture.find<QWidget>(u"duijiangPanel"_s);
    QVERIFY(result && winCheck);
    const QRect tabs = window.tabs()->geometry();
    const QRect column = result->geometry();

    const auto verifyUnmoved = [&](const QString& step) {
        QCoreApplication::processEvents();
        QVERIFY2(
            window.tabs()->geometry() == tabs && result->geometry() == column,
            qPrintable(
                u"%1: pages %2 px wide (were %3), result column %4 px wide at x %5 (was %6 at %7)"_s.arg(step)
                    .arg(window.tabs()->width())
                    .arg(tabs.width())
                    .arg(result->width())
                    .arg(result->x())
                    .arg(column.width())
                    .arg(column.x())));
    };
    fixture.find<QAction>(u"result_duijiang"_s)->trigger();
    QVERIFY(winCheck->isVisible());
    verifyUnmoved(u"兑奖功能 open"_s);
    fixture.find<QPushButton>(u"btn_duijiang_guanbi"_s)->click();
    QVERIFY(!winCheck->isVisible());
    verifyUnmoved(u"兑奖功能 closed"_s);
    result->showTiming(u"计算时间：0.058秒"_s);
    verifyUnmoved(u"timing shown"_s);
    QuestionBox::setNextAnswer(true);
    window.close();
}

void TestWindowLayout::summaryListTakesThePage_data()
{
    fitsTheScreen_data();
}

// The trace field keeps the height of one row at the top of "汇  总"; the list and the record
// panel below it take the rest of the page.
void TestWindowLayout::summaryListTakesThePage()
{
    QFETCH(QSize, screen);
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(showOnScreen(fixture, screen));
    QWidget* page = window.summaryPage();
    window.tabs()->setCurrentWidget(page);
    QCoreApplication::processEvents();
    auto* field = fixture.find<QWidget>(u"txt_haomazhuizong"_s);
    auto* splitter = fixture.find<QWidget>(u"splitter_huizong"_s);
    QVERIFY(field && splitter);
    const int fieldTop = field->mapTo(page, QPoint(0, 0)).y();
    const int splitterTop = splitter->mapTo(page, QPoint(0, 0)).y();
    const QString where = u"field at %1, list from %2 to %3 of a %4 px page"_s.arg(fieldTop)
                              .arg(splitterTop)
                              .arg(splitterTop + splitter->height())
                              .arg(page->height());
    QVERIFY2(fieldTop < 20 && splitterTop < fieldTop + 2 * field->height() + 12, qPrintable(where));
    QVERIFY2(splitterTop + splitter->height() >= page->height() - 10, qPrintable(where));
    QuestionBox::setNextAnswer(true);
    window.close();
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"
