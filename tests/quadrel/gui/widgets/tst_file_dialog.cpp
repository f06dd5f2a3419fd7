/*
 * Tests how the program asks for a file name and what it does with the answer. Some tests feed
 * FileDialog a prepared path, so no dialog opens, and check the completed name or the file
 * written; others drive Qt's own dialog widget by widget. QuestionBox is answered in advance in
 * the same way. Both keep their prepared answers and counts between calls, so init() resets them
 * before each test and each data row. The last test runs a table of save commands, each a function
 * that builds its own window, sets the answer and triggers the save.
 */
#include "../../backtest/BacktestFixture.h"
#include "../../tools/RecordingTarget.h"
#include "../backtestui/ProgramFolder.h"
#include "WindowFixture.h"
#include "backtestui/BacktestWindow.h"
#include "panels/RelationWindow.h"
#include "tools/NumberPictureDialog.h"
#include "tools/ToolText.h"
#include "util/ChineseLanguage.h"
#include "util/QuestionBox.h"
#include "util/ShownTime.h"
#include "widgets/FileDialog.h"
#include "window/ResultArea.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

using namespace Qt::StringLiterals;

// A save command of the program, run with the given answer of the file dialog; false when the
// command could not be brought to its dialog.
using SaveCommand = std::function<bool(const QString& typedPath)>;
// Lets a SaveCommand be a column of the test data and be read back with QFETCH.
Q_DECLARE_METATYPE(SaveCommand)

namespace {

// A missing file and an empty one both give an empty array, so one isEmpty() check covers either
// failure.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed write ends the test program, as the tests that follow would judge a folder that was
// never set up.
void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The row texts of Qt's dialog view, keyed by the file name.
QHash<QString, QStringList> shownRows(const QTreeView& view)
{
    QHash<QString, QStringList> rows;
    const QAbstractItemModel* model = view.model();
    // Rows and cells are asked for under the view's root index, the folder on show; without it the
    // model would answer for its own top level.
    for (int r = 0; r < model->rowCount(view.rootIndex()); ++r) {
        QStringList cells;
        for (int c = 0; c < model->columnCount(view.rootIndex()); ++c)
            cells.append(model->index(r, c, view.rootIndex()).data().toString());
        rows.insert(cells.first(), cells);
    }
    return rows;
}

// Returns false for a missing action, so a save command fails at its QVERIFY instead of on a null
// pointer.
bool triggerNamed(QObject& owner, const QString& name)
{
    auto* action = owner.findChild<QAction*>(name);
    if (action == nullptr)
        return false;
    action->trigger();
    return true;
}

} // namespace

// The file dialog seam: Qt's dialog in Chinese, and save names completed with the filter's suffix
// on every save path of the program.
class TestFileDialog : public QObject
{
    Q_OBJECT

private slots:
    // Done once, ahead of the tests, since the translation applies to the whole application.
    void initTestCase() { installChineseLanguage(*qApp); }
    void init()
    {
        // An answer left over from an earlier row would otherwise be taken by the next dialog, and
        // the check for exactly one dialog shown counts from here.
        FileDialog::resetForTest();
        QuestionBox::resetForTest();
    }

    void suffixOfTheFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::newRow("scheme without suffix") << u"方案文件|*.json"_s << u"/d/my1"_s << u"/d/my1.json"_s;
        QTest::newRow("scheme with suffix") << u"方案文件|*.json"_s << u"/d/my1.json"_s << u"/d/my1.json"_s;
        // Any suffix the user typed wins over the filter's, even one the filter does not list.
        QTest::newRow("own suffix kept") << u"方案文件|*.json"_s << u"/d/my1.bak"_s << u"/d/my1.bak"_s;
        QTest::newRow("first of several filters")
            << u"CSV 文件|*.csv|所有文件|*.*"_s << u"/d/逐期"_s << u"/d/逐期.csv"_s;
        // Of "*.png;*.bmp" the first pattern supplies the suffix.
        QTest::newRow("first of several patterns")
            << u"图片文件|*.png;*.bmp"_s << u"/d/pic"_s << u"/d/pic.png"_s;
        // The dot in the folder name v1.2 must not be taken for the start of a suffix; only the
        // last part of the path counts.
        QTest::newRow("dotted folder") << u"文本文件|*.txt"_s << u"/d/v1.2/out"_s << u"/d/v1.2/out.txt"_s;
        // A wildcard in place of the suffix gives nothing to add, so the name stays as typed.
        QTest::newRow("any file *.*") << u"所有文件|*.*"_s << u"/d/out"_s << u"/d/out"_s;
        QTest::newRow("any file *") << u"所有文件|*"_s << u"/d/out"_s << u"/d/out"_s;
        // An empty path means the dialog was cancelled and must stay empty; turning it into
        // ".json" would make a cancel look like a choice.
        QTest::newRow("cancelled") << u"方案文件|*.json"_s << QString() << QString();
    }
    void suffixOfTheFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        FileDialog::setNextPath(typed);
        QCOMPARE(FileDialog::getSaveFileName(nullptr, u"保存"_s, QString(), filter), saved);
        QCOMPARE(QuestionBox::lastText(), QString()); // no file there: nothing to ask
    }

    // "my1" where my1.json exists: the question about replacing it comes first.
    void addedSuffixMeetingAFileAsksFirst_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("replace") << true;
        QTest::newRow("keep") << false;
    }
    void addedSuffixMeetingAFileAsksFirst()
    {
        QFETCH(bool, replace);
        QTemporaryDir dir;
        write(dir.filePath(u"my1.json"_s), "{}");
        // No file has the typed name my1, only the completed my1.json, so the question can come
        // only from the step that adds the suffix.
        FileDialog::setNextPath(dir.filePath(u"my1"_s));
        QuestionBox::setNextAnswer(replace);
        // The count is compared before and after, which shows that exactly one question was asked.
        const int asked = QuestionBox::askedCount();
        const QString saved =
            FileDialog::getSaveFileName(nullptr, u"保存方案"_s, dir.path(), u"方案文件|*.json"_s);
        QCOMPARE(QuestionBox::askedCount(), asked + 1);
        QVERIFY(QuestionBox::lastText().contains(QDir::toNativeSeparators(dir.filePath(u"my1.json"_s))));
        // Declining gives an empty path, the same result as a cancelled dialog, so callers need
        // just one check.
        QCOMPARE(saved, replace ? dir.filePath(u"my1.json"_s) : QString());
    }

    // Qt's own dialog completes the name itself, with the suffix of the filter chosen last.
    void qtDialogAddsTheChosenFiltersSuffix()
    {
        QTemporaryDir dir;
        const auto dialog =
            FileDialog::make(nullptr, u"保存方案"_s, dir.path(), u"方案文件|*.json|文本文件|*.txt"_s, true);
        // The test reaches into the dialog's child widgets, such as fileTypeCombo, which exist
        // only in Qt's own dialog and not in the platform's.
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        QCOMPARE(dialog->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(dialog->defaultSuffix(), u"json"_s);
        // open() returns at once, unlike exec(), so the test can go on to send keys.
        dialog->open();
        // The player picks the type with the keyboard, as with the mouse.
        auto* types = dialog->findChild<QComboBox*>(u"fileTypeCombo"_s);
        QVERIFY(types);
        // Down moves from the json filter to the txt filter and Up moves back; the default suffix
        // has to follow both times, not just on the first change.
        QTest::keyClick(types, Qt::Key_Down);
        QCOMPARE(dialog->selectedNameFilter(), u"文本文件 (*.txt)"_s);
        QCOMPARE(dialog->defaultSuffix(), u"txt"_s);
        QTest::keyClick(types, Qt::Key_Up);
        QCOMPARE(dialog->defaultSuffix(), u"json"_s);
        dialog->selectFile(u"my1"_s);
        // accept() is protected in QFileDialog, so it is called by name through the meta-object.
        QVERIFY(QMetaObject::invokeMethod(dialog.get(), "accept")); // as the 保存 button does
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
        // The json filter was chosen last, so my1 comes back as my1.json with its full path.
        QCOMPARE(dialog->selectedFiles(), QStringList{dir.filePath(u"my1.json"_s)});
    }

    // Qt's own dialog after the language helper: no English caption, button, tooltip or column,
    // sizes and dates in the program's forms.
    void qtDialogSpeaksChinese()
    {
        QTemporaryDir dir;
        // One folder and one file, since the type and size columns differ between them; together
        // they are the 2 rows awaited below.
        QVERIFY(QDir(dir.path()).mkdir(u"方案"_s));
        write(dir.filePath(u"a.txt"_s), "12345");
        // A fixed time with a one-digit second shows that the form pads it: 5 becomes 05.
        const QDateTime written(QDate(2026, 12, 15), QTime(11, 37, 5));
        {
            // Setting the time needs an open file, and ReadWrite keeps the five bytes where
            // WriteOnly alone would empty it. The block closes the file before the dialog lists
            // the folder.
            QFile file(dir.filePath(u"a.txt"_s));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
        }
        const auto dialog = FileDialog::make(nullptr, u"打开方案"_s, dir.path(), u"所有文件|*"_s, false);
        dialog->setOption(QFileDialog::DontUseNativeDialog);
        // The tree view with its size, type and date columns is the one used in detail mode.
        dialog->setViewMode(QFileDialog::Detail);
        dialog->show();
        auto* view = dialog->findChild<QTreeView*>(u"treeView"_s);
        QVERIFY(view);
        // The file system model reads the folder in the background, so the rows appear some time
        // after show().
        QTRY_COMPARE(shownRows(*view).size(), 2);

        const QHash<QString, QStringList> rows = shownRows(*view);
        // The cells follow the header order checked below: 0 name, 1 size, 2 type, 3 date.
        QCOMPARE(rows.value(u"a.txt"_s).value(1), u"5 字节"_s);
        QCOMPARE(rows.value(u"a.txt"_s).value(3), u"2026-12-15 11:37:05"_s);
        QCOMPARE(rows.value(u"方案"_s).value(2), u"文件夹"_s);
        // The folder's time is whatever the system gave it, so the expected text is made from that
        // time with the program's own formatter.
        QCOMPARE(rows.value(u"方案"_s).value(3),
                 ShownTime::text(QFileInfo(dir.filePath(u"方案"_s)).lastModified()));
        QStringList headers;
        for (int c = 0; c < view->model()->columnCount(); ++c)
            headers.append(view->model()->headerData(c, Qt::Horizontal).toString());
        QCOMPARE(headers, (QStringList{u"名称"_s, u"体积"_s, u"类型"_s, u"修改日期"_s}));

        // Mnemonics such as "(&N)" aside, no Latin letter in any text a player reads.
        static const QRegularExpression mnemonic(u"\\(&[A-Z]\\)|&"_s);
        static const QRegularExpression latin(u"[A-Za-z]"_s);
        QStringList english;
        const auto check = [&](const QString& text) {
            // remove() changes the string it is called on, hence the copy. A text such as "保存(&S)"
            // is reduced to "保存" and passes.
            if (QString(text).remove(mnemonic).contains(latin))
                english.append(text);
        };
        // Labels, buttons and tooltips are looked at on all levels of the dialog, hidden widgets
        // included. The cells of the file list are not widgets, so a name like a.txt does not
        // count as English.
        for (const QWidget* widget : dialog->findChildren<QWidget*>()) {
            if (const auto* label = qobject_cast<const QLabel*>(widget))
                check(label->text());
            if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
                check(button->text());
            check(widget->toolTip());
        }
        for (const QAction* action : dialog->findChildren<QAction*>())
            check(action->text());
        // All offending texts are collected first, so one failure lists them together.
        QVERIFY2(english.isEmpty(), qPrintable(english.join(u" | "_s)));
    }

    // Every save command of the program, answered with a name without suffix, writes the file
    // under the name with its filter's suffix.
    void everySaveAddsTheSuffix_data()
    {
        QTest::addColumn<SaveCommand>("save");
        QTest::addColumn<QString>("suffix");

        // The row only stores the function; it runs later in the test, which is why each command
        // builds its window inside itself and lets it go on return.
        QTest::newRow("保存方案") << SaveCommand([](const QString& typed) {
            WindowFixture fixture;
            // The answer has to be in place before the trigger, because the save asks for its path
            // during that call.
            FileDialog::setNextPath(typed);
            return fixture.window().initialize() && triggerNamed(fixture.window(), u"baocunfangan"_s);
        }) << u"json"_s;
        QTest::newRow("保存条件信息") << SaveCommand([](const QString& typed) {
            WindowFixture fixture;
            if (!fixture.window().initialize())
                return false;
            // One condition and a finished run are needed to give the summary list a row; a list
            // without rows makes the command return false.
            ConditionModel model;
            model.fe_shazhixuan = u"0000 0001"_s;
            fixture.window().pages().show(model);
            if (!fixture.run())
                return false;
            auto* summary = fixture.find<QTreeWidget>(u"lvhuizong"_s);
            if (summary == nullptr || summary->topLevelItemCount() == 0)
                return false;
            FileDialog::setNextPath(typed);
            // The signal is emitted directly, which stands in for a double click on the first row
            // without needing the window on screen.
            emit summary->itemDoubleClicked(summary->topLevelItem(0), 0);
            return true;
        }) << u"txt"_s;
        QTest::newRow("结果导出文件") << SaveCommand([](const QString& typed) {
            WindowFixture fixture;
            if (!fixture.window().initialize())
                return false;
            fixture.window().resultArea()->setResult(u"0001 0002"_s);
            FileDialog::setNextPath(typed);
            return triggerNamed(fixture.window(), u"copy_export"_s);
        }) << u"txt"_s;
        QTest::newRow("大底导出") << SaveCommand([](const QString& typed) {
            WindowFixture fixture;
            if (!fixture.window().initialize())
                return false;
            auto* result = fixture.find<QPlainTextEdit>(u"txt_dadijieguo"_s);
            auto* button = fixture.find<QPushButton>(u"btn_daochu"_s);
            if (result == nullptr || button == nullptr)
                return false;
            result->setPlainText(u"0001 0002"_s);
            FileDialog::setNextPath(typed);
            button->click();
            return true;
        }) << u"txt"_s;
        QTest::newRow("关系保存号码") << SaveCommand([](const QString& typed) {
            RelationWindow window(nullptr);
            auto* result = window.findChild<QPlainTextEdit*>(u"rt"_s);
            if (result == nullptr)
                return false;
            result->setPlainText(u"0001 0002"_s);
            FileDialog::setNextPath(typed);
            // The action is looked up under the number menu itself, not under the whole window.
            return triggerNamed(*window.numberMenu(), u"mnu_file"_s);
        }) << u"txt"_s;
        QTest::newRow("工具保存号码") << SaveCommand([](const QString& typed) {
            FileDialog::setNextPath(typed);
            return ToolText::saveWithDialog(nullptr, u"保存号码"_s, u"0001 0002"_s);
        }) << u"txt"_s;
        QTest::newRow("保存号码图片") << SaveCommand([](const QString& typed) {
            RecordingTarget target;
            // The dialog takes its numbers from the target, so they are set before it is built.
            target.result = u"0001 0002"_s;
            NumberPictureDialog dialog(&target);
            FileDialog::setNextPath(typed);
            dialog.savePicture();
            return true;
        }) << u"png"_s;
        // Both export buttons need the same finished backtest, so they share one command.
        for (const QString& button : {u"cmd_daochu_zhuqi"_s, u"cmd_daochu_tiaojian"_s}) {
            // The button name is captured by copy, since the loop variable is gone by the time the
            // command runs.
            QTest::newRow(qPrintable(u"回测 "_s + button)) << SaveCommand([button](const QString& typed) {
                const ProgramFolder folder(BacktestFixture::handCheckedDraws());
                BacktestWindow window(BacktestFixture::handCheckedModel(), folder.path());
                window.findChild<QSpinBox*>(u"fe_huice_qishu"_s)->setValue(3);
                // The spy is set up before the click, so a quick finish cannot be missed.
                QSignalSpy finished(&window, &BacktestWindow::backtestFinished);
                window.findChild<QPushButton*>(u"cmd_kaishihuice"_s)->click();
                // Waits up to two minutes; without a finished run the command reports that it
                // never reached its dialog.
                if (!finished.wait(120000))
                    return false;
                FileDialog::setNextPath(typed);
                window.findChild<QPushButton*>(button)->click();
                return true;
            }) << u"csv"_s;
        }
    }
    void everySaveAddsTheSuffix()
    {
        QFETCH(SaveCommand, save);
        QFETCH(QString, suffix);
        // Takes the messages a save command may show while it runs.
        MessageRecorder messages;
        QTemporaryDir dir;
        const QString typed = dir.filePath(u"my1"_s);
        QVERIFY(save(typed));
        // Exactly one dialog: none would mean the command skipped asking, two that it asked again.
        QCOMPARE(FileDialog::shownCount(), 1);
        // Nothing may be written under the bare name my1, not even beside the completed file.
        QVERIFY(!QFile::exists(typed));
        // Fails for a missing file as well as for an empty one, as readAll() gives an empty array
        // for both.
        QVERIFY(!readAll(typed + u'.' + suffix).isEmpty());
    }
};

QTEST_MAIN(TestFileDialog)
#include "tst_file_dialog.moc"
