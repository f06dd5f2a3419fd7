#include "PanelWiring.h"
#include "WindowFixture.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

// The keys of the condition pages open the windows, and the windows write into the page
// fields found by name.
class TstPanelWiring : public QObject
{
    Q_OBJECT

private:
    static QAction* action(QWidget* window, const QString& menu, const QString& name)
    {
        for (QAction* a : window->findChild<QMenu*>(menu)->actions())
            if (a->objectName() == name)
                return a;
        return nullptr;
    }

private slots:
    void keysOpenTheirWindows_data();
    void keysOpenTheirWindows();
    void batchFormWritesIntoThePageList();
    void pairWindowExportsToKeepField();
    void relationWindowExportsToKillField();
};

void TstPanelWiring::keysOpenTheirWindows_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("定位容错 批量") << u"pb_dwrc_4"_s << u"Form28"_s << QStringLiteral("定位容错-批量添加");
    QTest::newRow("断组 批量") << u"pb_duanzu_4"_s << u"Form29"_s << QStringLiteral("断组-批量添加");
    QTest::newRow("定位有码 批量添加") << u"pb_YM_3"_s << u"Form33"_s << QStringLiteral("定位有码-批量添加");
    QTest::newRow("胆组 批量") << u"pb_dzgl_2"_s << u"Form7"_s << QStringLiteral("胆组批量手工输入");
    QTest::newRow("定位关系-高级") << u"pb_dwgx_3"_s << u"Form22"_s << QStringLiteral("定位关系-高级设置");
    QTest::newRow("任意两码高级功能") << u"pb_lm"_s << u"Form32"_s << QStringLiteral("任意两码高级功能设置");
    QTest::newRow("任意三码高级功能") << u"pb_3m"_s << u"Form34"_s << QStringLiteral("任意三码高级功能设置");
    QTest::newRow("形态 点") << u"pb_34"_s << u"Form6"_s << QStringLiteral("形态快捷点选面板");
}

void TstPanelWiring::keysOpenTheirWindows()
{
    QFETCH(QString, key);
    QFETCH(QString, window);
    QFETCH(QString, caption);
    WindowFixture fixture;
    auto* wiring = new PanelWiring(&fixture.window());
    QPushButton* button = fixture.find<QPushButton>(key);
    QVERIFY(button);
    QVERIFY(button->isEnabled());
    QVERIFY(button->toolTip().isEmpty());
    button->click();
    QVERIFY(wiring->lastOpened());
    QCOMPARE(wiring->lastOpened()->objectName(), window);
    QCOMPARE(wiring->lastOpened()->windowTitle(), caption);
    QVERIFY(wiring->lastOpened()->isVisible());
    QCOMPARE(wiring->lastOpened()->parentWidget(), &fixture.window());
}

void TstPanelWiring::batchFormWritesIntoThePageList()
{
    WindowFixture fixture;
    auto* wiring = new PanelWiring(&fixture.window());
    fixture.find<QPushButton>(QStringLiteral("pb_dzgl_2"))->click();
    QWidget* form = wiring->lastOpened();
    form->findChild<QPlainTextEdit*>(QStringLiteral("fe"))->setPlainText(QStringLiteral("3579=12"));
    form->findChild<QPushButton*>(QStringLiteral("pb_0"))->click();
    QCOMPARE(fixture.find<ConditionList>(QStringLiteral("lvdm"))->rows(),
             (ConditionRows{{QStringLiteral("3579"), QStringLiteral("1,2"), QStringLiteral("0")}}));
}

void TstPanelWiring::pairWindowExportsToKeepField()
{
    WindowFixture fixture;
    auto* wiring = new PanelWiring(&fixture.window());
    fixture.find<QPushButton>(QStringLiteral("pb_lm"))->click();
    QWidget* w = wiring->lastOpened();
    w->findChild<QPlainTextEdit*>(QStringLiteral("fe"))->setPlainText(QStringLiteral("12 23 "));
    w->findChild<QCheckBox*>(QStringLiteral("cb_2"))->setChecked(true);
    w->findChild<QPushButton*>(QStringLiteral("PushButton3_4"))->click();
    w->findChild<QPushButton*>(QStringLiteral("PushButton1"))->click();
    const QString result = w->findChild<QPlainTextEdit*>(QStringLiteral("rt"))->toPlainText();
    action(w, QStringLiteral("exportMenu"), QStringLiteral("mnu_keep"))->trigger();
    QCOMPARE(fixture.find<QPlainTextEdit>(QStringLiteral("fe_dingzhixuan"))->toPlainText(), result);
    QCOMPARE(fixture.find<QLabel>(QStringLiteral("lbl_5"))->text(), QStringLiteral("204"));
    QVERIFY(!w->isVisible());
}

void TstPanelWiring::relationWindowExportsToKillField()
{
    WindowFixture fixture;
    auto* wiring = new PanelWiring(&fixture.window());
    fixture.find<QRadioButton>(QStringLiteral("rb_s_hm_1"))->setChecked(true);
    fixture.find<QPushButton>(QStringLiteral("pb_dwgx_3"))->click();
    QWidget* w = wiring->lastOpened();
    w->findChild<QPlainTextEdit*>(QStringLiteral("rt"))->setPlainText(QStringLiteral("0001 0002"));
    action(w, QStringLiteral("numberMenu"), QStringLiteral("mnu_kill"))->trigger();
    QCOMPARE(fixture.find<QPlainTextEdit>(QStringLiteral("fe_shazhixuan"))->toPlainText(),
             QStringLiteral("0001 0002"));
    QVERIFY(fixture.find<QRadioButton>(QStringLiteral("rb_s_hm_0"))->isChecked());
}

QTEST_MAIN(TstPanelWiring)
#include "tst_panel_wiring.moc"
