#include "InvestmentPlan.h"

#include <cmath>

namespace InvestmentPlan {

namespace {
// Stakes beyond this are no plan anyone can follow, and would leave exact whole numbers.
constexpr long double kLimit = 1e15L;
// Multiples tried past the bound before the target is taken as out of reach.
constexpr int kSteps = 64;

bool met(const PlanInput& in, long double multiple, long double total)
{
    const long double profit = multiple * (long double)in.prize - total;
    switch (in.target) {
    case PlanInput::Target::ProfitAtLeast:
        return profit >= (long double)in.profit;
    case PlanInput::Target::ReturnRateAtLeast:
        return total > 0 && double(profit / total) >= in.rate / 100.0;
    case PlanInput::Target::None:
        return false;
    }
    return false;
}

// The smallest multiple the linear form of the target allows; start when none bounds it.
long double bound(const PlanInput& in, long double cost, long double previousTotal, long double start)
{
    long double slope = 0;
    long double need = 0;
    if (in.target == PlanInput::Target::ProfitAtLeast) {
        slope = (long double)in.prize - cost;
        need = (long double)in.profit + previousTotal;
    } else {
        const long double r = 1.0L + (long double)in.rate / 100.0L;
        slope = (long double)in.prize - r * cost;
        need = r * previousTotal;
    }
    if (slope <= 0)
        return start;
    return std::max(start, std::floor(need / slope) - 1);
}

bool wholeNumber(const QString& text, long long& value)
{
    bool ok = false;
    value = text.trimmed().toLongLong(&ok);
    return ok;
}
bool number(const QString& text, double& value)
{
    bool ok = false;
    value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}
} // namespace

Parsed parse(const QString& periods, const QString& bets, const QString& stake, const QString& prize,
             PlanInput::Target target, const QString& profit, const QString& rate)
{
    Parsed p;
    p.input.target = target;
    long long whole = 0;
    if (!wholeNumber(periods, whole) || whole < 1 || whole > 100000) {
        p.error = QStringLiteral("“期数”须为 1 至 100000 的整数，请重新设置！");
        return p;
    }
    p.input.periods = int(whole);
    if (!number(bets, p.input.bets) || p.input.bets <= 0 || p.input.bets > 1e9) {
        p.error = QStringLiteral("“投注数量”须为大于 0 的数值，请重新设置！");
        return p;
    }
    if (!number(stake, p.input.stake) || p.input.stake <= 0 || p.input.stake > 1e9) {
        p.error = QStringLiteral("“单注金额”须为大于 0 的数值，请重新设置！");
        return p;
    }
    if (!wholeNumber(prize, p.input.prize) || p.input.prize < 1 || p.input.prize > 1000000000000LL) {
        p.error = QStringLiteral("“单倍奖金”须为大于 0 的整数，请重新设置！");
        return p;
    }
    if (target == PlanInput::Target::ProfitAtLeast &&
        (!wholeNumber(profit, p.input.profit) || p.input.profit < 0 || p.input.profit > 1000000000000LL)) {
        p.error = QStringLiteral("“累计收益不低于”须为不小于 0 的整数，请重新设置！");
        return p;
    }
    if (target == PlanInput::Target::ReturnRateAtLeast &&
        (!number(rate, p.input.rate) || p.input.rate < 0 || p.input.rate > 1e6)) {
        p.error = QStringLiteral("“全程收益率不低于”须为不小于 0 的数值，请重新设置！");
        return p;
    }
    if (target == PlanInput::Target::None)
        p.error = QStringLiteral("请选择计划选项！");
    return p;
}

PlanResult compute(const PlanInput& in)
{
    PlanResult plan;
    // Cost per multiple: bets × stake to the nearest whole yuan, halves to the even neighbour.
    const long double cost = std::nearbyint((long double)in.bets * (long double)in.stake);
    if (in.target == PlanInput::Target::None || cost > kLimit) {
        plan.stopped = true;
        return plan;
    }
    long double multiple = 1;
    long double total = 0;
    for (int k = 1; k <= in.periods; ++k) {
        long double m = bound(in, cost, total, multiple);
        bool found = false;
        for (int step = 0; step < kSteps && !found; ++step, ++m)
            found = met(in, m, total + cost * m);
        --m;
        if (!found || total + cost * m > kLimit || m * (long double)in.prize > kLimit) {
            plan.stopped = true;
            return plan;
        }
        multiple = m;
        total += cost * m;
        PlanRow row;
        row.draw = k;
        row.multiple = (long long)m;
        row.stake = (long long)(cost * m);
        row.totalStake = (long long)total;
        row.prize = (long long)(m * (long double)in.prize);
        row.profit = row.prize - row.totalStake;
        row.rate = 100.0 * double(row.profit) / double(row.totalStake);
        plan.rows.push_back(row);
    }
    return plan;
}

QStringList header()
{
    return {QStringLiteral("期数"),     QStringLiteral("投入倍数"), QStringLiteral("本期投入"),
            QStringLiteral("累计投入"), QStringLiteral("本期收益"), QStringLiteral("累计收益"),
            QStringLiteral("收益率")};
}

QStringList cells(const PlanRow& row)
{
    return {QString::number(row.draw),
            QString::number(row.multiple),
            QString::number(row.stake),
            QString::number(row.totalStake),
            QString::number(row.prize),
            QString::number(row.profit),
            QString::number(row.rate, 'f', 2) + u'%'};
}

QString tabText(const PlanResult& plan)
{
    QString out;
    auto addRow = [&](const QStringList& row) {
        for (const QString& cell : row)
            out += cell + u'\t';
        out += QStringLiteral("\r\n");
    };
    addRow(header());
    for (const PlanRow& row : plan.rows)
        addRow(cells(row));
    return out;
}

QString guardMessage()
{
    return QStringLiteral("数据量过大，设置不合理，请重新设置相关参数！");
}

} // namespace InvestmentPlan
