/*
 * Exercises a two-level check tree the way a user would: ticking, double-clicking, right-clicking
 * and clearing. Each test works on its own page, and m_page and m_tree are usable only between
 * init() and cleanup(). Tests change item check states directly or send mouse and context-menu
 * events, then read the outcome from the items, from a ConditionModel filled by readInto(), or
 * from an emitted signal. Items are reached by top-level index or through leaf() by text, so the
 * other tests rest on the order and wording that nodes() pins down.
 */
#include "PageTestKit.h"
#include "pages/numbers/SpecialConditionsPage.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

using PageTestKit::child;

// The special-shape tree `TV` of the tab "特殊条件".
class TestSpecialShapeTree : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each test function, so no check state
    // carries over from one test to the next.
    void init();
    void cleanup();
    void nodes();
    void parentPassesItsCheckOn();
    void leafLeavesParentAlone();
    void doubleClickTogglesLeaf();
    void modelListsCheckedLeavesInTreeOrder();
    void parentShownCheckedWhenAllLeavesAre();
    void clearButtonHidesUntilSomethingIsChecked();
    void viewNumbersWithoutViewerIsPending();
    void viewNumbersAsksTheViewer();
    void noMenuOnParent();
    void pictures();
    void fullClearUnchecksEverything();

private:
    QTreeWidgetItem* leaf(const QString& text) const;
    void rightClick(QTreeWidgetItem* item);

    // The page is owned here and deleted by cleanup(); the tree is a child of the page, dies with
    // it and is looked up again by the next init().
    SpecialConditionsPage* m_page = nullptr;
    QTreeWidget* m_tree = nullptr;
};

void TestSpecialShapeTree::init()
{
    // The argument is the program folder in which pictures are looked for. A folder that does not
    // exist leaves the tree on its standard icons; pictures() passes a real one.
    m_page = new SpecialConditionsPage(QStringLiteral("/nonexistent"));
    // Click positions come from laid-out item rectangles, so the page has to be on screen first.
    // If this check fails, Qt Test skips the test function.
    QVERIFY(PageTestKit::showPage(*m_page));
    m_tree = child<QTreeWidget>(m_page, QStringLiteral("TV"));
}

void TestSpecialShapeTree::cleanup()
{
    delete m_page;
    m_page = nullptr;
}

// Finds a leaf by its full text. Gives null when the text is missing, occurs more than once or
// belongs to an item with children, so a parent can never be mistaken for a leaf.
QTreeWidgetItem* TestSpecialShapeTree::leaf(const QString& text) const
{
    // Without the recursive flag only top-level items would be searched. The match must be exact
    // because some leaves differ only in their ending, such as 直选 and 组选.
    const QList<QTreeWidgetItem*> found = m_tree->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.size() == 1 && found.first()->childCount() == 0 ? found.first() : nullptr;
}

// Sends a context-menu event to the viewport, because visualItemRect() gives viewport coordinates.
// sendEvent() delivers synchronously, so the event can live on the stack and the handler has run
// on return.
void TestSpecialShapeTree::rightClick(QTreeWidgetItem* item)
{
    // Scrolling also opens a folded parent; otherwise the item could have no usable rectangle.
    m_tree->scrollToItem(item);
    const QPoint position = m_tree->visualItemRect(item).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, position, m_tree->viewport()->mapToGlobal(position));
    QApplication::sendEvent(m_tree->viewport(), &event);
}

void TestSpecialShapeTree::nodes()
{
    // parents[p] and leaves[p] describe the same top-level item, so both lists must be kept in the
    // same order when a node is added.
    const QStringList parents{
        QStringLiteral("四星同号选项"),          QStringLiteral("四星连号选项-【直选】"),
        QStringLiteral("四星连号选项-【组选】"), QStringLiteral("上山下山选项"),
        QStringLiteral("凸凹形态选项"),          QStringLiteral("正N-反N形态选项")};
    const QList<QStringList> leaves{
        {QStringLiteral("四星不同-ABCD"), QStringLiteral("四星二同-方式1-AACD"),
         QStringLiteral("四星二同-方式2-AABB"), QStringLiteral("四星三同-AAAB"),
         QStringLiteral("四星四同-AAAA")},
        {QStringLiteral("四星不连-ACEG-直选"), QStringLiteral("四星二连-方式1-ABDF-直选"),
         QStringLiteral("四星二连-方式2-ABDE-直选"), QStringLiteral("四星三连-ABCE-直选"),
         QStringLiteral("四星四连-ABCD-直选")},
        {QStringLiteral("四星不连-ACEG-组选"), QStringLiteral("四星二连-方式1-ABDF-组选"),
         QStringLiteral("四星二连-方式2-ABDE-组选"), QStringLiteral("四星三连-ABCE-组选"),
         QStringLiteral("四星四连-ABCD-组选")},
        {QStringLiteral("四星上山"), QStringLiteral("四星下山")},
        {QStringLiteral("四星凸形态"), QStringLiteral("四星凹形态")},
        {QStringLiteral("四星正N型"), QStringLiteral("四星反N型")},
    };
    QCOMPARE(m_tree->topLevelItemCount(), 6);
    for (int p = 0; p < 6; ++p) {
        QTreeWidgetItem* parent = m_tree->topLevelItem(p);
        QCOMPARE(parent->text(0), parents[p]);
        QVERIFY(parent->flags() & Qt::ItemIsUserCheckable);
        // A wrong count ends the test here, so leaves[p][c] below stays in range.
        QCOMPARE(parent->childCount(), int(leaves[p].size()));
        for (int c = 0; c < parent->childCount(); ++c) {
            QCOMPARE(parent->child(c)->text(0), leaves[p][c]);
            QCOMPARE(parent->child(c)->checkState(0), Qt::Unchecked);
            QVERIFY(parent->child(c)->flags() & Qt::ItemIsUserCheckable);
        }
    }
}

void TestSpecialShapeTree::parentPassesItsCheckOn()
{
    // Index 1 has a neighbour on either side, which lets the test see a check spilling over in
    // both directions.
    QTreeWidgetItem* parent = m_tree->topLevelItem(1);
    // Folded first, so that the later isExpanded() can only be true if checking the parent opened
    // it.
    parent->setExpanded(false);
    parent->setCheckState(0, Qt::Checked);
    QVERIFY(parent->isExpanded());
    for (int c = 0; c < parent->childCount(); ++c)
        QCOMPARE(parent->child(c)->checkState(0), Qt::Checked);
    // Only direct children: the neighbouring parents stay as they were.
    QCOMPARE(m_tree->topLevelItem(0)->child(0)->checkState(0), Qt::Unchecked);
    QCOMPARE(m_tree->topLevelItem(2)->child(0)->checkState(0), Qt::Unchecked);

    // Unchecking is passed on to the children just like checking.
    parent->setCheckState(0, Qt::Unchecked);
    for (int c = 0; c < parent->childCount(); ++c)
        QCOMPARE(parent->child(c)->checkState(0), Qt::Unchecked);
}

// Passing on works downwards only: checking the parent checks both leaves, and unchecking one of
// them afterwards changes neither the parent nor the other leaf.
void TestSpecialShapeTree::leafLeavesParentAlone()
{
    QTreeWidgetItem* parent = m_tree->topLevelItem(3);
    parent->setCheckState(0, Qt::Checked);
    parent->child(0)->setCheckState(0, Qt::Unchecked);
    QCOMPARE(parent->checkState(0), Qt::Checked);
    QCOMPARE(parent->child(1)->checkState(0), Qt::Checked);
}

void TestSpecialShapeTree::doubleClickTogglesLeaf()
{
    QTreeWidgetItem* item = leaf(QStringLiteral("四星凹形态"));
    QVERIFY(item);
    m_tree->scrollToItem(item);
    const QPoint centre = m_tree->visualItemRect(item).center();
    // A double click as the system delivers it: a click, then the double-click event.
    auto doubleClick = [&] {
        // The click and the double-click event together must toggle once. If both toggled, the two
        // changes would cancel out and the leaf would still be unchecked after the first pair.
        QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, centre);
    };
    doubleClick();
    QCOMPARE(item->checkState(0), Qt::Checked);
    doubleClick();
    QCOMPARE(item->checkState(0), Qt::Unchecked);

    // A parent only folds: its check and its leaves stay as they were.
    QTreeWidgetItem* parent = item->parent();
    m_tree->scrollToItem(parent);
    QTest::mouseClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualItemRect(parent).center());
    QTest::mouseDClick(m_tree->viewport(), Qt::LeftButton, {}, m_tree->visualItemRect(parent).center());
    QCOMPARE(parent->checkState(0), Qt::Unchecked);
    QCOMPARE(item->checkState(0), Qt::Unchecked);
}

void TestSpecialShapeTree::modelListsCheckedLeavesInTreeOrder()
{
    // Checked in the reverse of tree order (parents 5, 3, 0), while the model must list them as 0,
    // 3, 5. The order therefore comes from walking the tree, not from the time of checking.
    for (const QString& text :
         {QStringLiteral("四星反N型"), QStringLiteral("四星上山"), QStringLiteral("四星三同-AAAB")}) {
        QTreeWidgetItem* item = leaf(text);
        QVERIFY(item);
        item->setCheckState(0, Qt::Checked);
    }
    ConditionModel m;
    m_page->readInto(m);
    QCOMPARE(m.TV, (QStringList{QStringLiteral("四星三同-AAAB"), QStringLiteral("四星上山"),
                                QStringLiteral("四星反N型")}));
}

void TestSpecialShapeTree::parentShownCheckedWhenAllLeavesAre()
{
    ConditionModel m;
    // Covers both cases at once: parent 4 has its two leaves listed, parent 5 only one of its two.
    m.TV = {QStringLiteral("四星凸形态"), QStringLiteral("四星凹形态"), QStringLiteral("四星正N型")};
    m_page->showFrom(m);
    QCOMPARE(m_tree->topLevelItem(4)->checkState(0), Qt::Checked);
    QCOMPARE(m_tree->topLevelItem(5)->checkState(0), Qt::Unchecked);
    // Showing a parent from its leaves does not pass a check on to the other leaf.
    QCOMPARE(leaf(QStringLiteral("四星反N型"))->checkState(0), Qt::Unchecked);
    ConditionModel read;
    m_page->readInto(read);
    // Reading back gives the same three texts although parent 4 is now checked, so a parent's own
    // text is not put in the list.
    QCOMPARE(read.TV, m.TV);
}

void TestSpecialShapeTree::clearButtonHidesUntilSomethingIsChecked()
{
    auto* clear = child<QPushButton>(m_page, QStringLiteral("pb_Clear_13"));
    QCOMPARE(clear->text(), QStringLiteral("清空"));
    // isHidden() reports the widget's own hidden flag, whatever the state of its ancestors. The
    // button starts out shown although nothing is checked yet.
    QVERIFY(!clear->isHidden());
    // One whole parent and one single leaf under another parent, so the clear has to handle both
    // kinds of check.
    m_tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    leaf(QStringLiteral("四星下山"))->setCheckState(0, Qt::Checked);

    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(clear->isHidden());
    for (int p = 0; p < m_tree->topLevelItemCount(); ++p) {
        QTreeWidgetItem* parent = m_tree->topLevelItem(p);
        QCOMPARE(parent->checkState(0), Qt::Unchecked);
        for (int c = 0; c < parent->childCount(); ++c)
            QCOMPARE(parent->child(c)->checkState(0), Qt::Unchecked);
    }

    auto* timer = child<QTimer>(m_page, QStringLiteral("tmr_TV_clear"));
    QCOMPARE(timer->interval(), 100);
    // Waits for a real tick with nothing checked, to show that the tick alone does not bring the
    // button back. The limit of 2000 ms leaves room for 20 intervals of 100 ms.
    QSignalSpy ticks(timer, &QTimer::timeout);
    QVERIFY(ticks.wait(2000));
    QVERIFY(clear->isHidden()); // nothing checked yet

    leaf(QStringLiteral("四星四连-ABCD-组选"))->setCheckState(0, Qt::Checked);
    // Polled rather than checked at once, since the button may return only on a later tick.
    QTRY_VERIFY_WITH_TIMEOUT(!clear->isHidden(), 2000);
}

// Nothing is connected to specialNumbersRequested here, and the entry is then disabled with a tool
// tip. The next test connects a receiver and finds the same entry enabled.
void TestSpecialShapeTree::viewNumbersWithoutViewerIsPending()
{
    rightClick(leaf(QStringLiteral("四星上山")));
    auto* menu = child<QMenu>(m_page, QStringLiteral("menu_TV"));
    // The menu has to open without blocking; one run through exec() would keep rightClick() from
    // returning.
    QTRY_VERIFY(menu->isVisible());
    QCOMPARE(menu->actions().size(), 1);
    QAction* view = menu->actions().first();
    QCOMPARE(view->text(), QStringLiteral("查看号码"));
    QVERIFY(!view->isEnabled());
    QVERIFY(!view->toolTip().isEmpty());
    menu->hide();
}

void TestSpecialShapeTree::viewNumbersAsksTheViewer()
{
    QStringList asked;
    // Connected before the right click, so the menu opens with a receiver in place.
    connect(m_page, &SpecialConditionsPage::specialNumbersRequested, this,
            [&asked](const QString& text) { asked << text; });
    rightClick(leaf(QStringLiteral("四星二连-方式2-ABDE-直选")));
    auto* menu = child<QMenu>(m_page, QStringLiteral("menu_TV"));
    QTRY_VERIFY(menu->isVisible());
    QAction* view = menu->actions().first();
    QVERIFY(view->isEnabled());
    view->trigger();
    menu->hide();
    // Comparing the whole list checks that the signal came exactly once and carried the text of
    // the clicked leaf.
    QCOMPARE(asked, QStringList{QStringLiteral("四星二连-方式2-ABDE-直选")});
}

void TestSpecialShapeTree::noMenuOnParent()
{
    rightClick(m_tree->topLevelItem(2));
    auto* menu = child<QMenu>(m_page, QStringLiteral("menu_TV"));
    // Gives a menu that opens with a delay the chance to appear before its absence is checked.
    QApplication::processEvents();
    QVERIFY(!menu->isVisible());
}

void TestSpecialShapeTree::pictures()
{
    // Without the program's pictures the tree falls back to the standard folder and file icons.
    QVERIFY(!m_tree->topLevelItem(0)->icon(0).isNull());
    QVERIFY(!m_tree->topLevelItem(0)->child(0)->icon(0).isNull());

    QTemporaryDir programDir;
    QVERIFY(programDir.isValid());
    QVERIFY(QDir(programDir.path()).mkpath(QStringLiteral("icon")));
    // An opaque 16x16 image in one colour, requested below at the same size, so neither scaling
    // nor transparency can change the pixel that is compared.
    QImage folder(16, 16, QImage::Format_RGB32);
    folder.fill(QColor(10, 200, 30));
    QVERIFY(folder.save(programDir.filePath(QStringLiteral("icon/文件夹.bmp")), "BMP"));
    // A second page is needed because the folder is handed to the constructor. It is never shown,
    // so the icons must be in place once it is built.
    SpecialConditionsPage withPictures(programDir.path());
    auto* tree = child<QTreeWidget>(&withPictures, QStringLiteral("TV"));
    const QImage shown = tree->topLevelItem(0)->icon(0).pixmap(16, 16).toImage();
    QCOMPARE(shown.pixelColor(8, 8), QColor(10, 200, 30));
    // Only the folder picture exists in this directory; a leaf still gets an icon, so the fallback
    // works for each picture separately.
    QVERIFY(!tree->topLevelItem(0)->child(0)->icon(0).isNull());
}

void TestSpecialShapeTree::fullClearUnchecksEverything()
{
    // Checks again come from a parent and from a lone leaf, this time removed by the kit's
    // clearAll() instead of the tree's own button.
    m_tree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    leaf(QStringLiteral("四星正N型"))->setCheckState(0, Qt::Checked);
    PageTestKit::clearAll({m_page});
    for (int p = 0; p < m_tree->topLevelItemCount(); ++p) {
        QTreeWidgetItem* parent = m_tree->topLevelItem(p);
        QCOMPARE(parent->checkState(0), Qt::Unchecked);
        for (int c = 0; c < parent->childCount(); ++c)
            QCOMPARE(parent->child(c)->checkState(0), Qt::Unchecked);
    }
}

// The class is declared in a .cpp file with Q_OBJECT, so the generated moc code has to be included
// after it.
QTEST_MAIN(TestSpecialShapeTree)
#include "tst_numbers_special_tree.moc"
