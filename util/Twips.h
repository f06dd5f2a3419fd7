#pragma once

// Layout sizes given in twips (1/1440 inch); at the 96 dpi of Qt's device-independent pixels one
// pixel is 15 twips. High-DPI scaling is Qt's job.
namespace Twips {
constexpr int PerPixel = 15;
constexpr int toPixels(int twips)
{
    return (twips + PerPixel / 2) / PerPixel;
}
} // namespace Twips
