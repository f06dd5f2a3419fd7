/*
 * Checks what ClearAllConditions and ClearPage reset and what they must leave alone.
 * everythingSet() builds a model changed away from its initial values; a clearing runs on it, and
 * the result is compared with a fresh model or with a copy taken before. The full clearing is
 * judged by comparing whole models. A page clearing is judged by spot checks, names that state()
 * turns into comparable texts. The text keys of the pages are tested for a round trip too.
 */
#include "model/ConditionModel.h"
#include "model/PageClearing.h"

#include <QTest>

namespace {

QStringList names(const char* spaced)
{
    return QString::fromUtf8(spaced).split(u' ', Qt::SkipEmptyParts);
}

// Filler for the lists. state() looks at the number of rows and not at their cells, so this need
// not be a meaningful row of any list.
const QStringList kRow{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};

// Every condition set, every tolerance box cleared, ranges and switches changed.
ConditionModel everythingSet()
{
    // A condition missing from this function would start out at its initial value, and the full
    // clearing test could not tell whether it had been reset. New condition fields of the model
    // therefore belong here as well.
    ConditionModel m;
    for (DigitBoxes* row :
         {&m.cbq, &m.cbb, &m.cbs, &m.cbg, &m.cbhw, &m.cbkd, &m.cbjz, &m.cbd, &m.cb_zdz, &m.cb_zxz, &m.cb_zwjw,
          &m.cb_fwjw, &m.cb_hkhw, &m.cb_hkc, &m.cb_hkzh, &m.cb_hkzc, &m.cb_ac})
        row->checkAll();
    m.rbd = 2;
    m.cbdmcf = false;
    for (ConditionRows* list :
         {&m.lvdm, &m.lv_dwlmhw, &m.lv_dwlmc, &m.lv_dw2m_s, &m.lv_dw2m_d, &m.lv_s_dwsanma, &m.lv_d_dwsanma,
          &m.lvdwgx, &m.lv, &m.lv_ym, &m.lv_hecha, &m.lv_dwrc, &m.lv_duanzu})
        list->append(kRow);
    // Off is the changed state here: clearing a page switches its tolerance boxes back on.
    for (bool* box : {&m.cb_dzrc, &m.cb_fsrc, &m.cb_fjsrc, &m.cb_dwlm_rc, &m.cb_dwlm_rc_d, &m.cb_s_dwsanma_rc,
                      &m.cb_d_dwsanma_rc, &m.cb_gxrc, &m.cb_xtrc, &m.cb_ym_rc, &m.cb_hcrc})
        *box = false;
    for (ConditionModel::Text2* range :
         {&m.fe_dzrc, &m.fe_fsrc, &m.fe_fjsrc, &m.fe_dwlm_s_rc, &m.fe_dwlm_d_rc, &m.fe_s_dwsanma_rc,
          &m.fe_d_dwsanma_rc, &m.fe_gxrc, &m.fe_xtrc, &m.fe_ym_rc, &m.fe_hcrc})
        *range = {QStringLiteral("1"), QStringLiteral("2")};
    m.fe_Dwlmhw_rc.fill(QStringLiteral("3"));
    m.cb_hezhiFanWei.fill(true);
    m.fe_hz.fill(QStringLiteral("5"));
    m.fe_hz_1.fill(QStringLiteral("9"));
    for (QString* text :
         {&m.fe_ljfs, &m.fe_fenjieshi, &m.fe_sha2ma, &m.fe_ding2ma, &m.fe_sha3ma, &m.fe_ding3ma,
          &m.fe_shazhixuan, &m.fe_dingzhixuan, &m.fe_kuaijie, &m.zhixuan_lishi})
        *text = QStringLiteral("1234");
    m.rb_fs = 0;
    m.rb_s_hm = 1;
    m.rb_d_hm = 1;
    m.fe_dz[0] = QStringLiteral("1234");
    m.cb_ZRC_dz[0] = false;
    m.lv_dwxt = QStringList{QStringLiteral("////")};
    m.TV = QStringList{QStringLiteral("四星上山")};
    m.fe_hecha.fill(QStringLiteral("1"));
    m.cb_hc.fill(false);
    m.cb_HCKJ = true;
    m.fe_jshz.fill(QStringLiteral("7"));
    m.cb_a_xthz.fill(false);
    // Even entries on and odd ones off, the reverse of what clearing restores, which is off at 0
    // and on at 1 and 11.
    for (std::size_t k = 0; k < m.rb_jshz.size(); ++k)
        m.rb_jshz[k] = k % 2 == 0;
    // This includes switch 49, the one that stays off through a full clearing.
    for (int i = 0; i < ToleranceSwitches::kCount; ++i)
        m.cb_zRc.setChecked(i, false);
    m.cb_kuaijie.fill(true);
    return m;
}

} // namespace

class TestPageClearing : public QObject
{
    Q_OBJECT

private slots:
    void keysRoundTrip()
    {
        // Casting the loop counter relies on the pages being numbered from 0 without gaps.
        for (int i = 0; i < kConditionPageCount; ++i)
            QCOMPARE(PageFromKey(PageKey(ConditionPage(i))), std::optional<ConditionPage>(ConditionPage(i)));
        // A key that belongs to no page must give an empty optional, not some default page.
        QCOMPARE(PageFromKey(QStringLiteral("qingkongsuoyoutiaojian")), std::nullopt);
    }

    // The full clearing of a model with everything set gives the initial model, except the
    // switch of 1-48, which no clearing command resets.
    void fullClearingGivesTheInitialState()
    {
        ConditionModel m = everythingSet();
        ClearAllConditions(m);
        // First shows that the clearing left this switch off, then sets it by hand, so that the
        // comparison of whole models can cover everything else.
        QVERIFY(!m.cb_zRc.isChecked(49));
        m.cb_zRc.setChecked(49, true);
        QCOMPARE(m, ConditionModel{});
    }

    void fullClearingKeepsSettingsThatAreNoConditions()
    {
        ConditionModel m;
        m.fe_zRc = {QStringLiteral("1"), QStringLiteral("3")};
        m.P4L4 = true;
        m.dwxt_lastFour = true;
        m.rb_dwduoma = {false, true, false, true, false, true, false, true};
        m.draws = DrawHistory{};
        // Apart from the settings above, this model is still initial, so a full clearing must not
        // change anything in it.
        const ConditionModel before = m;
        ClearAllConditions(m);
        QCOMPARE(m, before);
    }

    void pageClearTouchesOnlyItsPage_data()
    {
        // The page travels as int and is cast back in the test, which spares the enum a
        // registration as a metatype.
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("cleared"); // spot checks of what the page resets
        // zRc followed by a number is no field name but stands for that switch of cb_zRc; see
        // state().
        QTest::newRow("zhujiemian") << int(ConditionPage::zhujiemian)
                                    << names("cbq cbd cb_ac lvdm lv_dwlmhw fe_kuaijie zRc0 zRc42");
        QTest::newRow("haoma") << int(ConditionPage::haoma) << names("fe_shazhixuan rb_s_hm");
        QTest::newRow("fushifenjieshi") << int(ConditionPage::fushifenjieshi) << names("fe_ljfs rb_fs zRc13");
        QTest::newRow("renyierma") << int(ConditionPage::renyierma) << names("fe_sha2ma zRc16");
        QTest::newRow("dingweierma") << int(ConditionPage::dingweierma) << names("lv_dw2m_s lv_dw2m_d zRc17");
        QTest::newRow("renyisanma") << int(ConditionPage::renyisanma) << names("fe_ding3ma zRc19");
        QTest::newRow("dingweisanma")
            << int(ConditionPage::dingweisanma) << names("lv_s_dwsanma lv_d_dwsanma zRc40 zRc41");
        QTest::newRow("guanxidanzhi") << int(ConditionPage::guanxidanzhi) << names("cb_hkzc lvdwgx zRc39");
        QTest::newRow("xingtaicaozuo") << int(ConditionPage::xingtaicaozuo) << names("lv lv_dwxt zRc27");
        QTest::newRow("teshutiaojian")
            << int(ConditionPage::teshutiaojian) << names("lv_hecha cb_HCKJ zRc33");
        QTest::newRow("buchongtiaojian")
            << int(ConditionPage::buchongtiaojian) << names("lv_dwrc lv_duanzu lv_ym fe_jshz zRc28 zRc48");
        // No spot check of this page is listed, so the test merely shows that clearing it leaves
        // the other pages alone.
        QTest::newRow("dadicaozuo") << int(ConditionPage::dadicaozuo) << QStringList();
    }
    void pageClearTouchesOnlyItsPage()
    {
        QFETCH(int, page);
        QFETCH(QStringList, cleared);
        const ConditionModel before = everythingSet();
        ConditionModel m = before;
        ClearPage(m, ConditionPage(page));
        const ConditionModel initial;
        // Each name must match the initial model after the clearing and must have differed from it
        // before. Without the second half a value that everythingSet() forgot to change would pass
        // unnoticed.
        for (const QString& what : cleared)
            QVERIFY2(state(m, what) == state(initial, what) && state(before, what) != state(initial, what),
                     qPrintable(what));
        // Every other page's spot checks are untouched.
        for (const QString& what :
             names("cbq fe_shazhixuan fe_ljfs fe_sha2ma lv_dw2m_s fe_ding3ma lv_s_dwsanma lvdwgx lv "
                   "lv_hecha lv_dwrc")) {
            // The names above hold one value for each page except dadicaozuo; the one belonging to
            // the cleared page is left out here.
            if (!cleared.contains(what))
                QVERIFY2(state(m, what) == state(before, what), qPrintable(what));
        }
        // These two belong to no page, so whichever page is cleared, they stay.
        QVERIFY(m.TV == before.TV && m.zhixuan_lishi == before.zhixuan_lishi);
    }

    void pageClearsResetTheirToleranceBoxes()
    {
        ConditionModel m = everythingSet();
        ClearPage(m, ConditionPage::dingweierma);
        QVERIFY(m.cb_dwlm_rc && m.cb_dwlm_rc_d);
        QCOMPARE(m.fe_dwlm_s_rc, ConditionModel::zeroRange());
        // cb_gxrc goes with another page and must still be off, as everythingSet() left it.
        QVERIFY(!m.cb_gxrc);
        ClearPage(m, ConditionPage::buchongtiaojian);
        QVERIFY(m.cb_ym_rc);
        // The extra parentheses protect the commas of the array type and of its values from the
        // macro.
        QCOMPARE(m.cb_a_xthz, (std::array<bool, 6>{true, true, true, true, true, true}));
        QVERIFY(m.rb_jshz[1] && !m.rb_jshz[0] && m.rb_jshz[11]);
    }

private:
    // A comparable text of one spot-checked part of the model.
    static QString state(const ConditionModel& m, const QString& what)
    {
        // The number after the three letters is the index of the switch: zRc42 reads switch 42.
        if (what.startsWith(u"zRc"))
            return m.cb_zRc.isChecked(what.mid(3).toInt()) ? QStringLiteral("1") : QStringLiteral("0");
        // Single values are looked up first. Both tables hold contents of this particular model,
        // so they are built anew on each call.
        const QHash<QString, QString> texts{
            {QStringLiteral("cbq"), m.cbq.text()},
            {QStringLiteral("cbd"), m.cbd.text()},
            {QStringLiteral("cb_ac"), m.cb_ac.text()},
            {QStringLiteral("cb_hkzc"), m.cb_hkzc.text()},
            {QStringLiteral("fe_kuaijie"), m.fe_kuaijie},
            {QStringLiteral("fe_shazhixuan"), m.fe_shazhixuan},
            {QStringLiteral("rb_s_hm"), QString::number(m.rb_s_hm)},
            {QStringLiteral("fe_ljfs"), m.fe_ljfs},
            {QStringLiteral("rb_fs"), QString::number(m.rb_fs)},
            {QStringLiteral("fe_sha2ma"), m.fe_sha2ma},
            {QStringLiteral("fe_ding3ma"), m.fe_ding3ma},
            {QStringLiteral("cb_HCKJ"), QString::number(m.cb_HCKJ)},
            {QStringLiteral("fe_jshz"), m.fe_jshz[0]},
            {QStringLiteral("lv_dwxt"), m.lv_dwxt.join(u';')},
        };
        if (texts.contains(what))
            return texts.value(what);
        // Lists are compared by their row count: 1 after everythingSet() and 0 in the initial
        // model.
        const QHash<QString, const ConditionRows*> lists{
            {QStringLiteral("lvdm"), &m.lvdm},
            {QStringLiteral("lv_dwlmhw"), &m.lv_dwlmhw},
            {QStringLiteral("lv_dw2m_s"), &m.lv_dw2m_s},
            {QStringLiteral("lv_dw2m_d"), &m.lv_dw2m_d},
            {QStringLiteral("lv_s_dwsanma"), &m.lv_s_dwsanma},
            {QStringLiteral("lv_d_dwsanma"), &m.lv_d_dwsanma},
            {QStringLiteral("lvdwgx"), &m.lvdwgx},
            {QStringLiteral("lv"), &m.lv},
            {QStringLiteral("lv_hecha"), &m.lv_hecha},
            {QStringLiteral("lv_dwrc"), &m.lv_dwrc},
            {QStringLiteral("lv_duanzu"), &m.lv_duanzu},
            {QStringLiteral("lv_ym"), &m.lv_ym},
        };
        // A name found in neither table stops here, so a new spot check needs an entry in one of
        // them.
        Q_ASSERT(lists.contains(what));
        return QString::number(lists.value(what)->size());
    }
};

QTEST_GUILESS_MAIN(TestPageClearing)
#include "tst_quadrel_page_clearing.moc"
