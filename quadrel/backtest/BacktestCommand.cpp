/*
 * Runs a backtest for the command line: a draw file is read and checked, the scheme is tested on
 * its draws, and the results are written as text. The tab-separated table goes to one stream,
 * while skipped lines and totals go to the other, so the table can be processed on its own.
 * readDraws comes first, since run expects a history it has accepted.
 */
#include "backtest/BacktestCommand.h"

#include "backtest/Backtest.h"
#include "draws/DrawSeries.h"
#include "model/ConditionModel.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Years of draws of a high-frequency lottery are a few megabytes; beyond this the file is not
// a draw history (and a device that never ends must not be read forever).
constexpr qint64 kMaxDrawFileBytes = 64 * 1024 * 1024;

} // namespace

// Takes a ratio, not a percentage: 0.1234 gives "12.34%".
QString BacktestCommand::percent(double ratio)
{
    return QString::number(ratio * 100, 'f', 2) + u'%';
}

// Rounds to hundredths first and then drops empty decimals: 12.5 gives "12.50", while 12 and
// 11.999 both give "12".
QString BacktestCommand::money(double yuan)
{
    const double rounded = std::round(yuan * 100) / 100;
    if (rounded == std::floor(rounded))
        return QString::number(qint64(rounded));
    return QString::number(rounded, 'f', 2);
}

// error must not be null, as every failure writes its message there without a check. An empty
// result always comes with a message.
std::optional<PastDrawList> BacktestCommand::readDraws(const QString& fileName, QString* error)
{
    QFile file(fileName);
    // A directory is refused by name, before any attempt to open it.
    if (QFileInfo(fileName).isDir() || !file.open(QIODevice::ReadOnly)) {
        *error = u"开奖文件无法读取："_s + QDir::toNativeSeparators(fileName);
        return std::nullopt;
    }
    PastDrawList history;
    switch (DrawStream::read(file, kMaxDrawFileBytes, &history)) {
    case DrawStream::Status::Read:
        break;
    case DrawStream::Status::Unreadable:
        *error = u"开奖文件无法读取："_s + QDir::toNativeSeparators(fileName) + u"（"_s + file.errorString() +
                 u"）"_s;
        return std::nullopt;
    case DrawStream::Status::TooLarge:
        *error = u"开奖文件过大："_s + QDir::toNativeSeparators(fileName);
        return std::nullopt;
    }
    if (history.draws.isEmpty()) {
        *error = u"开奖文件中没有开奖记录："_s + QDir::toNativeSeparators(fileName);
        return std::nullopt;
    }
    // The context draws are not tested themselves, so one more is the least that yields a result:
    // with ten context draws, ten are refused and eleven accepted.
    if (history.draws.size() <= DrawSeries::kContextDraws) {
        *error = u"开奖文件中只有 %1 期开奖记录，至少需要 %2 期开奖记录："_s.arg(history.draws.size())
                     .arg(DrawSeries::kContextDraws + 1) +
                 QDir::toNativeSeparators(fileName);
        return std::nullopt;
    }
    return history;
}

void BacktestCommand::writeTable(const BacktestResult& result, bool perGroup, QTextStream& out)
{
    out << u"期号\t开奖号码\t注数\t命中\n"_s;
    for (const DrawOutcome& draw : result.draws)
        out << draw.issue() << u'\t' << draw.number() << u'\t' << draw.count << u'\t'
            << (draw.hit ? u'1' : u'0') << u'\n';
    if (!perGroup)
        return;
    // Pass rates are relative to the draws tested, not to all draws in the file.
    const int tested = int(result.draws.size());
    out << u"\n指标编号\t主类型\t通过次数\t通过率\t当前遗漏\t最大遗漏\t杀错次数\t独杀次数\n"_s;
    for (const GroupRecord& group : result.groups) {
        // Without tested draws the rate is written as zero instead of dividing by zero.
        out << group.code << u'\t' << group.mainType << u'\t' << group.passes << u'\t'
            << percent(tested > 0 ? double(group.passes) / tested : 0) << u'\t' << group.currentMisses
            << u'\t' << group.longestMisses << u'\t' << group.wrongKills << u'\t' << group.soleKills << u'\n';
    }
}

QString BacktestCommand::totalsText(const BacktestTotals& totals, const Stakes& stakes)
{
    return u"测试期数："_s + QString::number(totals.tested) + u" 命中："_s + QString::number(totals.hits) +
           u" 命中率："_s + percent(totals.hitRate) + u" 平均注数："_s +
           QString::number(totals.averageCount, 'f', 2) + u'\n' + u"最长连续未中："_s +
           QString::number(totals.longestMissRun) + u" 当前连续未中："_s +
           QString::number(totals.currentMissRun) + u'\n' + u"投入："_s + money(totals.cost) +
           u" 元 奖金："_s + money(totals.winnings) + u" 元 盈亏："_s + money(totals.profit) +
           u" 元（单注金额 "_s + money(stakes.stake) + u" 元，单倍奖金 "_s + money(stakes.prize) +
           u" 元）\n"_s;
}

int BacktestCommand::run(const ConditionModel& model, const PastDrawList& draws, const Request& request,
                         QTextStream& out, QTextStream& err)
{
    for (const SkippedLine& line : draws.skipped)
        err << u"开奖文件第 "_s << line.line << u" 行已跳过："_s << line.reason << u'\n';
    // Flushed before the long computation, so the skipped lines show up at once.
    err.flush();

    const Backtest backtest(model, request.dataDir);
    // Stakes and thread count keep their defaults, which means one thread per core.
    Backtest::Settings settings;
    settings.last = request.last;
    const BacktestResult result = backtest.run(draws.draws, settings);
    writeTable(result, request.perGroup, out);
    out.flush();
    // Passes the same stakes the totals were computed with, so the amounts quoted in the text
    // match the profit shown.
    err << totalsText(result.totals, settings.stakes);
    err.flush();
    return 0;
}
