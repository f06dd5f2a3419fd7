/*
 * Builds each panel without a parent, fills it with sample input and passes it to shoot(), which
 * has its picture checked under the given name and then deletes it. The lists and fields are
 * locals made before the panels that use them, because a panel keeps working on its target until
 * it is gone. Where a panel reads its target on opening, the target is filled first; otherwise the
 * content is set on the panel itself.
 */
#include "ScreenCheck.h"
#include "panels/BankerBatch.h"
#include "panels/BankerEditPanel.h"
#include "panels/DigitPanel.h"
#include "panels/MultiSetPanel.h"
#include "panels/PairCodeWindow.h"
#include "panels/PositionDigitsBatch.h"
#include "panels/PositionToleranceBatch.h"
#include "panels/RelationWindow.h"
#include "panels/ShapePanel.h"
#include "panels/SplitGroupBatch.h"
#include "panels/SumDifferencePanel.h"
#include "panels/SumsPanel.h"
#include "widgets/ConditionList.h"
#include "widgets/MultiLineField.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;

// Every panel and form rendered with content: each must paint more than a plain background,
// and nothing may be cut off at its fixed size. With QUADREL_SCREENSHOT_DIR set the pictures
// are kept for a look by eye.
class TstPanelScreens : public QObject
{
    Q_OBJECT

    // Takes the panel (made with new, as the program makes it) and checks its picture.
    static void shoot(QWidget* w, const QString& name)
    {
        // Ownership is taken before the check, so the panel is deleted however this function is
        // left.
        std::unique_ptr<QWidget> owner(w);
        // With this attribute left on, closing the widget would delete it, and the unique_ptr
        // would then delete it a second time.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        ScreenCheck::verifyPainted(*w, name);
    }

private slots:
    void batchForms()
    {
        // One list can serve all four forms because shoot() deletes each form before the next is
        // made.
        ConditionList list(u"lv"_s, {{u"序号"_s, 600}, {u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 1000}});
        auto* tolerance = new PositionToleranceBatch(&list, nullptr);
        tolerance->entry()->setPlainText(u"d:123/123/123/*:0-1\ns:12/*/3/*:0-1"_s);
        shoot(tolerance, u"Form28"_s);
        auto* split = new SplitGroupBatch(&list, nullptr);
        split->entry()->setPlainText(u"0123/456/789:01"_s);
        shoot(split, u"Form29"_s);
        auto* digits = new PositionDigitsBatch(&list, {u"千百十个有码"_s, u"千个有码"_s}, nullptr);
        digits->entry()->setPlainText(u"123:012\n24:5"_s);
        shoot(digits, u"Form33"_s);
        auto* bankers = new BankerBatch(&list, nullptr);
        bankers->entry()->setPlainText(u"12345=123\n3579=12"_s);
        shoot(bankers, u"Form7"_s);
    }

    void advancedWindows()
    {
        auto* relation = new RelationWindow(nullptr);
        relation->choice(0)->setCurrentIndex(1);
        relation->findChild<QPushButton*>(u"PushButton2"_s)->click();
        relation->calculate();
        shoot(relation, u"Form22"_s);
        // The same class serves both widths, and the sample codes must have as many digits as the
        // width: "12 23 " for 2, "123 " for 3.
        for (int width : {2, 3}) {
            auto* pair = new PairCodeWindow(width, nullptr);
            pair->findChild<QPlainTextEdit*>(u"fe"_s)->setPlainText(width == 2 ? u"12 23 "_s : u"123 "_s);
            pair->findChild<QCheckBox*>(u"cb_1"_s)->setChecked(true);
            // The codes and the ticked count come first, because addRow() works on what has been
            // entered and calculate() on the rows.
            pair->addRow();
            pair->calculate();
            shoot(pair, width == 2 ? u"Form32"_s : u"Form34"_s);
        }
    }

    void pickPanels()
    {
        QLineEdit field;
        // The text is set before the panel is made, so that the picture shows lit keys.
        field.setText(u"135"_s);
        shoot(new DigitPanel(&field, nullptr), u"Form15"_s);
        QLineEdit hecha;
        // This is the form the panel itself writes: digits, equals sign, counts, then ":1".
        hecha.setText(u"0123=12:1"_s);
        QCheckBox counted;
        shoot(new SumDifferencePanel(&hecha, &counted, nullptr), u"Form24"_s);
        QLineEdit sums;
        sums.setText(u"3 10 12 "_s);
        shoot(new SumsPanel(&sums, nullptr), u"Form30"_s);
        ConditionList bankers(u"lvdm"_s, {{u"序号"_s, 600}, {u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 1000}});
        // The row has to exist before the panel is opened on row number 1.
        bankers.appendRow({u"357"_s, u"1,2"_s, u"1"_s});
        shoot(new BankerEditPanel(&bankers, 1, nullptr), u"Form17"_s);
        MultiLineField compound(u"fe_ljfs"_s);
        auto* multi = new MultiSetPanel(&compound, u"dfs"_s, nullptr);
        // A row put straight into the panel's list, one text for each of the four positions, saves
        // pressing the keys.
        multi->list()->appendRow({u"01"_s, u"23"_s, u"45"_s, u"67"_s});
        shoot(multi, u"Form18"_s);
        ConditionList shapes(u"lv"_s, {{u"序"_s, 400}, {u"a"_s, 1000}, {u"b"_s, 1000}, {u"c"_s, 0}});
        auto* shape = new ShapePanel(&shapes, nullptr);
        // One ticked box among unticked ones puts both states into the picture.
        shape->findChild<QCheckBox*>(u"cbdx_0"_s)->setChecked(true);
        shoot(shape, u"Form6"_s);
    }
};

QTEST_MAIN(TstPanelScreens)
#include "tst_panel_screens.moc"
