/*
 * Puts the condition model back to its cleared state, one page at a time or as a whole. ClearPage
 * picks the helper for a page, and each helper empties that page's inputs and checks the tolerance
 * boxes belonging to them. ClearAllConditions runs every page and then resets what no page covers.
 * PageKey and PageFromKey translate between a page and its text key through one array. The box
 * numbers of cb_zRc used here are those that DuiYing assigns to the group codes.
 */
#include "model/PageClearing.h"

#include "model/ConditionModel.h"

#include <array>

namespace {

// Indexed by ConditionPage, so the order must follow the enumerators. A key in the wrong place
// would make PageKey and PageFromKey name the wrong page.
constexpr std::array<const char16_t*, kConditionPageCount> kPageKeys{
    u"zhujiemian",   u"haoma",        u"fushifenjieshi", u"renyierma",     u"dingweierma",     u"renyisanma",
    u"dingweisanma", u"guanxidanzhi", u"xingtaicaozuo",  u"teshutiaojian", u"buchongtiaojian", u"dadicaozuo",
};

// A group tolerance: its box checked and its range 0 … 0.
void resetTolerance(bool& box, ConditionModel::Text2& range)
{
    box = true;
    range = ConditionModel::zeroRange();
}

template <std::size_t N> void clearTexts(std::array<QString, N>& texts)
{
    // The array keeps its length; only its texts become empty.
    for (QString& text : texts)
        text.clear();
}

void clearMainPage(ConditionModel& m)
{
    for (DigitBoxes* row : {&m.cbq, &m.cbb, &m.cbs, &m.cbg, &m.cbhw, &m.cbkd, &m.cbjz, &m.cbd, &m.cb_ac})
        row->clear();
    // -1 means that no radio button is chosen; the scheme file accepts -1 to 3 for this member.
    m.rbd = -1;
    m.lvdm.clear();
    resetTolerance(m.cb_dzrc, m.fe_dzrc);
    clearTexts(m.fe_hz);
    clearTexts(m.fe_hz_1);
    m.cb_hezhiFanWei = {};
    // These fields go back to "0", not to an empty text as the other fields of the page do.
    for (QString& field : m.fe_Dwlmhw_rc)
        field = QStringLiteral("0");
    m.lv_dwlmhw.clear();
    m.lv_dwlmc.clear();
    // The previous-draw pairs of 1-44 stand on the main page as well.
    clearTexts(m.fe_dz);
    // The switch of 1-44 sits outside cb_zRc, so the range below does not reach it.
    m.cb_ZRC_dz[0] = true;
    m.cb_zRc.checkRange(0, 12);
    // Boxes 34 and 42 belong to 1-37 and 1-47, whose digit rows cb_ac and cbjz are cleared above.
    m.cb_zRc.setChecked(34, true);
    m.cb_zRc.setChecked(42, true);
    m.fe_kuaijie.clear();
}

void clearNumbersPage(ConditionModel& m)
{
    m.fe_shazhixuan.clear();
    m.fe_dingzhixuan.clear();
    m.rb_s_hm = 0;
    m.rb_d_hm = 0;
}

void clearCompoundPage(ConditionModel& m)
{
    m.fe_ljfs.clear();
    m.fe_fenjieshi.clear();
    m.rb_fs = 1;
    resetTolerance(m.cb_fsrc, m.fe_fsrc);
    resetTolerance(m.cb_fjsrc, m.fe_fjsrc);
    // Boxes 13 and 14 are the switches of 1-14 and 1-15, the two texts emptied above.
    m.cb_zRc.checkRange(13, 14);
}

void clearAnyPairsPage(ConditionModel& m)
{
    m.fe_sha2ma.clear();
    m.fe_ding2ma.clear();
    m.cb_zRc.checkRange(15, 16);
}

void clearPositionPairsPage(ConditionModel& m)
{
    m.lv_dw2m_s.clear();
    m.lv_dw2m_d.clear();
    resetTolerance(m.cb_dwlm_rc, m.fe_dwlm_s_rc);
    resetTolerance(m.cb_dwlm_rc_d, m.fe_dwlm_d_rc);
    m.cb_zRc.checkRange(17, 18);
}

void clearAnyTriplesPage(ConditionModel& m)
{
    m.fe_sha3ma.clear();
    m.fe_ding3ma.clear();
    m.cb_zRc.checkRange(19, 20);
}

void clearPositionTriplesPage(ConditionModel& m)
{
    m.lv_s_dwsanma.clear();
    m.lv_d_dwsanma.clear();
    resetTolerance(m.cb_s_dwsanma_rc, m.fe_s_dwsanma_rc);
    resetTolerance(m.cb_d_dwsanma_rc, m.fe_d_dwsanma_rc);
    // Not next to the boxes of the other pairs and triples: 1-45 and 1-46 map to 40 and 41.
    m.cb_zRc.checkRange(40, 41);
}

void clearRelationsPage(ConditionModel& m)
{
    for (DigitBoxes* row :
         {&m.cb_zdz, &m.cb_zxz, &m.cb_zwjw, &m.cb_fwjw, &m.cb_hkhw, &m.cb_hkc, &m.cb_hkzh, &m.cb_hkzc})
        row->clear();
    m.lvdwgx.clear();
    m.cb_zRc.checkRange(21, 26);
    // The groups 1-41 to 1-43 were numbered apart from 1-22 to 1-27, so this page needs a second
    // range.
    m.cb_zRc.checkRange(37, 39);
    resetTolerance(m.cb_gxrc, m.fe_gxrc);
}

void clearShapesPage(ConditionModel& m)
{
    m.lv.clear();
    // Box 27 is the switch of 1-28.
    m.cb_zRc.setChecked(27, true);
    resetTolerance(m.cb_xtrc, m.fe_xtrc);
    m.lv_dwxt.clear();
}

void clearSpecialPage(ConditionModel& m)
{
    clearTexts(m.fe_hecha);
    m.cb_hc = {true, true, true, true, true, true};
    m.cb_HCKJ = false;
    m.lv_hecha.clear();
    resetTolerance(m.cb_hcrc, m.fe_hcrc);
    m.cb_zRc.setChecked(33, true);
}

void clearSupplementPage(ConditionModel& m)
{
    m.lv_dwrc.clear();
    m.lv_duanzu.clear();
    resetTolerance(m.cb_ym_rc, m.fe_ym_rc);
    m.lv_ym.clear();
    clearTexts(m.fe_jshz);
    m.cb_a_xthz = {true, true, true, true, true, true};
    // Entries 2i and 2i+1 form a radio pair. Setting just the odd one, such as false for 0 and
    // true for 1, keeps one choice per pair, which the scheme reader also demands.
    for (std::size_t k = 0; k < m.rb_jshz.size(); ++k)
        m.rb_jshz[k] = (k % 2) == 1; // "杀" of every family
    m.cb_zRc.checkRange(35, 36);
    m.cb_zRc.setChecked(28, true);
    // Boxes 43 to 48 serve 1-49 to 1-54, the groups fed by the texts of fe_jshz.
    m.cb_zRc.checkRange(43, 48);
}

} // namespace

QString PageKey(ConditionPage page)
{
    return QString::fromUtf16(kPageKeys[std::size_t(page)]);
}

std::optional<ConditionPage> PageFromKey(const QString& key)
{
    // Exact, case-sensitive comparison; an unknown or empty key yields nullopt.
    for (int i = 0; i < kConditionPageCount; ++i) {
        if (key == QStringView(kPageKeys[std::size_t(i)]))
            return ConditionPage(i);
    }
    return std::nullopt;
}

void ClearPage(ConditionModel& model, ConditionPage page)
{
    switch (page) {
    case ConditionPage::zhujiemian:
        clearMainPage(model);
        break;
    case ConditionPage::haoma:
        clearNumbersPage(model);
        break;
    case ConditionPage::fushifenjieshi:
        clearCompoundPage(model);
        break;
    case ConditionPage::renyierma:
        clearAnyPairsPage(model);
        break;
    case ConditionPage::dingweierma:
        clearPositionPairsPage(model);
        break;
    case ConditionPage::renyisanma:
        clearAnyTriplesPage(model);
        break;
    case ConditionPage::dingweisanma:
        clearPositionTriplesPage(model);
        break;
    case ConditionPage::guanxidanzhi:
        clearRelationsPage(model);
        break;
    case ConditionPage::xingtaicaozuo:
        clearShapesPage(model);
        break;
    case ConditionPage::teshutiaojian:
        clearSpecialPage(model);
        break;
    case ConditionPage::buchongtiaojian:
        clearSupplementPage(model);
        break;
    case ConditionPage::dadicaozuo:
        // The base-set page holds no condition of the run.
        break;
    }
}

void ClearAllConditions(ConditionModel& model)
{
    // Relies on the enumerators running from 0 to kConditionPageCount - 1 without gaps.
    for (int i = 0; i < kConditionPageCount; ++i)
        ClearPage(model, ConditionPage(i));
    model.zhixuan_lishi.clear();
    model.cbdmcf = true;
    // Unticks every box, so both class sets of the quick panel become empty texts.
    model.cb_kuaijie = {};
    // The special-shape tree is a condition like any other: "delete all conditions" must not
    // leave a checked leaf behind that keeps removing numbers.
    model.TV.clear();
}
