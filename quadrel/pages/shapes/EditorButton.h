#pragma once

#include "widgets/ConditionList.h"

#include <QHBoxLayout>
#include <QPushButton>

// A push button of a condition editor: named as the editor's control, never the dialog default.
inline QPushButton* makeEditorButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

// A button just wide enough for a short caption ("P", "点").
inline QPushButton* makeNarrowButton(const QString& objectName, const QString& caption, QWidget* parent)
{
    QPushButton* button = makeEditorButton(objectName, caption, parent);
    button->setMaximumWidth(button->fontMetrics().horizontalAdvance(caption + caption) + 16);
    return button;
}

// The row "添加条件", "删除条件", "清空列表", "批量" under a list editor (named prefix + "_0",
// "_1", "_2", "_4"): delete and clear act on the list, the batch form opens elsewhere. Returns
// the row; `add` receives the add button for the editor's own rule, `batch` the batch key.
inline QHBoxLayout* makeListButtonsRow(const QString& prefix, ConditionList* list, QWidget* parent,
                                       QPushButton** add, QPushButton** batch)
{
    auto* row = new QHBoxLayout;
    *add = makeEditorButton(prefix + QStringLiteral("_0"), QStringLiteral("添加条件"), parent);
    QPushButton* remove = makeEditorButton(prefix + QStringLiteral("_1"), QStringLiteral("删除条件"), parent);
    QPushButton* clear = makeEditorButton(prefix + QStringLiteral("_2"), QStringLiteral("清空列表"), parent);
    *batch = makeEditorButton(prefix + QStringLiteral("_4"), QStringLiteral("批量"), parent);
    for (QPushButton* button : {*add, remove, clear, *batch})
        row->addWidget(button);
    row->addStretch();
    QObject::connect(remove, &QPushButton::clicked, list, &ConditionList::deleteCurrent);
    QObject::connect(clear, &QPushButton::clicked, list, &ConditionList::clearRows);
    return row;
}
