/*
 * Drives the conversion windows as a user would: it fills the input areas, clicks buttons found by
 * their captions and reads the result area and the count label. Exported numbers arrive in a
 * RecordingTarget, which stands in for the main window. The last test also goes through the system
 * clipboard.
 */
#include "RecordingTarget.h"
#include "tools/CompositionWindow.h"
#include "tools/ConversionWindow.h"
#include "tools/GroupToStraightDialog.h"
#include "tools/NumberArea.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

// The four conversion windows through their buttons.
class TstToolsConversions : public QObject
{
    Q_OBJECT

    static QPushButton* button(QWidget& w, const QString& caption)
    {
        // The caption must match in full, arrows included; without a match the result is null.
        for (auto* b : w.findChildren<QPushButton*>())
            if (b->text() == caption)
                return b;
        return nullptr;
    }

private slots:
    void twoDigitComposition()
    {
        RecordingTarget target;
        CompositionWindow w(2, &target);
        QCOMPARE(w.windowTitle(), QStringLiteral("前二、后二合成四码"));
        QVERIFY(!w.isModal());
        w.frontArea()->setText(u"12 34"_s);
        w.backArea()->setText(u"56\r\n78"_s);
        // The direct way pairs by position, 12 with 56 and 34 with 78. The free way further down
        // joins each front with each back, giving 2 x 2 = 4 numbers.
        button(w, u">>直接合成四码>>"_s)->click();
        QCOMPARE(w.resultArea()->text(), QStringLiteral("1256 3478"));
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：2"));
        button(w, u">>自由合成四码>>"_s)->click();
        QCOMPARE(w.resultArea()->text(), QStringLiteral("1256 1278 3456 3478"));
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：4"));
        // The second menu entry delivers to KeepStraight, and it sends what the result area shows
        // now, the four numbers of the free way.
        button(w, u"导出号码"_s)->menu()->actions().at(1)->trigger();
        QCOMPARE(target.delivered.value(0).first, NumberTarget::Field::KeepStraight);
        QCOMPARE(target.delivered.value(0).second, QStringLiteral("1256 1278 3456 3478"));
    }

    void threeDigitCompositionAndFormat()
    {
        CompositionWindow w(3, nullptr);
        QCOMPARE(w.windowTitle(), QStringLiteral("前三后三合成四码"));
        w.frontArea()->setText(u"123124"_s);
        // The button is looked up inside the front area, so the back area isn't touched.
        button(*w.frontArea(), u"格式化"_s)->click();
        QCOMPARE(w.frontArea()->text(), QStringLiteral("123 124 "));
        w.backArea()->setText(u"245 246"_s);
        // Three-digit parts join where the last two digits of the front equal the first two of the
        // back: 124 fits 245 and 246, while 123 fits neither.
        button(w, u">>自由合成四码"_s)->click();
        QCOMPARE(w.resultArea()->text(), QStringLiteral("1245 1246"));
        // By position 123 meets 245 and fails, and 124 meets 246 and gives 1246.
        button(w, u">>直接合成四码"_s)->click();
        QCOMPARE(w.resultArea()->text(), QStringLiteral("1246"));
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：1"));
    }

    void twoWayConversion()
    {
        ConversionWindow w(nullptr);
        w.sourceArea()->setText(u"1234 5678 1299"_s);
        // This mode keeps the first two digits; 1234 and 1299 both give 12, which is listed once.
        w.setMode(4);
        button(w, u"转换"_s)->click();
        QCOMPARE(w.resultArea()->text(), QStringLiteral("12 56"));
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：2"));
        w.sourceArea()->setText(u"07"_s);
        // This mode goes the other way: 07 is taken as the last two digits, and the 100 possible
        // beginnings are put in front.
        w.setMode(1);
        button(w, u"转换"_s)->click();
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：100"));
        QVERIFY(w.resultArea()->text().startsWith(QStringLiteral("0007 0107 0207")));
    }

    void groupToStraight()
    {
        GroupToStraightDialog d;
        QVERIFY(d.isModal());
        QCOMPARE(d.countLabel()->text(), QStringLiteral("注数：0"));
        QGuiApplication::clipboard()->setText(QStringLiteral("组选：0011,7777"));
        button(d, u"粘贴组选号码"_s)->click();
        button(d, u"号码规范化处理"_s)->click();
        QCOMPARE(d.groupEdit()->toPlainText(), QStringLiteral("0011 7777 "));
        button(d, u">>>>转成直选号码 >>>>"_s)->click();
        // 0011 has 4! / (2! x 2!) = 6 different orders and 7777 has one, which makes the 7 shown
        // in the label.
        QCOMPARE(d.straightEdit()->toPlainText(), QStringLiteral("0011 0101 0110 1001 1010 1100 7777"));
        QCOMPARE(d.countLabel()->text(), QStringLiteral("注数：7"));
        button(d, u"复制直选号码"_s)->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), d.straightEdit()->toPlainText());
    }
};

QTEST_MAIN(TstToolsConversions)
#include "tst_tools_conversions.moc"
