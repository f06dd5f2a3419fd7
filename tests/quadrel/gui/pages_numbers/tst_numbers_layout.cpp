/*
 * Opens the five number pages one by one at the size of a small tab and checks that nothing is cut
 * off. Each data row carries an index that the test turns into a page; the page is then shown, and
 * its own size, its labels and buttons, and its trees are measured in turn. The measurements need
 * a shown page, since the layout settles the widget sizes only then. A picture of the page can be
 * saved at the end.
 */
#include "pages/numbers/AnyPairPage.h"
#include "pages/numbers/AnyTriplePage.h"
#include "pages/numbers/CompoundPage.h"
#include "pages/numbers/NumbersPage.h"
#include "pages/numbers/SpecialConditionsPage.h"

#include <QAbstractButton>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <memory>

// Every number page fits a tab of the main window with its captions whole.
class TestNumbersLayout : public QObject
{
    Q_OBJECT

private slots:
    void captionsWhole_data();
    void captionsWhole();
};

void TestNumbersLayout::captionsWhole_data()
{
    QTest::addColumn<int>("which");
    // The numbers must match the cases of the switch in captionsWhole(); 4 is the one that reaches
    // its default branch.
    QTest::newRow("号码") << 0;
    QTest::newRow("多项式") << 1;
    QTest::newRow("任二码") << 2;
    QTest::newRow("任三码") << 3;
    QTest::newRow("特殊条件") << 4;
}

void TestNumbersLayout::captionsWhole()
{
    QFETCH(int, which);
    std::unique_ptr<QWidget> page;
    switch (which) {
    case 0:
        page = std::make_unique<NumbersPage>();
        break;
    case 1:
        page = std::make_unique<CompoundPage>();
        break;
    case 2:
        page = std::make_unique<AnyPairPage>();
        break;
    case 3:
        page = std::make_unique<AnyTriplePage>();
        break;
    default:
        page = std::make_unique<SpecialConditionsPage>(QStringLiteral("/nonexistent"));
        break;
    }
    // The tab a page sits in at the smallest window size the program supports.
    page->resize(620, 540);
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // A window is not resized below the minimum of its layout, so a page that needs 650 pixels
    // would stay 650 wide despite the resize and fail here.
    QVERIFY2(page->width() <= 620 && page->height() <= 540,
             qPrintable(QStringLiteral("page needs %1x%2").arg(page->width()).arg(page->height())));

    for (const QWidget* widget : page->findChildren<QWidget*>()) {
        // Hidden widgets may not have been laid out yet, so their width says nothing.
        if (!widget->isVisible())
            continue;
        // Stays empty for widgets other than labels and buttons, which the check below then skips.
        QString caption;
        if (const auto* label = qobject_cast<const QLabel*>(widget))
            caption = label->text();
        else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
            caption = button->text();
        if (caption.isEmpty())
            continue;
        // The size hint is the width the widget asks for to show its caption: a button 70 wide
        // with a hint of 82 fails.
        QVERIFY2(widget->width() >= widget->sizeHint().width(),
                 qPrintable(QStringLiteral("%1 is %2 wide, needs %3")
                                .arg(widget->objectName().isEmpty()
                                         ? QString::fromLatin1(widget->metaObject()->className())
                                         : widget->objectName())
                                .arg(widget->width())
                                .arg(widget->sizeHint().width())));
    }

    // Tree nodes are no widgets: their column must fit the tree as a whole.
    for (const QAbstractItemView* tree : page->findChildren<QTreeWidget*>(QStringLiteral("TV")))
        QVERIFY2(tree->viewport()->width() >= tree->sizeHintForColumn(0),
                 qPrintable(QStringLiteral("TV shows %1 of %2")
                                .arg(tree->viewport()->width())
                                .arg(tree->sizeHintForColumn(0))));

    // Pictures are taken only when the variable is set and not empty. The page is enlarged after
    // the measurements, so this cannot affect them.
    const QString shots = qEnvironmentVariable("QUADREL_SHOT_DIR");
    if (!shots.isEmpty()) {
        QDir().mkpath(shots);
        page->resize(640, 560);
        QVERIFY(page->grab().save(QDir(shots).filePath(page->objectName() + QStringLiteral(".png"))));
    }
}

QTEST_MAIN(TestNumbersLayout)
#include "tst_numbers_layout.moc"
