/*
 * Walks every saved member of the condition model in a fixed order and hands each to a visitor
 * with its key and kind. Writing, collecting the known keys and reading all use this same walk, so
 * a new member of an existing kind needs just one line here. Keys must be unique: a repeated one
 * would overwrite the first value on writing and find nothing left on reading. Renaming a key
 * makes files that hold the former name unreadable, because unknown keys are refused.
 */
#pragma once

#include "model/ConditionModel.h"

// The one table between the condition model and a scheme file: every member with its key and
// its kind. Reader and writer are visitors over this table, so a member cannot be saved under
// one name and read under another. Model is ConditionModel or const ConditionModel.
template <typename Model, typename Visitor> void visitSchemeFields(Model& m, Visitor& v)
{
    using namespace ListColumns;
    // Digit-box rows: the captions of the checked boxes.
    v.digits("cbq", m.cbq);
    v.digits("cbb", m.cbb);
    v.digits("cbs", m.cbs);
    v.digits("cbg", m.cbg);
    v.digits("cbhw", m.cbhw);
    v.digits("cbkd", m.cbkd);
    v.digits("cbjz", m.cbjz);
    v.digits("cbd", m.cbd);
    v.digits("cb_zdz", m.cb_zdz);
    v.digits("cb_zxz", m.cb_zxz);
    v.digits("cb_zwjw", m.cb_zwjw);
    v.digits("cb_fwjw", m.cb_fwjw);
    v.digits("cb_hkhw", m.cb_hkhw);
    v.digits("cb_hkc", m.cb_hkc);
    v.digits("cb_hkzh", m.cb_hkzh);
    v.digits("cb_hkzc", m.cb_hkzc);
    v.digits("cb_ac", m.cb_ac);

    // Check boxes.
    v.flag("cbdmcf", m.cbdmcf);
    v.flag("cb_dzrc", m.cb_dzrc);
    v.flag("cb_dwlmhw_rc", m.cb_dwlmhw_rc);
    v.flag("cb_dwlmC_rc", m.cb_dwlmC_rc);
    v.flag("cb_fsrc", m.cb_fsrc);
    v.flag("cb_fjsrc", m.cb_fjsrc);
    v.flag("cb_dwlm_rc", m.cb_dwlm_rc);
    v.flag("cb_dwlm_rc_d", m.cb_dwlm_rc_d);
    v.flag("cb_s_dwsanma_rc", m.cb_s_dwsanma_rc);
    v.flag("cb_d_dwsanma_rc", m.cb_d_dwsanma_rc);
    v.flag("cb_gxrc", m.cb_gxrc);
    v.flag("cb_xtrc", m.cb_xtrc);
    v.flag("cb_ym_rc", m.cb_ym_rc);
    v.flag("cb_hcrc", m.cb_hcrc);
    v.flag("cb_HCKJ", m.cb_HCKJ);
    v.flag("P4L4", m.P4L4);
    v.flag("dwxt_lastFour", m.dwxt_lastFour);
    // The array lengths are part of the format: the reader refuses an array with more or fewer
    // items than the member has.
    v.flags("cb_hezhiFanWei", m.cb_hezhiFanWei);
    v.flags("cb_hc", m.cb_hc);
    v.flags("cb_a_xthz", m.cb_a_xthz);
    v.flags("cb_ZRC_dz", m.cb_ZRC_dz);
    v.flags("cb_kuaijie", m.cb_kuaijie);
    // Stored like flags, but on reading exactly one of the items 0 and 1, 2 and 3 and so on must
    // be true.
    v.radioPairs("rb_dwduoma", m.rb_dwduoma);
    v.radioPairs("rb_jshz", m.rb_jshz);

    // Radio choices by index.
    v.choice("rbd", m.rbd, -1, 3);
    // The two numbers are the lowest and highest value the reader accepts; the writer ignores
    // them.
    v.choice("rb_fs", m.rb_fs, 0, 1);
    v.choice("rb_s_hm", m.rb_s_hm, 0, 1);
    v.choice("rb_d_hm", m.rb_d_hm, 0, 1);

    // Texts.
    v.text("fe_ljfs", m.fe_ljfs);
    v.text("fe_fenjieshi", m.fe_fenjieshi);
    v.text("fe_sha2ma", m.fe_sha2ma);
    v.text("fe_ding2ma", m.fe_ding2ma);
    v.text("fe_sha3ma", m.fe_sha3ma);
    v.text("fe_ding3ma", m.fe_ding3ma);
    v.text("fe_shazhixuan", m.fe_shazhixuan);
    v.text("fe_dingzhixuan", m.fe_dingzhixuan);
    v.text("fe_kuaijie", m.fe_kuaijie);
    v.text("zhixuan_lishi", m.zhixuan_lishi);
    v.texts("fe_hz", m.fe_hz);
    v.texts("fe_hz_1", m.fe_hz_1);
    v.texts("fe_dzrc", m.fe_dzrc);
    v.texts("fe_fsrc", m.fe_fsrc);
    v.texts("fe_fjsrc", m.fe_fjsrc);
    v.texts("fe_dwlm_s_rc", m.fe_dwlm_s_rc);
    v.texts("fe_dwlm_d_rc", m.fe_dwlm_d_rc);
    v.texts("fe_s_dwsanma_rc", m.fe_s_dwsanma_rc);
    v.texts("fe_d_dwsanma_rc", m.fe_d_dwsanma_rc);
    v.texts("fe_gxrc", m.fe_gxrc);
    v.texts("fe_xtrc", m.fe_xtrc);
    v.texts("fe_ym_rc", m.fe_ym_rc);
    v.texts("fe_hcrc", m.fe_hcrc);
    v.texts("fe_zRc", m.fe_zRc);
    v.texts("fe_Dwlmhw_rc", m.fe_Dwlmhw_rc);
    v.texts("fe_hecha", m.fe_hecha);
    v.texts("fe_jshz", m.fe_jshz);
    v.texts("fe_dz", m.fe_dz);

    // Condition lists: rows of columns 1..n.
    v.rows("lvdm", m.lvdm, int(LvdmCount));
    // The count is the exact number of cells per row that the reader demands, so changing a column
    // enumeration also changes which files can be read.
    v.rows("lv_dwlmhw", m.lv_dwlmhw, int(DwlmPairCount));
    v.rows("lv_dwlmc", m.lv_dwlmc, int(DwlmPairCount));
    v.rows("lv_dw2m_s", m.lv_dw2m_s, int(DingWeiCount));
    v.rows("lv_dw2m_d", m.lv_dw2m_d, int(DingWeiCount));
    v.rows("lv_s_dwsanma", m.lv_s_dwsanma, int(DingWeiCount));
    v.rows("lv_d_dwsanma", m.lv_d_dwsanma, int(DingWeiCount));
    v.rows("lvdwgx", m.lvdwgx, int(LvdwgxCount));
    v.rows("lv", m.lv, int(LvCount));
    v.rows("lv_ym", m.lv_ym, int(LvYmCount));
    v.rows("lv_hecha", m.lv_hecha, int(LvHechaCount));
    v.rows("lv_dwrc", m.lv_dwrc, int(LvDwrcCount));
    v.rows("lv_duanzu", m.lv_duanzu, int(LvDuanzuCount));

    // Checked rows and leaves, switches, draws.
    v.checkedRows("lv_dwxt", m.lv_dwxt);
    // Stored as the names of the checked leaves, so renaming a leaf makes files that list it
    // unreadable.
    v.checkedLeaves("TV", m.TV);
    // Stored by box number, with the numbers that have no box left out.
    v.switches("cb_zRc", m.cb_zRc);
    // Optional: without a draw history the key is not written at all.
    v.draws("draws", m.draws);
}
