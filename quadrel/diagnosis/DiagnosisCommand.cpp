/*
 * Serves the two diagnosis forms of the command line. explain() builds a SchemeDiagnosis and
 * prints the trace of one number, while diagnose() runs the check-up and hands its report to
 * writeCheckup(). Tables go to out, and messages and totals go to err, so the tables can be
 * redirected alone.
 */
#include "diagnosis/DiagnosisCommand.h"

#include "backtest/BacktestCommand.h"
#include "diagnosis/SchemeDiagnosis.h"

#include <QTextStream>

using namespace Qt::StringLiterals;

int DiagnosisCommand::explain(const ConditionModel& model, const RunContext& context, int number,
                              QTextStream& out)
{
    SchemeDiagnosis(model, context).trace(number).writeTable(out);
    out.flush();
    return 0;
}

void DiagnosisCommand::writeCheckup(const CheckupReport& report, QTextStream& out)
{
    out << CheckupReport::groupColumnTitles().join(u'\t') << u'\n';
    for (const CheckupGroupRow& row : report.groups)
        out << row.cells().join(u'\t') << u'\n';
    // The runner's overall-tolerance table: upper bound, 注数, 命中.
    out << u'\n' << CheckupReport::toleranceColumnTitles().mid(0, 3).join(u'\t') << u'\n';
    for (const CheckupToleranceRow& row : report.tolerance)
        out << row.cells().mid(0, 3).join(u'\t') << u'\n';
}

int DiagnosisCommand::diagnose(const ConditionModel& model, const RunContext& context,
                               const PastDrawList& draws, int last, QTextStream& out, QTextStream& err)
{
    // A skipped line does not stop the check-up, which goes on with the draws that were read.
    for (const SkippedLine& line : draws.skipped)
        err << u"开奖文件第 "_s << line.line << u" 行已跳过："_s << line.reason << u'\n';
    // Flushed now so that these messages show before the long computation starts.
    err.flush();
    SchemeCheckup::Settings settings;
    settings.last = last;
    const CheckupReport report = SchemeCheckup::run(model, context, draws.draws, settings);
    writeCheckup(report, out);
    // Flushed before the totals are written, so that on a shared terminal they follow the tables.
    out.flush();
    err << u"注数："_s << report.count << u'\n' << BacktestCommand::totalsText(report.totals, report.stakes);
    err.flush();
    return 0;
}
