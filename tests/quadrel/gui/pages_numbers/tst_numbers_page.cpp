/*
 * Tests NumbersPage, where four-digit numbers to kill and to keep are typed, formatted, counted,
 * copied, pasted and cleared. Clicks on named buttons lead to changes in the matching field and
 * count label, and the tests check that the opposite side stays as it was. The choice between the
 * two forms is followed from radio button or ConditionModel to a coloured label. Counts are put in
 * place by a formatting click or by setCountText(), and the clearing tests then check whether they
 * are kept or set back to 0.
 */
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/numbers/NumbersPage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using PageTestKit::child;

// The tab "号码": numbers to kill and to keep, their forms and their buttons.
class TestNumbersPage : public QObject
{
    Q_OBJECT

private slots:
    void normalise_data();
    void normalise();
    // Unlike the table-driven test, this one gives both sides real content and formats them one
    // after the other.
    void normaliseLeavesTheOtherCount();
    void copyPasteClear();
    void formLabelFollowsChoice();
    void pageClear();
    void otherPageClearKeepsCounts();
    void fullClear();
};

void TestNumbersPage::normalise_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("countLabel");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("normalised");
    QTest::addColumn<QString>("count");

    struct Side
    {
        const char* tag;
        QString field, button, label;
    };
    const Side sides[] = {
        {"kill", QStringLiteral("fe_shazhixuan"), QStringLiteral("pb_41"), QStringLiteral("lbl_3")},
        {"keep", QStringLiteral("fe_dingzhixuan"), QStringLiteral("pb_42"), QStringLiteral("lbl_5")},
    };
    struct Case
    {
        const char* name;
        QString typed, normalised, count;
    };
    // The digits are read as one stream, cut into fours and sorted, and a space follows each
    // number: 12a3-4 5678 loses its letter and dash and gives "1234 5678 ". Repeats are kept and
    // counted, so 1234 twice has count 2. A tail shorter than four digits is dropped: 1234567890
    // leaves 90 over and counts 2.
    const Case cases[] = {
        {"run of digits", QStringLiteral("12345678"), QStringLiteral("1234 5678 "), QStringLiteral("2")},
        {"unsorted lines", QStringLiteral("5678 1234\n0000"), QStringLiteral("0000 1234 5678 "),
         QStringLiteral("3")},
        {"separators", QStringLiteral("9999,0001;1234"), QStringLiteral("0001 1234 9999 "),
         QStringLiteral("3")},
        {"repeats kept", QStringLiteral("1234 1234"), QStringLiteral("1234 1234 "), QStringLiteral("2")},
        {"letters dropped", QStringLiteral("12a3-4 5678"), QStringLiteral("1234 5678 "), QStringLiteral("2")},
        {"short tail dropped", QStringLiteral("1234567890"), QStringLiteral("1234 5678 "),
         QStringLiteral("2")},
        {"empty", QString(), QString(), QStringLiteral("0")},
    };
    // Two sides times seven cases make fourteen rows, with names such as "kill separators" that
    // can be picked on the command line.
    for (const Side& side : sides)
        for (const Case& c : cases)
            QTest::addRow("%s %s", side.tag, c.name)
                << side.field << side.button << side.label << c.typed << c.normalised << c.count;
}

void TestNumbersPage::normalise()
{
    QFETCH(QString, field);
    QFETCH(QString, button);
    QFETCH(QString, countLabel);
    QFETCH(QString, typed);
    QFETCH(QString, normalised);
    QFETCH(QString, count);

    NumbersPage page;
    // No row expects 7, so the count must really have been written, also for the empty field,
    // where it has to become 0.
    child<QLabel>(&page, countLabel)->setText(QStringLiteral("7"));
    child<QPlainTextEdit>(&page, field)->setPlainText(typed);
    QTest::mouseClick(child<QPushButton>(&page, button), Qt::LeftButton);
    QCOMPARE(child<QPlainTextEdit>(&page, field)->toPlainText(), normalised);
    QCOMPARE(child<QLabel>(&page, countLabel)->text(), count);
}

void TestNumbersPage::normaliseLeavesTheOtherCount()
{
    NumbersPage page;
    child<QPlainTextEdit>(&page, QStringLiteral("fe_shazhixuan"))
        ->setPlainText(QStringLiteral("1111 2222 3333"));
    // The kill side gets its count of 3 first. Formatting the keep side must then set lbl_5 to 1
    // without recounting or emptying the kill side.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_41")), Qt::LeftButton);
    child<QPlainTextEdit>(&page, QStringLiteral("fe_dingzhixuan"))->setPlainText(QStringLiteral("4444"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_42")), Qt::LeftButton);
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_5"))->text(), QStringLiteral("1"));
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_3"))->text(), QStringLiteral("3"));
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_shazhixuan"))->toPlainText(),
             QStringLiteral("1111 2222 3333 "));
}

void TestNumbersPage::copyPasteClear()
{
    NumbersPage page;
    auto* kill = child<QPlainTextEdit>(&page, QStringLiteral("fe_shazhixuan"));
    auto* keep = child<QPlainTextEdit>(&page, QStringLiteral("fe_dingzhixuan"));
    QClipboard* clipboard = QGuiApplication::clipboard();

    clipboard->setText(QStringLiteral("old"));
    kill->setPlainText(QStringLiteral("0123 4567"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_0")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("0123 4567"));

    clipboard->setText(QStringLiteral("8888\r\n9999"));
    // Text that has to disappear, so a paste that inserted instead of replacing would be noticed.
    keep->setPlainText(QStringLiteral("replaced"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_3")), Qt::LeftButton);
    // The check goes through the model because toPlainText() reports line breaks as \n, while the
    // model is expected to hold them as \r\n.
    ConditionModel m;
    page.readInto(m);
    QCOMPARE(m.fe_dingzhixuan, QStringLiteral("8888\r\n9999"));

    // Each side's buttons act on their own field only.
    keep->setPlainText(QStringLiteral("5555"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_2")), Qt::LeftButton);
    QCOMPARE(clipboard->text(), QStringLiteral("5555"));
    // Pasting into kill comes while keep holds 5555, so the next checks cover the target and the
    // bystander at once.
    clipboard->setText(QStringLiteral("1212"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_1")), Qt::LeftButton);
    QCOMPARE(kill->toPlainText(), QStringLiteral("1212"));
    QCOMPARE(keep->toPlainText(), QStringLiteral("5555"));

    // Kill is cleared first and keep must still hold 5555; only then is keep cleared as well.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_24")), Qt::LeftButton);
    QCOMPARE(kill->toPlainText(), QString());
    QCOMPARE(keep->toPlainText(), QStringLiteral("5555"));
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_25")), Qt::LeftButton);
    QCOMPARE(keep->toPlainText(), QString());
}

void TestNumbersPage::formLabelFollowsChoice()
{
    NumbersPage page;
    QVERIFY(PageTestKit::showPage(page));
    auto* label = child<QLabel>(&page, QStringLiteral("lbl_s_hm_form"));
    auto* keepLabel = child<QLabel>(&page, QStringLiteral("lbl_d_hm_form"));
    // A new page starts with the direct form on both sides, written in dark red on the kill label;
    // the group form is written in green.
    QCOMPARE(label->text(), QStringLiteral("直选"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 0, 0));

    // Only the kill side is switched, so its label changes text and colour while the keep label
    // stays on the direct form.
    QTest::mouseClick(child<QRadioButton>(&page, QStringLiteral("rb_s_hm_1")), Qt::LeftButton);
    QCOMPARE(label->text(), QStringLiteral("组选"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0, 128, 0));
    QCOMPARE(keepLabel->text(), QStringLiteral("直选"));

    // The model sets the keep form alone and leaves the kill form at its default. Showing it must
    // update both labels, so the kill label returns to dark red although no radio button was
    // clicked.
    ConditionModel m;
    m.rb_d_hm = 1;
    page.showFrom(m);
    QCOMPARE(keepLabel->text(), QStringLiteral("组选"));
    QCOMPARE(label->text(), QStringLiteral("直选"));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(192, 0, 0));
}

void TestNumbersPage::pageClear()
{
    NumbersPage page;
    ConditionModel m = RandomModel::seeded(RandomModel::randomizeNumbersPage, 7);
    // Fixed after the random fill because 0 is the cleared value: a random 0 would let the radio
    // button checks pass without a reset.
    m.rb_s_hm = 1;
    m.rb_d_hm = 1;
    m.fe_shazhixuan = QStringLiteral("1234");
    page.showFrom(m);
    // This click formats the kill field, whose single number 1234 gives a count of 1. The keep
    // count is written directly instead, and its 12 need not match the random content of the
    // field.
    QTest::mouseClick(child<QPushButton>(&page, QStringLiteral("pb_41")), Qt::LeftButton);
    page.setCountText(NumbersPage::Field::Keep, QStringLiteral("12"));

    PageTestKit::clearPage({&page}, ConditionPage::haoma);

    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_shazhixuan"))->toPlainText(), QString());
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_dingzhixuan"))->toPlainText(), QString());
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("rb_s_hm_0"))->isChecked());
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("rb_d_hm_0"))->isChecked());
    // The form labels are checked apart from the radio buttons, since a clear that moved the
    // buttons but left the labels behind would mislead the user.
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_s_hm_form"))->text(), QStringLiteral("直选"));
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_d_hm_form"))->text(), QStringLiteral("直选"));
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_3"))->text(), QStringLiteral("0"));
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_5"))->text(), QStringLiteral("0"));
}

void TestNumbersPage::otherPageClearKeepsCounts()
{
    NumbersPage page;
    // The lambda builds the model in place; the temporary lives until showFrom() returns.
    page.showFrom([] {
        ConditionModel m;
        m.fe_shazhixuan = QStringLiteral("1234 5678 ");
        return m;
    }());
    page.setCountText(NumbersPage::Field::Kill, QStringLiteral("2"));
    // The clear belongs to another page, so the count must stay 2. The field must also keep its
    // trailing space, which shows that its text goes through the clear unaltered.
    PageTestKit::clearPage({&page}, ConditionPage::renyierma);
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_3"))->text(), QStringLiteral("2"));
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_shazhixuan"))->toPlainText(),
             QStringLiteral("1234 5678 "));
}

void TestNumbersPage::fullClear()
{
    NumbersPage page;
    ConditionModel m;
    // Text, form and count are all given values on the keep side that differ from the cleared
    // ones, so the checks below cover three separate resets.
    m.fe_dingzhixuan = QStringLiteral("0112 ");
    m.rb_d_hm = 1;
    page.showFrom(m);
    page.setCountText(NumbersPage::Field::Keep, QStringLiteral("1"));
    PageTestKit::clearAll({&page});
    QCOMPARE(child<QPlainTextEdit>(&page, QStringLiteral("fe_dingzhixuan"))->toPlainText(), QString());
    QVERIFY(child<QRadioButton>(&page, QStringLiteral("rb_d_hm_0"))->isChecked());
    QCOMPARE(child<QLabel>(&page, QStringLiteral("lbl_d_hm_form"))->text(), QStringLiteral("直选"));
    // Read through the same accessor pair that set it to 1, where pageClear() looks at the label
    // itself.
    QCOMPARE(page.countText(NumbersPage::Field::Keep), QStringLiteral("0"));
}

QTEST_MAIN(TestNumbersPage)
#include "tst_numbers_page.moc"
