// Loads arbitrary bytes as an icon file and decodes every image it lists.
#include "util/ClsIcon.h"

#include <QByteArray>
#include <QImage>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ClsIcon icon;
    if (!icon.LoadFromData(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size))))
        return 0;
    for (int i = 0; i < icon.imageCount(); ++i) {
        const QImage image = icon.imageAt(i);
        if (!image.isNull())
            (void)image.pixel(0, 0);
    }
    return 0;
}
