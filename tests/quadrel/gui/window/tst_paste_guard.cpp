#include "WindowFixture.h"
#include "panels/BatchForm.h"
#include "setwork/TextLimit.h"
#include "tools/CharacterReplaceDialog.h"
#include "tools/GroupToStraightDialog.h"
#include "widgets/ResultView.h"
#include "window/ResultArea.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A whole result: every number 0000-9999, single spaces (about 50 KB).
QString fullResult()
{
    QString text;
    for (int n = 0; n < 10000; ++n)
        text += u"%1 "_s.arg(n, 4, 10, QLatin1Char('0'));
    return text.trimmed();
}

// Numbers, one character beyond the limit.
QString tooLargeText()
{
    QString text = fullResult() + u' ';
    while (text.size() <= TextLimit::kMaxChars)
        text += text.left(TextLimit::kMaxChars + 1 - text.size());
    return text;
}

// The texts of every field of the open windows and the held result, to see that a refused
// paste changed none.
QStringList fieldTexts(MainWindow& window)
{
    QStringList texts{window.resultArea()->result()};
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QLineEdit* line : top->findChildren<QLineEdit*>())
            texts << line->text();
        for (QPlainTextEdit* plain : top->findChildren<QPlainTextEdit*>())
            texts << plain->toPlainText();
        for (QTextEdit* rich : top->findChildren<QTextEdit*>())
            texts << rich->toPlainText();
    }
    return texts;
}

QWidget* newestWindow(const QWidget* main, const QList<QWidget*>& before)
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget != main && widget->isVisible() && !before.contains(widget) && !widget->inherits("QMenu"))
            return widget;
    return nullptr;
}

// The window whose paste paths a row checks: the main window, a tool window opened by its
// command ("command:key"), a panel opened by a page key ("key:name"), or a tool dialog
// shown without its own event loop ("dialog:name").
QWidget* openWindow(WindowFixture& fixture, const QString& opener, std::unique_ptr<QWidget>& owned)
{
    MainWindow& window = fixture.window();
    const QList<QWidget*> before = QApplication::topLevelWidgets();
    if (opener == u"main"_s)
        return &window;
    if (opener.startsWith(u"command:"_s)) {
        window.trigger(opener.mid(8));
    } else if (opener.startsWith(u"key:"_s)) {
        if (auto* key = window.findChild<QPushButton*>(opener.mid(4)))
            key->click();
    } else if (opener == u"dialog:tihuangongju"_s) {
        owned = std::make_unique<CharacterReplaceDialog>(&window);
        owned->show();
        return owned.get();
    } else if (opener == u"dialog:zuxuanzhuanzhixuan"_s) {
        owned = std::make_unique<GroupToStraightDialog>(&window);
        owned->show();
        return owned.get();
    }
    return newestWindow(&window, before);
}

// The keys that paste the clipboard into a field ("粘贴", "粘贴组选号码", "号码粘贴至 【A】", ...).
QList<QPushButton*> pasteKeysOf(QWidget* window)
{
    QList<QPushButton*> keys;
    for (QPushButton* key : window->findChildren<QPushButton*>())
        if (key->text().contains(u"粘贴"_s) && key->isEnabled())
            keys << key;
    return keys;
}

void pasteByKeyboard(QWidget* field)
{
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
}

// The field's own context menu, its paste entry chosen.
bool pasteByMenu(QWidget* field)
{
    QWidget* target = field;
    if (auto* plain = qobject_cast<QPlainTextEdit*>(field))
        target = plain->viewport();
    const QPoint at = target->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        return false;
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->objectName() == u"edit-paste"_s)
            paste = action;
    if (paste)
        paste->trigger();
    menu->close();
    return paste != nullptr;
}

QString fieldText(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line->text();
    return qobject_cast<QPlainTextEdit*>(field)->toPlainText();
}

} // namespace

// Every paste path refuses a text beyond the limit with the message and leaves the fields as
// they were, while a whole result still pastes.
class TestPasteGuard : public QObject
{
    Q_OBJECT
private slots:
    void pasteKeys_data();
    void pasteKeys();
    void fieldPaste_data();
    void fieldPaste();
    void resultPaste_data();
    void resultPaste();
    void supplementPasteKey();
};

void TestPasteGuard::pasteKeys_data()
{
    QTest::addColumn<QString>("opener");
    for (const QString& opener :
         {u"main"_s, u"command:qianhouhecheng"_s, u"command:hecheng"_s, u"command:zhuanhuan"_s,
          u"command:kuaijiejiaojichuli"_s, u"key:pb_dwrc_4"_s, u"key:pb_duanzu_4"_s, u"key:pb_YM_3"_s,
          u"key:pb_lm"_s, u"key:pb_3m"_s, u"dialog:tihuangongju"_s, u"dialog:zuxuanzhuanzhixuan"_s})
        QTest::newRow(qPrintable(opener)) << opener;
}

void TestPasteGuard::pasteKeys()
{
    QFETCH(QString, opener);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    std::unique_ptr<QWidget> owned;
    QWidget* window = openWindow(fixture, opener, owned);
    QVERIFY(window);
    const QList<QPushButton*> keys = pasteKeysOf(window);
    QVERIFY(!keys.isEmpty());
    for (QPushButton* key : keys) {
        const QString name = key->objectName() + u" \""_s + key->text() + u'"';
        QGuiApplication::clipboard()->setText(tooLargeText());
        fixture.messages().clear();
        const QStringList before = fieldTexts(fixture.window());
        key->click();
        QVERIFY2(fixture.messages().count() == 1, qPrintable(name));
        QCOMPARE(fixture.messages().lastText(), TextLimit::pasteTooLargeMessage());
        QVERIFY2(fieldTexts(fixture.window()) == before, qPrintable(name));

        QGuiApplication::clipboard()->setText(fullResult());
        fixture.messages().clear();
        key->click();
        QVERIFY2(fixture.messages().count() == 0, qPrintable(name + u": "_s + fixture.messages().lastText()));
        QVERIFY2(fieldTexts(fixture.window()) != before, qPrintable(name));
    }
}

void TestPasteGuard::fieldPaste_data()
{
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("field");
    QTest::addColumn<bool>("byMenu");
    const struct
    {
        QString opener;
        QString field;
        bool standardMenu = true; // false: the field brings its own menu (its 粘贴 entry is a key)
    } fields[] = {
        {u"main"_s, u"fe_shazhixuan"_s},
        {u"main"_s, u"fe_dingzhixuan"_s},
        {u"key:pb_dwrc_4"_s, u"fe"_s},
        {u"key:pb_dzgl_2"_s, u"fe"_s},
        {u"command:kuaijiejiaojichuli"_s, u"txt_a"_s},
        {u"dialog:tihuangongju"_s, u"txt_caozuoqu"_s, false},
        {u"main"_s, u"fe_sha2ma"_s},
    };
    for (const auto& f : fields) {
        for (bool byMenu : {false, true})
            if (!byMenu || f.standardMenu)
                QTest::addRow("%s %s %s", qPrintable(f.opener), qPrintable(f.field),
                              byMenu ? "menu" : "Ctrl+V")
                    << f.opener << f.field << byMenu;
    }
}

void TestPasteGuard::fieldPaste()
{
    QFETCH(QString, opener);
    QFETCH(QString, field);
    QFETCH(bool, byMenu);
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    std::unique_ptr<QWidget> owned;
    QWidget* window = openWindow(fixture, opener, owned);
    QVERIFY(window);
    auto* target = window->findChild<QWidget*>(field);
    QVERIFY(target);
    QVERIFY(qobject_cast<QLineEdit*>(target) || qobject_cast<QPlainTextEdit*>(target));
    auto paste = [&] {
        if (byMenu)
            return pasteByMenu(target);
        pasteByKeyboard(target);
        return true;
    };

    QGuiApplication::clipboard()->setText(tooLargeText());
    const QString before = fieldText(target);
    QVERIFY(paste());
    QCOMPARE(fixture.messages().lastText(), TextLimit::pasteTooLargeMessage());
    QCOMPARE(fieldText(target), before);

    fixture.messages().clear();
    QGuiApplication::clipboard()->setText(fullResult());
    QVERIFY(paste());
    QCOMPARE(fixture.messages().count(), 0);
    QVERIFY(fieldText(target).startsWith(u"0000 0001 0002"_s));
}

void TestPasteGuard::resultPaste_data()
{
    QTest::addColumn<bool>("byKeyboard"); // Ctrl+V on the result, else the command 粘贴号码
    QTest::newRow("command") << false;
    QTest::newRow("Ctrl+V") << true;
}

void TestPasteGuard::resultPaste()
{
    QFETCH(bool, byKeyboard);
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QVERIFY(window.initialize());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.resultArea()->setResult(u"1234 5678"_s);
    auto paste = [&] {
        if (byKeyboard) {
            window.resultArea()->view()->setFocus();
            QTest::keyClick(window.resultArea()->view(), Qt::Key_V, Qt::ControlModifier);
        } else {
            QVERIFY(window.trigger(u"zhantiehaoma"_s));
        }
    };

    QGuiApplication::clipboard()->setText(tooLargeText());
    paste();
    QCOMPARE(fixture.messages().lastText(), TextLimit::pasteTooLargeMessage());
    QCOMPARE(window.resultArea()->result(), u"1234 5678"_s);

    fixture.messages().clear();
    QGuiApplication::clipboard()->setText(fullResult());
    paste();
    QCOMPARE(fixture.messages().count(), 0);
    QCOMPARE(window.resultArea()->countText(), u"10000"_s);
}

// The "P" keys of the 定位容错 and 断组 editors read four fields from the clipboard.
void TestPasteGuard::supplementPasteKey()
{
    WindowFixture fixture;
    QVERIFY(fixture.window().initialize());
    for (const QString& key : {u"pb_dwrc_3"_s, u"pb_duanzu_3"_s}) {
        auto* button = fixture.find<QPushButton>(key);
        QVERIFY(button);
        QGuiApplication::clipboard()->setText(tooLargeText());
        fixture.messages().clear();
        const QStringList before = fieldTexts(fixture.window());
        button->click();
        QCOMPARE(fixture.messages().lastText(), TextLimit::pasteTooLargeMessage());
        QCOMPARE(fieldTexts(fixture.window()), before);
    }
}

QTEST_MAIN(TestPasteGuard)
#include "tst_paste_guard.moc"
