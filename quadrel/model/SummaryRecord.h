#pragma once

#include <QList>
#include <QString>

struct ConditionModel;

// One row of the summary list (`lvhuizongAdd` arguments): code, main type, sub-type,
// content, operation word and the check mark (the group takes part in the overall tolerance).
struct SummaryRecord
{
    QString xuhao;
    QString maintype;
    QString subtype;
    QString zhibiao;
    QString caozuo;
    bool rc = false;

    friend bool operator==(const SummaryRecord&, const SummaryRecord&) = default;
};

// The text that saving the summary writes: the six column titles joined with "--", then one
// line per record (the 序号 column empty), every line ending with CR LF.
QString SummaryFileText(const QList<SummaryRecord>& records);

// The user changes the check mark of a summary row: the group's tolerance switch follows it,
// except for 1-29, 1-30 and 1-38, whose rows cannot be checked. Returns the mark the row
// shows afterwards.
bool SummaryItemCheck(ConditionModel& model, const QString& xuhao, bool checked);
