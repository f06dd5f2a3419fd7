#pragma once

#include <QList>
#include <QString>

struct ConditionModel;

// Condition import text: lines [KEY@FLAG=VALUE] that fill the condition model as if the
// user had entered the conditions (appending list rows, replacing field texts).

enum class KeyOutcome
{
    Applied,   // the line changed the model as its key says
    Ignored,   // unknown key, or a flag that does not suit the key: skipped silently
    Malformed, // the line breaks the format its key expects: skipped, nothing of it applied
};

struct ImportReport
{
    bool accepted = false; // the text holds "=", "[" and "]"; otherwise nothing was imported
    int appliedLines = 0;
    QList<int> ignoredLines;   // 1-based line numbers
    QList<int> malformedLines; // 1-based line numbers
};

// Imports a whole text. A text without "=", "[" or "]" shows "外部数据格式有误，请重新操作！"
// through the message sink and changes nothing. Lines end with CR LF (a lone LF or CR is
// taken as a line end as well); empty lines are skipped; a malformed line is skipped and the
// lines before and after it stay applied.
ImportReport ImportConditions(const QString& text, ConditionModel& model);

// Applies one line once its brackets are removed: key part (KEY or KEY@FLAG) and value.
KeyOutcome ApplyConditionKey(ConditionModel& model, const QString& keyPart, const QString& value);
