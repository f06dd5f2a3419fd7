#pragma once

#include "model/ConditionModel.h"

#include <QRandomGenerator>

// Random condition models for binding tests: showFrom(m) then readInto(m2) must give m2 == m.
// One function per page fills exactly the members that page shows, with values its controls
// can hold; randomConditionModel() combines them all.
namespace RandomModel {
QString digits(QRandomGenerator& rng, int maxLength = 6);
QString text(QRandomGenerator& rng, int maxLength = 12); // digits, spaces, separators
std::array<QString, 2> range(QRandomGenerator& rng);     // two whole numbers 0..20
DigitBoxes boxes(QRandomGenerator& rng, const DigitBoxes& shape = DigitBoxes());
ConditionRows rows(QRandomGenerator& rng, int columns, int maxRows = 5);

void randomizeMainArea(ConditionModel& m, QRandomGenerator& rng);
void randomizeQuickPanel(ConditionModel& m, QRandomGenerator& rng);
void randomizeHaoma(ConditionModel& m, QRandomGenerator& rng);
void randomizeDuoXiangShi(ConditionModel& m, QRandomGenerator& rng);
void randomizeRenErMa(ConditionModel& m, QRandomGenerator& rng);
void randomizeRenSanMa(ConditionModel& m, QRandomGenerator& rng);
void randomizeTeShuTiaoJian(ConditionModel& m, QRandomGenerator& rng);
void randomizeDingWeiErMa(ConditionModel& m, QRandomGenerator& rng);
void randomizeDingWeiSanMa(ConditionModel& m, QRandomGenerator& rng);
void randomizeGuanXi(ConditionModel& m, QRandomGenerator& rng);
void randomizeXingTai(ConditionModel& m, QRandomGenerator& rng);
void randomizeBuChongTiaoJian(ConditionModel& m, QRandomGenerator& rng);

ConditionModel randomConditionModel(quint32 seed);
} // namespace RandomModel
