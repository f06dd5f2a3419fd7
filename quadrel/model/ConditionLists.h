#pragma once

#include <QList>
#include <QStringList>

// A condition list as the run reads it: rows in list order, each row the texts of columns
// 1..n of the list (the 序号 label column is not kept).
using ConditionRows = QList<QStringList>;

// Column indices of the rows of each list, in the editors' layouts.
namespace ListColumns {
// lvdm 胆组
enum Lvdm
{
    DanMaNeiRong,
    ChuShu,
    ShiFouJiSuanChongFu,
    LvdmCount
};
// lv_dwlmhw 定位两码合值 and lv_dwlmc 定位两码差值 (last column 附加内容 / 附加指标)
enum DwlmPair
{
    DingSha,
    DingWeiZhiBiao,
    CaoZuoNeiRong,
    FuJia,
    DwlmPairCount
};
// lv_dw2m_s, lv_dw2m_d 定位两码 and lv_s_dwsanma, lv_d_dwsanma 定位三码
enum DingWei
{
    DingWeiPositions,
    DingWeiNeiRong,
    DingWeiCount
};
// lvdwgx 定位关系
enum Lvdwgx
{
    DiYiWei,
    GuanXi,
    DiErWei,
    LvdwgxCount
};
// lv 形态 (the third column is hidden in the list; the run reads it)
enum Lv
{
    ZhiZuXuan,
    XingTaiNeiRong,
    XingTaiZhenShiNeiRong,
    LvCount
};
// lv_ym 定位有码
enum LvYm
{
    YouMaSheZhi,
    YouMaNeiRong,
    FuJiaZhi,
    LvYmCount
};
// lv_hecha 和差
enum LvHecha
{
    ZhiBiaoMingCheng,
    ZhiBiaoNeiRong,
    HcChuShu,
    HcFuJia,
    LvHechaCount
};
// lv_dwrc 定位容错
enum LvDwrc
{
    DingWeiRongCuoNeiRong,
    RongCuoZhi,
    CaoZuoFangShi,
    LvDwrcCount
};
// lv_duanzu 断组
enum LvDuanzu
{
    DuanZuNeiRong,
    DuanZuCaoZuoFangShi,
    DuanZuGeShu,
    LvDuanzuCount
};
} // namespace ListColumns

// The 内容 column of the 81 fixed rows of `lv_dwxt` in list order: every four-symbol pattern
// over "/", "|" and "\" (first position outermost), e.g. "////", "///|", "///\".
const QStringList& DwxtRowContents();
