/*
 * Words the outcome of a win check, made by hand or on a new draw. Both functions take hit or miss
 * from holds and put the caller's count label in as it stands, without counting the result.
 */
#include "setwork/WinCheck.h"

namespace WinCheck {
namespace {
const QString kGreeting = QStringLiteral("\r\n\r\nLumora科技-Velaro系列彩票软件 祝您玩彩愉快！");
}

std::optional<QString> manualMessage(const QString& typed, const QString& result, const QString& countLabel)
{
    if (typed.isEmpty())
        return std::nullopt;
    if (holds(result, typed))
        return QStringLiteral("恭喜您 开奖号码为 [") + typed + QStringLiteral("] \r\n大底号码：") +
               countLabel + QStringLiteral(" 注 命中开奖号！") + kGreeting;
    return QStringLiteral("很遗憾 开奖号码为 [") + typed + QStringLiteral("]\r\n大底号码：") + countLabel +
           QStringLiteral(" 注 未命中！") + kGreeting;
}

QString automaticMessage(const QString& drawNumber, bool P4L4, const QString& result,
                         const QString& countLabel)
{
    // A draw "12345" is searched as "1234", or as "2345" when P4L4 is false, while the message
    // shows all five digits. An empty draw number reads as a miss.
    const bool hit = holds(result, fourOf(drawNumber, P4L4));
    return (hit ? QStringLiteral("恭喜您！") : QStringLiteral("很遗憾！")) +
           QStringLiteral("\r\n本期开奖号为： ") + drawNumber + QStringLiteral("\r\n您的大底号码共") +
           countLabel +
           (hit ? QStringLiteral("注 【命中】开奖号！") : QStringLiteral("注 【未命中】开奖号！")) +
           kGreeting;
}

} // namespace WinCheck
