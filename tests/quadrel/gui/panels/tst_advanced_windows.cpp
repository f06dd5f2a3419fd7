/*
 * Drives RelationWindow and PairCodeWindow through their child widgets and checks which four-digit
 * numbers they leave. Each test builds its own window, fills the inputs, clicks buttons found by
 * object name and then reads the labels, the result text and the condition list, so the tests do
 * not depend on one another. Relation rows take the numbers they match out of the 10000, while
 * pair rows keep the numbers they match; in both windows PushButton1 evaluates the rows added so
 * far. Exports are checked through a written file or a signal spy.
 */
#include "MessageRecorder.h"
#include "panels/PairCodeWindow.h"
#include "panels/RelationWindow.h"
#include "setwork/SetText.h"
#include "widgets/ConditionList.h"
#include "widgets/FileDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Relation choice indexes: 无限制, 大于, 等于, 小于, 大于等于, 小于等于, 不等于.
constexpr int kGreater = 1;
constexpr int kLess = 3;
constexpr int kNotEqual = 6;

// The name has to exist in the window, because findChild gives null for an unknown one. The text
// comes back as a copy, so a value read before a recalculation can be compared with a later one.
QString label(QWidget* w, const QString& name)
{
    return w->findChild<QLabel*>(name)->text();
}
// QPushButton::click emits clicked before it returns, which is why the tests read the outcome on
// the next line without running an event loop. A disabled button would ignore the call.
void click(QWidget* w, const QString& name)
{
    w->findChild<QPushButton*>(name)->click();
}
// Only ticks boxes and never clears others, so the ticks add up until the window resets them, as
// it does after a row is accepted.
void tickCounts(PairCodeWindow& w, const QList<int>& counts)
{
    for (int k : counts)
        w.findChild<QCheckBox*>(QStringLiteral("cb_%1").arg(k))->setChecked(true);
}
void enter(QWidget* w, const QString& text)
{
    w->findChild<QPlainTextEdit*>(QStringLiteral("fe"))->setPlainText(text);
}
// Matches the object name and not the caption, so changed captions do not affect the lookup.
// Separators are in actions() as well and are passed over; null means no entry has that name.
QAction* action(QMenu* menu, const QString& name)
{
    for (QAction* a : menu->actions())
        if (a->objectName() == name)
            return a;
    return nullptr;
}
} // namespace

class TstAdvancedWindows : public QObject
{
    Q_OBJECT

private slots:
    void relationSample_data();
    void relationSample();
    void relationRowAndResult();
    void relationComplementAndDelete();
    void relationResultFollowsTheList_data();
    void relationResultFollowsTheList();
    void relationExports();

    void pairNormalise();
    void pairRowLimit();
    void pairRepeatOption_data();
    void pairRepeatOption();
    void pairToleranceAndExport();
    void tripleWindow();
};

// The six choices follow the digit pairs in the order 千百, 千十, 千个, 百十, 百个, 十个. The expected sample
// is the lowest number that meets them all, for example 1000 for 千>百 and 0123 when all four digits
// differ. An empty sample means no number fits.
void TstAdvancedWindows::relationSample_data()
{
    QTest::addColumn<QList<int>>("choices");
    QTest::addColumn<QString>("sample");
    QTest::newRow("all free") << QList<int>{0, 0, 0, 0, 0, 0} << QStringLiteral("0000");
    QTest::newRow("千>百") << QList<int>{kGreater, 0, 0, 0, 0, 0} << QStringLiteral("1000");
    QTest::newRow("千>百>十>个") << QList<int>{kGreater, 0, 0, kGreater, 0, kGreater}
                                 << QStringLiteral("3210");
    QTest::newRow("all different") << QList<int>{kNotEqual, kNotEqual, kNotEqual,
                                                 kNotEqual, kNotEqual, kNotEqual}
                                   << QStringLiteral("0123");
    // 千>百, 百>十 and 千<十 contradict each other.
    QTest::newRow("contradictory") << QList<int>{kGreater, kLess, 0, kGreater, 0, 0} << QString();
}

void TstAdvancedWindows::relationSample()
{
    QFETCH(QList<int>, choices);
    QFETCH(QString, sample);
    RelationWindow w(nullptr);
    // A fresh window has to show a sample before any choice is touched.
    QCOMPARE(w.sampleText(), QStringLiteral("0000"));
    for (int i = 0; i < 6; ++i)
        w.choice(i)->setCurrentIndex(choices[i]);
    QCOMPARE(label(&w, QStringLiteral("Label2")), sample);
}

// Traces one strictly descending condition from the choices to the stored row, then to the result
// and back to the sample. The choices stay set after a row is added, which the last two checks
// rely on.
void TstAdvancedWindows::relationRowAndResult()
{
    RelationWindow w(nullptr);
    click(&w, QStringLiteral("PushButton2")); // six 无限制: accepted, takes out nothing
    w.choice(0)->setCurrentIndex(kGreater);
    w.choice(3)->setCurrentIndex(kGreater);
    w.choice(5)->setCurrentIndex(kGreater);
    click(&w, QStringLiteral("PushButton2"));
    QCOMPARE(w.list()->rowCount(), 2);
    QCOMPARE(w.list()->rows().at(1),
             (QStringList{QStringLiteral("1-大于-2;1-无限制-3;1-无限制-4;2-大于-3;2-无限制-4;3-大于-4"),
                          QString()}));
    QCOMPARE(w.list()->topLevelItem(1)->text(0), QStringLiteral("2"));
    click(&w, QStringLiteral("PushButton1"));
    // Four different digits can be put in descending order in one way, so 10 over 4 = 210 numbers
    // match and 10000 - 210 = 9790 remain.
    QCOMPARE(label(&w, QStringLiteral("Label4")), QStringLiteral("9790"));
    QVERIFY(w.resultText().startsWith(QStringLiteral("0000 0001 ")));
    QVERIFY(!w.resultText().contains(QStringLiteral("3210")));
    // 3201 breaks 十>个, since 0 is not greater than 1, and so it matches no row and stays.
    QVERIFY(w.resultText().contains(QStringLiteral("3201")));
    // The numbers taken out are skipped by the sample scan.
    QCOMPARE(w.sampleText(), QStringLiteral("3210"));
    // 千>十 already follows from 千>百>十, so this choice rules out nothing new. The sample turns empty
    // because changing a choice starts a new scan, and all 210 descending numbers have been taken
    // out by now.
    w.choice(1)->setCurrentIndex(kGreater);
    QCOMPARE(w.sampleText(), QString());
}

// PushButton4 replaces the result by its complement within 0000 to 9999, so an empty result
// becomes all 10000 numbers.
void TstAdvancedWindows::relationComplementAndDelete()
{
    RelationWindow w(nullptr);
    click(&w, QStringLiteral("PushButton4"));
    QCOMPARE(label(&w, QStringLiteral("Label4")), QStringLiteral("10000"));
    // Typed text counts as the result too. The three items are unsorted and 12 is short, yet it
    // stands for 0012: the complement has 10000 - 3 = 9997 numbers, and the second complement
    // returns the three padded and in ascending order.
    w.findChild<QPlainTextEdit*>(QStringLiteral("rt"))->setPlainText(QStringLiteral("9999 12 0000\r\n"));
    click(&w, QStringLiteral("PushButton4"));
    QCOMPARE(label(&w, QStringLiteral("Label4")), QStringLiteral("9997"));
    click(&w, QStringLiteral("PushButton4"));
    QCOMPARE(w.resultText(), QStringLiteral("0000 0012 9999 "));

    // The choices are all 无限制 each time, so this also shows that identical rows are accepted.
    for (int i = 0; i < 3; ++i)
        click(&w, QStringLiteral("PushButton2"));
    click(&w, QStringLiteral("PushButton5")); // no click: the last row goes
    QCOMPARE(w.list()->rowCount(), 2);
    click(&w, QStringLiteral("PushButton5")); // remembered row 3 no longer exists
    QCOMPARE(w.list()->rowCount(), 2);
    click(&w, QStringLiteral("PushButton3"));
    QCOMPARE(w.list()->rowCount(), 0);
}

void TstAdvancedWindows::relationResultFollowsTheList_data()
{
    QTest::addColumn<QList<int>>("firstRows"); // 千-百 relation of each row added first
    QTest::addColumn<QString>("firstCount");   // after the first 计算结果
    QTest::addColumn<QString>("change");       // "clear" or "delete" (the last row)
    QTest::addColumn<QString>("changedCount"); // after the second 计算结果
    // 千 > 百 holds for 4500 numbers, 千 < 百 for another 4500.
    QTest::newRow("cleared") << QList<int>{kGreater} << u"5500"_s << u"clear"_s << u"10000"_s;
    // Together the two rows leave the 1000 numbers with 千 equal to 百. Deleting the last row, 千<百,
    // brings its 4500 back: 1000 + 4500 = 5500.
    QTest::newRow("one of two deleted")
        << QList<int>{kGreater, kLess} << u"1000"_s << u"delete"_s << u"5500"_s;
    QTest::newRow("the only row deleted") << QList<int>{kLess} << u"5500"_s << u"delete"_s << u"10000"_s;
}

// 计算结果 gives the numbers that match no row of the list as it stands: rows deleted or
// cleared since an earlier 计算结果 take nothing out any more.
void TstAdvancedWindows::relationResultFollowsTheList()
{
    QFETCH(QList<int>, firstRows);
    QFETCH(QString, firstCount);
    QFETCH(QString, change);
    QFETCH(QString, changedCount);
    RelationWindow w(nullptr);
    for (int relation : firstRows) {
        w.choice(0)->setCurrentIndex(relation);
        click(&w, u"PushButton2"_s);
    }
    click(&w, u"PushButton1"_s);
    QCOMPARE(label(&w, u"Label4"_s), firstCount);
    click(&w, change == u"clear"_s ? u"PushButton3"_s : u"PushButton5"_s);
    QCOMPARE(w.list()->rowCount(), change == u"clear"_s ? 0 : int(firstRows.size()) - 1);
    click(&w, u"PushButton1"_s);
    QCOMPARE(label(&w, u"Label4"_s), changedCount);
    // Counts the items in the text itself, so the label and the numbers shown cannot drift apart
    // unnoticed.
    QCOMPARE(SetText::countItems(w.resultText()), changedCount.toInt());
    // Twice in a row gives the same result.
    click(&w, u"PushButton1"_s);
    QCOMPARE(label(&w, u"Label4"_s), changedCount);
}

void TstAdvancedWindows::relationExports()
{
    // Created before the window so that it is in place for the window's whole life; the last check
    // expects no message from either export.
    MessageRecorder messages;
    RelationWindow w(nullptr);
    QCOMPARE(w.numberMenu()->actions().size(), 6); // with the two separators
    w.findChild<QPlainTextEdit*>(QStringLiteral("rt"))->setPlainText(QStringLiteral("0001 0002"));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.txt"));
    // The path has to be set before the menu entry is triggered, as the save asks FileDialog for
    // it during the trigger.
    FileDialog::setNextPath(path);
    action(w.numberMenu(), QStringLiteral("mnu_file"))->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("0001 0002\r\n"));
    QCOMPARE(FileDialog::lastTitle(), QStringLiteral("保存号码"));

    QSignalSpy keep(&w, &RelationWindow::exportToKeep);
    // Without showing the window first, the later check that the export hides it would pass for
    // nothing.
    w.show();
    action(w.numberMenu(), QStringLiteral("mnu_keep"))->trigger();
    QCOMPARE(keep.count(), 1);
    QCOMPARE(keep.first().first().toString(), QStringLiteral("0001 0002"));
    QVERIFY(!w.isVisible());
    QCOMPARE(messages.count(), 0);
}

void TstAdvancedWindows::pairNormalise()
{
    PairCodeWindow w(2, nullptr);
    // Comma and semicolon both separate pairs. Normalising sorts them, puts a blank after each
    // one, including the last, and updates the count in Label1.
    enter(&w, QStringLiteral("34,12;56"));
    click(&w, QStringLiteral("PushButton3_3"));
    QCOMPARE(w.findChild<QPlainTextEdit*>(QStringLiteral("fe"))->toPlainText(), QStringLiteral("12 34 56 "));
    QCOMPARE(label(&w, QStringLiteral("Label1")), QStringLiteral("3"));
}

void TstAdvancedWindows::pairRowLimit()
{
    MessageRecorder messages;
    PairCodeWindow w(2, nullptr);
    // Without counts or without text nothing is added, silently.
    enter(&w, QStringLiteral("12 "));
    click(&w, QStringLiteral("PushButton3_4"));
    tickCounts(w, {1});
    enter(&w, QString());
    click(&w, QStringLiteral("PushButton3_4"));
    QCOMPARE(w.list()->rowCount(), 0);
    // An accepted row empties the entry and the ticks, so both are filled again on each pass. The
    // pairs are the same every time, which shows that the limit of 19 counts rows and not distinct
    // conditions; only the twentieth click is refused, with one message.
    for (int i = 0; i < 20; ++i) {
        enter(&w, QStringLiteral("12 "));
        tickCounts(w, {1});
        click(&w, QStringLiteral("PushButton3_4"));
    }
    QCOMPARE(w.list()->rowCount(), 19);
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.lastText(), QStringLiteral("条件数超出计算上限"));
    click(&w, QStringLiteral("PushButton3_5")); // last row goes
    click(&w, QStringLiteral("PushButton3_5")); // remembered row gone: nothing
    QCOMPARE(w.list()->rowCount(), 18);
    click(&w, QStringLiteral("PushButton3_4")); // entry and counts were kept after the refusal
    QCOMPARE(w.list()->rowCount(), 19);
    QCOMPARE(w.findChild<QPlainTextEdit*>(QStringLiteral("fe"))->toPlainText(), QString());
    QVERIFY(!w.findChild<QCheckBox*>(QStringLiteral("cb_1"))->isChecked());
    click(&w, QStringLiteral("PushButton3_6"));
    QCOMPARE(w.list()->rowCount(), 0);
}

void TstAdvancedWindows::pairRepeatOption_data()
{
    QTest::addColumn<bool>("repeats");
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("keeps1123");
    // Without repeats each pair counts once, so both pairs are hit when 1, 2 and 3 all occur: 24 *
    // 7 = 168 numbers with another fourth digit plus 12 * 3 = 36 with one of the three doubled,
    // 204 in all.
    QTest::newRow("without 计算重复") << false << QStringLiteral("204") << true;
    // With repeats the hits are (count of 2) * (count of 1 + count of 3), which must be exactly 2.
    // One 2 gives 336 numbers and two 2s give 168, 504 in all. 1123 scores 1 * 3 = 3 and drops
    // out.
    QTest::newRow("with 计算重复") << true << QStringLiteral("504") << false;
}

void TstAdvancedWindows::pairRepeatOption()
{
    QFETCH(bool, repeats);
    QFETCH(QString, count);
    QFETCH(bool, keeps1123);
    PairCodeWindow w(2, nullptr);
    enter(&w, QStringLiteral("12 23 "));
    tickCounts(w, {2});
    w.findChild<QCheckBox*>(QStringLiteral("cbcf"))->setChecked(repeats);
    click(&w, QStringLiteral("PushButton3_4"));
    const QStringList row = w.list()->rows().value(0);
    // The row stores the pairs, the ticked counts with a comma after each, the repeat flag and
    // then the matching numbers, which are there before PushButton1 is clicked.
    QCOMPARE(row.mid(0, 3), (QStringList{u"12 23 "_s, u"2,"_s, repeats ? u"1"_s : u"0"_s}));
    QCOMPARE(row.value(3).contains(QStringLiteral("1123 ")), keeps1123);
    click(&w, QStringLiteral("PushButton1"));
    QCOMPARE(label(&w, QStringLiteral("lbl_zhushu")), count);
    QCOMPARE(w.resultText().contains(QStringLiteral("1123")), keeps1123);
}

void TstAdvancedWindows::pairToleranceAndExport()
{
    PairCodeWindow w(2, nullptr);
    // Row 1 keeps numbers without the pair 00, row 2 those without 11.
    for (const QString& pair : {QStringLiteral("00 "), QStringLiteral("11 ")}) {
        enter(&w, pair);
        tickCounts(w, {0});
        click(&w, QStringLiteral("PushButton3_4"));
    }
    click(&w, QStringLiteral("PushButton1"));
    const QString strict = label(&w, QStringLiteral("lbl_zhushu"));
    QVERIFY(!w.resultText().contains(QStringLiteral("0012")));
    // A 1 in ferc_1 lets a number miss one row. 0012 misses only the row for 00 and comes back,
    // while 0011 misses both rows and stays out.
    w.findChild<QLineEdit*>(QStringLiteral("ferc_1"))->setText(QStringLiteral("1"));
    click(&w, QStringLiteral("PushButton1"));
    QVERIFY(w.resultText().contains(QStringLiteral("0012")));
    QVERIFY(!w.resultText().contains(QStringLiteral("0011")));
    QVERIFY(label(&w, QStringLiteral("lbl_zhushu")).toInt() > strict.toInt());

    QSignalSpy kill(&w, &PairCodeWindow::exportToKill);
    w.show();
    QCOMPARE(w.exportMenu()->actions().at(2)->text(), QStringLiteral("导出到【定-直选号码】"));
    action(w.exportMenu(), QStringLiteral("mnu_kill"))->trigger();
    QCOMPARE(kill.count(), 1);
    // The signal carries the result text first and the count second, the latter as the label's
    // text and not as a number.
    QCOMPARE(kill.first().at(0).toString(), w.resultText());
    QCOMPARE(kill.first().at(1).toString(), label(&w, QStringLiteral("lbl_zhushu")));
    QVERIFY(!w.isVisible());
}

void TstAdvancedWindows::tripleWindow()
{
    PairCodeWindow w(3, nullptr);
    QCOMPARE(w.windowTitle(), QStringLiteral("任意三码高级功能设置"));
    QCOMPARE(label(&w, QStringLiteral("Label2")), QStringLiteral("三码出数："));
    // A four-digit number holds at most four groups of three digits, one for each digit left out,
    // so the count boxes end at cb_4.
    QVERIFY(w.findChild<QCheckBox*>(QStringLiteral("cb_4")));
    QVERIFY(!w.findChild<QCheckBox*>(QStringLiteral("cb_5")));
    QCOMPARE(w.exportMenu()->actions().at(2)->text(), QStringLiteral("导出到【定-直选号码"));
    // 1123 holds 112, 113, 123 (123 twice): one hit of 123 without repeats, two with.
    enter(&w, QStringLiteral("123"));
    tickCounts(w, {1});
    click(&w, QStringLiteral("PushButton3_4"));
    enter(&w, QStringLiteral("123"));
    tickCounts(w, {2});
    // Ticked for the second row only; the first row was stored without repeats and keeps its own
    // setting.
    w.findChild<QCheckBox*>(QStringLiteral("cbcf"))->setChecked(true);
    click(&w, QStringLiteral("PushButton3_4"));
    const ConditionRows rows = w.list()->rows();
    QVERIFY(rows.at(0).at(3).contains(QStringLiteral("1123 ")));
    QVERIFY(rows.at(0).at(3).contains(QStringLiteral("1234 ")));
    QVERIFY(rows.at(1).at(3).contains(QStringLiteral("1123 ")));
    QVERIFY(!rows.at(1).at(3).contains(QStringLiteral("1234 ")));
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// after it.
QTEST_MAIN(TstAdvancedWindows)
#include "tst_advanced_windows.moc"
