/*
 * Opens the tool windows with sample input and hands each to ScreenCheck::verifyPainted, which
 * shows it, compares its size with its minimum size hint and looks for blank parts in a grab of
 * the screen. The second argument names the window in failure messages and in the file name of a
 * kept picture. In windows() each window has a block of its own, so it is destroyed before the
 * next one opens, while a single RecordingTarget outlives them and is shared by those that take
 * it. sortingOnFullResult() keeps one dialog open and checks its three pages in turn.
 */
#include "RecordingTarget.h"
#include "ScreenCheck.h"
#include "toolrules/NumberScan.h"
#include "tools/CharacterReplaceDialog.h"
#include "tools/CommonDataDialog.h"
#include "tools/CompositionWindow.h"
#include "tools/ConversionWindow.h"
#include "tools/CountTableView.h"
#include "tools/FileSetToolWindow.h"
#include "tools/GroupToStraightDialog.h"
#include "tools/InvestmentPlanDialog.h"
#include "tools/NumberArea.h"
#include "tools/NumberPictureDialog.h"
#include "tools/QuickIntersectionWindow.h"
#include "tools/ResultSortingDialog.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Every tool window rendered with content: each must paint more than a plain background, and
// nothing may be cut off at its size. With QUADREL_SCREENSHOT_DIR set the pictures are kept for
// a look by eye.
class TstToolsScreens : public QObject
{
    Q_OBJECT

private slots:
    void windows()
    {
        RecordingTarget target;
        // Filled before the first window is built, since the windows hold a pointer to this
        // target.
        target.result = u"0001 0123 0500 1234 5678 9999"_s;
        {
            CompositionWindow w(2, &target);
            w.frontArea()->setText(u"12 34 56"_s);
            w.backArea()->setText(u"78 90"_s);
            w.composeFree();
            ScreenCheck::verifyPainted(w, u"qianhouhecheng"_s);
        }
        {
            CompositionWindow w(3, &target);
            w.frontArea()->setText(u"123 124 "_s);
            w.backArea()->setText(u"234 245 "_s);
            w.composeFree();
            ScreenCheck::verifyPainted(w, u"hecheng"_s);
        }
        {
            ConversionWindow w(&target);
            w.sourceArea()->setText(u"12 34"_s);
            w.convert();
            ScreenCheck::verifyPainted(w, u"zhuanhuan"_s);
        }
        {
            GroupToStraightDialog d;
            d.groupEdit()->setPlainText(u"1234 0011"_s);
            d.convert();
            ScreenCheck::verifyPainted(d, u"zuxuanzhuanzhixuan"_s);
        }
        {
            QuickIntersectionWindow w(&target);
            w.boxA()->setPlainText(u"0001 0002 0003"_s);
            w.boxB()->setPlainText(u"0002 0003 0004"_s);
            w.compute();
            ScreenCheck::verifyPainted(w, u"kuaijiejiaojichuli"_s);
        }
        {
            FileSetToolWindow w;
            ScreenCheck::verifyPainted(w, u"wenbenjiaobingji"_s);
        }
        {
            CommonDataDialog d;
            ScreenCheck::verifyPainted(d, u"changyongshuju"_s);
        }
        {
            CharacterReplaceDialog d;
            d.workArea()->setPlainText(u"0123\n4567\n8901"_s);
            ScreenCheck::verifyPainted(d, u"tihuangongju"_s);
        }
        {
            InvestmentPlanDialog d;
            // No field is set here, so the plan comes from the dialog's start values.
            d.computePlan();
            ScreenCheck::verifyPainted(d, u"touzijihua"_s);
        }
        {
            NumberPictureDialog d(&target);
            ScreenCheck::verifyPainted(d, u"haomatupian"_s);
        }
    }

    void sortingOnFullResult()
    {
        ResultSortingDialog d(NumberScan::setText(NumberSet::all()));
        ScreenCheck::verifyPainted(d, u"jieguopaixu_danzhi"_s);
        // Selecting the page has to come first: a page's tables are made when it is selected, and
        // table() returns null until then, which would crash the sortBy() call below.
        d.pages()->setCurrentIndex(1);
        ScreenCheck::verifyPainted(d, u"jieguopaixu_duozhi"_s);
        d.pages()->setCurrentIndex(2);
        d.table(u"大小形态"_s)->sortBy(1, Qt::DescendingOrder);
        ScreenCheck::verifyPainted(d, u"jieguopaixu_xingtai"_s);
    }
};

QTEST_MAIN(TstToolsScreens)
#include "tst_tools_screens.moc"
