#pragma once

#include "pages/positional/KillKeepListsPage.h"

// The tab "定位三码": the kill and keep lists of digit triples at three fixed positions.
class PositionTriplePage : public KillKeepListsPage
{
    Q_OBJECT
public:
    explicit PositionTriplePage(QWidget* parent = nullptr);

    void readInto(ConditionModel& model) const override;
    void showFrom(const ConditionModel& model) override;
};
