// The lines of previews and area images as the ring buffer carries them.
#pragma once

#include "model/DibImage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

/// Room for one line of an image: a bit for each pixel in black and white, else a byte for each channel,
/// whatever depth the scan itself will have.
inline std::vector<std::uint8_t> MakeLineBuffer(const DIB_IMAGE& image)
{
    const size_t width = std::max(image.m_width, 0);
    const bool blackAndWhite = image.m_channels * image.m_bitsPerChannel == 1;
    return std::vector<std::uint8_t>(blackAndWhite ? (width + 7) / 8 : width * image.m_channels);
}
