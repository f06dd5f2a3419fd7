/*
 * Touches each table's accessor to get it built, then raises an atomic flag last, with release
 * order, so a thread that reads true also sees the finished tables.
 */
#include "core/SharedTables.h"

#include "core/CandidateTable.h"
#include "core/ContainmentTable.h"
#include "core/NumClass_4.h"
#include "core/NumberAttributes.h"

#include <atomic>

namespace {
std::atomic<bool> built{false};
}

namespace SharedTables {

void buildAll()
{
    NumberAttributes::instance();
    ContainmentTable::instance();
    numberText(0);
    NumClass_4::buildOperationTables();
    built.store(true, std::memory_order_release);
}

bool ready()
{
    return built.load(std::memory_order_acquire);
}

} // namespace SharedTables
