// Condition import text: any clipboard text must import without a crash, and importing it
// twice in a row must be deterministic (the same model from the same start).

#include "model/ConditionImport.h"
#include "model/ConditionModel.h"
#include "util/MessageSink.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        MessageSink::setHandler([](const QString&, const QString&, MessageSink::Icon) {});
        return true;
    }();
    (void)quiet;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    ConditionModel first;
    ConditionModel second;
    const ImportReport a = ImportConditions(text, first);
    const ImportReport b = ImportConditions(text, second);
    if (!(first == second) || a.appliedLines != b.appliedLines)
        std::abort();
    return 0;
}
