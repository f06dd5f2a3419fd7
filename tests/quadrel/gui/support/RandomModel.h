#pragma once

#include "model/ConditionModel.h"

#include <QRandomGenerator>
#include <initializer_list>

// Random condition models for binding tests: showFrom(m) then readInto(m2) must give m2 == m.
// One function per page fills exactly the members that page shows, with values its controls
// can hold.
namespace RandomModel {
QString digits(QRandomGenerator& rng, int maxLength = 6);
QString text(QRandomGenerator& rng, int maxLength = 12); // digits, spaces, separators
std::array<QString, 2> range(QRandomGenerator& rng);     // two whole numbers 0..20
DigitBoxes boxes(QRandomGenerator& rng, const DigitBoxes& shape = DigitBoxes());
ConditionRows rows(QRandomGenerator& rng, int columns, int maxRows = 5);
QString lines(QRandomGenerator& rng); // up to three lines joined with CR LF, as multi-line fields keep them
// One of the pair of radio buttons `first`, `first` + 1 selected ("计算交集模式"/"计算并集模式").
void modePair(std::array<bool, 8>& modes, std::size_t first, QRandomGenerator& rng);
// Each listed tolerance switch ticked or not.
void setSwitches(ToleranceSwitches& switches, std::initializer_list<int> indexes, QRandomGenerator& rng);

// Fills the members one page shows.
using Randomizer = void (*)(ConditionModel& m, QRandomGenerator& rng);
// `base` with the members `randomize` fills made random from `seed`.
ConditionModel seeded(Randomizer randomize, quint32 seed, ConditionModel base = ConditionModel());

void randomizeMainArea(ConditionModel& m, QRandomGenerator& rng);
void randomizeQuickPanel(ConditionModel& m, QRandomGenerator& rng);
void randomizeNumbersPage(ConditionModel& m, QRandomGenerator& rng);
void randomizeCompoundPage(ConditionModel& m, QRandomGenerator& rng);
void randomizeAnyPairPage(ConditionModel& m, QRandomGenerator& rng);
void randomizeAnyTriplePage(ConditionModel& m, QRandomGenerator& rng);
void randomizeSpecialConditionsPage(ConditionModel& m, QRandomGenerator& rng);
void randomizePositionPairPage(ConditionModel& m, QRandomGenerator& rng);
void randomizePositionTriplePage(ConditionModel& m, QRandomGenerator& rng);
void randomizeRelationsPage(ConditionModel& m, QRandomGenerator& rng);
void randomizeShapesPage(ConditionModel& m, QRandomGenerator& rng);
void randomizeSupplementPage(ConditionModel& m, QRandomGenerator& rng);
} // namespace RandomModel
