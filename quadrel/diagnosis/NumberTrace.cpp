/*
 * Turns the trace of a number into tab-separated text, with the title row written even when there
 * are no reasons.
 */
#include "diagnosis/NumberTrace.h"

#include "core/CandidateTable.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

QStringList TraceReason::cells() const
{
    // Zero is a real figure and prints as "0"; a negative one means "does not apply" and leaves
    // the cell empty.
    const auto optional = [](int v) { return v < 0 ? QString() : QString::number(v); };
    return {code, name, mode, optional(failed), optional(of), range, detail};
}

QStringList NumberTrace::columnTitles()
{
    return {u"代码"_s, u"条件"_s, u"方式"_s, u"未通过"_s, u"共计"_s, u"范围"_s, u"说明"_s};
}

void NumberTrace::writeTable(QTextStream& out) const
{
    out << numberText(number) << u'\t' << (inResult ? u'1' : u'0') << u'\n';
    out << columnTitles().join(u'\t') << u'\n';
    for (const TraceReason& r : reasons)
        out << r.cells().join(u'\t') << u'\n';
}
