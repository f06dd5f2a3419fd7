#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QTextStream;

// One reason a number is not in the result.
struct TraceReason
{
    enum class Kind
    {
        Group,   // a condition group removed it
        Overall, // its count of failed counted groups lies outside the overall range
        Quick    // a quick filter removed it
    };
    Kind kind = Kind::Group;
    QString code; // the group's code; "总容错"; "快捷"
    QString name; // the group's main type as in the summary list; "总容错"; "杀全部", "连号", "同号"
    QString mode;    // groups: "必过" or "计入总容错"
    int failed = -1; // rows of the group failed (own tolerance) or counted groups failed (overall); -1: none
    int of = -1;     // rows of the group, or counted groups
    QString range;   // the group's own range or the overall range, "low-high"
    QString detail;  // quick filters: the kill digits the number holds, or the ticked box

    // The row as the trace table shows it, one text per column of NumberTrace::columnTitles()
    // (empty where a figure does not apply).
    QStringList cells() const;

    friend bool operator==(const TraceReason&, const TraceReason&) = default;
};

// Why a number is (not) in the result of the current conditions.
struct NumberTrace
{
    int number = 0;
    bool inResult = false;
    QList<TraceReason> reasons; // empty when in the result
    int countedFailed = 0;      // counted groups the number failed
    int countedGroups = 0;

    // 代码, 条件, 方式, 未通过, 共计, 范围, 说明
    static QStringList columnTitles();
    // "NNNN<TAB>1" or "NNNN<TAB>0", then the reasons as a tab-separated table with its header.
    void writeTable(QTextStream& out) const;
};
