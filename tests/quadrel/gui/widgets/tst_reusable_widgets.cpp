/*
 * Drives the reusable widgets directly, without the main window, and checks what a user would see:
 * texts, ticks, row numbers and key handling. The slots ending in _data fill tables; Qt Test runs
 * such a slot first and then calls the matching test once per table row, where QFETCH reads the
 * columns by name. Widgets are built inside the test that uses them, so no test depends on
 * another's widget state. Children are reached by object name, so the naming scheme of prefix plus
 * index is part of what is tested.
 */
#include "widgets/ConditionList.h"
#include "widgets/DigitBoxRow.h"
#include "widgets/ResultView.h"
#include "widgets/ToleranceRangeField.h"
#include "widgets/UpDownButtons.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

class TestReusableWidgets : public QObject
{
    Q_OBJECT

private slots:
    void digitRowClearAndInvert();
    void deleteRules_data();
    void deleteRules();
    void clickSetsCurrentRow();
    void valueKindKeepsItsOwnValue();
    void stepKind_data();
    void stepKind();
    void resultLayout_data();
    void resultLayout();
    void resultKeysGoToAreaCommands_data();
    void resultKeysGoToAreaCommands();
};

void TestReusableWidgets::digitRowClearAndInvert()
{
    // The constructor argument is the prefix of the object names: box i is found below as "cbq_"
    // followed by i.
    DigitBoxRow row(u"cbq"_s);
    QPushButton* clear = row.addClearButton(u"pb_Clear_0"_s);
    QPushButton* invert = row.addInvertButton(u"pb_fan_0"_s);
    row.findChild<QCheckBox*>(u"cbq_1"_s)->setChecked(true);
    row.findChild<QCheckBox*>(u"cbq_7"_s)->setChecked(true);
    QCOMPARE(row.value().text(), u"17"_s);
    QTest::mouseClick(invert, Qt::LeftButton);
    // Inverting swaps ticked and unticked over the ten digits, so {1, 7} becomes the other eight,
    // listed in ascending order.
    QCOMPARE(row.value().text(), u"02345689"_s);
    QTest::mouseClick(clear, Qt::LeftButton);
    QVERIFY(!row.value().any());

    // Six boxes starting at digit 1: the label is index plus 1, while the object name keeps the
    // bare index. Box 0 therefore shows "1", and the box for digit 6 is named cb_ac_5.
    DigitBoxRow ac(u"cb_ac"_s, 6, 1);
    QCOMPARE(ac.box(0)->text(), u"1"_s);
    QCOMPARE(ac.box(5)->objectName(), u"cb_ac_5"_s);
    DigitBoxes six(6, 1);
    QVERIFY(six.setText(u"26"_s));
    ac.setValue(six);
    // The text "26" names digits, not indexes, so with a first digit of 1 it ticks boxes 1 and 5.
    QVERIFY(ac.box(1)->isChecked() && ac.box(5)->isChecked() && !ac.box(0)->isChecked());
}

// Row numbers count from 1, and 0 means that no row was clicked. Each case starts from the five
// rows a to e. Under the first rule, 0 removes row 1 and a number beyond the end removes the last
// row, with the number left as it was. Under the last rule, both cases remove the last row and set
// the number to 5.
void TestReusableWidgets::deleteRules_data()
{
    QTest::addColumn<int>("rule");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("remaining");
    QTest::addColumn<int>("currentAfter");

    const int first = int(ConditionList::DeleteRule::FirstWhenNoneLastWhenBeyond);
    const int last = int(ConditionList::DeleteRule::LastWhenNoneOrBeyond);
    QTest::newRow("first-rule, no click") << first << 0 << u"bcde"_s << 0;
    QTest::newRow("first-rule, row 3") << first << 3 << u"abde"_s << 3;
    QTest::newRow("first-rule, beyond") << first << 9 << u"abcd"_s << 9;
    QTest::newRow("last-rule, no click") << last << 0 << u"abcd"_s << 5;
    QTest::newRow("last-rule, row 2") << last << 2 << u"acde"_s << 2;
    // With 7 beyond five rows, "e" goes and the number becomes 5, the row just removed. It now
    // lies past the four rows left, so another delete would again take the last one.
    QTest::newRow("last-rule, beyond") << last << 7 << u"abcd"_s << 5;
}

void TestReusableWidgets::deleteRules()
{
    QFETCH(int, rule);
    QFETCH(int, current);
    QFETCH(QString, remaining);
    QFETCH(int, currentAfter);
    ConditionList list(u"lv_test"_s, {{u"序号"_s, 600}, {u"内容"_s, 1000}});
    // The table carries the rule as an int, so it is cast back to the enum here.
    list.setDeleteRule(ConditionList::DeleteRule(rule));
    for (const QChar c : u"abcde"_s)
        list.appendRow({QString(c)});
    // Set after the rows are appended, so that the number under test is the one in force when the
    // delete runs.
    list.setCurrentRowNumber(current);
    QVERIFY(list.deleteCurrent());
    QString left;
    for (const QStringList& row : list.rows())
        left += row.first();
    QCOMPARE(left, remaining);
    QCOMPARE(list.currentRowNumber(), currentAfter);
}

void TestReusableWidgets::clickSetsCurrentRow()
{
    // Clicking the last of five rows, deleting, then deleting again removes the new last row.
    ConditionList list(u"lv_dwrc"_s, {{u"序号"_s, 600}, {u"内容"_s, 1000}});
    list.resize(300, 300);
    for (const QChar c : u"abcde"_s)
        list.appendRow({QString(c)});
    list.show();
    // The click is placed by the item's on-screen rectangle, so the list has to be laid out and
    // exposed first.
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QRect rect = list.visualItemRect(list.topLevelItem(4));
    // visualItemRect() gives viewport coordinates, and the viewport is also the widget that
    // receives mouse events in an item view.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(list.currentRowNumber(), 5);
    QVERIFY(list.deleteCurrent());
    // The first delete leaves four rows while the current number points past them, so this one
    // takes "d": abcde, abcd, abc.
    QVERIFY(list.deleteCurrent());
    QCOMPARE(list.rows(), (ConditionRows{{u"a"_s}, {u"b"_s}, {u"c"_s}}));
    // Column 0 shows the row's number, which rows() leaves out of the contents it returns.
    QCOMPARE(list.topLevelItem(2)->text(0), u"3"_s);
    // An empty list has nothing to remove, which deleteCurrent() reports by returning false.
    QVERIFY(!ConditionList(u"x"_s, {{u"序号"_s, 600}}).deleteCurrent());
}

void TestReusableWidgets::valueKindKeepsItsOwnValue()
{
    // In the Value kind the control holds a number of its own, here from 0 to 4, and writes it to
    // the field at each step. The field's text is output and is not read back.
    ToleranceRangeField range(u"fe_gxrc"_s, 0, ToleranceRangeField::Kind::Value, 4);
    QLineEdit* low = range.findChild<QLineEdit*>(u"fe_gxrc_0"_s);
    QVERIFY(low);
    QVERIFY(range.findChild<UpDownButtons*>(u"ud_fe_gxrc_1"_s));
    range.stepUp(0);
    range.stepUp(0);
    QCOMPARE(low->text(), u"2"_s);
    low->setText(u"9"_s); // typing does not move the control
    range.stepUp(0);
    // The step goes from the control's 2 to 3 and overwrites the typed 9; reading the field would
    // have given another result.
    QCOMPARE(low->text(), u"3"_s);
    range.stepUp(0);
    range.stepUp(0); // capped at the maximum
    QCOMPARE(low->text(), u"4"_s);
    // Four steps bring 4 down to 0, and the two extra ones prove that it stops there.
    for (int i = 0; i < 6; ++i)
        range.stepDown(0);
    QCOMPARE(low->text(), u"0"_s);
}

// In the Step kind the number comes from the shown text, unlike the Value kind. A down step at 0
// leaves the text untouched, which is why "7x" stays as typed instead of turning into "0", whereas
// an up step always writes the new number.
void TestReusableWidgets::stepKind_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("up");
    QTest::addColumn<QString>("after");
    QTest::newRow("up from 0") << u"0"_s << true << u"1"_s;
    QTest::newRow("up without limit") << u"150"_s << true << u"151"_s;
    QTest::newRow("up from text") << u"abc"_s << true << u"1"_s;
    QTest::newRow("down from 1") << u"1"_s << false << u"0"_s;
    QTest::newRow("down at 0 stays") << u"0"_s << false << u"0"_s;
    // A field is read as every range field is read: "7x" and "2a" hold no number, so the arrows
    // step from 0.
    QTest::newRow("down from 7x stays") << u"7x"_s << false << u"7x"_s;
    QTest::newRow("up from 2a") << u"2a"_s << true << u"1"_s;
    QTest::newRow("up from blanks around") << u" 4 "_s << true << u"5"_s;
}

void TestReusableWidgets::stepKind()
{
    QFETCH(QString, shown);
    QFETCH(bool, up);
    QFETCH(QString, after);
    ToleranceRangeField range(u"fe_ym_rc"_s, 0, ToleranceRangeField::Kind::Step);
    range.setTexts({shown, u"0"_s});
    // The step is made through the real arrow button, which also covers the wiring from the button
    // to the field.
    QToolButton* button = up ? range.control(0)->upButton() : range.control(0)->downButton();
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(range.texts()[0], after);
}

void TestReusableWidgets::resultLayout_data()
{
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << QString() << QString();
    QTest::newRow("one") << u"0001"_s << u"0001"_s;
    QTest::newRow("four") << u"0001 0002 0003 0004"_s << u"0001 0002 0003 0004"_s;
    // A line holds four numbers; the space before the fifth is replaced by a line break, not
    // followed by one.
    QTest::newRow("five") << u"0001 0002 0003 0004 0005"_s << u"0001 0002 0003 0004\n0005"_s;
}

void TestReusableWidgets::resultLayout()
{
    QFETCH(QString, result);
    QFETCH(QString, shown);
    QCOMPARE(ResultView::layoutText(result), shown);
}

void TestReusableWidgets::resultKeysGoToAreaCommands_data()
{
    QTest::addColumn<QKeySequence::StandardKey>("key");
    QTest::addColumn<bool>("selectSome");
    QTest::newRow("copy, nothing selected") << QKeySequence::Copy << false;
    QTest::newRow("copy with a selection") << QKeySequence::Copy << true;
    QTest::newRow("cut with a selection") << QKeySequence::Cut << true;
    QTest::newRow("paste") << QKeySequence::Paste << false;
}

// The result area's copy, cut and paste commands act on the whole result, also when the focus
// is in the read-only view and part of it is selected: the view must not take their keys.
void TestReusableWidgets::resultKeysGoToAreaCommands()
{
    QFETCH(QKeySequence::StandardKey, key);
    QFETCH(bool, selectSome);

    QWidget area;
    auto* view = new ResultView(&area);
    (new QVBoxLayout(&area))->addWidget(view);
    auto* command = new QAction(&area);
    command->setShortcut(key);
    // This context lets the shortcut fire while the focus is in a child of the area, as it is here
    // in the view. It is measured from the widget the action is added to, hence addAction() on the
    // area.
    command->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    area.addAction(command);
    int runs = 0;
    connect(command, &QAction::triggered, &area, [&runs] { ++runs; });
    view->showResult(u"0001 0002 0003 0004 0005"_s);
    if (selectSome) {
        QTextCursor cursor = view->textCursor();
        cursor.movePosition(QTextCursor::Start);
        // Four steps to the right with the anchor kept select exactly the first number.
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 4);
        view->setTextCursor(cursor);
        QCOMPARE(view->textCursor().selectedText(), u"0001"_s);
    }
    // A marker text: if the view handled copy or cut itself, the selected "0001" would replace it.
    QApplication::clipboard()->setText(u"untouched"_s);
    area.show();
    // Shortcuts are matched only in an active window, so the key must not be sent earlier.
    QVERIFY(QTest::qWaitForWindowActive(&area));
    view->setFocus();

    QTest::keySequence(view, QKeySequence(key));
    // One run proves that the key reached the area's command; the unchanged clipboard and text
    // below prove that the view did not act on it as well.
    QCOMPARE(runs, 1);
    QCOMPARE(QApplication::clipboard()->text(), u"untouched"_s);
    QCOMPARE(view->toPlainText(), u"0001 0002 0003 0004\n0005"_s);
}

QTEST_MAIN(TestReusableWidgets)
#include "tst_reusable_widgets.moc"
