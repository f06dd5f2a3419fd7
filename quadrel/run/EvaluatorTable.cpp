#include "run/GroupEvaluators.h"

#include <QHash>

using namespace Qt::StringLiterals;

QString joinedEach(const QStringList& texts, QChar separator)
{
    QString out;
    for (const QString& text : texts)
        out += text + separator;
    return out;
}

QString columnEach(const ConditionRows& rows, int column)
{
    QString out;
    for (const QStringList& row : rows)
        out += row.value(column) + u';';
    return out;
}

GroupEvaluator evaluatorFor(const QString& code)
{
    static const QHash<QString, GroupEvaluator> table = {
        {u"1-1"_s, &Groups::dingwei1},
        {u"1-2"_s, &Groups::dingwei2},
        {u"1-3"_s, &Groups::dingwei3},
        {u"1-4"_s, &Groups::dingwei4},
        {u"1-5"_s, &Groups::hewei},
        {u"1-6"_s, &Groups::kuadu},
        {u"1-7"_s, &Groups::danma},
        {u"1-8"_s, &Groups::danzu},
        {u"1-9"_s, &Groups::sixingHezhi},
        {u"1-10"_s, &Groups::qiansanHezhi},
        {u"1-11"_s, &Groups::housanHezhi},
        {u"1-12"_s, &Groups::dingweiLiangmaHezhi},
        {u"1-13"_s, &Groups::dingweiLiangmaChazhi},
        {u"1-14"_s, &Groups::zhixuanLajiFushi},
        {u"1-15"_s, &Groups::fenjieshi},
        {u"1-16"_s, &Groups::shaLiangma},
        {u"1-17"_s, &Groups::dingLiangma},
        {u"1-18"_s, &Groups::shaDingweiLiangma},
        {u"1-44"_s, &Groups::shangqiLiangma},
        {u"1-19"_s, &Groups::dingDingweiLiangma},
        {u"1-20"_s, &Groups::shaSanma},
        {u"1-21"_s, &Groups::dingSanma},
        {u"1-46"_s, &Groups::dingDingweiSanma},
        {u"1-45"_s, &Groups::shaDingweiSanma},
        {u"1-22"_s, &Groups::zuidazhi},
        {u"1-23"_s, &Groups::zuixiaozhi},
        {u"1-24"_s, &Groups::zhengweijihe},
        {u"1-25"_s, &Groups::fanweijihe},
        {u"1-26"_s, &Groups::hekuaHewei},
        {u"1-41"_s, &Groups::hekuaChazhi},
        {u"1-42"_s, &Groups::hekuaZonghe},
        {u"1-43"_s, &Groups::hekuaZongcha},
        {u"1-27"_s, &Groups::dingweiGuanxi},
        {u"1-28"_s, &Groups::xingtai},
        {u"1-31"_s, &Groups::teshuXingtai},
        {u"1-35"_s, &Groups::dingweiYouma},
        {u"1-34"_s, &Groups::hecha},
        {u"1-37"_s, &Groups::acGeshu},
        {u"1-39"_s, &Groups::dingweiRongcuo},
        {u"1-40"_s, &Groups::duanzu},
        {u"1-29"_s, &Groups::shaHaoma},
        {u"1-30"_s, &Groups::dingHaoma},
        {u"1-38"_s, &Groups::lishiHaoma},
        {u"1-47"_s, &Groups::junzhi},
        {u"1-48"_s, &Groups::dingweiXingtai},
        {u"1-49"_s, &Groups::jishuHezhi},
        {u"1-50"_s, &Groups::oushuHezhi},
        {u"1-51"_s, &Groups::zhishuHezhi},
        {u"1-52"_s, &Groups::heshuHezhi},
        {u"1-53"_s, &Groups::dashuHezhi},
        {u"1-54"_s, &Groups::xiaoshuHezhi},
    };
    return table.value(code, nullptr);
}
