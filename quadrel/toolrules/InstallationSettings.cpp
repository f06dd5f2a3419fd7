/*
 * Decides whether typed settings may be stored and gives them their stored form. check goes
 * through the three addresses and then the block size and stops at the first that fails.
 * normalized trims and converts without testing, so it has to follow an empty answer from check.
 */
#include "toolrules/InstallationSettings.h"

#include "util/WebAddress.h"

using namespace Qt::StringLiterals;

namespace {

bool isAcceptedAddress(const QString& text)
{
    return text.trimmed().isEmpty() || WebAddress::fromSetting(text).isValid();
}

QString addressProblem(const QString& field)
{
    return u"%1不是有效的网址，请填写以 http:// 或 https:// 开头的完整地址"_s.arg(field);
}

} // namespace

QString InstallationSettings::check() const
{
    if (!isAcceptedAddress(feedUrl))
        return addressProblem(u"开奖数据地址"_s);
    if (!isAcceptedAddress(broadcastFeedUrl))
        return addressProblem(u"开奖播报数据地址"_s);
    if (!isAcceptedAddress(updateUrl))
        return addressProblem(u"软件更新地址"_s);
    bool ok = false;
    const int size = blockSize.trimmed().toInt(&ok);
    if (!ok || size < 1 || size > kMaxBlockSize)
        return u"号码分块注数应为 1 到 %1 之间的整数"_s.arg(kMaxBlockSize);
    return {};
}

// A block size that is no number would come out as "0" here; " 050 " becomes "50".
InstallationSettings InstallationSettings::normalized() const
{
    return {feedUrl.trimmed(), broadcastFeedUrl.trimmed(), updateUrl.trimmed(),
            QString::number(blockSize.trimmed().toInt())};
}
