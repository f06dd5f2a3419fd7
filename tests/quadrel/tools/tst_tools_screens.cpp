#include "CharacterReplaceDialog.h"
#include "CommonDataDialog.h"
#include "CompositionWindow.h"
#include "ConversionWindow.h"
#include "CountTableView.h"
#include "FileSetToolWindow.h"
#include "GroupToStraightDialog.h"
#include "InvestmentPlanDialog.h"
#include "NumberArea.h"
#include "NumberPictureDialog.h"
#include "QuickIntersectionWindow.h"
#include "RecordingTarget.h"
#include "ResultSortingDialog.h"
#include "toolrules/NumberScan.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;

// Every tool window rendered with content: each must paint a picture with more than a plain
// background. With QUADREL_SCREENSHOT_DIR set the pictures are kept for a look by eye.
class TstToolsScreens : public QObject
{
    Q_OBJECT

    static void shoot(QWidget& w, const QString& name)
    {
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage image = w.grab().toImage();
        QVERIFY(!image.isNull());
        QSet<QRgb> colours;
        for (int y = 0; y < image.height() && colours.size() < 8; y += 7)
            for (int x = 0; x < image.width() && colours.size() < 8; x += 7)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() >= 4, qPrintable(name));
        const QString dir = qEnvironmentVariable("QUADREL_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(image.save(dir + u'/' + name + u".png"_s));
        }
    }

private slots:
    void windows()
    {
        RecordingTarget target;
        target.result = u"0001 0123 0500 1234 5678 9999"_s;
        {
            CompositionWindow w(2, &target);
            w.frontArea()->setText(u"12 34 56"_s);
            w.backArea()->setText(u"78 90"_s);
            w.composeFree();
            shoot(w, u"qianhouhecheng"_s);
        }
        {
            CompositionWindow w(3, &target);
            w.frontArea()->setText(u"123 124 "_s);
            w.backArea()->setText(u"234 245 "_s);
            w.composeFree();
            shoot(w, u"hecheng"_s);
        }
        {
            ConversionWindow w(&target);
            w.sourceArea()->setText(u"12 34"_s);
            w.convert();
            shoot(w, u"zhuanhuan"_s);
        }
        {
            GroupToStraightDialog d;
            d.groupEdit()->setPlainText(u"1234 0011"_s);
            d.convert();
            shoot(d, u"zuxuanzhuanzhixuan"_s);
        }
        {
            QuickIntersectionWindow w(&target);
            w.boxA()->setPlainText(u"0001 0002 0003"_s);
            w.boxB()->setPlainText(u"0002 0003 0004"_s);
            w.compute();
            shoot(w, u"kuaijiejiaojichuli"_s);
        }
        {
            FileSetToolWindow w;
            shoot(w, u"wenbenjiaobingji"_s);
        }
        {
            CommonDataDialog d;
            shoot(d, u"changyongshuju"_s);
        }
        {
            CharacterReplaceDialog d;
            d.workArea()->setPlainText(u"0123\n4567\n8901"_s);
            shoot(d, u"tihuangongju"_s);
        }
        {
            InvestmentPlanDialog d;
            d.computePlan();
            shoot(d, u"touzijihua"_s);
        }
        {
            NumberPictureDialog d(&target);
            shoot(d, u"haomatupian"_s);
        }
    }

    void sortingOnFullResult()
    {
        ResultSortingDialog d(NumberScan::setText(NumberSet::all()));
        shoot(d, u"jieguopaixu_danzhi"_s);
        d.pages()->setCurrentIndex(1);
        shoot(d, u"jieguopaixu_duozhi"_s);
        d.pages()->setCurrentIndex(2);
        d.table(u"大小形态"_s)->sortBy(1, Qt::DescendingOrder);
        shoot(d, u"jieguopaixu_xingtai"_s);
    }
};

QTEST_MAIN(TstToolsScreens)
#include "tst_tools_screens.moc"
