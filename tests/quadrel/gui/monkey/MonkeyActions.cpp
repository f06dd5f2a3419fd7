/*
 * Performs one random user action per call on a given window and returns a description of it, or
 * an empty string if nothing suitable was found. actOn() is the way in: it goes on with a text
 * that is still being typed, otherwise it rolls a number and picks the kind of action. Each action
 * is announced before it is carried out, so after a hang or crash the last announcement names the
 * cause. Descriptions are also built beforehand because an action may destroy the widget it acts
 * on. The typing members keep their state between calls, since a short text is typed one key per
 * turn.
 */
#include "MonkeyActions.h"

#include "window/MainWindow.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>

using namespace Qt::StringLiterals;

namespace {
// Gives the class and object name, as in "QPushButton 'cmd_x'". A button without a name is
// described by its caption instead.
QString describe(const QObject* object)
{
    QString name = object->objectName();
    if (const auto* button = qobject_cast<const QAbstractButton*>(object); button && name.isEmpty())
        name = button->text();
    return QString::fromLatin1(object->metaObject()->className()) + u" '" + name + u"'";
}

// A text field with what it holds already: a slow answer may come from the text, not the action.
QString describeField(const QWidget* field)
{
    // -1 means "not a text field", which keeps an empty field with 0 characters apart from it. A
    // QTextDocument counts its closing paragraph mark, so an empty one reports 1; hence the - 1
    // below.
    qsizetype held = -1;
    if (const auto* line = qobject_cast<const QLineEdit*>(field))
        held = line->text().size();
    else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(field))
        held = plain->document()->characterCount() - 1;
    else if (const auto* rich = qobject_cast<const QTextEdit*>(field))
        held = rich->document()->characterCount() - 1;
    return held < 0 ? describe(field) : describe(field) + u" holding %1 chars"_s.arg(held);
}

// Keeps an announcement short and on one line: control characters, line breaks included, become
// dots and the text stops after 40 characters. A text of 200 characters shows its first 40, then
// "…" and "(200 chars)".
QString shown(const QString& text)
{
    QString line = text.left(40);
    for (QChar& c : line)
        if (c.unicode() < 0x20)
            c = u'·';
    return u"\"" + line + (text.size() > 40 ? u"…\" (%1 chars)"_s.arg(text.size()) : u"\""_s);
}

// Key codes for digits and letters are consecutive, so 'c' gives Key_A + 2, which is Key_C.
// Capitals, Chinese characters and the like give Key_unknown; they are still typed, because
// typeNextKey() sends the character itself along with the code.
Qt::Key keyOf(QChar c)
{
    switch (c.unicode()) {
    case '\r':
    case '\n':
        return Qt::Key_Return;
    case '\t':
        return Qt::Key_Tab;
    case '\b':
        return Qt::Key_Backspace;
    case 0x1b:
        return Qt::Key_Escape;
    default:
        break;
    }
    if (c >= u'0' && c <= u'9')
        return Qt::Key(Qt::Key_0 + (c.unicode() - '0'));
    if (c >= u'a' && c <= u'z')
        return Qt::Key(Qt::Key_A + (c.unicode() - 'a'));
    if (c == u' ')
        return Qt::Key_Space;
    return Qt::Key_unknown;
}

bool isExcluded(const QObject* object)
{
    return MonkeyActions::excludedNames().contains(object->objectName());
}

// A single-line field takes only as much of a text as fits its maxLength(). Cutting a longer
// text costs Qt about 1.5 s under AddressSanitizer for 140,000 characters (45 ms without), a
// cost of the sanitizer and not of the program, so the monkey hands such a field at most what
// it would keep.
QString fitted(QWidget* field, const QString& text)
{
    // Selected text is replaced by what is inserted, so its length counts as free. With maxLength
    // 10, 8 characters held and 3 of them selected, 10 - (8 - 3) = 5 characters fit. qMax()
    // matters because QString::left() returns the whole string for a negative length.
    if (const auto* edit = qobject_cast<const QLineEdit*>(field))
        return text.left(qMax(0, edit->maxLength() - int(edit->text().size() - edit->selectedText().size())));
    return text;
}

// Edits the focus widget of a field: the line edit inside an editable combo or spin box.
QWidget* focusTarget(QWidget* field)
{
    return field->focusProxy() ? field->focusProxy() : field;
}
} // namespace

// Compared with objectName() of widgets and actions in usable() and triggerCommand(). The fixed
// keys in openWindow() and pasteText() are not checked against this list, so a name added here
// must not stand there.
const QStringList& MonkeyActions::excludedNames()
{
    static const QStringList names = {u"tuichu"_s, u"qidonggengxin"_s};
    return names;
}

// m_main refers to the caller's window, which has to outlive this object.
MonkeyActions::MonkeyActions(MainWindow& main, MonkeyRandom& random, Announcer announcer)
    : m_main(main), m_random(random), m_announce(std::move(announcer))
{}

// Hands the text back so that a caller can announce and keep it in one step. Call it before the
// action, not after.
QString MonkeyActions::announce(const QString& what) const
{
    m_announce(what);
    return what;
}

// findChildren() goes down the whole tree, including dialogs whose parent is this window; the
// comparison with window() drops those, so an action stays in the window whose turn it is. The
// pointers hold only until the next action, which may delete widgets.
template <typename T> QList<T*> MonkeyActions::usable(QWidget* window) const
{
    QList<T*> found;
    const QList<T*> all = window->findChildren<T*>();
    for (T* widget : all)
        if (widget->isVisible() && widget->isEnabled() && widget->window() == window && !isExcluded(widget))
            found << widget;
    return found;
}

QString MonkeyActions::actOn(QWidget* window)
{
    // typingWindow() returns null when no text is pending, so a null window must not count as a
    // match; typeNextKey() would then have no key to send.
    if (window && window == typingWindow())
        return typeNextKey();
    m_keysLeft.clear(); // another window took the turn: the rest of the text is not typed
    // Weights: buttons and typing most often, as a player does.
    const int roll = m_random.below(100);
    // The limits add up, so the weight of an action is its limit less the one before: typing has
    // 52 - 36 = 16, closing a window the 5 left after 95. Changing one weight shifts all limits
    // after it.
    if (roll < 8)
        return switchTab(window);
    if (roll < 28)
        return clickButton(window);
    if (roll < 36)
        return triggerCommand(window);
    if (roll < 52)
        return typeText(window);
    if (roll < 58)
        return pasteText(window);
    if (roll < 66)
        return pressKey(window);
    if (roll < 75)
        return useItemView(window);
    if (roll < 80)
        return chooseInCombo(window);
    if (roll < 83)
        return stepSpinBox(window);
    if (roll < 90)
        return clickSomewhere(window);
    if (roll < 95)
        return openWindow();
    return closeWindow(window);
}

QString MonkeyActions::switchTab(QWidget* window)
{
    const QList<QTabBar*> bars = usable<QTabBar>(window);
    if (bars.isEmpty())
        return {};
    QTabBar* bar = m_random.pick(bars);
    const int index = m_random.below(bar->count());
    // A disabled tab makes this an empty turn; no other tab is tried.
    if (!bar->isTabEnabled(index))
        return {};
    const QString what = announce(u"tab %1 of %2"_s.arg(index).arg(describe(bar)));
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    return what;
}

QString MonkeyActions::clickButton(QWidget* window)
{
    const QList<QAbstractButton*> buttons = usable<QAbstractButton>(window);
    if (buttons.isEmpty())
        return {};
    QAbstractButton* button = m_random.pick(buttons);
    const QString what = announce(u"click "_s + describe(button));
    // The mouse click passes through event delivery and lands on the button's centre, while
    // click() activates the button directly. Both ways in are exercised.
    if (m_random.chance(0.7))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        button->click();
    return what;
}

QString MonkeyActions::triggerCommand(QWidget* window)
{
    QList<QAction*> actions;
    const QList<QAction*> all = window->findChildren<QAction*>();
    // Separators do nothing, and an action with a submenu only opens it, so neither is a command.
    // Actions without a text are left out too.
    for (QAction* action : all)
        if (action->isEnabled() && !action->isSeparator() && !action->menu() && !isExcluded(action) &&
            !action->text().isEmpty())
            actions << action;
    if (actions.isEmpty())
        return {};
    QAction* action = m_random.pick(actions);
    const QString what = announce(u"command "_s + describe(action) + u" " + action->text());
    action->trigger();
    return what;
}

// Line edits inside editable combo boxes and spin boxes are found as well, because the search is
// recursive. QPlainTextEdit does not derive from QTextEdit, so no field is listed twice. Returns
// null if the window has no editable field.
QWidget* MonkeyActions::textField(QWidget* window)
{
    QList<QWidget*> fields;
    for (QLineEdit* edit : usable<QLineEdit>(window))
        if (!edit->isReadOnly())
            fields << edit;
    for (QPlainTextEdit* edit : usable<QPlainTextEdit>(window))
        if (!edit->isReadOnly())
            fields << edit;
    for (QTextEdit* edit : usable<QTextEdit>(window))
        if (!edit->isReadOnly())
            fields << edit;
    return fields.isEmpty() ? nullptr : m_random.pick(fields);
}

QString MonkeyActions::typeText(QWidget* window)
{
    QWidget* field = textField(window);
    if (!field)
        return {};
    QPointer<QWidget> target = focusTarget(field);
    target->setFocus(Qt::OtherFocusReason);
    // One text in ten may be as long as kMaxPaste, the others are asked for with 60. Those of 41
    // characters and more are committed at once below; up to 40 are typed key by key.
    const QString text = fitted(field, m_random.text(m_random.chance(0.1) ? kMaxPaste : 60));
    if (text.size() > 40) {
        // Long texts arrive as an input method commits them: at once.
        const QString what = announce(u"commit "_s + shown(text) + u" into " + describeField(field));
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(target, &commit);
        return what;
    }
    // Happens when the field is already full, for instance. typeNextKey() takes the first
    // character without checking, so it must not be reached with an empty text.
    if (text.isEmpty())
        return {};
    // Remembered across turns: the first key goes out now, the others follow as long as actOn() is
    // called with this window.
    m_typingTarget = target;
    m_typingWhat = u"type "_s + shown(text) + u" into " + describeField(field);
    m_keysLeft = text;
    m_keysTotal = text.size();
    return typeNextKey();
}

// Null once the text is used up or its field is deleted, hidden or disabled. The remaining keys
// are not cleared here; actOn() does that when it moves on to another action.
QWidget* MonkeyActions::typingWindow() const
{
    if (m_keysLeft.isEmpty() || !m_typingTarget || !m_typingTarget->isVisible() ||
        !m_typingTarget->isEnabled())
        return nullptr;
    return m_typingTarget->window();
}

// Needs at least one key left and a living target, which typeText() and typingWindow() ensure. The
// key is taken off before the announcement, so with 5 keys in all and 4 left it reads "key 1 of
// 5".
QString MonkeyActions::typeNextKey()
{
    const QChar c = m_keysLeft.front();
    m_keysLeft.remove(0, 1);
    const QString what =
        announce(m_typingWhat + u", key %1 of %2"_s.arg(m_keysTotal - m_keysLeft.size()).arg(m_keysTotal));
    QTest::sendKeyEvent(QTest::Click, m_typingTarget, keyOf(c), QString(c), Qt::NoModifier);
    return what;
}

QString MonkeyActions::pasteText(QWidget* window)
{
    const QString text = m_random.text(m_random.chance(0.3) ? kMaxPaste : 200);
    QGuiApplication::clipboard()->setText(text);
    QWidget* field = textField(window);
    // Without a field the text goes to a command of the main window, whichever window has the
    // turn. The clipboard then holds the uncut text, as no maxLength() applies.
    if (!field || m_random.chance(0.2)) {
        // The clipboard commands of the main window read it too.
        const QString key = m_random.pick<QString>({u"daoruwaibuwenjian"_s, u"zhantiehaoma"_s});
        const QString what = announce(u"clipboard "_s + shown(text) + u", command " + key);
        m_main.trigger(key);
        return what;
    }
    // Replaces the full text by what this field can take; the announcement reads the clipboard
    // back and so shows what will be pasted.
    QGuiApplication::clipboard()->setText(fitted(field, text));
    QWidget* target = focusTarget(field);
    const QString what = announce(u"paste "_s + shown(QGuiApplication::clipboard()->text()) + u" into " +
                                  describeField(field));
    target->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
    return what;
}

QString MonkeyActions::pressKey(QWidget* window)
{
    struct Key
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* name;
    };
    static const QList<Key> keys = {
        {Qt::Key_F5, {}, "F5"},
        {Qt::Key_Return, {}, "Enter"},
        {Qt::Key_Escape, {}, "Escape"},
        {Qt::Key_Delete, {}, "Delete"},
        {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
        {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
        {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
        {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
        {Qt::Key_Space, {}, "Space"},
        {Qt::Key_Down, {}, "Down"},
        {Qt::Key_Tab, {}, "Tab"},
    };
    const Key key = m_random.pick(keys);
    // The focus may be in another window or nowhere; the key then goes to the window itself, so it
    // stays with the window whose turn it is.
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window)
        target = window;
    const QString what = announce(u"key "_s + QString::fromLatin1(key.name) + u" on " + describe(target));
    QTest::keyClick(target, key.key, key.modifiers);
    return what;
}

QString MonkeyActions::useItemView(QWidget* window)
{
    const QList<QAbstractItemView*> views = usable<QAbstractItemView>(window);
    if (views.isEmpty())
        return {};
    QAbstractItemView* view = m_random.pick(views);
    QAbstractItemModel* model = view->model();
    // An empty model has no cell to choose.
    if (!model || model->rowCount() == 0 || model->columnCount() == 0)
        return {};
    const QModelIndex index =
        model->index(m_random.below(model->rowCount()), m_random.below(model->columnCount()));
    const QString what = u"row %1 col %2 of "_s.arg(index.row()).arg(index.column()) + describe(view);
    // Scrolling comes first, since visualRect() depends on the scroll position. The rectangle is
    // in viewport coordinates, which is why the clicks below go to the viewport and not to the
    // view.
    view->scrollTo(index);
    const QPoint centre = view->visualRect(index).center();
    switch (m_random.below(4)) {
    case 0:
        announce(u"click "_s + what);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        return u"click "_s + what;
    case 1:
        announce(u"double-click "_s + what);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
        return u"double-click "_s + what;
    case 2:
        // A cell with a check box is toggled through the model, and a partly checked one becomes
        // checked. Any other cell is selected instead.
        if (model->flags(index) & Qt::ItemIsUserCheckable) {
            announce(u"tick "_s + what);
            const bool checked = model->data(index, Qt::CheckStateRole).toInt() == Qt::Checked;
            model->setData(index, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
            return u"tick "_s + what;
        }
        announce(u"select "_s + what);
        view->setCurrentIndex(index);
        return u"select "_s + what;
    default:
        announce(u"key on "_s + what);
        // The cell is made current first, so that the key acts on it.
        view->setCurrentIndex(index);
        QTest::keyClick(view, m_random.pick<Qt::Key>({Qt::Key_Delete, Qt::Key_Space, Qt::Key_Return}));
        return u"key on "_s + what;
    }
}

QString MonkeyActions::chooseInCombo(QWidget* window)
{
    const QList<QComboBox*> combos = usable<QComboBox>(window);
    if (combos.isEmpty())
        return {};
    QComboBox* combo = m_random.pick(combos);
    const Qt::Key key = m_random.pick<Qt::Key>({Qt::Key_Down, Qt::Key_Up, Qt::Key_End, Qt::Key_Home});
    const QString what = announce(u"choose in "_s + describe(combo));
    QTest::keyClick(combo, key);
    return what;
}

QString MonkeyActions::stepSpinBox(QWidget* window)
{
    const QList<QAbstractSpinBox*> boxes = usable<QAbstractSpinBox>(window);
    if (boxes.isEmpty())
        return {};
    QAbstractSpinBox* box = m_random.pick(boxes);
    // A large step may run past the range; a QSpinBox then stops at its limit, or wraps if set to
    // do so.
    const int steps = m_random.between(-20, 20);
    const QString what = announce(u"step %1 in "_s.arg(steps) + describe(box));
    box->stepBy(steps);
    return what;
}

QString MonkeyActions::clickSomewhere(QWidget* window)
{
    const QList<QWidget*> widgets = usable<QWidget>(window);
    if (widgets.isEmpty())
        return {};
    QWidget* widget = m_random.pick(widgets);
    // A widget without area has no point to click.
    if (widget->width() <= 0 || widget->height() <= 0)
        return {};
    const QPoint at(m_random.below(widget->width()), m_random.below(widget->height()));
    const QString what = announce(u"mouse at %1,%2 of "_s.arg(at.x()).arg(at.y()) + describe(widget));
    // Three in ten are double clicks. Of the remaining 70 %, nine in ten use the left button: 63 %
    // left and 7 % right clicks overall.
    if (m_random.chance(0.3))
        QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(widget, m_random.chance(0.9) ? Qt::LeftButton : Qt::RightButton, {}, at);
    return what;
}

QString MonkeyActions::openWindow()
{
    static const QStringList keys = {
        u"qianhouhecheng"_s, u"hecheng"_s,          u"zhuanhuan"_s,          u"zuxuanzhuanzhixuan"_s,
        u"touzijihua"_s,     u"wenbenjiaobingji"_s, u"kuaijiejiaojichuli"_s, u"changyongshuju"_s,
        u"haomatupian"_s,    u"fanganhuice"_s,      u"tihuangongju"_s,       u"tuiguangxinxi"_s,
        u"dakaifangan"_s,    u"baocunfangan"_s,     u"dakaihaomawenjian"_s,  u"about"_s};
    const QString key = m_random.pick(keys);
    // The action is looked up in the main window, so a window can be opened from there while
    // another one has the turn. An unknown key or a disabled action makes an empty turn.
    QAction* action = m_main.action(key);
    if (!action || !action->isEnabled())
        return {};
    const QString what = announce(u"open "_s + key);
    action->trigger();
    return what;
}

QString MonkeyActions::closeWindow(QWidget* window)
{
    // The main window is never closed from here; its turn stays empty.
    if (window == &m_main)
        return {};
    // Escape and close() reach a window by different routes: a key event that it may handle or
    // ignore, and a close event.
    if (m_random.chance(0.5)) {
        const QString what = announce(u"Escape on "_s + describe(window));
        QTest::keyClick(window, Qt::Key_Escape);
        return what;
    }
    const QString what = announce(u"close "_s + describe(window));
    window->close();
    return what;
}
