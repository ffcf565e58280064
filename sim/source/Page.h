// A scanned image on its way to the application.
#pragma once

#include <jxvui/ScanParam.h>

#include <windows.h>

#include <cstdint>
#include <span>
#include <vector>

namespace sim
{

// Lines run from the top and are not padded. A pixel is red-green-blue or grey, with 16-bit channels low byte
// first; black and white is one bit, from the highest on, set for white.
struct PageFormat
{
    int width = 0;
    int height = 0;
    int channels = 3;
    int bitsPerChannel = 8;
    int resolution = 0;

    [[nodiscard]] std::size_t LineBytes() const
    {
        return (static_cast<std::size_t>(width) * channels * bitsPerChannel + 7) / 8;
    }
};

struct Page : PageFormat
{
    SCAN_PARAM request{}; // the block that asked for it
    int number = 0;       // the one printed on a page from the feeder, else 0
    std::vector<std::uint8_t> pixels;

    // As 8 bits a channel, whatever the format.
    [[nodiscard]] COLORREF PixelAt(int x, int y) const;
    [[nodiscard]] COLORREF AverageColor() const;
};

// Takes images line by line, on the device's thread. Returning false fails the scan.
class PageReceiver
{
public:
    virtual ~PageReceiver() = default;

    virtual bool BeginPage(const PageFormat& format) = 0;
    virtual bool WriteLine(std::span<const std::uint8_t> line) = 0;
    virtual bool EndPage(bool complete) = 0;
};

} // namespace sim
