/*
 * Builds the page of eight digit-box rows and the relation editor, and moves their state to and
 * from the condition model. One table drives the rows: it supplies names, captions and switch
 * indices for construction, and the model member for each transfer. The relation editor adds its
 * own switch to the page's set, so a single call transfers the switches of the whole page.
 */
#include "pages/positional/RelationsPage.h"

#include "pages/positional/RelationEditor.h"
#include "widgets/ConditionList.h"
#include "widgets/DigitBoxRow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Ties one row of boxes to its switch and its place in the model.
struct DigitRow
{
    const char16_t* boxes;
    int switchIndex;
    const char16_t* caption;
    // A pointer to member, so the same entry serves both for writing in readInto and for reading
    // in showFrom.
    DigitBoxes ConditionModel::*member;
};

// In the order of their clear buttons pb_6_0 .. pb_6_7.
constexpr std::array<DigitRow, 8> kDigitRows{{
    {u"cb_zdz", 21, u"最大值", &ConditionModel::cb_zdz},
    {u"cb_zxz", 22, u"最小值", &ConditionModel::cb_zxz},
    {u"cb_zwjw", 23, u"正位积合", &ConditionModel::cb_zwjw},
    {u"cb_fwjw", 24, u"反位积合", &ConditionModel::cb_fwjw},
    {u"cb_hkhw", 25, u"合跨和尾", &ConditionModel::cb_hkhw},
    {u"cb_hkc", 37, u"合跨差值", &ConditionModel::cb_hkc},
    {u"cb_hkzh", 38, u"合跨总和", &ConditionModel::cb_hkzh},
    {u"cb_hkzc", 39, u"合跨总差", &ConditionModel::cb_hkzc},
}};

} // namespace

RelationsPage::RelationsPage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("GuanXiPage"));
    auto* layout = new QVBoxLayout(this);

    auto* digits = new QGroupBox(QStringLiteral("单值"), this);
    auto* grid = new QGridLayout(digits);
    grid->setVerticalSpacing(2);
    for (int r = 0; r < kRows; ++r) {
        const DigitRow& row = kDigitRows[std::size_t(r)];
        // The switch, captioned with the condition's name, labels its row.
        grid->addWidget(m_switches.add(row.switchIndex, QString::fromUtf16(row.caption), digits), r, 0);
        auto* boxes = new DigitBoxRow(QString::fromUtf16(row.boxes), 10, 0, digits);
        // The row number becomes part of the name: row 3 (反位积合) gets pb_6_3, so reordering the
        // table would rename the buttons.
        boxes->addClearButton(QStringLiteral("pb_6_") + QString::number(r), QStringLiteral("清空"));
        grid->addWidget(boxes, r, 1);
        m_rows[std::size_t(r)] = boxes;
    }
    // The empty third column takes the spare width and keeps the boxes next to their switches.
    grid->setColumnStretch(2, 1);
    layout->addWidget(digits);

    m_relations = new RelationEditor(m_switches, this);
    layout->addWidget(m_relations, 1);
    addPanelKey(m_relations->advancedKey(), [] { return PanelRequest::of(PanelRequest::Window::Relation); });
}

void RelationsPage::readInto(ConditionModel& model) const
{
    for (std::size_t r = 0; r < kDigitRows.size(); ++r)
        model.*kDigitRows[r].member = m_rows[r]->value();
    m_relations->readInto(model);
    m_switches.readInto(model.cb_zRc);
}

// Only the clear for guanxidanzhi moves the relation list back to row number 0; other pages'
// clears are ignored.
void RelationsPage::resetEditors(ConditionPage page)
{
    if (page == ConditionPage::guanxidanzhi)
        m_relations->list()->setCurrentRowNumber(0);
}

void RelationsPage::showFrom(const ConditionModel& model)
{
    for (std::size_t r = 0; r < kDigitRows.size(); ++r)
        m_rows[r]->setValue(model.*kDigitRows[r].member);
    m_relations->showFrom(model);
    m_switches.showFrom(model.cb_zRc);
}
