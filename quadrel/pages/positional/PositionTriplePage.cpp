/*
 * Fills the shared kill/keep page with two editors for digit triples, side by side. A factory
 * describes each editor, and the page copies rows, tolerance settings and mode pairs between them
 * and the condition model. Unlike the pair editors, each has a single position choice that names
 * the whole set of positions, and its switch stands in for the group box title. Both switches
 * travel through the page's one switch set.
 */
#include "pages/positional/PositionTriplePage.h"

#include "pagerules/PositionalEntry.h"
#include "pages/positional/CodeListEditor.h"

#include <QHBoxLayout>

namespace {

// Describes the kill editor or, with keep set, the keep editor. The title stays empty because the
// switch caption heads the editor, and the separator stays unset because a single position choice
// never needs one.
CodeListEditor::Setup tripleEditor(bool keep)
{
    const QString side = keep ? QStringLiteral("定") : QStringLiteral("杀");
    const QString prefix = keep ? QStringLiteral("d") : QStringLiteral("s");
    const auto button = [](int index) -> QString { return QStringLiteral("pb_") + QString::number(index); };
    CodeListEditor::Setup setup;
    setup.positionChoices = {keep ? QStringLiteral("cbx_d3m_1") : QStringLiteral("cbx_d3m_0")};
    setup.positionItems = PositionalEntry::triplePositions();
    setup.field = QStringLiteral("fe_") + prefix + QStringLiteral("_dw3m");
    // The add button's number follows directly after the four below: kill uses 45 to 48 and then
    // 49, keep uses 50 to 53 and then 54.
    setup.addButton = button(keep ? 54 : 49);
    setup.formatButton = keep ? QStringLiteral("pb_format_1") : QStringLiteral("pb_format_0");
    const int firstButton = keep ? 50 : 45; // 复制, 粘贴, 删除, 清空
    setup.copyButton = button(firstButton);
    setup.pasteButton = button(firstButton + 1);
    setup.deleteButton = button(firstButton + 2);
    setup.clearButton = button(firstButton + 3);
    setup.list = QStringLiteral("lv_") + prefix + QStringLiteral("_dwsanma");
    setup.columns = {
        {QStringLiteral("序号"), 600}, {QStringLiteral("定位"), 1000}, {QStringLiteral("定位内容"), 1200}};
    // Repeated deletes keep removing at the place of the last removal.
    setup.deleteRule = ConditionList::DeleteRule::FirstWhenNoneLastWhenBeyondRememberRemoved;
    setup.toleranceBox = QStringLiteral("cb_") + prefix + QStringLiteral("_dwsanma_rc");
    setup.toleranceCaption = side + QStringLiteral("-定位三码 单独容错");
    setup.rangeField = QStringLiteral("fe_") + prefix + QStringLiteral("_dwsanma_rc");
    // Must agree with the rb_dwduoma elements used in readInto and showFrom: 0 and 1 for kill, 2
    // and 3 for keep.
    setup.firstModeIndex = keep ? 2 : 0;
    setup.switchIndex = keep ? 41 : 40;
    // The list's caption and its switch's caption are one text: the switch heads the editor.
    setup.switchCaption = side + QStringLiteral("-定位三码 （格式 *** ***）");
    setup.switchHeads = true;
    setup.normalise = PositionalEntry::spacedTriples;
    // The triple rule takes the position's text, not its index, so the function keeps its own copy
    // of the list that fills the combo box. Index 0 thus gives the first item's text, and an index
    // outside the list gives an empty string.
    const QStringList choices = PositionalEntry::triplePositions();
    setup.add = [choices](const QList<int>& positions, const QString& field) {
        return PositionalEntry::addPositionTriple(choices.value(positions.value(0)), field);
    };
    return setup;
}

} // namespace

PositionTriplePage::PositionTriplePage(QWidget* parent)
    : KillKeepListsPage(ConditionPage::dingweisanma, parent)
{
    setObjectName(QStringLiteral("DingWeiSanMaPage"));
    auto* layout = new QHBoxLayout(this);
    m_kill = new CodeListEditor(tripleEditor(false), m_switches, this);
    m_keep = new CodeListEditor(tripleEditor(true), m_switches, this);
    layout->addWidget(m_kill);
    layout->addWidget(m_keep);
}

void PositionTriplePage::readInto(ConditionModel& model) const
{
    model.lv_s_dwsanma = m_kill->rows();
    model.lv_d_dwsanma = m_keep->rows();
    model.cb_s_dwsanma_rc = m_kill->toleranceOn();
    model.cb_d_dwsanma_rc = m_keep->toleranceOn();
    model.fe_s_dwsanma_rc = m_kill->range();
    model.fe_d_dwsanma_rc = m_keep->range();
    const auto killModes = m_kill->modes();
    const auto keepModes = m_keep->modes();
    // Elements 0 to 3 are this page's share of the mode array; the pair page uses 4 to 7.
    model.rb_dwduoma[0] = killModes[0];
    model.rb_dwduoma[1] = killModes[1];
    model.rb_dwduoma[2] = keepModes[0];
    model.rb_dwduoma[3] = keepModes[1];
    m_switches.readInto(model.cb_zRc);
}

// The counterpart of readInto, field by field; text waiting in the entry fields is not part of the
// model and stays.
void PositionTriplePage::showFrom(const ConditionModel& model)
{
    m_kill->setRows(model.lv_s_dwsanma);
    m_keep->setRows(model.lv_d_dwsanma);
    m_kill->setToleranceOn(model.cb_s_dwsanma_rc);
    m_keep->setToleranceOn(model.cb_d_dwsanma_rc);
    m_kill->setRange(model.fe_s_dwsanma_rc);
    m_keep->setRange(model.fe_d_dwsanma_rc);
    m_kill->setModes({model.rb_dwduoma[0], model.rb_dwduoma[1]});
    m_keep->setModes({model.rb_dwduoma[2], model.rb_dwduoma[3]});
    m_switches.showFrom(model.cb_zRc);
}
