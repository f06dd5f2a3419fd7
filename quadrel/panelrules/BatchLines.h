#pragma once

#include "model/ConditionLists.h"

#include <QString>
#include <QStringList>

// Parsing of the batch entry forms: one condition per line, each turned into the row layout of
// its condition list. A bad line stops the parse; the rows of the lines before it are kept, so
// the form can append them and leave the text for the user to mend.
namespace BatchLines {

struct Outcome
{
    ConditionRows rows;
    QString refusal;     // the message to show; empty when every line was taken
    int refusedLine = 0; // 1-based line of the refusal, 0 when none

    bool stopped() const { return !refusal.isEmpty(); }
};

// The text cut into lines at CR LF (and a lone LF or CR, as pasted from other programs), with
// full-width digits and separators read as their narrow forms. Lines are kept, blank ones too,
// so line numbers match what the user sees.
QStringList lines(const QString& text);
// A line that holds only blanks counts as empty and is passed over.
bool isBlank(const QString& line);

// 定位容错: "d:123/123/123/*:0-1" or "s:…"; rows (content, tolerance, "删除").
Outcome positionTolerance(const QString& text);
// 断组: "123/456/789:01"; rows (groups, counts, number of groups).
Outcome splitGroups(const QString& text);
// 定位有码 with positions per line: "123:012"; rows (千百十有码, digits, "保留").
Outcome positionDigits(const QString& text);
// 定位有码 with one position choice for every line: lines of digits only.
Outcome fixedPositionDigits(const QString& text, const QString& positionName);
// 胆组: "12345=123"; rows (bankers, "1,2,3", "1"/"0"); lines of another form are skipped.
Outcome bankers(const QString& text, bool repeats);

// Messages of the forms.
QString formatMessage();        // 条件输入有误，请按照要求的格式书写
QString fixedFormatMessage();   // 格式不正确，请重新检查
QString illegalDigitsMessage(); // 胆码有内容不正确——有非法字符，请检查

} // namespace BatchLines
