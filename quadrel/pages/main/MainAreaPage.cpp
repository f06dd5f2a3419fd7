/*
 * Gathers several condition editors into one scrolling column and presents them to the window as a
 * single ConditionEditor. The constructor creates the parts and records them in m_parts; reading,
 * showing and resetting then walk that list and hand the call to each part, so the page keeps no
 * condition values of its own. An editor that is laid out here but left out of m_parts would be
 * visible, yet its values would not be read, shown or reset through this page.
 */
#include "pages/main/MainAreaPage.h"

#include "pages/main/BankerGroupEditor.h"
#include "pages/main/DigitRowsPanel.h"
#include "pages/main/PairValueEditor.h"
#include "pages/main/SumsEditor.h"

#include <QGroupBox>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>

MainAreaPage::MainAreaPage(QWidget* parent) : ConditionEditor(parent)
{
    setObjectName(QStringLiteral("mainAreaPage"));
    // Created without a parent because setWidget() below hands it to the scroll area, which then
    // owns it.
    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("mainAreaContent"));
    // Rows of ten digit boxes must fit the narrow column: keep box captions close to their boxes.
    content->setStyleSheet(QStringLiteral("QCheckBox, QRadioButton { spacing: 2px; }"));

    auto* digits = new QGroupBox(QStringLiteral("号码条件"), content);
    auto* digitRows = new DigitRowsPanel(digits);
    auto* digitLayout = new QVBoxLayout(digits);
    digitLayout->setContentsMargins(6, 4, 6, 4);
    digitLayout->addWidget(digitRows);

    auto* sums = new SumsEditor(content);
    auto* bankers = new BankerGroupEditor(content);
    auto* pairSums = new PairValueEditor(PairValueEditor::Kind::Sum, content);
    auto* pairDifferences = new PairValueEditor(PairValueEditor::Kind::Difference, content);
    m_parts = {digitRows, sums, bankers, pairSums, pairDifferences};
    for (ConditionEditor* part : std::as_const(m_parts))
        addPanelPart(part);

    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(4);
    layout->addWidget(digits);
    for (QWidget* part : std::initializer_list<QWidget*>{sums, bankers, pairSums, pairDifferences})
        layout->addWidget(part);
    layout->addStretch();

    m_scroll = new QScrollArea(this);
    m_scroll->setObjectName(QStringLiteral("mainAreaScroll"));
    m_scroll->setWidgetResizable(true);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The content already has its layout at this point; QScrollArea needs that order to show the
    // widget properly.
    m_scroll->setWidget(content);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(m_scroll);
}

int MainAreaPage::widthForAllBoxes() const
{
    // The scroll bar's width is added whether or not the bar is showing, so its appearance does
    // not squeeze the boxes: a hint of 300 and a bar of 17 give 323.
    return m_scroll->widget()->sizeHint().width() +
           m_scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 6;
}

void MainAreaPage::readInto(ConditionModel& model) const
{
    for (const ConditionEditor* part : m_parts)
        part->readInto(model);
}

void MainAreaPage::showFrom(const ConditionModel& model)
{
    for (ConditionEditor* part : m_parts)
        part->showFrom(model);
}

void MainAreaPage::resetEditors(ConditionPage page)
{
    for (ConditionEditor* part : m_parts)
        part->resetEditors(page);
}

void MainAreaPage::resetEditorsForFullClear()
{
    for (ConditionEditor* part : m_parts)
        part->resetEditorsForFullClear();
}
