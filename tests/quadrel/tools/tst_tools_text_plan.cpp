/*
 * Sets the fields of the character replacement and investment plan dialogs through their
 * accessors, starts the action by a direct call and compares the resulting text, grid or saved
 * file. MessageRecorder catches refusals, while QuestionBox and FileDialog are given their answer
 * before the call that would open them. Most steps build on the state left by the step before,
 * such as a list choice or the replaced text, so their order within a test matters. Visibility is
 * asked with isVisibleTo() because the dialogs concerned are not shown.
 */
#include "MessageRecorder.h"
#include "tools/CharacterReplaceDialog.h"
#include "tools/InvestmentPlanDialog.h"
#include "widgets/FileDialog.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

// The character replacement window and the investment plan window.
class TstToolsTextPlan : public QObject
{
    Q_OBJECT

private slots:
    void replaceLineBreaksBySpaces()
    {
        MessageRecorder messages;
        CharacterReplaceDialog d;
        QVERIFY(d.isModal());
        QCOMPARE(d.findList()->currentText(), QString());
        d.workArea()->setPlainText(u"0123\n4567"_s);
        // The list entries are names that stand for characters: this one for a line break, the
        // next for a space.
        d.findList()->setCurrentText(QStringLiteral("回车"));
        d.replaceList()->setCurrentText(QStringLiteral("空格"));
        d.replace();
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("0123 4567"));
        d.findList()->setCurrentText(QStringLiteral("无"));
        d.replace();
        QCOMPARE(messages.count(), 0);
        // An empty work area is refused with a message even though both lists hold a valid choice.
        d.workArea()->clear();
        d.findList()->setCurrentText(QStringLiteral("空格"));
        d.replace();
        QCOMPARE(messages.lastText(), QStringLiteral("操作区字符串为空！"));
    }

    // The two lists are wide enough to read every entry comfortably; a list left blank takes the
    // text of its 其他字符 field.
    void characterListsShowEntriesAndFallBackToFreeField()
    {
        MessageRecorder messages;
        CharacterReplaceDialog d;
        d.show();
        // The widths measured below come from the layout, which is settled once the window is on
        // the screen.
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (QComboBox* list : {d.findList(), d.replaceList()}) {
            // At least as wide as its caption "所要查找的字符" (a bare fit of "回车" was 54 px).
            const int caption = list->fontMetrics().horizontalAdvance(u"所要查找的字符"_s);
            QVERIFY2(list->width() >= caption, qPrintable(u"%1 < %2"_s.arg(list->width()).arg(caption)));
            QStyleOptionComboBox option;
            // initFrom() copies the general widget state but knows nothing of combo boxes, so
            // editable is set by hand. The style then returns the rectangle left for the text,
            // without the arrow button.
            option.initFrom(list);
            option.editable = list->isEditable();
            const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, list);
            for (int i = 0; i < list->count(); ++i)
                QVERIFY2(field.width() >= list->fontMetrics().horizontalAdvance(list->itemText(i)),
                         qPrintable(list->itemText(i) + u" in "_s + QString::number(field.width())));
        }

        d.workArea()->setPlainText(u"01x23\n45x67"_s);
        // The find list is still blank from the start, so the "x" of the free field is what gets
        // searched.
        d.findFree()->setText(u"x"_s);
        d.replaceList()->setCurrentText(QStringLiteral("逗号"));
        d.replace();
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("01,23\n45,67"));
        d.findFree()->clear();
        d.findList()->setCurrentText(QStringLiteral("逗号"));
        // The roles are now exchanged: the find side uses its list, and the emptied replace list
        // lets the free field supply "--".
        d.replaceList()->setCurrentText(QString());
        d.replaceFree()->setText(u"--"_s);
        d.replace();
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("01--23\n45--67"));
        QCOMPARE(messages.count(), 0);
    }

    void columnOperations()
    {
        MessageRecorder messages;
        CharacterReplaceDialog d;
        QCOMPARE(d.operation()->currentText(), QStringLiteral("插入"));
        QCOMPARE(d.position()->currentText(), QStringLiteral("前"));
        // The second column number belongs to deleting, so it is hidden while the operation is
        // inserting.
        QVERIFY(!d.columnM()->isVisibleTo(&d));
        d.workArea()->setPlainText(u"0123\n4567"_s);
        d.columnN()->setText(u"2"_s);
        d.position()->setCurrentText(QStringLiteral("后"));
        d.content()->setText(u"-"_s);
        d.runColumnOperation();
        // Columns count from 1, so "after column 2" turns 0123 into 01-23. The operation ends
        // every line with a line break, the last one included.
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("01-23\n45-67\n"));

        d.operation()->setCurrentText(QStringLiteral("删除"));
        QVERIFY(d.columnM()->isVisibleTo(&d));
        QVERIFY(!d.position()->isVisibleTo(&d));
        d.workArea()->setPlainText(u"0123\n\n4567"_s);
        d.columnN()->setText(u"2"_s);
        d.columnM()->setText(u"5"_s);
        // Has to be set first, since runColumnOperation() asks its question before it returns.
        // Column 5 lies beyond the four characters of each line, and the text is left as it was.
        QuestionBox::setNextAnswer(true);
        d.runColumnOperation();
        QCOMPARE(QuestionBox::lastText(), QStringLiteral("删除操作超过现有列边界"));
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("0123\n\n4567"));
        d.columnM()->setText(u"3"_s);
        d.runColumnOperation();
        // Columns 2 to 3 are removed with both ends included: 0123 becomes 03 and 4567 becomes 47.
        // The empty line between them is dropped.
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("03\n47\n"));
        d.columnN()->setText(u"x"_s);
        d.runColumnOperation();
        // A column that is not a number is refused, and the text keeps its last state.
        QVERIFY(messages.lastText().startsWith(QStringLiteral("列号")));
        QCOMPARE(d.workArea()->toPlainText(), QStringLiteral("03\n47\n"));
    }

    void planOnStartValuesAndSaved()
    {
        MessageRecorder messages;
        InvestmentPlanDialog d;
        QCOMPARE(d.windowTitle(), QStringLiteral("Velaro-投资计划设置工具"));
        QVERIFY(d.profitOption()->isChecked());
        d.computePlan();
        QCOMPARE(messages.count(), 0);
        // Row 0 of the grid holds the headings, so 21 rows are 20 periods, and row 3 is the third
        // period.
        QCOMPARE(d.grid()->rowCount(), 21);
        QCOMPARE(d.grid()->item(0, 6)->text(), QStringLiteral("收益率"));
        // One multiple costs 4000 and wins 10000. After two periods 8000 is spent, and a third
        // single stake would bring that to 12000, more than the win. The multiple therefore rises
        // to 2: 8000 + 8000 = 16000 spent, 20000 - 16000 = 4000 gained.
        QCOMPARE(d.grid()->item(3, 1)->text(), QStringLiteral("2"));
        QCOMPARE(d.grid()->item(3, 3)->text(), QStringLiteral("16000"));
        QCOMPARE(d.grid()->item(3, 5)->text(), QStringLiteral("4000"));

        QTemporaryDir dir;
        const QString path = dir.filePath(u"plan.txt"_s);
        FileDialog::setNextPath(path);
        d.savePlan();
        QCOMPARE(FileDialog::lastTitle(), QStringLiteral("保存计划文件"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Splitting at the line feed leaves the carriage return at the end of each line, and a tab
        // follows every cell, the last one too. Both are part of the expected text.
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(
            lines.first(),
            QStringLiteral("期数\t投入倍数\t本期投入\t累计投入\t本期收益\t累计收益\t收益率\t\r").toUtf8());
        QCOMPARE(lines.at(2), QByteArray("2\t1\t4000\t8000\t10000\t2000\t25.00%\t\r"));
    }

    void planRefusalsAndGuard()
    {
        MessageRecorder messages;
        InvestmentPlanDialog d;
        d.bets()->setText(u"abc"_s);
        d.computePlan();
        QVERIFY(messages.lastText().contains(QStringLiteral("投注数量")));
        // After a refusal the grid has its heading row and no periods.
        QCOMPARE(d.grid()->rowCount(), 1);
        // The bad entry is replaced by a number, so the next refusal comes from the plan and not
        // from reading the field.
        d.bets()->setText(u"2000"_s);
        d.prize()->setText(u"4000"_s);
        d.computePlan();
        QCOMPARE(messages.lastText(), QStringLiteral("数据量过大，设置不合理，请重新设置相关参数！"));
        QCOMPARE(d.grid()->rowCount(), 1);
    }
};

QTEST_MAIN(TstToolsTextPlan)
#include "tst_tools_text_plan.moc"
