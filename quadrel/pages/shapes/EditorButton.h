#pragma once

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
