#include "diagnosis/NumberTrace.h"

#include "CandidateTable.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

void NumberTrace::writeTable(QTextStream& out) const
{
    const auto optional = [](int v) { return v < 0 ? QString() : QString::number(v); };
    out << numberText(number) << u'\t' << (inResult ? u'1' : u'0') << u'\n';
    out << u"代码\t条件\t方式\t未通过\t共计\t范围\t说明\n"_s;
    for (const TraceReason& r : reasons) {
        out << r.code << u'\t' << r.name << u'\t' << r.mode << u'\t' << optional(r.failed) << u'\t'
            << optional(r.of) << u'\t' << r.range << u'\t' << r.detail << u'\n';
    }
}
