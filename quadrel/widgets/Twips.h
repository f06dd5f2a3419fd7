#pragma once

// Layout sizes are given in twips (1/1440 inch); at the 96 dpi of Qt's
// device-independent pixels one pixel is 15 twips. High-DPI scaling is Qt's job.
namespace Twips {
constexpr int toPixels(int twips)
{
    return (twips + 7) / 15;
}
} // namespace Twips
