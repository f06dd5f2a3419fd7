// The quick processing panel "快捷处理面板": bindings, the class sets it gives the run, "关闭"
// and the clears.
#include "MainAreaTestKit.h"
#include "ModelTestKit.h"
#include "RandomModel.h"
#include "model/PageClearing.h"
#include "model/QuickPanel.h"
#include "pages/main/QuickPanelEditor.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QSignalSpy>

using namespace MainAreaTestKit;

// The panel is a window of its own here, so the test derives from plain QObject and creates and
// deletes a new panel around each test function and data row.
class TestQuickPanel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void captions();
    void classSets_data();
    void classSets();
    void closeButton();
    void clears();
    void screenshot();

private:
    ConditionModel read() const
    {
        ConditionModel m;
        m_panel->readInto(m);
        return m;
    }

    // Owned by the test: the panel has no parent, init() creates it and cleanup() deletes it.
    QuickPanelEditor* m_panel = nullptr;
};

// The panel has to be on screen, since captionsWhole() skips buttons that are not visible and
// would otherwise check nothing.
void TestQuickPanel::init()
{
    m_panel = new QuickPanelEditor;
    m_panel->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_panel));
}

void TestQuickPanel::cleanup()
{
    delete m_panel;
}

void TestQuickPanel::captions()
{
    QCOMPARE(child<QGroupBox>(m_panel, QString())->title(), QStringLiteral("快捷处理面板"));
    const QStringList captions = {QStringLiteral("豹子"), QStringLiteral("同三"), QStringLiteral("同二"),
                                  QStringLiteral("散号"), QStringLiteral("不连"), QStringLiteral("二连"),
                                  QStringLiteral("三连"), QStringLiteral("四连")};
    for (int box = 0; box < 8; ++box)
        QCOMPARE(child<QAbstractButton>(m_panel, QStringLiteral("cb_kuaijie_%1").arg(box))->text(),
                 captions[box]);
    QCOMPARE(child<QAbstractButton>(m_panel, QStringLiteral("pb_kuaijie"))->text(), QStringLiteral("关闭"));
}

// Each click toggles a box, so a number listed twice ends up off: {0, 3, 0} leaves only 散号, code
// "1". Boxes 0 to 3 feed the first set and boxes 4 to 7 the second. In the last row 同二 is switched
// off again, and 二连 must keep its "2" in the other set.
void TestQuickPanel::classSets_data()
{
    QTest::addColumn<QList<int>>("clicks"); // boxes clicked in this order
    QTest::addColumn<QString>("sameDigit");
    QTest::addColumn<QString>("consecutive");

    QTest::newRow("豹子 and 散号, then 豹子 off") << QList<int>{0, 3, 0} << "1"
                                                  << "";
    QTest::newRow("不连") << QList<int>{4} << ""
                          << "0";
    QTest::newRow("every box") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << "4321"
                               << "0234";
    QTest::newRow("同二 and 二连 share a code, not a set") << QList<int>{2, 5, 2} << ""
                                                           << "2";
}

void TestQuickPanel::classSets()
{
    QFETCH(QList<int>, clicks);
    QFETCH(QString, sameDigit);
    QFETCH(QString, consecutive);
    for (int box : clicks)
        click(m_panel, QStringLiteral("cb_kuaijie_%1").arg(box));
    // The codes are derived from the model that was read, so the test covers the way from the
    // boxes through the model to the sets.
    const ConditionModel m = read();
    QCOMPARE(QuickPanel::sameDigitClasses(m), sameDigit);
    QCOMPARE(QuickPanel::consecutiveClasses(m), consecutive);
}

void TestQuickPanel::closeButton()
{
    // The spy must be connected before the click, or the signal would be missed.
    QSignalSpy closing(m_panel, &QuickPanelEditor::closeRequested);
    child<QLineEdit>(m_panel, QStringLiteral("fe_kuaijie"))->setText(QStringLiteral("09"));
    click(m_panel, QStringLiteral("pb_kuaijie"));
    QCOMPARE(closing.count(), 1);
    QCOMPARE(read().fe_kuaijie, QStringLiteral("09")); // closing keeps the conditions
}

// Follows the two steps of a clear: the model is cleared and shown again, then the editors are
// reset. The model is read from the panel first, so that whatever the clear keeps is still there
// when it is shown.
void TestQuickPanel::clears()
{
    child<QLineEdit>(m_panel, QStringLiteral("fe_kuaijie"))->setText(QStringLiteral("09"));
    click(m_panel, QStringLiteral("cb_kuaijie_1"));

    // "清空主界面所有条件" empties the kill digits and keeps the classes.
    ConditionModel m = read();
    // Changes only the local model; the panel still shows "09" until showFrom() runs.
    ClearPage(m, ConditionPage::zhujiemian);
    m_panel->showFrom(m);
    m_panel->resetEditors(ConditionPage::zhujiemian);
    QCOMPARE(child<QLineEdit>(m_panel, QStringLiteral("fe_kuaijie"))->text(), QString());
    QVERIFY(isChecked(m_panel, QStringLiteral("cb_kuaijie_1")));

    // "清空所有条件" clears the classes as well.
    child<QLineEdit>(m_panel, QStringLiteral("fe_kuaijie"))->setText(QStringLiteral("3"));
    // Read again, so the new "3" and the class box kept by the first clear are both in the model
    // that is cleared now.
    m = read();
    ClearAllConditions(m);
    m_panel->showFrom(m);
    m_panel->resetEditorsForFullClear();
    QCOMPARE(child<QLineEdit>(m_panel, QStringLiteral("fe_kuaijie"))->text(), QString());
    for (int box = 0; box < 8; ++box)
        QVERIFY(!isChecked(m_panel, QStringLiteral("cb_kuaijie_%1").arg(box)));
}

// Gives the panel a fixed width of 420 with its preferred height, then checks that no caption is
// cut off at that width.
void TestQuickPanel::screenshot()
{
    m_panel->resize(420, m_panel->sizeHint().height());
    captionsWhole(m_panel);
    saveShot(m_panel, QStringLiteral("quick_panel"));
}

QTEST_MAIN(TestQuickPanel)
#include "tst_quick_panel.moc"
