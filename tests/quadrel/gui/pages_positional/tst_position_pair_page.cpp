// The tab "定位二码": bindings, the position-pair editors and the page clears.
#include "ModelTestKit.h"
#include "PageTestKit.h"
#include "RandomModel.h"
#include "pages/positional/PositionPairPage.h"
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

// The page holds two editors of the same build. The kill editor has names ending in _s and
// position choices 0 and 1; the keep editor has names ending in _d and choices 2 and 3. m_page and
// m_messages come from the base class.
class TestPositionPairPage : public PageTestCase<PositionPairPage>
{
    Q_OBJECT
private slots:
    // A page that fails to open fails init(), and Qt Test then skips the test function, so the
    // tests can use m_page without checking it.
    void init() { QVERIFY(openPage()); }
    void cleanup() { closePage(); }

    void controlsAtStart();
    void add_data();
    void add();
    void fieldActions();
    void deleteAndClear();
    void toleranceStepping_data();
    void toleranceStepping();
    void pageClear();
    void fullClear();
    void screenshot();

private:
    // Enters one pair as a user would. It does not check the outcome, because add() also uses it
    // for entries that are refused.
    void addPair(bool keep, int first, int second, const QString& field);
};

void TestPositionPairPage::addPair(bool keep, int first, int second, const QString& field)
{
    // First of two neighbouring choice boxes: the keep editor uses 2 and 3, the kill editor 0 and
    // 1.
    const int choice = keep ? 2 : 0;
    child<QComboBox>(m_page, QStringLiteral("cbx_dw_") + QString::number(choice))->setCurrentIndex(first);
    child<QComboBox>(m_page, QStringLiteral("cbx_dw_") + QString::number(choice + 1))
        ->setCurrentIndex(second);
    child<QPlainTextEdit>(m_page, keep ? QStringLiteral("fe_dw2m_d") : QStringLiteral("fe_dw2m_s"))
        ->setPlainText(field);
    // Must come last, since the click takes the positions and the text as they stand at that
    // moment. An accepted entry then empties the field.
    click(m_page, keep ? QStringLiteral("pb_opdwlm_d") : QStringLiteral("pb_opdwlm_s"));
}

void TestPositionPairPage::controlsAtStart()
{
    // All four choices start on the same position, so an entry made without touching them names
    // one position twice.
    for (int i = 0; i < 4; ++i) {
        auto* choice = child<QComboBox>(m_page, QStringLiteral("cbx_dw_") + QString::number(i));
        QCOMPARE(choice->currentText(), QStringLiteral("千"));
        QCOMPARE(choice->count(), 4);
        QCOMPARE(choice->itemText(3), QStringLiteral("个"));
    }
    // Pairs of object name and caption. Looking them up as QAbstractButton lets one loop cover
    // push buttons, check boxes and radio buttons.
    const QList<QPair<QString, QString>> captions{
        {QStringLiteral("pb_opdwlm_s"), QStringLiteral("添加")},
        {QStringLiteral("pb_format_2"), QStringLiteral("规范化")},
        {QStringLiteral("pb_12"), QStringLiteral("复制")},
        {QStringLiteral("pb_13"), QStringLiteral("粘贴")},
        {QStringLiteral("pb_14"), QStringLiteral("删除")},
        {QStringLiteral("pb_15"), QStringLiteral("清空")},
        {QStringLiteral("pb_opdwlm_d"), QStringLiteral("添加")},
        {QStringLiteral("pb_format_3"), QStringLiteral("规范化")},
        {QStringLiteral("pb_55"), QStringLiteral("复制")},
        {QStringLiteral("pb_56"), QStringLiteral("粘贴")},
        {QStringLiteral("pb_57"), QStringLiteral("删除")},
        {QStringLiteral("pb_58"), QStringLiteral("清空")},
        {QStringLiteral("cb_dwlm_rc"), QStringLiteral("杀-定位两码 单独容错")},
        {QStringLiteral("cb_dwlm_rc_d"), QStringLiteral("定-定位两码 单独容错")},
        {QStringLiteral("rb_dwduoma_4"), QStringLiteral("计算交集模式")},
        {QStringLiteral("rb_dwduoma_5"), QStringLiteral("计算并集模式")},
        {QStringLiteral("rb_dwduoma_6"), QStringLiteral("计算交集模式")},
        {QStringLiteral("rb_dwduoma_7"), QStringLiteral("计算并集模式")},
        {QStringLiteral("cb_zRc_17"), QStringLiteral("杀-定位两码 （格式：** **）")},
        {QStringLiteral("cb_zRc_18"), QStringLiteral("定-定位两码 （格式：** **）")},
        {QStringLiteral("cb_ZRC_dz_0"), QStringLiteral("容错")},
    };
    for (const auto& [name, caption] : captions)
        QCOMPARE(child<QAbstractButton>(m_page, name)->text(), caption);
    for (const QString& name : {QStringLiteral("lv_dw2m_s"), QStringLiteral("lv_dw2m_d")}) {
        auto* list = child<ConditionList>(m_page, name);
        QCOMPARE(list->headerItem()->text(0), QStringLiteral("序号"));
        QCOMPARE(list->headerItem()->text(1), QStringLiteral("定位"));
        QCOMPARE(list->headerItem()->text(2), QStringLiteral("定位内容"));
        // At 1440 twips per inch and 96 pixels per inch a pixel is 15 twips, and 1600 / 15 =
        // 106.67 rounds to 107.
        QCOMPARE(list->columnWidth(2), 107); // 1600 twips
    }
    for (const QString& name : {QStringLiteral("fe_dwlm_s_rc_0"), QStringLiteral("fe_dwlm_s_rc_1"),
                                QStringLiteral("fe_dwlm_d_rc_0"), QStringLiteral("fe_dwlm_d_rc_1")})
        QCOMPARE(child<QLineEdit>(m_page, name)->text(), QStringLiteral("0"));
    // Buttons 4 and 6 are checked at the same time, so the modes of the two editors must form
    // separate radio groups.
    QVERIFY(child<QRadioButton>(m_page, QStringLiteral("rb_dwduoma_4"))->isChecked());
    QVERIFY(child<QRadioButton>(m_page, QStringLiteral("rb_dwduoma_6"))->isChecked());
    QVERIFY(child<QLineEdit>(m_page, QStringLiteral("fe_dz_0"))->text().isEmpty());
}

// An empty row means that the entry must not reach the list, and an empty message that no refusal
// text is expected. The position numbers are indexes into the choices: 0 is 千, 1 is 百, 3 is 个.
void TestPositionPairPage::add_data()
{
    QTest::addColumn<bool>("keep");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("row");

    // Commas and semicolons become spaces and each pair is followed by one, so "12,34;56" is
    // stored as "12 34 56 " with a space at the end.
    QTest::newRow("keep 千-个") << true << 0 << 3 << QStringLiteral("12,34;56") << QString()
                                << QStringList{QStringLiteral("千-个"), QStringLiteral("12 34 56 ")};
    // The keep editor insists on the order of the positions; the kill editor accepts the same
    // reversed choice two rows below and stores it as 百-千.
    QTest::newRow("keep 百 then 千") << true << 1 << 0 << QStringLiteral("12")
                                     << QStringLiteral("位序颠倒，请重新输入！") << QStringList();
    QTest::newRow("kill 百 then 千") << false << 1 << 0 << QStringLiteral("12 34") << QString()
                                     << QStringList{QStringLiteral("百-千"), QStringLiteral("12 34 ")};
    QTest::newRow("kill same position")
        << false << 2 << 2 << QStringLiteral("12") << QStringLiteral("两个位置不能指向同一位置，请重新输入！")
        << QStringList();
    // Equal positions get their own message in the keep editor too, not the one about reversed
    // order.
    QTest::newRow("keep same position")
        << true << 3 << 3 << QStringLiteral("12") << QStringLiteral("两个位置不能指向同一位置，请重新输入！")
        << QStringList();
    // Both positions are equal here as well, yet no message is expected: an empty field ends the
    // add before the positions are compared.
    QTest::newRow("empty field") << true << 0 << 0 << QString() << QString() << QStringList();
    // The field is not empty but holds no digits, which is refused with a format message instead
    // of being ignored.
    QTest::newRow("only separators") << false << 0 << 1 << QStringLiteral(",;")
                                     << QStringLiteral("内容输入格式不正确，请检查！") << QStringList();
}

void TestPositionPairPage::add()
{
    QFETCH(bool, keep);
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, field);
    QFETCH(QString, message);
    QFETCH(QStringList, row);

    auto* own =
        child<ConditionList>(m_page, keep ? QStringLiteral("lv_dw2m_d") : QStringLiteral("lv_dw2m_s"));
    auto* otherList =
        child<ConditionList>(m_page, keep ? QStringLiteral("lv_dw2m_s") : QStringLiteral("lv_dw2m_d"));
    auto* fieldEdit =
        child<QPlainTextEdit>(m_page, keep ? QStringLiteral("fe_dw2m_d") : QStringLiteral("fe_dw2m_s"));
    // With one row already present, a refused entry leaves a count of 1, and an accepted one has
    // to be appended behind it as number 2.
    own->appendRow({QStringLiteral("千-百"), QStringLiteral("00 ")});

    addPair(keep, first, second, field);

    // The other editor's list must stay empty whether the entry is accepted or refused.
    QCOMPARE(otherList->rowCount(), 0);
    if (row.isEmpty()) {
        QCOMPARE(own->rowCount(), 1);
        QCOMPARE(fieldEdit->toPlainText(), field); // a refused entry keeps what was typed
    } else {
        QCOMPARE(own->rows(), (ConditionRows{{QStringLiteral("千-百"), QStringLiteral("00 ")}, row}));
        QCOMPARE(own->topLevelItem(1)->text(0), QStringLiteral("2"));
        QVERIFY(fieldEdit->toPlainText().isEmpty());
    }
    // Runs for accepted and refused entries alike, so an unexpected prompt after a successful add
    // is also checked for.
    checkPrompt(*m_messages, message);
    // The choices keep their selection.
    QCOMPARE(child<QComboBox>(m_page, keep ? QStringLiteral("cbx_dw_2") : QStringLiteral("cbx_dw_0"))
                 ->currentIndex(),
             first);
}

void TestPositionPairPage::fieldActions()
{
    auto* field = child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_s"));
    // Normalizing drops whatever separates the digits and regroups them in twos: 12,34 / 567 is
    // read as 1234567 and becomes "12 34 56 7 ". An odd last digit stays as a group of its own.
    field->setPlainText(QStringLiteral("12,34\r\n567"));
    click(m_page, QStringLiteral("pb_format_2"));
    QCOMPARE(field->toPlainText(), QStringLiteral("12 34 56 7 "));

    auto* keepField = child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_d"));
    // Single digits are joined across their separators, so 9;8;7;6 gives "98 76 ".
    keepField->setPlainText(QStringLiteral("9;8;7;6"));
    click(m_page, QStringLiteral("pb_format_3"));
    QCOMPARE(keepField->toPlainText(), QStringLiteral("98 76 "));

    // 复制 puts the field on the clipboard; 粘贴 of the other editor replaces its field with it.
    QGuiApplication::clipboard()->setText(QStringLiteral("old"));
    click(m_page, QStringLiteral("pb_12"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("12 34 56 7 "));
    click(m_page, QStringLiteral("pb_56"));
    QCOMPARE(keepField->toPlainText(), QStringLiteral("12 34 56 7 "));
    keepField->setPlainText(QStringLiteral("55"));
    click(m_page, QStringLiteral("pb_55"));
    // Replaces what was just copied, so the paste must take the clipboard's present text. It
    // arrives unchanged as "01 23", without the closing space that normalizing would add.
    QGuiApplication::clipboard()->setText(QStringLiteral("01 23"));
    click(m_page, QStringLiteral("pb_13"));
    QCOMPARE(field->toPlainText(), QStringLiteral("01 23"));

    // A text edit receives its mouse events through the viewport, so the double click is sent
    // there. It empties only the field that was clicked.
    QTest::mouseDClick(field->viewport(), Qt::LeftButton);
    QVERIFY(field->toPlainText().isEmpty());
    QCOMPARE(keepField->toPlainText(), QStringLiteral("55"));
    QTest::mouseDClick(keepField->viewport(), Qt::LeftButton);
    QVERIFY(keepField->toPlainText().isEmpty());
}

void TestPositionPairPage::deleteAndClear()
{
    auto* list = child<ConditionList>(m_page, QStringLiteral("lv_dw2m_s"));
    // The second column differs in each row, so the remaining texts show which rows were deleted.
    const ConditionRows rows{{QStringLiteral("千-百"), QStringLiteral("11 ")},
                             {QStringLiteral("千-十"), QStringLiteral("22 ")},
                             {QStringLiteral("千-个"), QStringLiteral("33 ")},
                             {QStringLiteral("百-十"), QStringLiteral("44 ")},
                             {QStringLiteral("百-个"), QStringLiteral("55 ")}};
    list->setRows(rows);

    // No row clicked: row 1 goes.
    click(m_page, QStringLiteral("pb_14"));
    QCOMPARE(column(list, 1), (QStringList{QStringLiteral("22 "), QStringLiteral("33 "),
                                           QStringLiteral("44 "), QStringLiteral("55 ")}));
    // The last row clicked and deleted, then delete again: the new last row goes.
    clickRow(list, 4);
    QCOMPARE(list->currentRowNumber(), 4);
    click(m_page, QStringLiteral("pb_14"));
    // The current row stays at 4 while only three rows remain, so this click falls back to the
    // last one and removes "44 ". Unlike the list of the sum and difference editor, the number
    // does not move up after a delete.
    click(m_page, QStringLiteral("pb_14"));
    QCOMPARE(column(list, 1), (QStringList{QStringLiteral("22 "), QStringLiteral("33 ")}));
    QCOMPARE(list->currentRowNumber(), 4);
    // A clicked row in range goes itself.
    list->setRows(rows);
    clickRow(list, 2);
    click(m_page, QStringLiteral("pb_14"));
    QCOMPARE(column(list, 1), (QStringList{QStringLiteral("11 "), QStringLiteral("33 "),
                                           QStringLiteral("44 "), QStringLiteral("55 ")}));

    // The keep editor's buttons act on its own list only.
    auto* keep = child<ConditionList>(m_page, QStringLiteral("lv_dw2m_d"));
    keep->setRows(rows);
    // No row of this list was clicked, so its row 1 goes and four of the five remain.
    click(m_page, QStringLiteral("pb_57"));
    QCOMPARE(keep->rowCount(), 4);
    // The kill list also holds 4, left from its own five by the delete above; the keep editor's
    // buttons must not change that number.
    QCOMPARE(list->rowCount(), 4);
    click(m_page, QStringLiteral("pb_58"));
    QCOMPARE(keep->rowCount(), 0);
    QCOMPARE(list->rowCount(), 4);
    click(m_page, QStringLiteral("pb_57")); // empty list: nothing happens
    click(m_page, QStringLiteral("pb_15"));
    QCOMPARE(list->rowCount(), 0);
    // Neither deleting from an empty list nor clearing one may raise a prompt.
    QCOMPARE(m_messages->count(), 0);
}

// One row for each of the four tolerance fields. The arrow buttons are found from the field's
// name, so the name is all the data that is needed.
void TestPositionPairPage::toleranceStepping_data()
{
    QTest::addColumn<QString>("field");
    QTest::newRow("杀 low") << QStringLiteral("fe_dwlm_s_rc_0");
    QTest::newRow("杀 high") << QStringLiteral("fe_dwlm_s_rc_1");
    QTest::newRow("定 low") << QStringLiteral("fe_dwlm_d_rc_0");
    QTest::newRow("定 high") << QStringLiteral("fe_dwlm_d_rc_1");
}

void TestPositionPairPage::toleranceStepping()
{
    // Step kind: the arrows work on the number shown, typed or not; down stops at 0.
    QFETCH(QString, field);
    auto* edit = child<QLineEdit>(m_page, field);
    // Arrow names are made from the field's: fe_dwlm_s_rc_0 gives ud_fe_dwlm_s_rc_0_up and
    // ud_fe_dwlm_s_rc_0_down.
    auto* up = child<QAbstractButton>(m_page, QStringLiteral("ud_") + field + QStringLiteral("_up"));
    auto* down = child<QAbstractButton>(m_page, QStringLiteral("ud_") + field + QStringLiteral("_down"));
    // Stepping down from the initial 0 must not give a negative number.
    QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("0"));
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("1"));
    // Text set from outside has to count as the starting value: up must give 6, not 2 as a counter
    // kept by the arrows would.
    edit->setText(QStringLiteral("5"));
    QTest::mouseClick(up, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("6"));
    // One click more than needed: six take the value from 6 to 0, and the seventh must leave it
    // there.
    for (int i = 0; i < 7; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    QCOMPARE(edit->text(), QStringLiteral("0"));
}

void TestPositionPairPage::pageClear()
{
    // The pairs are added before the controls below are changed, because addPair() sets the
    // choices itself and an accepted entry empties its field.
    addPair(false, 0, 1, QStringLiteral("12"));
    addPair(true, 0, 1, QStringLiteral("34"));
    // From here on the boxes and tolerances get values that differ from those expected after the
    // clear, so an untouched control would be noticed.
    child<QCheckBox>(m_page, QStringLiteral("cb_dwlm_rc"))->setChecked(false);
    child<QCheckBox>(m_page, QStringLiteral("cb_dwlm_rc_d"))->setChecked(false);
    child<QLineEdit>(m_page, QStringLiteral("fe_dwlm_s_rc_0"))->setText(QStringLiteral("2"));
    child<QLineEdit>(m_page, QStringLiteral("fe_dwlm_d_rc_1"))->setText(QStringLiteral("3"));
    child<QCheckBox>(m_page, QStringLiteral("cb_zRc_17"))->setChecked(false);
    child<QCheckBox>(m_page, QStringLiteral("cb_zRc_18"))->setChecked(false);
    child<QRadioButton>(m_page, QStringLiteral("rb_dwduoma_5"))->setChecked(true);
    // Has to follow addPair(), which put this choice on 1; the check after the clear expects the
    // value 3, shown as 个.
    child<QComboBox>(m_page, QStringLiteral("cbx_dw_1"))->setCurrentIndex(3);
    child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_s"))->setPlainText(QStringLiteral("56"));

    // Clears only the page named by the second argument, whereas clearAll() in fullClear() takes
    // no page name and also resets the choices and entry fields.
    clearPage({m_page}, ConditionPage::dingweierma);

    QCOMPARE(child<ConditionList>(m_page, QStringLiteral("lv_dw2m_s"))->rowCount(), 0);
    QCOMPARE(child<ConditionList>(m_page, QStringLiteral("lv_dw2m_d"))->rowCount(), 0);
    for (const QString& box : {QStringLiteral("cb_dwlm_rc"), QStringLiteral("cb_dwlm_rc_d"),
                               QStringLiteral("cb_zRc_17"), QStringLiteral("cb_zRc_18")})
        QVERIFY2(child<QCheckBox>(m_page, box)->isChecked(), qPrintable(box));
    for (const QString& field : {QStringLiteral("fe_dwlm_s_rc_0"), QStringLiteral("fe_dwlm_s_rc_1"),
                                 QStringLiteral("fe_dwlm_d_rc_0"), QStringLiteral("fe_dwlm_d_rc_1")})
        QCOMPARE(child<QLineEdit>(m_page, field)->text(), QStringLiteral("0"));
    // The page clear leaves the mode, the entry field and the position choices as they were.
    QVERIFY(child<QRadioButton>(m_page, QStringLiteral("rb_dwduoma_5"))->isChecked());
    QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dw_1"))->currentText(), QStringLiteral("个"));
    QCOMPARE(child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_s"))->toPlainText(), QStringLiteral("56"));
}

// The clear of everything goes further than the page clear: position choices return to 千, and both
// entry fields and fe_dz_0 become empty.
void TestPositionPairPage::fullClear()
{
    for (int i = 0; i < 4; ++i)
        child<QComboBox>(m_page, QStringLiteral("cbx_dw_") + QString::number(i))
            ->setCurrentIndex(i == 0 ? 2 : 3);
    child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_s"))->setPlainText(QStringLiteral("12"));
    // addPair() below works on the kill editor only, so this text is still in the field when the
    // clear runs.
    child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_d"))->setPlainText(QStringLiteral("34"));
    child<QLineEdit>(m_page, QStringLiteral("fe_dz_0"))->setText(QStringLiteral("1234"));
    addPair(false, 0, 1, QStringLiteral("12"));

    clearAll({m_page});

    for (int i = 0; i < 4; ++i)
        QCOMPARE(child<QComboBox>(m_page, QStringLiteral("cbx_dw_") + QString::number(i))->currentText(),
                 QStringLiteral("千"));
    QVERIFY(child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_s"))->toPlainText().isEmpty());
    QVERIFY(child<QPlainTextEdit>(m_page, QStringLiteral("fe_dw2m_d"))->toPlainText().isEmpty());
    QVERIFY(child<QLineEdit>(m_page, QStringLiteral("fe_dz_0"))->text().isEmpty());
    QCOMPARE(child<ConditionList>(m_page, QStringLiteral("lv_dw2m_s"))->rowCount(), 0);
}

void TestPositionPairPage::screenshot()
{
    // Gives each list a row before the picture is taken; the positions are in order, as the keep
    // editor demands.
    addPair(false, 0, 3, QStringLiteral("12 34 56 78 90"));
    addPair(true, 1, 2, QStringLiteral("01 23"));
    saveShot(m_page, QStringLiteral("dingweierma"));
    // Checks only that an image exists under this name; its content is not compared.
    QVERIFY(QFile::exists(QStringLiteral("/tmp/shots/dingweierma.png")));
}

// As the test class sits in a .cpp file, its moc code has to be included below it.
QTEST_MAIN(TestPositionPairPage)
#include "tst_position_pair_page.moc"
