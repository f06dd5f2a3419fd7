#include "diagnosis/DiagnosisCommand.h"

#include "backtest/BacktestCommand.h"
#include "diagnosis/SchemeDiagnosis.h"

#include <QTextStream>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QString percent(double ratio)
{
    return QString::number(ratio * 100, 'f', 2) + u'%';
}

// Money in yuan as the backtest's totals show it: whole amounts without decimals.
QString money(double yuan)
{
    const double rounded = std::round(yuan * 100) / 100;
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    return QString::number(rounded, 'f', 2);
}

} // namespace

int DiagnosisCommand::explain(const ConditionModel& model, const RunContext& context, int number,
                              QTextStream& out)
{
    SchemeDiagnosis(model, context).trace(number).writeTable(out);
    out.flush();
    return 0;
}

void DiagnosisCommand::writeCheckup(const CheckupReport& report, QTextStream& out)
{
    out << u"代码\t条件\t关闭后注数\t关闭后命中\t方式\t增加注数\t命中变化\t关闭后命中率\t命中率变化\t"
           u"关闭后盈亏\t盈亏变化\t杀错次数\t独杀次数\n"_s;
    for (const CheckupGroupRow& row : report.groups) {
        out << row.code << u'\t' << row.name << u'\t' << row.countOff << u'\t' << row.hitsOff << u'\t'
            << row.mode << u'\t' << row.addedNumbers << u'\t' << row.hitChange << u'\t'
            << percent(row.hitRateOff) << u'\t' << percent(row.hitRateChange) << u'\t' << money(row.profitOff)
            << u'\t' << money(row.profitChange) << u'\t' << row.wrongKills << u'\t' << row.soleKills << u'\n';
    }
    out << u"\n总容错上限\t注数\t命中\n"_s;
    for (const CheckupToleranceRow& row : report.tolerance)
        out << row.upper << u'\t' << row.count << u'\t' << row.hits << u'\n';
}

int DiagnosisCommand::diagnose(const ConditionModel& model, const RunContext& context,
                               const PastDrawList& draws, int last, QTextStream& out, QTextStream& err)
{
    for (const SkippedLine& line : draws.skipped)
        err << u"开奖文件第 "_s << line.line << u" 行已跳过："_s << line.reason << u'\n';
    err.flush();
    SchemeCheckup::Settings settings;
    settings.last = last;
    const CheckupReport report = SchemeCheckup::run(model, context, draws.draws, settings);
    writeCheckup(report, out);
    out.flush();
    err << u"注数："_s << report.count << u'\n' << BacktestCommand::totalsText(report.totals, report.stakes);
    err.flush();
    return 0;
}
