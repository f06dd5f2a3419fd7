#pragma once

#include "pages/positional/KillKeepListsPage.h"

class QCheckBox;
class QLineEdit;

// The tab "定位二码": the kill and keep lists of digit pairs at two fixed positions (1-18,
// 1-19) and the previous draw whose pairs are killed (1-44).
class PositionPairPage : public KillKeepListsPage
{
    Q_OBJECT
public:
    explicit PositionPairPage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;

private:
    QLineEdit* m_previousDraw;
    QCheckBox* m_previousDrawTolerance;
};
