#pragma once

#include "toolrules/InvestmentPlan.h"

#include <QDialog>

class QLineEdit;
class QRadioButton;
class QTableWidget;

// "Velaro-投资计划设置工具": the multiple, stake, cumulative stake, prize, profit and return rate
// per draw of a betting plan, and the plan saved as tab-separated text. Modal.
class InvestmentPlanDialog : public QDialog
{
    Q_OBJECT

public:
    explicit InvestmentPlanDialog(QWidget* parent = nullptr);

    QLineEdit* periods() const { return m_periods; }
    QLineEdit* bets() const { return m_bets; }
    QLineEdit* stake() const { return m_stake; }
    QLineEdit* prize() const { return m_prize; }
    QLineEdit* profit() const { return m_profit; }
    QLineEdit* rate() const { return m_rate; }
    QRadioButton* profitOption() const { return m_profitOption; }
    QRadioButton* rateOption() const { return m_rateOption; }
    QTableWidget* grid() const { return m_grid; }

    void computePlan();
    void savePlan();

private:
    QLineEdit* m_periods;
    QLineEdit* m_bets;
    QLineEdit* m_stake;
    QLineEdit* m_prize;
    QLineEdit* m_profit;
    QLineEdit* m_rate;
    QRadioButton* m_profitOption;
    QRadioButton* m_rateOption;
    QTableWidget* m_grid;
    PlanResult m_plan;
};
