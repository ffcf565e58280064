// A slider's values and the rules for moving its thumbs, free of any window.
#pragma once

#include <array>

/// The line along which the thumbs move, in pixels.
struct SliderTrack
{
    int width = 0;
    int margin = 0; ///< Kept free at each end: the width of a thumb.
    bool mirrored = false;

    bool HasRoom() const { return width > 2 * margin; }
};

struct SliderModel
{
    static constexpr int kShadow = 0; ///< Also the only thumb of a plain slider.
    static constexpr int kMidtone = 1;
    static constexpr int kHighlight = 2;

    std::array<int, 3> values{50, 0, 0};
    int minimum = 0;
    int maximum = 100;
    int thumbCount = 1; ///< 1 or 3.

    int XFromValue(int value, SliderTrack track) const;
    /// Within the range. A track without room gives the minimum.
    int ValueFromX(int x, SliderTrack track) const;
    /// The first of the thumbs that are nearest to x.
    int NearestThumb(int x, SliderTrack track) const;
    /// Moves a thumb as near to the value as the range and the other thumbs let it.
    void Drag(int thumb, int value);
};
