/*
 * Computes a betting plan from typed fields, lists it in a grid and saves it as text. The fields
 * stay plain strings until computePlan() hands them to InvestmentPlan::parse(), which returns
 * either an error or the input for compute(). The result is kept in m_plan, which fills the grid
 * and is also what savePlan() writes, so a changed field has no effect on the saved text until the
 * plan is computed again.
 */
#include "tools/InvestmentPlanDialog.h"

#include "tools/ToolText.h"
#include "widgets/Notice.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

InvestmentPlanDialog::InvestmentPlanDialog(QWidget* parent)
    : QDialog(parent), m_periods(new QLineEdit(QStringLiteral("20"), this)),
      m_bets(new QLineEdit(QStringLiteral("2000"), this)), m_stake(new QLineEdit(QStringLiteral("2"), this)),
      m_prize(new QLineEdit(QStringLiteral("10000"), this)),
      m_profit(new QLineEdit(QStringLiteral("100"), this)), m_rate(new QLineEdit(QStringLiteral("10"), this)),
      m_profitOption(new QRadioButton(QStringLiteral("累计收益不低于"), this)),
      m_rateOption(new QRadioButton(QStringLiteral("全程收益率不低于"), this)), m_grid(new QTableWidget(this))
{
    setObjectName(QStringLiteral("touzijihua"));
    setWindowTitle(QStringLiteral("Velaro-投资计划设置工具"));
    setModal(true);
    m_profitOption->setChecked(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("期数"), m_periods);
    fields->addRow(QStringLiteral("投注数量"), m_bets);
    fields->addRow(QStringLiteral("单注金额"), m_stake);
    fields->addRow(QStringLiteral("单倍奖金"), m_prize);
    auto* options = new QGroupBox(QStringLiteral("计划选项"), this);
    auto* og = new QGridLayout(options);
    // Adding them to this layout makes both radio buttons children of the group box, and sibling
    // radio buttons are mutually exclusive by default.
    og->addWidget(m_profitOption, 0, 0);
    og->addWidget(m_profit, 0, 1);
    og->addWidget(m_rateOption, 1, 0);
    og->addWidget(m_rate, 1, 1);
    og->addWidget(new QLabel(QStringLiteral("%"), options), 1, 2);
    auto* compute = new QPushButton(QStringLiteral("计算计划"), this);
    auto* save = new QPushButton(QStringLiteral("保存计划"), this);
    connect(compute, &QPushButton::clicked, this, &InvestmentPlanDialog::computePlan);
    connect(save, &QPushButton::clicked, this, &InvestmentPlanDialog::savePlan);

    m_grid->setObjectName(QStringLiteral("grid_jihua"));
    m_grid->setColumnCount(7);
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The captions are ordinary cells in row 0, so both real headers are hidden and the plan
    // begins at row 1.
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setRowCount(1);
    const QStringList header = InvestmentPlan::header();
    for (int c = 0; c < header.size(); ++c)
        m_grid->setItem(0, c, new QTableWidgetItem(header[c]));

    auto* left = new QVBoxLayout;
    left->addLayout(fields);
    left->addWidget(options);
    left->addWidget(compute);
    left->addWidget(save);
    left->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(m_grid, 1);
    resize(860, 520);
}

void InvestmentPlanDialog::computePlan()
{
    // The profit option is asked first; None remains for the case that neither is checked.
    const PlanInput::Target target = m_profitOption->isChecked() ? PlanInput::Target::ProfitAtLeast
                                     : m_rateOption->isChecked() ? PlanInput::Target::ReturnRateAtLeast
                                                                 : PlanInput::Target::None;
    const auto parsed = InvestmentPlan::parse(m_periods->text(), m_bets->text(), m_stake->text(),
                                              m_prize->text(), target, m_profit->text(), m_rate->text());
    // On an error the grid and m_plan keep the last plan computed, which can still be saved.
    if (!parsed.error.isEmpty()) {
        Notice::info(parsed.error);
        return;
    }
    m_plan = InvestmentPlan::compute(parsed.input);
    // Row 0 stays for the captions: 20 plan rows make 21 grid rows, and a later plan of 5 cuts the
    // grid to 6, dropping the old rows.
    m_grid->setRowCount(1 + int(m_plan.rows.size()));
    for (std::size_t k = 0; k < m_plan.rows.size(); ++k) {
        const QStringList cells = InvestmentPlan::cells(m_plan.rows[k]);
        for (int c = 0; c < cells.size(); ++c)
            m_grid->setItem(int(k) + 1, c, new QTableWidgetItem(cells[c]));
    }
    // Told after the grid is filled, so the rows of a stopped plan are already listed and can be
    // saved.
    if (m_plan.stopped)
        Notice::info(InvestmentPlan::guardMessage());
}

void InvestmentPlanDialog::savePlan()
{
    ToolText::saveWithDialog(this, QStringLiteral("保存计划文件"), InvestmentPlan::tabText(m_plan));
}
