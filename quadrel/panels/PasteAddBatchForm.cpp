/*
 * Builds a batch form whose subclasses supply only the texts and a parsing rule. The confirm key
 * sends the entry's text through the rule and the outcome to apply(), and a false result leaves
 * the form open with the text for correction.
 */
#include "panels/PasteAddBatchForm.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

PasteAddBatchForm::PasteAddBatchForm(const QString& name, const QString& caption, const QStringList& labels,
                                     Rule rule, ConditionList* target, QWidget* owner)
    : BatchForm(name, caption, target, owner), m_rule(rule)
{
    // Labels, entry and keys are added in the order they appear from top to bottom.
    addLabels(labels);
    body()->addWidget(entry());
    auto* keys = new QHBoxLayout;
    QPushButton* paste = button(QStringLiteral("PushButton1"), QStringLiteral("粘贴"));
    QPushButton* add = button(QStringLiteral("PushButton2"), QStringLiteral("确定添加"));
    QPushButton* quit = button(QStringLiteral("PushButton3"), QStringLiteral("退    出"));
    keys->addWidget(paste);
    keys->addWidget(add);
    keys->addWidget(quit);
    body()->addLayout(keys);
    connect(paste, &QPushButton::clicked, this, &BatchForm::pasteClipboard);
    connect(add, &QPushButton::clicked, this, &PasteAddBatchForm::confirm);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
}

void PasteAddBatchForm::confirm()
{
    if (apply(m_rule(entry()->toPlainText())))
        accept();
}
