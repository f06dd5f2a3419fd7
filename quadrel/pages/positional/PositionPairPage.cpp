/*
 * Fills the shared kill/keep page with two editors for digit pairs and adds a row for the previous
 * draw. One factory describes both editors, choosing names and indices by side, and the page then
 * moves their state to and from the condition model. readInto and showFrom are mirror images, so a
 * field added to one needs its partner in the other. The switches of both editors sit in the
 * page's single switch set and are transferred together at the end.
 */
#include "pages/positional/PositionPairPage.h"

#include "pagerules/PositionalEntry.h"
#include "pages/positional/CodeListEditor.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// Describes the kill editor or, with keep set, the keep editor. For keep the position choices
// become cbx_dw_2 and cbx_dw_3, the mode buttons rb_dwduoma_6 and rb_dwduoma_7, and the switch
// index 18; for kill they are cbx_dw_0 and cbx_dw_1, rb_dwduoma_4 and rb_dwduoma_5, and 17.
CodeListEditor::Setup pairEditor(bool keep)
{
    const QString side = keep ? QStringLiteral("定") : QStringLiteral("杀");
    const QString suffix = keep ? QStringLiteral("d") : QStringLiteral("s");
    const int first = keep ? 2 : 0;
    CodeListEditor::Setup setup;
    setup.title = side + QStringLiteral("-定位两码 （格式为： ** ** **）");
    setup.positionChoices = {QStringLiteral("cbx_dw_") + QString::number(first),
                             QStringLiteral("cbx_dw_") + QString::number(first + 1)};
    setup.positionItems = PositionalEntry::positionNames();
    setup.positionSeparator = QStringLiteral("-");
    setup.field = QStringLiteral("fe_dw2m_") + suffix;
    setup.addButton = QStringLiteral("pb_opdwlm_") + suffix;
    setup.formatButton = keep ? QStringLiteral("pb_format_3") : QStringLiteral("pb_format_2");
    // Four consecutive numbers follow from this one: 12 to 15 for kill, 55 to 58 for keep.
    const int firstButton = keep ? 55 : 12; // 复制, 粘贴, 删除, 清空
    setup.copyButton = QStringLiteral("pb_") + QString::number(firstButton);
    setup.pasteButton = QStringLiteral("pb_") + QString::number(firstButton + 1);
    setup.deleteButton = QStringLiteral("pb_") + QString::number(firstButton + 2);
    setup.clearButton = QStringLiteral("pb_") + QString::number(firstButton + 3);
    setup.list = QStringLiteral("lv_dw2m_") + suffix;
    setup.columns = {
        {QStringLiteral("序号"), 600}, {QStringLiteral("定位"), 800}, {QStringLiteral("定位内容"), 1600}};
    setup.toleranceBox = keep ? QStringLiteral("cb_dwlm_rc_d") : QStringLiteral("cb_dwlm_rc");
    setup.toleranceCaption = side + QStringLiteral("-定位两码 单独容错");
    setup.rangeField = QStringLiteral("fe_dwlm_") + suffix + QStringLiteral("_rc");
    // Must agree with the rb_dwduoma elements used in readInto and showFrom: 4 and 5 for kill, 6
    // and 7 for keep.
    setup.firstModeIndex = keep ? 6 : 4;
    setup.switchIndex = keep ? 18 : 17;
    setup.switchCaption = side + QStringLiteral("-定位两码 （格式：** **）");
    setup.normalise = PositionalEntry::spacedPairs;
    const auto list = keep ? PositionalEntry::PairList::Keep : PositionalEntry::PairList::Kill;
    // The list kind is captured by value because the function outlives this call. The two indices
    // arrive in the order of positionChoices, so the first choice is the pair's first position.
    setup.add = [list](const QList<int>& positions, const QString& field) {
        return PositionalEntry::addPositionPair(list, positions.value(0), positions.value(1), field);
    };
    return setup;
}

} // namespace

PositionPairPage::PositionPairPage(QWidget* parent) : KillKeepListsPage(ConditionPage::dingweierma, parent)
{
    setObjectName(QStringLiteral("DingWeiErMaPage"));
    auto* layout = new QVBoxLayout(this);
    auto* editors = new QHBoxLayout;
    // Both editors register their switches in the same set, under the different indices 17 and 18.
    m_kill = new CodeListEditor(pairEditor(false), m_switches, this);
    m_keep = new CodeListEditor(pairEditor(true), m_switches, this);
    editors->addWidget(m_kill);
    editors->addWidget(m_keep);
    layout->addLayout(editors, 1);

    auto* previousRow = new QHBoxLayout;
    previousRow->addWidget(new QLabel(QStringLiteral("上期开奖号："), this));
    m_previousDraw = new QLineEdit(this);
    m_previousDraw->setObjectName(QStringLiteral("fe_dz_0"));
    // Wide enough for eight digits in the current font plus a 12-pixel margin; it limits the
    // width, not the length of the text.
    m_previousDraw->setMaximumWidth(
        m_previousDraw->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 12);
    previousRow->addWidget(m_previousDraw);
    m_previousDrawTolerance = new QCheckBox(QStringLiteral("容错"), this);
    m_previousDrawTolerance->setObjectName(QStringLiteral("cb_ZRC_dz_0"));
    m_previousDrawTolerance->setChecked(true);
    previousRow->addWidget(m_previousDrawTolerance);
    previousRow->addStretch();
    layout->addLayout(previousRow);
}

void PositionPairPage::readInto(ConditionModel& model) const
{
    model.lv_dw2m_s = m_kill->rows();
    model.lv_dw2m_d = m_keep->rows();
    model.cb_dwlm_rc = m_kill->toleranceOn();
    model.cb_dwlm_rc_d = m_keep->toleranceOn();
    model.fe_dwlm_s_rc = m_kill->range();
    model.fe_dwlm_d_rc = m_keep->range();
    const auto killModes = m_kill->modes();
    const auto keepModes = m_keep->modes();
    // This page uses elements 4 to 7 of the mode array; elements 0 to 3 belong to the triple page,
    // so they must stay untouched here.
    model.rb_dwduoma[4] = killModes[0];
    model.rb_dwduoma[5] = killModes[1];
    model.rb_dwduoma[6] = keepModes[0];
    model.rb_dwduoma[7] = keepModes[1];
    model.fe_dz[0] = m_previousDraw->text();
    model.cb_ZRC_dz[0] = m_previousDrawTolerance->isChecked();
    m_switches.readInto(model.cb_zRc);
}

// Replaces the lists and settings with the model's, but leaves the editors' entry fields and
// position choices as they are.
void PositionPairPage::showFrom(const ConditionModel& model)
{
    m_kill->setRows(model.lv_dw2m_s);
    m_keep->setRows(model.lv_dw2m_d);
    m_kill->setToleranceOn(model.cb_dwlm_rc);
    m_keep->setToleranceOn(model.cb_dwlm_rc_d);
    m_kill->setRange(model.fe_dwlm_s_rc);
    m_keep->setRange(model.fe_dwlm_d_rc);
    m_kill->setModes({model.rb_dwduoma[4], model.rb_dwduoma[5]});
    m_keep->setModes({model.rb_dwduoma[6], model.rb_dwduoma[7]});
    m_previousDraw->setText(model.fe_dz[0]);
    m_previousDrawTolerance->setChecked(model.cb_ZRC_dz[0]);
    m_switches.showFrom(model.cb_zRc);
}
