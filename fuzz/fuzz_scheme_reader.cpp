// Scheme reader: any bytes give a model or a one-line error, never a crash; a model that was
// read writes back to a scheme that reads as the same model.

#include "model/SchemeFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray json(reinterpret_cast<const char*>(data), qsizetype(size));
    const SchemeFile::ReadResult read = SchemeFile::fromJson(json);
    if (!read.model) {
        if (read.error.isEmpty() || read.error.contains(u'\n'))
            std::abort();
        return 0;
    }
    const SchemeFile::ReadResult again = SchemeFile::fromJson(SchemeFile::toJson(*read.model));
    if (!again.model || !(*again.model == *read.model))
        std::abort();
    return 0;
}
