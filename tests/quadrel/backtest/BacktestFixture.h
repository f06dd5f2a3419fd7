#pragma once

#include "draws/DrawRecord.h"
#include "model/ConditionModel.h"

#include <QList>
#include <QStringList>

// The hand-checked backtest: sixteen draws (ten of context, six tested) and a scheme of four
// groups whose outcome per draw can be worked out on paper.
//   1-1  kill thousands digit 1          tolerant
//   1-2  kill hundreds digit 0           strict
//   1-4  kill units digit 2              tolerant
//   1-48 kill thousands digit equal to the thousands digit of the previous draw's back four
//        (the 27 patterns beginning with "|"), tolerant
//   overall range 0-1, back four (P4L4 off).
// A number survives when its hundreds digit is not 0 and it fails at most one tolerant group:
// with the previous thousands digit p = 1 the two thousands groups fail together, which leaves
// 9000 × 0.9 = 8100 numbers; otherwise 10000 − 200 = 9800, × 0.9 = 8820.
namespace BacktestFixture {

inline QStringList patternsBeginningWithEqual()
{
    const QString symbols = QStringLiteral("/|\\");
    QStringList patterns;
    for (const QChar a : symbols)
        for (const QChar b : symbols)
            for (const QChar c : symbols)
                patterns.append(QStringLiteral("|") + a + b + c);
    return patterns;
}

inline ConditionModel handCheckedModel()
{
    ConditionModel m;
    m.cbq.setText(QStringLiteral("1"));
    m.cbb.setText(QStringLiteral("0"));
    m.cb_zRc.setChecked(1, false); // 1-2 strict
    m.cbg.setText(QStringLiteral("2"));
    m.lv_dwxt = patternsBeginningWithEqual();
    m.dwxt_lastFour = true;
    m.fe_zRc = {QStringLiteral("0"), QStringLiteral("1")};
    return m;
}

// Issue 20240301-nnn for n = 1..16; only the tenth draw matters as context of the first test.
inline QList<DrawRecord> handCheckedDraws()
{
    const char* numbers[] = {"00000", "11111", "22222", "33333", "44444", "55555", "66666", "77777",
                             "88888", "31234", "51562", "07345", "90702", "20009", "41002", "61234"};
    QList<DrawRecord> draws;
    for (int n = 1; n <= 16; ++n)
        draws.append({QStringLiteral("20240301-%1").arg(n, 3, 10, QLatin1Char('0')),
                      QString::fromLatin1(numbers[n - 1]),
                      QStringLiteral("09:%1").arg(n, 2, 10, QLatin1Char('0'))});
    return draws;
}

} // namespace BacktestFixture
