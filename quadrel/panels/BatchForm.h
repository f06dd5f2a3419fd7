#pragma once

#include "panelrules/BatchLines.h"
#include "panels/PanelDialog.h"

#include <QPointer>

class ConditionList;
class QPlainTextEdit;
class QVBoxLayout;

// A batch entry form: a multi-line entry `fe` whose lines become rows of one condition list
// of the main window. Rows parsed before a refused line are appended; the form then stays
// open with its text so the line can be mended.
class BatchForm : public PanelDialog
{
    Q_OBJECT
public:
    QPlainTextEdit* entry() const { return m_entry; }
    // "粘贴": the text becomes the clipboard's text.
    void pasteClipboard();

protected:
    BatchForm(const QString& name, const QString& caption, ConditionList* target, QWidget* owner);

    void addLabels(const QStringList& texts);
    QVBoxLayout* body() const { return m_body; }

    // Appends the outcome's rows, shows its refusal; true when every line was taken.
    bool apply(const BatchLines::Outcome& outcome);

private:
    QPointer<ConditionList> m_target;
    QPlainTextEdit* m_entry;
    QVBoxLayout* m_body;
};
