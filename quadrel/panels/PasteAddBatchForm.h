#pragma once

#include "panels/BatchForm.h"

// A batch form with its labels over the entry and the keys "粘贴", "确定添加", "退    出":
// "确定添加" appends the rows its rule reads from the entry and closes the form once every
// line was taken.
class PasteAddBatchForm : public BatchForm
{
    Q_OBJECT
public:
    void confirm();

protected:
    using Rule = BatchLines::Outcome (*)(const QString& text);

    PasteAddBatchForm(const QString& name, const QString& caption, const QStringList& labels, Rule rule,
                      ConditionList* target, QWidget* owner);

private:
    Rule m_rule;
};
