/*
 * Tests CompoundPage, whose two multi-line fields hold plain \n breaks on screen but \r\n in the
 * ConditionModel and on the clipboard. Input comes in by key presses, button clicks or showFrom(),
 * and results are read from the model, the clipboard or the widgets. Two tests show the page first
 * because they depend on where the mouse lands. The clearing tests start from values that differ
 * from the cleared state, so that each reset they check is visible.
 */
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/numbers/CompoundPage.h"
#include "widgets/MultiLineField.h"
#include "widgets/UpDownButtons.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using PageTestKit::child;

// The tab "多项式": 直选垃圾复式 and 分解式 with their tolerances.
class TestCompoundPage : public QObject
{
    Q_OBJECT

private slots:
    void linesReachTheModelWithCrLf();
    void buttons_data();
    void buttons();
    void doubleClickAsksForThePanel();
    void pageClear();
    void fullClear();
};

void TestCompoundPage::linesReachTheModelWithCrLf()
{
    CompoundPage page;
    auto* ljfs = child<QPlainTextEdit>(&page, QStringLiteral("fe_ljfs"));
    // Real key presses are used so that the line break is the one the editor makes for Return,
    // which readInto() must then turn into \r\n.
    QTest::keyClicks(ljfs, QStringLiteral("01/23/45/67"));
    QTest::keyClick(ljfs, Qt::Key_Return);
    QTest::keyClicks(ljfs, QStringLiteral("8/9/0/1"));
    ConditionModel m;
    page.readInto(m);
    QCOMPARE(m.fe_ljfs, QStringLiteral("01/23/45/67\r\n8/9/0/1"));

    // The way back: one \r\n must give two blocks, without an extra empty one for the second
    // character of the break.
    m.fe_fenjieshi = QStringLiteral("12345/67890\r\n13579/24680");
    page.showFrom(m);
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_fenjieshi"))->blockCount(), 2);
}

void TestCompoundPage::buttons_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("other");
    QTest::addColumn<QString>("copy");
    QTest::addColumn<QString>("paste");
    QTest::addColumn<QString>("clear");
    // The two rows swap field and other, so each field is tested once as the target and once as
    // the bystander.
    QTest::newRow("直选垃圾复式") << QStringLiteral("fe_ljfs") << QStringLiteral("fe_fenjieshi")
                                  << QStringLiteral("pb_4") << QStringLiteral("pb_5")
                                  << QStringLiteral("pb_26");
    QTest::newRow("分解式") << QStringLiteral("fe_fenjieshi") << QStringLiteral("fe_ljfs")
                            << QStringLiteral("pb_6") << QStringLiteral("pb_7") << QStringLiteral("pb_27");
}

void TestCompoundPage::buttons()
{
    QFETCH(QString, field);
    QFETCH(QString, other);
    QFETCH(QString, copy);
    QFETCH(QString, paste);
    QFETCH(QString, clear);

    CompoundPage page;
    auto* edit = child<QPlainTextEdit>(&page, field);
    auto* otherEdit = child<QPlainTextEdit>(&page, other);
    otherEdit->setPlainText(QStringLiteral("untouched"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    // The clipboard starts with a different text, so a copy button that did nothing would leave
    // "old" and fail.
    clipboard->setText(QStringLiteral("old"));
    edit->setPlainText(QStringLiteral("0/1/2/3\n4/5/6/7"));
    QTest::mouseClick(child<QPushButton>(&page, copy), Qt::LeftButton);
    // The field was set with \n, so the \r\n here shows that copying converts line breaks.
    QCOMPARE(clipboard->text(), QStringLiteral("0/1/2/3\r\n4/5/6/7"));

    clipboard->setText(QStringLiteral("9/8/7/6"));
    QTest::mouseClick(child<QPushButton>(&page, paste), Qt::LeftButton);
    QCOMPARE(edit->toPlainText(), QStringLiteral("9/8/7/6"));

    QTest::mouseClick(child<QPushButton>(&page, clear), Qt::LeftButton);
    QCOMPARE(edit->toPlainText(), QString());
    QCOMPARE(otherEdit->toPlainText(), QStringLiteral("untouched"));
}

void TestCompoundPage::doubleClickAsksForThePanel()
{
    CompoundPage page;
    // The double clicks go to the editor's viewport, the inner widget that receives its mouse
    // events, and the page is shown so that it has been laid out.
    QVERIFY(PageTestKit::showPage(page));
    QList<PanelRequest> requests;
    connect(&page, &ConditionEditor::panelWanted, this,
            [&requests](const PanelRequest& r) { requests << r; });
    auto* ljfs = child<QPlainTextEdit>(&page, QStringLiteral("fe_ljfs"));
    QTest::mouseDClick(ljfs->viewport(), Qt::LeftButton);
    // The flag is taken when the double click happens: with the page's initial choice it is "sfs",
    // and after rb_fs_0 is chosen it is "dfs".
    QTest::mouseClick(child<QRadioButton>(&page, QStringLiteral("rb_fs_0")), Qt::LeftButton);
    QTest::mouseDClick(ljfs->viewport(), Qt::LeftButton);
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.at(0).flag, QStringLiteral("sfs"));
    QCOMPARE(requests.at(1).flag, QStringLiteral("dfs"));
    for (const PanelRequest& r : std::as_const(requests)) {
        QVERIFY(r.window == PanelRequest::Window::MultiSet);
        // Both sides are cast to QObject* because QCOMPARE needs operands of one type; what
        // matters is that the request points to this very editor.
        QCOMPARE(static_cast<QObject*>(r.text), static_cast<QObject*>(ljfs));
    }
}

void TestCompoundPage::pageClear()
{
    CompoundPage page;
    QVERIFY(PageTestKit::showPage(page));
    ConditionModel m;
    m.fe_ljfs = QStringLiteral("1/2/3/4");
    m.fe_fenjieshi = QStringLiteral("12345/67890");
    // Each setting is the reverse of what the clear must leave: rb_fs_1 chosen and the boxes
    // checked.
    m.rb_fs = 0;
    m.cb_fsrc = false;
    m.cb_fjsrc = false;
    m.cb_zRc.setChecked(13, false);
    m.cb_zRc.setChecked(14, false);
    page.showFrom(m);
    // The value-kind control keeps its own count; stepping it to 3 must not survive the clear.
    auto* up = child<UpDownButtons>(&page, QStringLiteral("ud_fe_fsrc_1"))->upButton();
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_fsrc_1"))->text(), QStringLiteral("3"));

    PageTestKit::clearPage({&page}, ConditionPage::fushifenjieshi);

    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_ljfs"))->toPlainText(), QString());
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_fenjieshi"))->toPlainText(), QString());
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("rb_fs_1"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_fsrc"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_fjsrc"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_13"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_14"))->isChecked());
    for (const char* name : {"fe_fsrc_0", "fe_fsrc_1", "fe_fjsrc_0", "fe_fjsrc_1"})
        QCOMPARE(child<QLineEdit>(&page, QString::fromLatin1(name))->text(), QStringLiteral("0"));
    // One more step after the clear must give 1. If only the shown text had been reset, the
    // control would go on from its own count of 3 and show 4.
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_fsrc_1"))->text(), QStringLiteral("1"));
}

void TestCompoundPage::fullClear()
{
    CompoundPage page;
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeCompoundPage, 11);
    // Set after the random fill, so that these values are certain to differ from the cleared state
    // whatever the generator chose: 2 and 5 must both become 0.
    m.rb_fs = 0;
    m.fe_fjsrc = {QStringLiteral("2"), QStringLiteral("5")};
    page.showFrom(m);
    PageTestKit::clearAll({&page});
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("rb_fs_1"))->isChecked());
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_fjsrc_0"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QLineEdit>(&page, QStringLiteral("fe_fjsrc_1"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_ljfs"))->toPlainText(), QString());
}

QTEST_MAIN(TestCompoundPage)
#include "tst_compound_page.moc"
