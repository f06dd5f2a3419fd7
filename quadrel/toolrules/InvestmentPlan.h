#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The investment plan: for every draw the smallest multiple (never below the previous draw's)
// that keeps the profit, should that draw win, at the target. The multiple is found from the
// target's linear bound and checked with the exact rule, so a plan of many draws takes no time;
// a plan whose target cannot be met, or whose stakes grow past any sensible sum, ends with the
// guard's message and keeps the rows found so far.
struct PlanInput
{
    enum class Target
    {
        None,
        ProfitAtLeast,     // 累计收益不低于 X
        ReturnRateAtLeast, // 全程收益率不低于 R %
    };
    int periods = 20;
    // Bets per draw and stake per bet in thousandths, so their product is exact decimal.
    long long betsMilli = 2000 * 1000;
    long long stakeMilli = 2 * 1000;
    long long prize = 10000;
    Target target = Target::ProfitAtLeast;
    long long profit = 100;
    double rate = 10;
};

struct PlanRow
{
    int draw = 0;
    long long multiple = 0;
    long long stake = 0;      // 本期投入
    long long totalStake = 0; // 累计投入
    long long prize = 0;      // 本期收益
    long long profit = 0;     // 累计收益
    double rate = 0;          // percent
};

struct PlanResult
{
    std::vector<PlanRow> rows;
    bool stopped = false; // the guard ended the plan
};

namespace InvestmentPlan {
// Field texts → input; an empty text names the first field that is not a valid value.
struct Parsed
{
    PlanInput input;
    QString error;
};
Parsed parse(const QString& periods, const QString& bets, const QString& stake, const QString& prize,
             PlanInput::Target target, const QString& profit, const QString& rate);

// Cost per multiple: bets × stake rounded to the nearest whole yuan, halves to the even
// neighbour, computed in decimal; -1 when it passes what a plan can hold.
long long costPerMultiple(const PlanInput& input);

PlanResult compute(const PlanInput& input);

QStringList header();
QStringList cells(const PlanRow& row);
// Every row (header first), each cell followed by a TAB and each row by CR LF.
QString tabText(const PlanResult& plan);

QString guardMessage();
} // namespace InvestmentPlan
