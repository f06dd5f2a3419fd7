/*
 * Drives AnyPairPage through its widgets, looked up by object name, and checks the texts, counts
 * and clipboard contents that result. The kill and keep sides have separate fields, buttons and
 * count labels, so the tests act on one side and look at the other for side effects. Formatting is
 * table driven, and the clearing test loads its starting state through a ConditionModel. The
 * clipboard is shared by the whole process, so it is filled just before a paste is tried.
 */
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/numbers/AnyPairPage.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using PageTestKit::child;

// The tab "任二码": two-digit codes to kill and to keep.
class TestAnyPairPage : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs a slot with the one of the same name plus _data, so this fills the table that
    // normalise() runs through once per row.
    void normalise_data();
    void normalise();
    void copyPasteClear();
    void advancedWindowIsPending();
    void pageClear();
};

void TestAnyPairPage::normalise_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("countLabel");
    QTest::addColumn<QString>("otherLabel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("count");

    struct Side
    {
        const char* tag;
        QString field, button, label, otherLabel;
    };
    // The entries mirror each other: lbl_9 counts the kill field and lbl_10 the keep field, so one
    // side's own label is the other side's otherLabel.
    const Side sides[] = {
        {"kill", QStringLiteral("fe_sha2ma"), QStringLiteral("pb_43"), QStringLiteral("lbl_9"),
         QStringLiteral("lbl_10")},
        {"keep", QStringLiteral("fe_ding2ma"), QStringLiteral("pb_44"), QStringLiteral("lbl_10"),
         QStringLiteral("lbl_9")},
    };
    struct Case
    {
        const char* name;
        QString typed, normalised, count;
    };
    // Digits are cut into pairs, sorted, and written with a space after each pair, the last
    // included: 341201 becomes 34, 12, 01 and then "01 12 34 " with count 3. Sorting moves whole
    // pairs, so 21 does not turn into 12.
    const Case cases[] = {
        {"spaced", QStringLiteral("12 34 01"), QStringLiteral("01 12 34 "), QStringLiteral("3")},
        {"run of digits", QStringLiteral("341201"), QStringLiteral("01 12 34 "), QStringLiteral("3")},
        {"separators", QStringLiteral("56,34;12.78"), QStringLiteral("12 34 56 78 "), QStringLiteral("4")},
        {"lines", QStringLiteral("89\n01"), QStringLiteral("01 89 "), QStringLiteral("2")},
        {"pair order kept", QStringLiteral("21"), QStringLiteral("21 "), QStringLiteral("1")},
        {"empty", QString(), QString(), QStringLiteral("0")},
    };
    for (const Side& side : sides)
        for (const Case& c : cases)
            QTest::addRow("%s %s", side.tag, c.name) << side.field << side.button << side.label
                                                     << side.otherLabel << c.typed << c.normalised << c.count;
}

void TestAnyPairPage::normalise()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, countLabel);
    QFETCH(QString, otherLabel);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QFETCH(QString, count);

    AnyPairPage page;
    // No row expects a count of 7 or 5, so a label that the click never wrote cannot pass by
    // chance, and the other side must still show its 5.
    child<QLabel>(&page, countLabel)->setText(QStringLiteral("7"));
    child<QLabel>(&page, otherLabel)->setText(QStringLiteral("5"));
    child<QPlainTextEdit>(&page, field)->setPlainText(typed);
    QTest::mouseClick(child<QPushButton>(&page, button), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>(&page, field)->toPlainText(), normalised);
    QCOMPARE(child<QLabel>(&page, countLabel)->text(), count);
    QCOMPARE(child<QLabel>(&page, otherLabel)->text(), QStringLiteral("5"));
}

void TestAnyPairPage::copyPasteClear()
{
    AnyPairPage page;
    auto* kill = child<QPlainTextEdit>(&page, QStringLiteral("fe_sha2ma"));
    auto* keep = child<QPlainTextEdit>(&page, QStringLiteral("fe_ding2ma"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    kill->setPlainText(QStringLiteral("01 23"));
    keep->setPlainText(QStringLiteral("45 67"));
    // Copying takes the field as it stands: "01 23" arrives without the trailing space that
    // formatting would add.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_8")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("01 23"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_10")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("45 67"));

    clipboard->setText(QStringLiteral("89"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_9")), Qt::LeftButton);
    QCOMPARE(kill->toPlainText(), QStringLiteral("89"));
    clipboard->setText(QStringLiteral("12"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_11")), Qt::LeftButton);
    QCOMPARE(keep->toPlainText(), QStringLiteral("12"));

    // Keep still holds 12 after the kill side is emptied, which shows that pb_28 does not reach
    // across.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_28")), Qt::LeftButton);
    QCOMPARE(kill->toPlainText(), QString());
    QCOMPARE(keep->toPlainText(), QStringLiteral("12"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_29")), Qt::LeftButton);
    QCOMPARE(keep->toPlainText(), QString());
}

void TestAnyPairPage::advancedWindowIsPending()
{
    AnyPairPage page;
    auto* advanced = child<QPushButton>(&page, QStringLiteral("pb_lm"));
    QCOMPARE(advanced->text(), QStringLiteral("任意两码高级功能"));
    PageTestKit::checkPending(advanced);
}

void TestAnyPairPage::pageClear()
{
    AnyPairPage page;
    ConditionModel m;
    m.fe_sha2ma = QStringLiteral("12 34");
    m.fe_ding2ma = QStringLiteral("56");
    // Boxes 15 and 16 start unchecked because the page's clear is expected to check them; left
    // checked, they would prove nothing.
    m.cb_zRc.setChecked(15, false);
    m.cb_zRc.setChecked(16, false);
    page.showFrom(m);
    // The clicks produce the counts that the clear must later reset: "12 34" puts 2 in lbl_9.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_43")), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_44")), Qt::LeftButton);
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_9"))->text(), QStringLiteral("2"));

    // A clear aimed at another page has to come first, while there is still a count to lose.
    PageTestKit::clearPage({&page}, ConditionPage::renyisanma);
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_9"))->text(), QStringLiteral("2"));

    PageTestKit::clearPage({&page}, ConditionPage::renyierma);
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_sha2ma"))->toPlainText(), QString());
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_ding2ma"))->toPlainText(), QString());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_15"))->isChecked());
    QVERIFY(child<QCheckBox>(&page, QStringLiteral("cb_zRc_16"))->isChecked());
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_9"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_10"))->text(), QStringLiteral("0"));
}

QTEST_MAIN(TestAnyPairPage)
#include "tst_any_pair_page.moc"
