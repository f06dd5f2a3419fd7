/*
 * Remembers the kind of the last failure, so that failed() returns true only when the kind changes
 * or after a success.
 */
#include "feed/FeedOutage.h"

using namespace Qt::StringLiterals;

QString FeedOutage::addressNotSetText()
{
    return u"开奖数据地址未设置，请在 Quadrel 主程序的菜单“设置…”中填写开奖数据地址。"_s;
}

bool FeedOutage::failed(Kind kind)
{
    if (m_current == kind)
        return false;
    m_current = kind;
    return true;
}
