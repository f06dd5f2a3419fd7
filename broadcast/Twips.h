#pragma once

// Sizes of the notice board are given in twips: 1440 per inch, 15 per pixel at 96 dots per inch.
namespace Twips {
constexpr int PerPixel = 15;
constexpr int toPixels(int twips)
{
    return (twips + PerPixel / 2) / PerPixel;
}
} // namespace Twips
