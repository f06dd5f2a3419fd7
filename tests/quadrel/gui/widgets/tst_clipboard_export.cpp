/*
 * Tests the clipboard helpers and the export menu against the real application clipboard. The
 * paste test runs the same text through the unlimited read, the limited read and the paste into a
 * field, and counts the messages on the way. The menu tests build a menu from chained calls,
 * trigger its entries by object name and look at what reached the clipboard or the callbacks.
 * Since the clipboard is shared by the whole program, each test puts its own content there before
 * it reads.
 */
#include "MessageRecorder.h"
#include "setwork/TextLimit.h"
#include "widgets/Clipboard.h"
#include "widgets/ExportMenu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// Flattens the menu to one string per entry, "name=text" or "-" for a separator, so that names,
// texts and order are checked in a single comparison.
QStringList entries(const QMenu* menu)
{
    QStringList names;
    for (const QAction* action : menu->actions())
        names << (action->isSeparator() ? u"-"_s : action->objectName() + u'=' + action->text());
    return names;
}

// Returns the first action with that object name, or null when the menu has none.
QAction* entry(const QMenu* menu, const QString& name)
{
    for (QAction* action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}
} // namespace

class TestClipboardExport : public QObject
{
    Q_OBJECT
private slots:
    void pasteKeepsTheLimit_data();
    void pasteKeepsTheLimit();
    void writesReplaceWhatItHeld();
    void exportEntriesTakeTheTextWhenChosen();
    void exportMenuOpensUnderItsButton();
};

void TestClipboardExport::pasteKeepsTheLimit_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::addColumn<bool>("admitted");
    QTest::newRow("a list") << qsizetype(9) << true;
    // The limit itself is still admitted; the next row is the first size refused.
    QTest::newRow("the largest paste") << TextLimit::kMaxChars << true;
    QTest::newRow("one character more") << TextLimit::kMaxChars + 1 << false;
}

// text() and pasteInto() refuse beyond the limit, with the message, and leave the field; the
// whole-text read for imports gives everything.
void TestClipboardExport::pasteKeepsTheLimit()
{
    QFETCH(qsizetype, size);
    QFETCH(bool, admitted);
    MessageRecorder messages;
    const QString text(size, u'5');
    QGuiApplication::clipboard()->setText(text);

    // Reading the whole text neither cuts it nor shows a message, even one character past the
    // limit.
    QCOMPARE(Clipboard::wholeText().size(), size);
    QCOMPARE(messages.count(), 0);
    const std::optional<QString> pasted = Clipboard::text();
    QCOMPARE(pasted.has_value(), admitted);
    if (pasted)
        QCOMPARE(pasted->size(), size);
    QCOMPARE(messages.lastText(), admitted ? QString() : TextLimit::pasteTooLargeMessage());

    // The field starts with 9 characters, so 9 after a refused paste means it was left alone.
    // After an admitted one the size is exactly that of the clipboard text, so the paste replaces
    // the old content instead of adding to it.
    QPlainTextEdit field(u"0001 0002"_s);
    Clipboard::pasteInto(&field);
    QCOMPARE(field.toPlainText().size(), admitted ? size : 9);
    // A refusal is reported once by text() and once by pasteInto(), hence 2.
    QCOMPARE(messages.count(), admitted ? 0 : 2);
}

// Every write replaces the clipboard's content, a picture as well as a text.
void TestClipboardExport::writesReplaceWhatItHeld()
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    Clipboard::setImage(picture);
    QCOMPARE(Clipboard::image().pixelColor(1, 1), QColor(Qt::red));
    Clipboard::setText(u"1234 5678"_s);
    QCOMPARE(QGuiApplication::clipboard()->text(), u"1234 5678"_s);
    // The text must have displaced the picture, not joined it.
    QVERIFY(Clipboard::image().isNull());
    Clipboard::setText(QString());
    QCOMPARE(Clipboard::wholeText(), QString());
}

void TestClipboardExport::exportEntriesTakeTheTextWhenChosen()
{
    QWidget owner;
    // The menu's source lambda captures this variable by reference, so later assignments are what
    // the entries deliver.
    QString text = u"0001"_s;
    QStringList done;
    QString saved;
    QMenu* menu = ExportMenu(
                      &owner, [&text] { return text; }, u"numberMenu"_s)
                      .copy(u"复制号码"_s, [&done] { done << u"closed"_s; })
                      .separator()
                      .toFile(u"导出号码至文件"_s, [&saved](const QString& numbers) { saved = numbers; })
                      .separator()
                      .deliver(u"mnu_keep"_s, u"导出号码至【定-直选号码】"_s,
                               [&done](const QString& numbers) { done << u"keep " + numbers; })
                      .menu();
    QCOMPARE(menu->parent(), &owner);
    QCOMPARE(menu->objectName(), u"numberMenu"_s);
    QCOMPARE(entries(menu), QStringList({u"mnu_copy=复制号码"_s, u"-"_s, u"mnu_file=导出号码至文件"_s, u"-"_s,
                                         u"mnu_keep=导出号码至【定-直选号码】"_s}));

    // A known old value shows that the copy comes from the trigger and not from building the menu.
    QGuiApplication::clipboard()->setText(u"old"_s);
    text = u"0001 0002"_s; // the text of the moment the entry is chosen
    entry(menu, u"mnu_copy"_s)->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), u"0001 0002"_s);
    QCOMPARE(done, QStringList({u"closed"_s}));

    text = u"9999"_s;
    entry(menu, u"mnu_file"_s)->trigger();
    QCOMPARE(saved, u"9999"_s);
    entry(menu, u"mnu_keep"_s)->trigger();
    QCOMPARE(done, QStringList({u"closed"_s, u"keep 9999"_s}));
    // Still the text copied earlier: the file and deliver entries hand 9999 to their callbacks and
    // leave the clipboard alone.
    QCOMPARE(QGuiApplication::clipboard()->text(), u"0001 0002"_s);
}

void TestClipboardExport::exportMenuOpensUnderItsButton()
{
    QWidget owner;
    auto* button = new QPushButton(u"导出"_s, &owner);
    (new QVBoxLayout(&owner))->addWidget(button);
    // Away from the screen's origin, so a position given in the owner's own coordinates would not
    // pass for a global one.
    owner.move(100, 100);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QMenu* menu = ExportMenu(&owner, [] { return QString(); }).copy(u"复制到剪切板"_s).menu();
    ExportMenu::popupBelow(menu, button);
    QTRY_VERIFY(menu->isVisible());
    // The menu's top left corner meets the button's bottom left corner, in screen coordinates.
    QCOMPARE(menu->pos(), button->mapToGlobal(QPoint(0, button->height())));
    menu->close();
}

QTEST_MAIN(TestClipboardExport)
#include "tst_clipboard_export.moc"
