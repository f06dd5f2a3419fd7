// The tab "定位三码": bindings, the position-triple editors and the page clears.
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/positional/PositionTriplePage.h"
#include "widgets/ConditionList.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

using namespace PageTestKit;

namespace {
// Holds the widget object names of one editor, so a test body can be written once and run for
// both. The members are all QString and side() fills them by position, so their order here has to
// match both initializer lists. Swapping two of them still compiles, but a lookup then asks for
// the wrong widget.
struct Side
{
    QString choice, field, add, format, copy, paste, remove, clear, list, box, low, high, intersection, unite,
        zRc;
};

// Picks the name set: keep = true gives the 定 editor, false the 杀 editor. Tests also call it with
// !keep to get the opposite editor and show that it was left alone.
Side side(bool keep)
{
    // Fifteen strings in member order. The add button carries the highest of the plain pb_
    // numbers, 54, although it stands third, because copy, paste, remove and clear take 50 to 53.
    // A list that is one string short still compiles and leaves zRc empty.
    if (keep)
        return {QStringLiteral("cbx_d3m_1"),
                QStringLiteral("fe_d_dw3m"),
                QStringLiteral("pb_54"),
                QStringLiteral("pb_format_1"),
                QStringLiteral("pb_50"),
                QStringLiteral("pb_51"),
                QStringLiteral("pb_52"),
                QStringLiteral("pb_53"),
                QStringLiteral("lv_d_dwsanma"),
                QStringLiteral("cb_d_dwsanma_rc"),
                QStringLiteral("fe_d_dwsanma_rc_0"),
                QStringLiteral("fe_d_dwsanma_rc_1"),
                QStringLiteral("rb_dwduoma_2"),
                QStringLiteral("rb_dwduoma_3"),
                QStringLiteral("cb_zRc_41")};
    // The same order for the other editor. The mode buttons share one numbering across the
    // editors: rb_dwduoma_0 and 1 belong here, 2 and 3 to the 定 editor.
    return {QStringLiteral("cbx_d3m_0"),
            QStringLiteral("fe_s_dw3m"),
            QStringLiteral("pb_49"),
            QStringLiteral("pb_format_0"),
            QStringLiteral("pb_45"),
            QStringLiteral("pb_46"),
            QStringLiteral("pb_47"),
            QStringLiteral("pb_48"),
            QStringLiteral("lv_s_dwsanma"),
            QStringLiteral("cb_s_dwsanma_rc"),
            QStringLiteral("fe_s_dwsanma_rc_0"),
            QStringLiteral("fe_s_dwsanma_rc_1"),
            QStringLiteral("rb_dwduoma_0"),
            QStringLiteral("rb_dwduoma_1"),
            QStringLiteral("cb_zRc_40")};
}

// The rows of a test run once for each editor: 杀 and 定.
void addSideRows()
{
    // The column's name and type must agree with QFETCH(bool, keep) in the tests that use these
    // rows, and the column must exist before the first newRow().
    QTest::addColumn<bool>("keep");
    QTest::newRow("杀") << false;
    QTest::newRow("定") << true;
}

// Builds rows that differ only in their content, so the text left in a list tells which rows were
// removed.
ConditionRows fiveRows()
{
    ConditionRows rows;
    // For i = 3, u'0' + 3 is the character 3, repeated three times and followed by a space: "333
    // ". That is the form the add button stores, with a space after the last triple too.
    for (int i = 1; i <= 5; ++i)
        rows << QStringList{QStringLiteral("1,2,3"), QString(3, QChar(u'0' + i)) + QLatin1Char(' ')};
    return rows;
}
} // namespace

// Drives the page through its widgets, found by object name, and reads results back from the same
// widgets. The private slots are what QtTest runs, and a slot with a _data partner runs once for
// each row of that partner.
class TestPositionTriplePage : public PageTestCase<PositionTriplePage>
{
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row, so the tests start from a
    // newly opened page and don't depend on their order. If opening fails, QtTest skips the test
    // body, which is why the bodies use m_page without checking it.
    void init() { QVERIFY(openPage()); }
    void cleanup() { closePage(); }

    void controlsAtStart_data();
    void controlsAtStart();
    void add_data();
    void add();
    void fieldActions_data();
    void fieldActions();
    void deleteRule_data();
    void deleteRule();
    void pageClear();
    void fullClear();
    void screenshot();

private:
    // Declared outside the slots section so that QtTest does not run it as a test.
    void addTriple(bool keep, int choice, const QString& field);
};

// Enters a condition as a user would: position choice, text, add button. It checks nothing itself,
// because add() also uses it for input that must be refused.
void TestPositionTriplePage::addTriple(bool keep, int choice, const QString& field)
{
    const Side s = side(keep);
    child<QComboBox>(m_page, s.choice)->setCurrentIndex(choice);
    child<QPlainTextEdit>(m_page, s.field)->setPlainText(field);
    click(m_page, s.add);
}

void TestPositionTriplePage::controlsAtStart_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<QString>("heading");
    QTest::newRow("杀") << false << QStringLiteral("杀-定位三码 （格式 *** ***）");
    QTest::newRow("定") << true << QStringLiteral("定-定位三码 （格式 *** ***）");
}

void TestPositionTriplePage::controlsAtStart()
{
    QFETCH(bool, keep);
    QFETCH(QString, heading);
    const Side s = side(keep);
    auto* choice = child<QComboBox>(m_page, s.choice);
    // The item order matters to the other tests, which pass an index to addTriple(): 0 is "1,2,3",
    // 1 is "1,2,4", 2 is "1,3,4" and 3 is "2,3,4".
    QCOMPARE(choice->count(), 4);
    QCOMPARE(choice->currentText(), QStringLiteral("1,2,3"));
    QCOMPARE(choice->itemText(1), QStringLiteral("1,2,4"));
    QCOMPARE(choice->itemText(2), QStringLiteral("1,3,4"));
    QCOMPARE(choice->itemText(3), QStringLiteral("2,3,4"));
    // Looked up as QAbstractButton, the common base of check boxes, radio buttons and push
    // buttons, since just the caption is compared.
    QCOMPARE(child<QAbstractButton>(m_page, s.zRc)->text(), heading);
    QCOMPARE(child<QAbstractButton>(m_page, s.box)->text(),
             keep ? QStringLiteral("定-定位三码 单独容错") : QStringLiteral("杀-定位三码 单独容错"));
    const QList<QPair<QString, QString>> captions{{s.add, QStringLiteral("添加")},
                                                  {s.format, QStringLiteral("规范化")},
                                                  {s.copy, QStringLiteral("复制")},
                                                  {s.paste, QStringLiteral("粘贴")},
                                                  {s.remove, QStringLiteral("删除")},
                                                  {s.clear, QStringLiteral("清空")},
                                                  {s.intersection, QStringLiteral("计算交集模式")},
                                                  {s.unite, QStringLiteral("计算并集模式")}};
    for (const auto& [name, caption] : captions)
        QCOMPARE(child<QAbstractButton>(m_page, name)->text(), caption);
    auto* list = child<ConditionList>(m_page, s.list);
    // Tree column 0 holds the row number, so the cells of a condition row are shifted by one: cell
    // 0 is in tree column 1 and cell 1 in tree column 2. rows() and column() count cells, while
    // text() and columnWidth() count tree columns.
    QCOMPARE(list->headerItem()->text(1), QStringLiteral("定位"));
    QCOMPARE(list->headerItem()->text(2), QStringLiteral("定位内容"));
    // At 15 twips to the pixel, 1000 / 15 = 66.7, rounded to 67, and 1200 / 15 is exactly 80.
    QCOMPARE(list->columnWidth(1), 67); // 1000 twips
    QCOMPARE(list->columnWidth(2), 80); // 1200 twips
    QVERIFY(child<QRadioButton>(m_page, s.intersection)->isChecked());
    QVERIFY(child<QCheckBox>(m_page, s.box)->isChecked());
    QCOMPARE(child<QLineEdit>(m_page, s.low)->text(), QStringLiteral("0"));
}

// An empty message stands for "no prompt expected" and an empty row for "nothing added". The cases
// cover accepted text, text without a single digit, and no text.
void TestPositionTriplePage::add_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("choice");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("row");

    // The comma separates two triples, and the stored text has a space after each of them:
    // "123,456" becomes "123 456 ".
    QTest::newRow("杀 1,2,4") << false << 1 << QStringLiteral("123,456") << QString()
                              << QStringList{QStringLiteral("1,2,4"), QStringLiteral("123 456 ")};
    // A line break separates triples as well, and the leading zero of "012" has to survive, so
    // triples are text and not numbers.
    QTest::newRow("定 2,3,4") << true << 3 << QStringLiteral("012\r\n789") << QString()
                              << QStringList{QStringLiteral("2,3,4"), QStringLiteral("012 789 ")};
    QTest::newRow("杀 only separators") << false << 0 << QStringLiteral(",;.")
                                        << QStringLiteral("内容输入格式不正确，请检查！") << QStringList();
    QTest::newRow("定 only separators") << true << 2 << QStringLiteral(" ;")
                                        << QStringLiteral("内容输入格式不正确，请检查！") << QStringList();
    // An empty field is ignored silently, unlike a field with separators alone, which brings up
    // the format message.
    QTest::newRow("empty field") << true << 0 << QString() << QString() << QStringList();
}

void TestPositionTriplePage::add()
{
    QFETCH(bool, keep);
    QFETCH(int, choice);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(QStringList, row);

    // Both lists are fetched, so that an add button wired to the wrong editor shows up as a row in
    // the other list.
    auto* own = child<ConditionList>(m_page, side(keep).list);
    auto* other = child<ConditionList>(m_page, side(!keep).list);
    auto* edit = child<QPlainTextEdit>(m_page, side(keep).field);
    addTriple(keep, choice, field);

    QCOMPARE(other->rowCount(), 0);
    // Refused input stays in the field unchanged. The direct comparison works because these cases
    // contain no "\r\n", which QPlainTextEdit would hand back as "\n".
    if (row.isEmpty()) {
        QCOMPARE(own->rowCount(), 0);
        QCOMPARE(edit->toPlainText(), field);
    } else {
        // Accepted input gives exactly one row, numbered from 1, and empties the field. Tests that
        // need text in the field after an add must therefore set it again.
        QCOMPARE(own->rows(), ConditionRows{row});
        QCOMPARE(own->topLevelItem(0)->text(0), QStringLiteral("1"));
        QVERIFY(edit->toPlainText().isEmpty());
    }
    checkPrompt(*m_messages, message);
    // The position choice is kept whether the input was accepted or refused.
    QCOMPARE(child<QComboBox>(m_page, side(keep).choice)->currentIndex(), choice);
}

void TestPositionTriplePage::fieldActions_data()
{
    addSideRows();
}

void TestPositionTriplePage::fieldActions()
{
    QFETCH(bool, keep);
    const Side s = side(keep);
    auto* field = child<QPlainTextEdit>(m_page, s.field);
    auto* other = child<QPlainTextEdit>(m_page, side(!keep).field);
    // A marker in the other editor; the last check of this test expects it untouched by the five
    // actions in between.
    other->setPlainText(QStringLiteral("999"));

    // The digits are regrouped across separators: 1234, 567 and 89 join to 123456789, which is cut
    // into 123, 456 and 789. The surplus 4 moves to the next triple and is not dropped.
    field->setPlainText(QStringLiteral("1234,567\n89"));
    click(m_page, s.format);
    QCOMPARE(field->toPlainText(), QStringLiteral("123 456 789 "));
    QCOMPARE(m_messages->count(), 0);

    // Known text goes on the clipboard first, so the comparison after the copy can't pass on
    // something left there earlier.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    click(m_page, s.copy);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123 456 789 "));
    // Differs from the field's present text, so the check shows that paste replaces the content
    // and does not append to it.
    QGuiApplication::clipboard()->setText(QStringLiteral("000 111"));
    click(m_page, s.paste);
    QCOMPARE(field->toPlainText(), QStringLiteral("000 111"));

    // The event goes to the viewport because a QPlainTextEdit is a scroll area and gets its mouse
    // input there. A double-click empties the field.
    QTest::mouseDClick(field->viewport(), Qt::LeftButton);
    QVERIFY(field->toPlainText().isEmpty());
    QCOMPARE(other->toPlainText(), QStringLiteral("999"));
}

void TestPositionTriplePage::deleteRule_data()
{
    addSideRows();
}

void TestPositionTriplePage::deleteRule()
{
    // After a removal the current row is the number of the removed row.
    QFETCH(bool, keep);
    const Side s = side(keep);
    auto* list = child<ConditionList>(m_page, s.list);
    list->setRows(fiveRows());

    click(m_page, s.remove); // no row clicked: row 1
    QCOMPARE(column(list, 1), (QStringList{QStringLiteral("222 "), QStringLiteral("333 "),
                                           QStringLiteral("444 "), QStringLiteral("555 ")}));
    QCOMPARE(list->currentRowNumber(), 1);

    // Starts over with five rows, since the first part removed "111 ".
    list->setRows(fiveRows());
    clickRow(list, 5);
    click(m_page, s.remove); // row 5
    click(m_page, s.remove); // beyond the last: the last, row 4, which becomes current
    // The current row number may lie past the end: three rows are left, yet it stays 4, the
    // position of the last removal.
    QCOMPARE(list->currentRowNumber(), 4);
    QCOMPARE(column(list, 1),
             (QStringList{QStringLiteral("111 "), QStringLiteral("222 "), QStringLiteral("333 ")}));
    // Two rows added: the next delete takes row 4, where the last removal was.
    list->appendRow({QStringLiteral("1,2,3"), QStringLiteral("666 ")});
    list->appendRow({QStringLiteral("1,2,3"), QStringLiteral("777 ")});
    // The list is now 111, 222, 333, 666, 777. The remembered number 4 is a valid row again, so
    // "666 " goes and "777 " stays, although "777 " is last.
    click(m_page, s.remove);
    QCOMPARE(column(list, 1), (QStringList{QStringLiteral("111 "), QStringLiteral("222 "),
                                           QStringLiteral("333 "), QStringLiteral("777 ")}));

    click(m_page, s.clear);
    QCOMPARE(list->rowCount(), 0);
    click(m_page, s.remove); // nothing to remove
    QCOMPARE(list->rowCount(), 0);
    QCOMPARE(child<ConditionList>(m_page, side(!keep).list)->rowCount(), 0);
}

void TestPositionTriplePage::pageClear()
{
    // Both editors are changed before the single clear, so one call has to reach both.
    for (bool keep : {false, true}) {
        const Side s = side(keep);
        // The add comes first because it empties the field on success. "456" is typed at the end
        // of the loop body, so that there is text for the clear to leave alone.
        addTriple(keep, 2, QStringLiteral("123"));
        child<QCheckBox>(m_page, s.box)->setChecked(false);
        child<QCheckBox>(m_page, s.zRc)->setChecked(false);
        child<QLineEdit>(m_page, s.low)->setText(QStringLiteral("1"));
        child<QLineEdit>(m_page, s.high)->setText(QStringLiteral("4"));
        child<QRadioButton>(m_page, s.unite)->setChecked(true);
        child<QPlainTextEdit>(m_page, s.field)->setPlainText(QStringLiteral("456"));
    }

    clearPage({m_page}, ConditionPage::dingweisanma);

    for (bool keep : {false, true}) {
        const Side s = side(keep);
        QCOMPARE(child<ConditionList>(m_page, s.list)->rowCount(), 0); // both lists, 杀 and 定
        QVERIFY(child<QCheckBox>(m_page, s.box)->isChecked());
        QVERIFY(child<QCheckBox>(m_page, s.zRc)->isChecked());
        QCOMPARE(child<QLineEdit>(m_page, s.low)->text(), QStringLiteral("0"));
        QCOMPARE(child<QLineEdit>(m_page, s.high)->text(), QStringLiteral("0"));
        // Not part of this clear: the mode, the entry field, the position choice.
        QVERIFY(child<QRadioButton>(m_page, s.unite)->isChecked());
        QCOMPARE(child<QPlainTextEdit>(m_page, s.field)->toPlainText(), QStringLiteral("456"));
        // Index 2 from addTriple() is "1,3,4". It differs from the starting choice "1,2,3", so a
        // reset would be noticed.
        QCOMPARE(child<QComboBox>(m_page, s.choice)->currentText(), QStringLiteral("1,3,4"));
    }
}

void TestPositionTriplePage::fullClear()
{
    for (bool keep : {false, true}) {
        // Index 3, "2,3,4", is again not the starting choice, so the return to "1,2,3" below is a
        // visible change.
        addTriple(keep, 3, QStringLiteral("123"));
        child<QPlainTextEdit>(m_page, side(keep).field)->setPlainText(QStringLiteral("456"));
        child<QLineEdit>(m_page, side(keep).high)->setText(QStringLiteral("2"));
    }

    // Goes further than the page clear in pageClear(): the entry field and the position choice are
    // reset too.
    clearAll({m_page});

    for (bool keep : {false, true}) {
        const Side s = side(keep);
        QCOMPARE(child<ConditionList>(m_page, s.list)->rowCount(), 0);
        QVERIFY(child<QPlainTextEdit>(m_page, s.field)->toPlainText().isEmpty());
        QCOMPARE(child<QComboBox>(m_page, s.choice)->currentText(), QStringLiteral("1,2,3"));
        QCOMPARE(child<QLineEdit>(m_page, s.high)->text(), QStringLiteral("0"));
    }
}

void TestPositionTriplePage::screenshot()
{
    // Puts a row into each list so that the picture shows both editors filled.
    addTriple(false, 0, QStringLiteral("123 456 789"));
    addTriple(true, 2, QStringLiteral("012"));
    saveShot(m_page, QStringLiteral("dingweisanma"));
    // The file name here has to match the name given to saveShot().
    QVERIFY(QFile::exists(QStringLiteral("/tmp/shots/dingweisanma.png")));
}

// Generates main() with the application object and runs the class. The moc output is included
// after it because a class with Q_OBJECT is defined in this .cpp and not in a header.
QTEST_MAIN(TestPositionTriplePage)
#include "tst_position_triple_page.moc"
