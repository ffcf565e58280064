/*
 * Reads colours back out of a packed page: PixelAt unpacks one pixel, and AverageColor sums that
 * over the whole page.
 */
#include "source/Page.h"

#include <algorithm>
#include <array>

namespace sim
{

COLORREF Page::PixelAt(int x, int y) const
{
    const std::size_t line = y * LineBytes();
    if (bitsPerChannel == 1)
    {
        return (pixels.at(line + x / 8) & 0x80 >> x % 8) != 0 ? RGB(255, 255, 255) : RGB(0, 0, 0);
    }
    const auto level = [&](int channel) {
        // With one channel the remainder is 0, so a grey sample serves as red, green and blue.
        const std::size_t sample = static_cast<std::size_t>(x) * channels + channel % channels;
        // The last byte of a sample is its high one: sample 4 at 16 bits fills bytes 8 and 9, and
        // 9 is read.
        return pixels.at(line + (sample + 1) * (bitsPerChannel / 8) - 1);
    };
    return RGB(level(0), level(1), level(2));
}

COLORREF Page::AverageColor() const
{
    std::array<std::int64_t, 3> sums{};
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const COLORREF color = PixelAt(x, y);
            sums = {sums[0] + GetRValue(color), sums[1] + GetGValue(color), sums[2] + GetBValue(color)};
        }
    }
    // An empty page is divided by 1 and comes out black.
    const std::int64_t count = std::max<std::int64_t>(1, std::int64_t{width} * height);
    return RGB(sums[0] / count, sums[1] / count, sums[2] / count);
}

} // namespace sim
