/*
 * Converts between slider values and pixels, and keeps dragged thumbs in range and apart. Each
 * value gets an equal share of the track between the margins.
 */
#include "ui/controls/SliderModel.h"

#include <algorithm>
#include <cstdlib>

int SliderModel::XFromValue(int value, SliderTrack track) const
{
    // At least 1, since it is a divisor. With values 0 to 100, a width of 222 and a margin of 10,
    // value 50 lands at 50 * 202 / 101 + 10 = 110.
    const int valueCount = std::max(1, maximum - minimum + 1);
    const int x = (value - minimum) * (track.width - 2 * track.margin) / valueCount + track.margin;
    return track.mirrored ? track.width - x : x;
}

int SliderModel::ValueFromX(int x, SliderTrack track) const
{
    if (!track.HasRoom())
        return minimum;
    const int offset = (track.mirrored ? track.width - x : x) - track.margin;
    const int value = minimum + offset * (maximum - minimum + 1) / (track.width - 2 * track.margin);
    // A click in a margin falls outside the range before this.
    return std::max(minimum, std::min(value, maximum));
}

int SliderModel::NearestThumb(int x, SliderTrack track) const
{
    const auto distance = [&](int value) { return std::abs(XFromValue(value, track) - x); };
    const auto nearest = std::ranges::min_element(values.begin(), values.begin() + thumbCount, {}, distance);
    return static_cast<int>(nearest - values.begin());
}

void SliderModel::Drag(int thumb, int value)
{
    constexpr int kMidtoneGap = 5;
    constexpr int kEndGap = 2 * kMidtoneGap;

    int low = minimum;
    int high = maximum;
    if (thumbCount > 1)
    {
        // The ends may pass the midtone: the owner moves it along with them.
        const int gap = thumb == kMidtone ? kMidtoneGap : kEndGap;
        if (thumb != kShadow)
            low = values[kShadow] + gap;
        if (thumb != kHighlight)
            high = values[kHighlight] - gap;
    }
    // With the ends at 20 and 80, the midtone stays within 25 to 75 and the shadow at or below 70.
    // Where the limits cross, the lower one wins.
    values.at(thumb) = std::max(low, std::min(value, high));
}
