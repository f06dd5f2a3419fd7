#pragma once

#include "MessageRecorder.h"
#include "model/ConditionModel.h"
#include "model/PageClearing.h"
#include "widgets/ConditionEditor.h"
#include "widgets/ConditionList.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

// Steps shared by the page tests: controls by object name, clicks as a user makes them, the
// prompt of a refused entry, what the window does for the page clears, screenshots.
namespace PageTestKit {

// The room a condition page has in its tab of the main window.
inline constexpr QSize kTabSize(640, 560);

// The control named `name` under `root`; a missing control ends the test program, since every
// later step would only report a null pointer.
template <typename T> T* child(const QObject* root, const QString& name)
{
    T* found = root->findChild<T*>(name);
    if (found == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return found;
}

// A click on a visible button; a hidden one ends the test program, as a user could not click it.
inline void click(const QObject* root, const QString& button)
{
    auto* b = child<QAbstractButton>(root, button);
    if (!b->isVisible())
        qFatal("%s is not visible", qPrintable(button));
    QTest::mouseClick(b, Qt::LeftButton);
}

// Clicks row `row` (1-based) of a list, as the user picks the row to delete.
inline void clickRow(QTreeWidget* list, int row)
{
    QTreeWidgetItem* item = list->topLevelItem(row - 1);
    QVERIFY(item);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

// Column `column` (0-based, after 序号) of every row.
inline QStringList column(const ConditionList* list, int column)
{
    QStringList texts;
    for (const QStringList& row : list->rows())
        texts << row.value(column);
    return texts;
}

// Shows a page at `size`, so clicks land on the controls' laid-out places.
inline bool showPage(QWidget& page, QSize size = kTabSize)
{
    page.resize(size);
    page.show();
    return QTest::qWaitForWindowExposed(&page);
}

inline void saveShot(QWidget* widget, const QString& name)
{
    QCoreApplication::processEvents(); // let a resize reach the layouts first
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    widget->grab().save(QStringLiteral("/tmp/shots/") + name + QStringLiteral(".png"));
}

// No message when `expected` is empty; else exactly one, the prompt of a refused entry.
inline void checkPrompt(const MessageRecorder& messages, const QString& expected)
{
    if (expected.isEmpty()) {
        QCOMPARE(messages.count(), 0);
        return;
    }
    QCOMPARE(messages.count(), 1);
    QCOMPARE(messages.lastText(), expected);
    QCOMPARE(messages.messages().last().title, QStringLiteral("操作提示"));
    QCOMPARE(messages.messages().last().icon, MessageSink::Icon::Information);
}

// A control whose window comes with a later version: disabled, and its tooltip says so.
inline void checkPending(const QWidget* control)
{
    QVERIFY2(!control->isEnabled(), qPrintable(control->objectName()));
    QCOMPARE(control->toolTip(), QStringLiteral("该功能窗口将在后续版本中提供"));
}

// What the window does for a page-clearing command: the engine's clear on the model read from
// the pages, shown again, then the pages' own resets.
inline void clearPage(const QList<ConditionEditor*>& pages, ConditionPage page)
{
    ConditionModel model;
    for (const ConditionEditor* p : pages)
        p->readInto(model);
    ClearPage(model, page);
    for (ConditionEditor* p : pages)
        p->showFrom(model);
    for (ConditionEditor* p : pages)
        p->resetEditors(page);
}

// "清空所有条件": every page clear's resets, then the full clearing's own.
inline void clearAll(const QList<ConditionEditor*>& pages)
{
    ConditionModel model;
    for (const ConditionEditor* p : pages)
        p->readInto(model);
    ClearAllConditions(model);
    for (ConditionEditor* p : pages)
        p->showFrom(model);
    for (int i = 0; i < kConditionPageCount; ++i)
        for (ConditionEditor* p : pages)
            p->resetEditors(ConditionPage(i));
    for (ConditionEditor* p : pages)
        p->resetEditorsForFullClear();
}

// Base of a page's test class: every test function gets a new page, shown at the size of its
// tab, and a recorder that takes the messages the page shows. The test class calls openPage()
// from its init() and closePage() from its cleanup().
template <typename Page> class PageTestCase : public QObject
{
public:
    ~PageTestCase() override { closePage(); }

protected:
    bool openPage(QSize size = kTabSize)
    {
        m_messages = new MessageRecorder;
        m_page = new Page;
        return showPage(*m_page, size);
    }

    void closePage()
    {
        delete m_page; // first, while the recorder still takes what the page shows
        m_page = nullptr;
        delete m_messages;
        m_messages = nullptr;
    }

    Page* m_page = nullptr;
    MessageRecorder* m_messages = nullptr;
};

} // namespace PageTestKit
