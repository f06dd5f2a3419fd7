#include "WindowFixture.h"
#include "widgets/PendingFeature.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace {

// The controls of the window and its children still marked as coming "in a later version".
QStringList pendingControls(QWidget* root)
{
    QStringList found;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : std::as_const(widgets))
        if (widget->toolTip() == PendingFeature::tooltip())
            found << root->objectName() + u"/"_s + widget->objectName();
    return found;
}

// Every top-level window now open besides the main window.
QList<QWidget*> openWindows(const QWidget* main)
{
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != main && widget->isVisible() && !widget->inherits("QMenu"))
            windows << widget;
    return windows;
}

} // namespace

// No control of a built window, nor of a window it opens, is left disabled as a later version.
class TestWindowControls : public QObject
{
    Q_OBJECT
private slots:
    void mainWindowHasNoPendingControl();
    void openedWindowsHaveNoPendingControl_data();
    void openedWindowsHaveNoPendingControl();
};

void TestWindowControls::mainWindowHasNoPendingControl()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    const QStringList pending = pendingControls(&fixture.window());
    QVERIFY2(pending.isEmpty(), qPrintable(pending.join(u", "_s)));
}

void TestWindowControls::openedWindowsHaveNoPendingControl_data()
{
    QTest::addColumn<QString>("command"); // a menu command, or empty
    QTest::addColumn<QString>("key");     // else a key of the pages, clicked
    for (const QString& command :
         {u"qianhouhecheng"_s, u"hecheng"_s, u"zhuanhuan"_s, u"zuxuanzhuanzhixuan"_s, u"touzijihua"_s,
          u"wenbenjiaobingji"_s, u"kuaijiejiaojichuli"_s, u"changyongshuju"_s, u"haomatupian"_s,
          u"fanganhuice"_s, u"tihuangongju"_s, u"tuiguangxinxi"_s})
        QTest::newRow(qPrintable(command)) << command << QString();
    for (const QString& key : {u"pb_dwrc_4"_s, u"pb_duanzu_4"_s, u"pb_YM_3"_s, u"pb_dzgl_2"_s, u"pb_dwgx_3"_s,
                               u"pb_lm"_s, u"pb_3m"_s, u"pb_34"_s, u"img_hecha_panel_0"_s})
        QTest::newRow(qPrintable(key)) << QString() << key;
}

void TestWindowControls::openedWindowsHaveNoPendingControl()
{
    QFETCH(QString, command);
    QFETCH(QString, key);
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());

    QStringList pending;
    int seen = 0;
    auto inspectAndClose = [&] {
        for (QWidget* opened : openWindows(&window)) {
            ++seen;
            pending << pendingControls(opened);
            if (auto* dialog = qobject_cast<QDialog*>(opened))
                dialog->reject();
            opened->close();
        }
    };
    // A dialog run with exec() is inspected from inside its own loop.
    QTimer::singleShot(0, &window, inspectAndClose);
    if (!command.isEmpty()) {
        QVERIFY(window.trigger(command));
    } else {
        QAbstractButton* button = fixture.find<QAbstractButton>(key);
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        button->click();
    }
    inspectAndClose();
    QVERIFY2(seen > 0, "no window opened");
    QVERIFY2(pending.isEmpty(), qPrintable(pending.join(u", "_s)));
}

QTEST_MAIN(TestWindowControls)
#include "tst_window_controls.moc"
