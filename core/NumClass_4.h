/*
 * Gathers number text helpers, digit calculators and the filter operations that mark a
 * CandidateTable. An operation takes its condition as text, the table as a non-const reference and
 * ColIndex as the slot to mark, and leaves its result in the table. The marking styles judge only
 * the candidates in slot 0. Tick adds passing numbers and removes nothing, so its slot has to
 * start empty; strike removes failing ones, so its slot has to start filled, for instance by
 * fillFromCandidates().
 */
#pragma once

#include "core/CandidateTable.h"

#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

// The filter library: the text helpers of number sets, the calculators of digit attributes
// and every filter operation. Operations mark one slot of a candidate table in their fixed
// style (tick or strike); `flag` is -1 for kill mode (杀) and 0 for keep mode (定).
// Members keep no state between calls except the pivot generator of QuickSort.
class NumClass_4
{
public:
    // ---- Number text and set model --------------------------------------------------------
    QString Format_Enter(const QString& x) const;
    // The text comes in by const reference and the result is a new string, so a call whose return
    // value is dropped changes nothing.
    QString Format_KongGe(const QString& sa, int Length) const;
    QString Format_NotNumber(const QString& sa) const;
    // s is the separator between the items of str, a single space for a list joined with spaces,
    // as in NumClass::convertTo_ZuXuan.
    QString Del_Duplicate(const QString& str, const QString& s) const;
    int Display_zhushu(const QString& str) const;
    QString sort4_xtod(const QString& x) const;
    // Reorders list in place between two int indices. The method of the same name in NumClass
    // takes qint16 and so reaches no further than index 32,767. Not const, because drawing pivots
    // advances m_random.
    void QuickSort(QStringList& list, int Min, int max);
    // Not const either, so it cannot be called through a const NumClass_4, unlike the calculators
    // and operations below.
    QString PX_ZhiXuanA(const QString& str, int Length);
    QString js_Other(const QString& str012, const QString& str) const;
    int GetStringPosition(const QString& str, const QString& findstr, int Index) const;

    // ---- Digit attributes -----------------------------------------------------------------
    QString convertTo_XT(const QString& x, const QString& preKaijiangnumber, const QString& fu,
                         const QString& ge, const QString& zhong, const QString& re, const QString& wen,
                         const QString& leng, const QString& lin, const QString& gu,
                         const QString& chuan) const;
    // Most calculators return their value as text, so comparing two results compares characters:
    // as text, 10 sorts before 9. Convert them before comparing by size.
    QString Js_HeZhi(const QString& x) const;
    QString js_HZ(const QString& x) const;
    QString Js_HW(const QString& x) const;
    QString Js_KuaDu(const QString& x) const;
    QString Js_JunZhi(const QString& x, int Length) const;
    QString js_ZuiDaZhi(const QString& x) const;
    QString js_ZuiXiaoZhi(const QString& x) const;
    // This count and the next two come back as int and can be compared by size directly.
    int js_AC_count(const QString& x) const;
    int js_tonghaoCountA(const QString& x) const;
    int js_lianhaoCountA(const QString& haom, int flag, const QString& flag1) const;
    bool PD_baozi(const QString& x) const;
    QString js_zhengweijiW(const QString& x) const;
    QString js_fanweijiW(const QString& x) const;
    QString js_HKhw(const QString& x) const;
    QString js_HKc(const QString& x) const;
    QString js_HKZH(const QString& x) const;
    QString js_HKZC(const QString& x) const;
    QString js_lmh(const QString& x) const;
    QString js_lmc(const QString& x) const;
    QString js_lmhc(const QString& x) const;
    QString js_smh(const QString& x) const;
    QString js_smc(const QString& x) const;
    QString js_smhc(const QString& x) const;
    QString js_jueduicha(const QString& x) const;
    // Takes values, not text: a digit picked from a string has to be converted first, since the
    // character 7 has the code 55.
    int js_jwc(int a, int b) const;
    // P4L4 is passed with the call and kept in no member, so one call's choice has no effect on
    // the next.
    QString js_p4l4(const QString& haoma, bool P4L4) const;
    QString js_Qin(const QString& d) const;
    QString js_Shu(const QString& d) const;
    QString js_Jia(const QString& d) const;
    QString js_Jian(const QString& d) const;
    QString js_LinGuChuan(const QString& x, bool P4L4) const;
    QString js_FuGeZhong(const QString& x, const QString& pre1, bool P4L4) const;
    QString Get_LunZhuanA(const QString& str, int Length, const QString& mode, int flag) const;

    // ---- Whole-number filters -------------------------------------------------------------
    // Single-value tick operations over a digit list.
    void op_hwA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    // Two tick calls on the same ColIndex join their results: a number ticked by the first stays
    // even if it fails the second. Conditions that must hold together need a slot each.
    void op_kdA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_JZA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_zdz(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_zxz(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_ZWJW(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_FWJW(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_HKhw(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_HKc(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_HKzh(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_HKzc(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    // Spaced-sum tick operations.
    void op_HeZhiA(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    // p3l3 stands between the table and ColIndex, so the argument order differs from op_HeZhiA.
    void op_hezhi_p3l3A(const QString& x, CandidateTable& haoma, const QString& p3l3, int ColIndex,
                        int flag) const;
    // AC strike operation (single mode).
    void op_AC(const QString& geshu, CandidateTable& haoma, int ColIndex, int flag) const;
    // Digit-class sum strike operations; zhibiao is normalised in place in sum form.
    void op_JSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const;
    // The non-const zhibiao accepts no literal or temporary, and the caller's own text can come
    // back changed; pass a copy where the entered form must be kept.
    void op_OSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const;
    void op_ZSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const;
    // flagHW and flag are neighbouring ints, so a swapped pair still compiles; the kill or keep
    // mode comes last.
    void op_HSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const;
    void op_DSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const;
    // Strike leaves rows outside the candidates alone. With candidates 0012 and 0034 and a slot
    // filled by fillAll(), striking 0034 leaves 9,999 numbers in the slot, not one.
    void op_XSHZ(QString& zhibiao, CandidateTable& haoma, int ColIndex, int flagHW, int flag) const;
    // Shape patterns (kill mode only).
    void op_SXTAA(const QString& xt, CandidateTable& haoma, int ColIndex, int flag, bool P4L4,
                  const QString& preKaijiangnumber, const QString& fu, const QString& ge,
                  const QString& zhong, const QString& re, const QString& wen, const QString& leng,
                  const QString& lin, const QString& gu, const QString& chuan) const;
    // The table comes first here, followed by four neighbouring texts whose order the compiler
    // cannot check.
    void op_zhixuan_FuShi_SingleA(CandidateTable& haoma, const QString& q, const QString& b, const QString& s,
                                  const QString& g, int ColIndex, int flag) const;
    // Quick test of one number: empty when any character of x occurs in it.
    QString op_TX_single(const QString& x, const QString& haoma, int flag) const;

    // ---- Positional filters ---------------------------------------------------------------
    void op_dingweiA(const QString& x, int position, CandidateTable& haoma, int ColIndex, int flag) const;
    // flag stands before the table and ColIndex after it, while op_dingweiA has both after it with
    // flag last. Both are int, so check the order at each call.
    void op_DWRC(const QString& zhibiao, const QString& rongcuo, int flag, CandidateTable& rx,
                 int ColIndex) const;
    // Without a flag parameter, the caller has no choice between kill and keep mode here.
    void op_DWYM(const QString& str, CandidateTable& haoma, CandidateTable& r_DWSM, const QString& position,
                 int ColIndex) const;
    void op_dwxt(const QString& zhibiao, int flag, CandidateTable& haoma, int ColIndex,
                 const QString& PreHaoMa) const;
    // A default table has 54 slots, 0 to 53, and CandidateTable::slot() checks no bounds, so a
    // ColIndex of 54 needs a resize() first.
    void op_dw_3mA(const QString& str, CandidateTable& haoma, CandidateTable& r_DWSM, const QString& position,
                   int ColIndex, int flag) const;
    // Same rule as op_dw_3mA, written into haoma itself (direct evaluation).
    void op_dw_3m(const QString& str, CandidateTable& haoma, const QString& position, int ColIndex,
                  int flag) const;
    // haoma and r_D_LM have the same type and stand side by side, so swapped tables still compile.
    void op_dingweiLMA(const QString& position, const QString& lm, CandidateTable& haoma,
                       CandidateTable& r_D_LM, int ColIndex, int flag) const;
    // The _X forms take the parameters of their namesakes without the second table.
    void op_dingweiLMA_X(const QString& position, const QString& lm, CandidateTable& haoma, int ColIndex,
                         int flag) const;
    // hw_or_hz is plain text, so a misspelled choice is not caught at compile time.
    void op_dingweiLMHW(const QString& x, CandidateTable& haoma, CandidateTable& R_, const QString& position,
                        int ColIndex, int flag, const QString& hw_or_hz) const;
    void op_dingweiLMHW_X(const QString& x, CandidateTable& haoma, const QString& position, int ColIndex,
                          int flag, const QString& hw_or_hz) const;
    void op_dingweiLMC(const QString& x, CandidateTable& haoma, CandidateTable& R_, const QString& position,
                       int ColIndex, int flag, const QString& ape) const;
    void op_dingweiLMC_X(const QString& x, CandidateTable& haoma, const QString& position, int ColIndex,
                         int flag, const QString& ape) const;
    // Has no flag, like op_DWYM; p1, p2 and GX are three texts in a row, so their order matters.
    void op_dingweiGXA(const QString& p1, const QString& p2, const QString& GX, CandidateTable& haoma,
                       int ColIndex) const;

    // ---- Combination filters --------------------------------------------------------------
    void op_LiangMaX(CandidateTable& haoma, const QString& lm, int ColIndex, int flag) const;
    // As in op_LiangMaX, the table comes before the condition text, the reverse of op_dingweiA.
    void op_SanMaA(CandidateTable& haoma, const QString& SanMa, int ColIndex, int flag) const;
    // This parameter order is shared by the six operations from here to op_SMHC: chushu, a text,
    // separates the ints flag and cf.
    void op_LMH(CandidateTable& haoma, const QString& lmh, int ColIndex, int flag, const QString& chushu,
                int cf) const;
    void op_LMC(CandidateTable& haoma, const QString& lmc, int ColIndex, int flag, const QString& chushu,
                int cf) const;
    void op_LMHC(CandidateTable& haoma, const QString& lmhc, int ColIndex, int flag, const QString& chushu,
                 int cf) const;
    void op_SMH(CandidateTable& haoma, const QString& smh, int ColIndex, int flag, const QString& chushu,
                int cf) const;
    void op_SMC(CandidateTable& haoma, const QString& smc, int ColIndex, int flag, const QString& chushu,
                int cf) const;
    void op_SMHC(CandidateTable& haoma, const QString& smhc, int ColIndex, int flag, const QString& chushu,
                 int cf) const;
    // chushu comes before ColIndex here, whereas in op_LMH it follows flag.
    void op_DanMaA(CandidateTable& haoma, const QString& dan, const QString& chushu, int ColIndex,
                   int flag) const;
    // As in op_DWRC, flag precedes the table and ColIndex follows it.
    void op_DuanZu(const QString& zhibiao, const QString& duanzu, int flag, CandidateTable& rx, int ColIndex,
                   const QString& geshu) const;
    // Returns false when a line is malformed (the format message has then been shown).
    bool op_FenJieShi(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    bool op_FenJieShi_single(const QString& x, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_LJA(const QString& lj, CandidateTable& haoma, int ColIndex, int flag) const;
    void op_LJA_single(const QString& lj, CandidateTable& haoma, int ColIndex, int flag) const;
    // Tests a single number and takes no table, so no slot is marked, unlike the two operations
    // above.
    bool pd_lj(const QString& haoma, const QString& lj) const;

    // ---- Base-set tolerance and lookup tables ---------------------------------------------
    // One row per number: {value, number of loaded sets holding it}.
    using MembershipTable = std::vector<std::array<int, 2>>;
    // A row such as {12, 3} says that three loaded sets hold number 0012. The table is returned by
    // value and belongs to the caller, who passes it to Dadi_RongCuoA.
    static MembershipTable makeMembershipTable();
    // str is a non-const reference, so a caller who needs the counts unchanged afterwards should
    // keep a copy.
    QString Dadi_RongCuoA(int n1_, int n2_, int ap, MembershipTable& str) const;
    QStringList Convert_to_xtZuXuan(const QString& x) const;

    // ---- Shared tables --------------------------------------------------------------------
    // Builds the tables the operations build on first use (see SharedTables).
    static void buildOperationTables();

private:
    // Static, so these builders need no NumClass_4 object and can store nothing in one.
    static void buildCombinationTables();
    static void buildPositionalTables();

    // Each new object seeds its own generator, so pivots differ between runs; they influence how
    // long a sort takes, not the order it ends with. Copying an object copies the generator's
    // state too.
    QRandomGenerator m_random{QRandomGenerator::securelySeeded()};
};
