/*
 * Feeds number lists to the file tool, the quick intersection and the common-data window and
 * compares the text they show, export or copy. File contents are written to a temporary directory
 * shared by all tests of the class, then read by the tool through load(), which waits until
 * loading has finished. Message boxes, the file dialog and the number target are replaced by
 * recorders or preset answers, so these have to be in place before the action that uses them.
 * Expected counts rest on the 10000 numbers from 0000 to 9999.
 */
#include "MessageRecorder.h"
#include "RecordingTarget.h"
#include "tools/CommonDataDialog.h"
#include "tools/FileSetToolWindow.h"
#include "tools/QuickIntersectionWindow.h"
#include "tools/ToolText.h"
#include "widgets/FileDialog.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

// The file tool, the quick intersection and the common-data window.
class TstToolsSets : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Puts the bytes unchanged into the shared directory and returns the full path, or an empty
    // string if the file cannot be opened. The file is closed when f goes out of scope, so the
    // content is complete before a tool reads it. A name used again, as in each data row below,
    // overwrites the earlier file.
    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QString::fromUtf8(name));
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write(bytes);
        return path;
    }

    // wait() counts signals that arrive while it runs, so loadingFinished must come from the event
    // loop after addFiles() has returned. A failed QVERIFY leaves this helper, not the test that
    // called it.
    static void load(FileSetToolWindow& w, const QStringList& paths)
    {
        QSignalSpy done(&w, &FileSetToolWindow::loadingFinished);
        w.addFiles(paths);
        QVERIFY(done.wait(20000));
    }

private slots:
    void intersectionOfThreeFiles_data()
    {
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("label");
        // The two limits bound how many files may lack a number. With a = {1, 2, 3}, b = {1, 2}
        // and c = {1}, 0001 is missing from 0 files, 0002 from 1, 0003 from 2 and the others from
        // 3. So 0 ~ 0 keeps 0001, 0 ~ 1 adds 0002, and 1 ~ 3 keeps everything but 0001, which is
        // 9999 numbers.
        QTest::newRow("0 ~ 0") << 0 << 0 << u"0001 "_s << u"注数：1"_s;
        QTest::newRow("0 ~ 1") << 0 << 1 << u"0001 0002 "_s << u"注数：2"_s;
        QTest::newRow("3 ~ 1 swapped") << 3 << 1 << u"0000 0002 0003 0004 "_s << u"注数：9999"_s;
    }
    // The byte order mark and the digits of a.txt stand in two literals because a hex escape takes
    // in every hex digit that follows it.
    void intersectionOfThreeFiles()
    {
        QFETCH(int, min);
        QFETCH(int, max);
        QFETCH(QString, result);
        QFETCH(QString, label);
        MessageRecorder messages;
        FileSetToolWindow w;
        // UTF-8 with BOM, GBK words, one number a line and all on one line.
        load(w, {write("a.txt", "\xEF\xBB\xBF"
                                "0001 0002 0003 "),
                 write("b.txt", "\xBA\xC5\xC2\xEB\r\n0001\r\n0002\r\n"), write("c.txt", "0001")});
        // Files are listed in the order given. Column 0 numbers them from 1, column 1 has the name
        // without its directory, and column 3 shows 3 for the three numbers of a.txt.
        QCOMPARE(w.fileList()->topLevelItemCount(), 3);
        QCOMPARE(w.fileList()->topLevelItem(1)->text(0), QStringLiteral("2"));
        QCOMPARE(w.fileList()->topLevelItem(1)->text(1), QStringLiteral("b.txt"));
        QCOMPARE(w.fileList()->topLevelItem(0)->text(3), QStringLiteral("3"));
        w.minimum()->setValue(min);
        w.maximum()->setValue(max);
        w.intersect();
        QVERIFY2(w.resultBox()->toPlainText().startsWith(result),
                 qPrintable(w.resultBox()->toPlainText().left(40)));
        QCOMPARE(w.countLabel()->text(), label);
        // Limits entered the wrong way round are put in order in the spin boxes too: 3 and 1
        // become 1 and 3.
        QCOMPARE(w.minimum()->value(), std::min(min, max));
        QCOMPARE(w.maximum()->value(), std::max(min, max));
        QCOMPARE(messages.count(), 0);
    }

    void unionOfOneFileAndComplement()
    {
        FileSetToolWindow w;
        // 0500 stands twice and out of order; the union lists it once and sorts ascending.
        load(w, {write("one.txt", "9999 0500 0007 0500")});
        w.unite();
        QCOMPARE(w.resultBox()->toPlainText(), QStringLiteral("0007 0500 9999 "));
        // Works on the union just made: 10000 - 3 = 9997 numbers remain, and 0007 is missing
        // between 0006 and 0008.
        w.complement();
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：9997"));
        QVERIFY(w.resultBox()->toPlainText().startsWith(
            QStringLiteral("0000 0001 0002 0003 0004 0005 0006 0008 ")));
    }

    void badFilesAreSkippedAndCounted()
    {
        MessageRecorder messages;
        FileSetToolWindow w;
        // The length is given because the literal contains zero bytes, at which a plain conversion
        // from a C string would stop.
        QByteArray binary("\x89PNG\0\0\0\x0d", 8);
        load(w, {write("empty.txt", ""), write("bin.txt", binary + QByteArray(100, '\0')),
                 write("good.txt", "0001 0002"), write("words.txt", "no numbers here")});
        QCOMPARE(w.fileList()->topLevelItemCount(), 1);
        // One message covers the whole batch, however many of its files are refused.
        QCOMPARE(messages.count(), 1);
        QVERIFY(messages.lastText().contains(QStringLiteral("3 个文件")));
        QVERIFY(messages.lastText().contains(QStringLiteral("empty.txt（空文件）")));
        QVERIFY(messages.lastText().contains(QStringLiteral("bin.txt（不是文本文件）")));
        // The window is not shown in this test, so isVisible() would be false in any case;
        // isVisibleTo() asks whether the bar would appear along with the window.
        QVERIFY(!w.progressBar()->isVisibleTo(&w));
    }

    void exportWritesTheBox()
    {
        FileSetToolWindow w;
        load(w, {write("x.txt", "0003 0004")});
        w.unite();
        const QString out = m_dir.filePath(u"export.txt"_s);
        // Answers the file dialog in advance, so it has to precede exportResult().
        FileDialog::setNextPath(out);
        w.exportResult();
        QFile f(out);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Read without the Text flag, so that the carriage return written after the box text is
        // still there to compare.
        QCOMPARE(f.readAll(), QByteArray("0003 0004 \r\n"));
        QCOMPARE(FileDialog::lastTitle(), QStringLiteral("导出文件"));
    }

    void quickIntersection()
    {
        MessageRecorder messages;
        RecordingTarget target;
        QuickIntersectionWindow w(&target);
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数：0"));
        w.boxA()->setPlainText(u"0001 0002"_s);
        w.boxB()->setPlainText(u"0002 0003"_s);
        w.compute();
        QCOMPARE(w.resultBox()->toPlainText(), QStringLiteral("0002"));
        QCOMPARE(w.countLabel()->text(), QStringLiteral("注数： 1"));
        // compute() also rewrites the input boxes in regular form, with a space after every
        // number, whereas the result box ends without one.
        QCOMPARE(w.boxA()->toPlainText(), QStringLiteral("0001 0002 "));
        w.boxB()->setPlainText(u"0001"_s);
        w.compute();
        QCOMPARE(w.resultBox()->toPlainText(), QStringLiteral("0001"));
        // export menu hands the result to the kill field
        auto* exportButton = w.findChildren<QPushButton*>().last();
        // The button was picked as the last one in the window; its caption confirms the pick
        // before its menu is used. The same goes for the action at index 2.
        QCOMPARE(exportButton->text(), QStringLiteral("导出号码"));
        const auto actions = exportButton->menu()->actions();
        QCOMPARE(actions.at(2)->text(), QStringLiteral("导出号码至【杀直选号码】"));
        actions.at(2)->trigger();
        QCOMPARE(target.delivered.size(), 1);
        QCOMPARE(target.delivered[0].first, NumberTarget::Field::KillStraight);
        QCOMPARE(target.delivered[0].second, QStringLiteral("0001"));

        // A letter inside a number makes compute() refuse the input, and the result of the
        // previous run stays in the box.
        w.boxA()->setPlainText(u"00a1"_s);
        w.compute();
        QCOMPARE(messages.lastText(),
                 QStringLiteral("号码格式不正确，请选用【Velaro】系列软件生成规范化号码格式后再试！"));
        QCOMPARE(w.resultBox()->toPlainText(), QStringLiteral("0001"));
    }

    void commonData()
    {
        CommonDataDialog d;
        QCOMPARE(d.allPairsText()->toPlainText().left(9), QStringLiteral("00 01 02 "));
        // 100 pairs of two digits and a space each: 100 * 3 = 300 characters.
        QCOMPARE(d.allPairsText()->toPlainText().size(), 300);
        QCOMPARE(d.equalPairsText()->toPlainText(), QStringLiteral("00 11 22 33 44 55 66 77 88 99 "));
        QVERIFY(d.isModal());

        // Each copy key copies the table beside it.
        QList<QPushButton*> copyKeys;
        // Chosen by caption, as the dialog may hold other buttons as well.
        for (QPushButton* key : d.findChildren<QPushButton*>())
            if (key->text() == QStringLiteral("复制"))
                copyKeys << key;
        QCOMPARE(copyKeys.size(), 2);
        const QStringList tables{d.allPairsText()->toPlainText(), d.equalPairsText()->toPlainText()};
        QStringList copied;
        for (QPushButton* key : copyKeys) {
            key->click();
            copied << QGuiApplication::clipboard()->text();
        }
        // Both lists are sorted before the comparison, so the order in which findChildren()
        // returns the keys does not matter.
        copied.sort();
        QStringList expected = tables;
        expected.sort();
        QCOMPARE(copied, expected);
    }
};

QTEST_MAIN(TstToolsSets)
#include "tst_tools_sets.moc"
