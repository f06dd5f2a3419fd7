#pragma once

#include "draws/DrawRecord.h"
#include "model/ConditionLists.h"
#include "model/DigitBoxes.h"
#include "model/ToleranceSwitches.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// Every input of the filter run, as the condition pages hold it. Members carry the names of
// the controls (and of the keys of a scheme file); control arrays are std::arrays indexed like
// the controls. A default-constructed model is the state of the editors at start; "清空所有条件"
// returns to it except for the controls it leaves as they were (cb_dwlmhw_rc, cb_dwlmC_rc,
// cb_zRc 49, rb_dwduoma, fe_zRc, P4L4, dwxt_lastFour).
//
// Range fields stay texts, as the user typed them; the run decides how to read them.
// Editor-only controls (entry fields and choices whose content is copied into a list row
// when the user adds it) are not part of the model: the run never reads them.
struct ConditionModel
{
    using Text2 = std::array<QString, 2>;
    static Text2 zeroRange() { return {QStringLiteral("0"), QStringLiteral("0")}; }

    // ---- Digit-box rows (captions "0".."9"; cb_ac "1".."6") ---------------------------------
    DigitBoxes cbq;         // 1-1 定位 千位
    DigitBoxes cbb;         // 1-2 百位
    DigitBoxes cbs;         // 1-3 十位
    DigitBoxes cbg;         // 1-4 个位
    DigitBoxes cbhw;        // 1-5 和尾
    DigitBoxes cbkd;        // 1-6 跨度
    DigitBoxes cbjz;        // 均值
    DigitBoxes cbd;         // 1-7 胆码
    DigitBoxes cb_zdz;      // 1-22 最大值
    DigitBoxes cb_zxz;      // 1-23 最小值
    DigitBoxes cb_zwjw;     // 1-24 正位积合
    DigitBoxes cb_fwjw;     // 1-25 反位积合
    DigitBoxes cb_hkhw;     // 1-26 合跨和尾
    DigitBoxes cb_hkc;      // 合跨差值
    DigitBoxes cb_hkzh;     // 合跨总和
    DigitBoxes cb_hkzc;     // 合跨总差
    DigitBoxes cb_ac{6, 1}; // 1-37 AC个数

    // ---- 1-7 胆码 ------------------------------------------------------------------------
    int rbd = -1;       // "出1胆".."出4胆" = 0..3, -1 none selected
    bool cbdmcf = true; // "计重"

    // ---- 1-8 胆组 ------------------------------------------------------------------------
    ConditionRows lvdm;
    bool cb_dzrc = true; // "胆组单独容错"
    Text2 fe_dzrc = zeroRange();

    // ---- 1-9..1-11 和值 -------------------------------------------------------------------
    std::array<bool, 3> cb_hezhiFanWei{}; // "范围"
    std::array<QString, 3> fe_hz;         // typed sums (removed)
    std::array<QString, 6> fe_hz_1;       // range combos, (2k, 2k+1) for field k

    // ---- 1-12, 1-13 定位两码合值 / 差值 --------------------------------------------------------
    ConditionRows lv_dwlmhw;
    ConditionRows lv_dwlmc;
    bool cb_dwlmhw_rc = true;
    bool cb_dwlmC_rc = true;
    std::array<QString, 4> fe_Dwlmhw_rc{QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                                        QStringLiteral("0")}; // (0,1) 合值, (2,3) 差值

    // ---- 1-14 直选垃圾复式, 1-15 分解式 (multi-line texts, CR LF between lines) ---------------
    QString fe_ljfs;
    int rb_fs = 1;       // 0 "定", 1 "杀"
    bool cb_fsrc = true; // "容错"
    Text2 fe_fsrc = zeroRange();
    QString fe_fenjieshi;
    bool cb_fjsrc = true;
    Text2 fe_fjsrc = zeroRange();

    // ---- 1-16, 1-17, 1-20, 1-21 不定位两码 / 三码 -----------------------------------------------
    QString fe_sha2ma;
    QString fe_ding2ma;
    QString fe_sha3ma;
    QString fe_ding3ma;

    // ---- 1-18, 1-19 定位两码; 1-44 the previous draw's pairs --------------------------------------
    ConditionRows lv_dw2m_s;
    ConditionRows lv_dw2m_d;
    bool cb_dwlm_rc = true;
    bool cb_dwlm_rc_d = true;
    Text2 fe_dwlm_s_rc = zeroRange();
    Text2 fe_dwlm_d_rc = zeroRange();
    std::array<QString, 1> fe_dz;        // "上期开奖号："
    std::array<bool, 1> cb_ZRC_dz{true}; // 1-44's own tolerance switch "容错"

    // ---- 定位三码 (杀 / 定) ------------------------------------------------------------------
    ConditionRows lv_s_dwsanma;
    ConditionRows lv_d_dwsanma;
    bool cb_s_dwsanma_rc = true;
    bool cb_d_dwsanma_rc = true;
    Text2 fe_s_dwsanma_rc = zeroRange();
    Text2 fe_d_dwsanma_rc = zeroRange();

    // Pairs "计算交集模式"/"计算并集模式": (0,1) 杀-定位三码, (2,3) 定-定位三码,
    // (4,5) 杀-定位两码, (6,7) 定-定位两码; one of each pair true.
    std::array<bool, 8> rb_dwduoma{true, false, true, false, true, false, true, false};

    // ---- 1-27 定位关系 -----------------------------------------------------------------------
    ConditionRows lvdwgx;
    bool cb_gxrc = true; // "关系单独容错"
    Text2 fe_gxrc = zeroRange();

    // ---- 1-28 形态, 1-48 定位形态 --------------------------------------------------------------
    ConditionRows lv;
    bool cb_xtrc = true; // "形态单独容错"
    Text2 fe_xtrc = zeroRange();
    QStringList lv_dwxt;        // 内容 of the checked rows of the 81-row list, in list order
    bool dwxt_lastFour = false; // compare with the last four digits of the newest draw

    // ---- 1-31 特殊形态 -----------------------------------------------------------------------
    QStringList TV; // texts of the checked leaves, in tree order

    // ---- 1-35 定位有码 -----------------------------------------------------------------------
    ConditionRows lv_ym;
    bool cb_ym_rc = true; // "单独容错"
    Text2 fe_ym_rc = zeroRange();

    // ---- 1-34 和差 ------------------------------------------------------------------------
    ConditionRows lv_hecha;
    std::array<QString, 6> fe_hecha;                               // quick fields 两码合 .. 三码合差
    std::array<bool, 6> cb_hc{true, true, true, true, true, true}; // "计重" per quick field
    bool cb_HCKJ = false; // "快捷": read the quick fields, not the list
    bool cb_hcrc = true;  // "合、差单独容错"
    Text2 fe_hcrc = zeroRange();

    // ---- 1-39 定位容错, 1-40 断组 -------------------------------------------------------------
    ConditionRows lv_dwrc;
    ConditionRows lv_duanzu;

    // ---- 1-29, 1-30 numbers to kill / keep; 1-38 the history working text --------------------
    QString fe_shazhixuan;
    int rb_s_hm = 0; // 0 "直选", 1 "组选"
    QString fe_dingzhixuan;
    int rb_d_hm = 0;
    QString zhixuan_lishi;

    // ---- 1-49..1-54 合值 families (奇 偶 质 合 大 小) --------------------------------------------
    std::array<QString, 6> fe_jshz;
    std::array<bool, 6> cb_a_xthz{true, true, true, true, true, true}; // checked: tail form 合值
    // Pairs ("定", "杀") per family k at (2k, 2k+1); one of each pair true.
    std::array<bool, 12> rb_jshz{false, true, false, true, false, true,
                                 false, true, false, true, false, true};

    // ---- Tolerance ---------------------------------------------------------------------------
    ToleranceSwitches cb_zRc;   // every existing switch checked
    Text2 fe_zRc = zeroRange(); // overall range: low, high

    // ---- Quick panel "快捷处理面板" ------------------------------------------------------------
    QString fe_kuaijie;               // "通杀码："
    std::array<bool, 8> cb_kuaijie{}; // 豹子 同三 同二 散号 | 不连 二连 三连 四连

    // ---- Draw choice and optional draws ----------------------------------------------------
    bool P4L4 = false; // true: the first four drawn digits count ("前四"); false: the last four
    std::optional<DrawHistory> draws; // a scheme's own draws; absent: the program's draw cache

    friend bool operator==(const ConditionModel&, const ConditionModel&) = default;
};
