#pragma once

#include "model/ConditionModel.h"
#include "model/PageClearing.h"
#include "widgets/ConditionEditor.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QWidget>
#include <QtGlobal>

// Shared steps of the number-page tests.
namespace NumbersPageTesting {

// The control named `name` under `root`; a missing control ends the test program, since every
// later step would only report a null pointer.
template <typename T> T* must(const QObject* root, const QString& name)
{
    T* child = root->findChild<T*>(name);
    if (child == nullptr)
        qFatal("no control named %s", qPrintable(name));
    return child;
}

// Shows a page at the size of its tab, so clicks land on the controls' laid-out places.
inline bool showPage(QWidget& page)
{
    page.resize(640, 560);
    page.show();
    return QTest::qWaitForWindowExposed(&page);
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

} // namespace NumbersPageTesting
