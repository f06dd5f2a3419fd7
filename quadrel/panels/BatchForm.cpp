/*
 * Provides the shared base of the batch forms: an unwrapped text entry, a vertical layout that
 * subclasses fill from top to bottom, and the step that moves parsed rows into the target list.
 */
#include "panels/BatchForm.h"

#include "widgets/Clipboard.h"
#include "widgets/ConditionList.h"
#include "widgets/Notice.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

BatchForm::BatchForm(const QString& name, const QString& caption, ConditionList* target, QWidget* owner)
    : PanelDialog(name, caption, owner), m_target(target), m_entry(new QPlainTextEdit(this)),
      m_body(new QVBoxLayout(this))
{
    m_entry->setObjectName(QStringLiteral("fe"));
    m_entry->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_entry->setMinimumSize(380, 220);
}

void BatchForm::addLabels(const QStringList& texts)
{
    for (const QString& text : texts) {
        auto* label = new QLabel(text, this);
        // The number comes from the items already in the layout, so four labels added first become
        // Label1 to Label4.
        label->setObjectName(QStringLiteral("Label%1").arg(m_body->count() + 1));
        m_body->addWidget(label);
    }
}

bool BatchForm::apply(const BatchLines::Outcome& outcome)
{
    // m_target turns null when the list is destroyed; the rows are then dropped, and the return
    // value still depends on the refusal alone.
    if (m_target && !outcome.rows.isEmpty()) {
        // One repaint for the whole block, so thousands of rows go in at once.
        m_target->setUpdatesEnabled(false);
        for (const QStringList& row : outcome.rows)
            m_target->appendRow(row);
        m_target->setUpdatesEnabled(true);
    }
    if (outcome.stopped())
        Notice::info(outcome.refusal);
    return !outcome.stopped();
}

void BatchForm::pasteClipboard()
{
    Clipboard::pasteInto(m_entry);
}
