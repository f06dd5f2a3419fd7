/*
 * Plans stakes draw by draw so that each listed draw, if it wins, meets the target after paying
 * for all draws up to it. parse turns the field texts into a PlanInput or an error. compute takes
 * the cost from costPerMultiple, gets a starting multiple from bound for each draw and steps up
 * until met confirms it. The multiple and the running total pass from one draw to the next, so the
 * draws must be computed in order. header, cells and tabText turn the rows into text.
 */
#include "toolrules/InvestmentPlan.h"

#include "core/NumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace InvestmentPlan {

namespace {
// Stakes beyond this are no plan anyone can follow, and would leave exact whole numbers.
constexpr long double kLimit = 1e15L;
// Multiples tried past the bound before the target is taken as out of reach.
constexpr int kSteps = 64;
// Largest bets per draw or stake per bet a field may hold.
constexpr long long kMaxFieldUnits = 1000000000;

// The exact rule for one draw. total must already include this draw's stake; earlier draws bring
// in no prize, as they are taken as lost.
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
    // The target solved for the multiple m. m × prize - (previousTotal + m × cost) >= profit
    // becomes m × slope >= need; the return rate gives the same form with the stakes weighted by
    // r, which is 1.1 for 10 %.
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
    // A higher multiple gains nothing here, so no bound follows. The target may still hold at
    // start, for example a profit of 0 on the first draw when prize equals cost, so met is left to
    // decide.
    if (slope <= 0)
        return start;
    // Starts one below the floor so that rounding in the division cannot skip the smallest
    // multiple. The result never falls below start, which keeps the multiples from decreasing.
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

// A decimal text ("25", "0.1", "1.005", "2.5000") in thousandths; false for anything else,
// a fourth non-zero decimal included, or a value above `limit` whole units.
bool thousandths(const QString& text, long long limit, long long& value)
{
    const QString t = text.trimmed();
    const qsizetype point = t.indexOf(u'.');
    QStringView whole = QStringView(t).left(point < 0 ? t.size() : point);
    const QStringView fraction = point < 0 ? QStringView() : QStringView(t).mid(point + 1);
    // One side of the point may be missing: ".5" gives 500 and "5." gives 5000, but "." alone or
    // an empty text is refused. A sign or a second point fails the digit tests that follow.
    if (whole.isEmpty() && fraction.isEmpty())
        return false;
    for (const QChar c : whole)
        if (!NumberText::isDigit(c))
            return false;
    for (qsizetype i = 0; i < fraction.size(); ++i)
        if (!NumberText::isDigit(fraction[i]) || (i >= 3 && fraction[i] != u'0'))
            return false;
    // Leading zeros go first so that the length test sees significant digits only; 18 of them fit
    // a long long, so the conversion cannot overflow before the comparison with limit.
    while (!whole.isEmpty() && whole.front() == u'0')
        whole = whole.mid(1);
    if (whole.size() > 18)
        return false;
    const long long units = whole.isEmpty() ? 0 : whole.toLongLong();
    if (units > limit)
        return false;
    // Missing decimals count as 0: "0.1" gives 100 and "1.005" gives 1 × 1000 + 5 = 1005.
    long long milli = 0;
    for (qsizetype i = 0; i < 3; ++i)
        milli = milli * 10 + (i < fraction.size() ? NumberText::digitValue(fraction[i]) : 0);
    value = units * 1000 + milli;
    return true;
}
} // namespace

// Fields are tested in a fixed order and the first that fails returns with its message, leaving
// the later ones at their defaults. Input is usable only when error is empty.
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
    if (!thousandths(bets, kMaxFieldUnits, p.input.betsMilli) || p.input.betsMilli <= 0) {
        p.error = QStringLiteral("“投注数量”须为大于 0 的数值（最多三位小数），请重新设置！");
        return p;
    }
    if (!thousandths(stake, kMaxFieldUnits, p.input.stakeMilli) || p.input.stakeMilli <= 0) {
        p.error = QStringLiteral("“单注金额”须为大于 0 的数值（最多三位小数），请重新设置！");
        return p;
    }
    if (!wholeNumber(prize, p.input.prize) || p.input.prize < 1 || p.input.prize > 1000000000000LL) {
        p.error = QStringLiteral("“单倍奖金”须为大于 0 的整数，请重新设置！");
        return p;
    }
    // Only the chosen target's field is read, so a wrong text in the other one does not matter.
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
    if (target == PlanInput::Target::None) {
        p.error = QStringLiteral("请选择计划选项！");
        return p;
    }
    // A plan of no cost has no return rate: every row would read "inf%".
    if (costPerMultiple(p.input) == 0)
        p.error = QStringLiteral("“投注数量”×“单注金额”取整后为 0 元，无法计算计划，请重新设置！");
    return p;
}

long long costPerMultiple(const PlanInput& in)
{
    constexpr long long kMillionth = 1000 * 1000;
    if (in.betsMilli <= 0 || in.stakeMilli <= 0)
        return 0;
    // Tests for overflow by division before multiplying. Both values are positive at this point,
    // so the divisor is not 0.
    if (in.stakeMilli > std::numeric_limits<long long>::max() / in.betsMilli)
        return -1;
    const long long product = in.betsMilli * in.stakeMilli; // in millionths
    long long cost = product / kMillionth;
    const long long rest = product % kMillionth;
    // Compares twice the remainder with a whole unit to stay in integers. On an exact half only an
    // odd cost goes up: 1.5 becomes 2, while 2.5 stays 2 and 0.5 becomes 0.
    if (rest * 2 > kMillionth || (rest * 2 == kMillionth && cost % 2 != 0))
        ++cost;
    // parse refuses only a cost of 0, so -1 passes it and ends in compute as a stopped plan
    // without rows.
    return cost > (long long)kLimit ? -1 : cost;
}

// With the default input the cost is 2000 × 2 = 4000 against a prize of 10000. Draws 1 and 2 need
// multiple 1; at draw 3 a multiple of 1 would give 10000 - 12000, so it rises to 2 and the total
// to 16000; draw 4 needs 3.
PlanResult compute(const PlanInput& in)
{
    PlanResult plan;
    const long long wholeCost = costPerMultiple(in);
    if (in.target == PlanInput::Target::None || wholeCost <= 0) {
        plan.stopped = true;
        return plan;
    }
    const auto cost = (long double)wholeCost;
    long double multiple = 1;
    long double total = 0;
    for (int k = 1; k <= in.periods; ++k) {
        long double m = bound(in, cost, total, multiple);
        bool found = false;
        // The multiple enters both the prize and the total, so each step tests the complete
        // outcome of this draw.
        for (int step = 0; step < kSteps && !found; ++step, ++m)
            found = met(in, m, total + cost * m);
        // The loop's ++m also runs after the step that met the target, so this goes back to the
        // multiple found.
        --m;
        // Tested before the row is built: up to kLimit the sums are exact whole numbers, also in a
        // 53-bit long double, and fit the long long fields. Rows already added stay in the plan.
        if (!found || total + cost * m > kLimit || m * (long double)in.prize > kLimit) {
            plan.stopped = true;
            return plan;
        }
        // The next draw starts its search from this multiple and must win back this total.
        multiple = m;
        total += cost * m;
        PlanRow row;
        row.draw = k;
        row.multiple = (long long)m;
        row.stake = (long long)(cost * m);
        row.totalStake = (long long)total;
        row.prize = (long long)(m * (long double)in.prize);
        row.profit = row.prize - row.totalStake;
        // The divisor is at least 1, because cost and multiple both are.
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

// The cells must keep the column order of header, since tabText writes both without matching them.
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
