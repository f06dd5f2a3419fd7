#pragma once

#include <QPlainTextEdit>

// The entry field of a code list editor: a few lines of typed or pasted codes; a double-click
// empties it.
class EntryTextField : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit EntryTextField(const QString& name, QWidget* parent = nullptr);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};
