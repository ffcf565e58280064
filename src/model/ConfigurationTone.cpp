// The setters of the tone block.
#include "model/Configuration.h"

#include "base/Numbers.h"
#include "model/SetterWalk.h"

#include <algorithm>

namespace
{
// SetLevels and SetCurvePreset take the tracked rule below; the other setters that need a selected
// area to change use this one. The two differ in the mark alone.
constexpr SetterRule kToneRule{Scope::Selected, Mark::Accumulating, Forget::BothOnChange};
constexpr SetterRule kTrackedToneRule{Scope::Selected, Mark::Tracked, Forget::BothOnChange};

/// The least distance of the midtone from the shadow and from the highlight.
constexpr int kLevelGap = 5;
// The midtone ratio is held in thousandths of Range(): with shadow 0, highlight 255 and midtone
// 128 it is 128 * 1000 / 256 = 500.
constexpr int kRatioScale = 1000;

// The setters call this before they index the per-channel arrays of the tone block, which do not
// check the index themselves.
bool IsChannel(int channel)
{
    return channel >= 0 && channel < kToneChannels;
}

// The member pointer picks the array, so that one walk serves brightness, contrast and color
// balance. A channel out of range ends the expression before the walk: no area is touched and the
// result is false.
bool SetChannelValue(CConfiguration& config, ChannelValues TONE_SETTING::*values, int channel, int value)
{
    return IsChannel(channel) && WalkAreas(config, kToneRule, [&](CAreaSetting& area) {
               return Store((area.m_tone.*values)[channel], value);
           });
}

/// One channel's levels, which hold each other in place.
class Levels
{
public:
    // Binds references to one channel's entries, so each setter writes straight into the area's
    // tone block. The channel must have been checked before, and the object must not outlive the
    // block.
    Levels(TONE_SETTING& tone, int channel)
        : m_shadow(tone.m_shadow[channel]), m_midtone(tone.m_midtone[channel]),
          m_highlight(tone.m_highlight[channel]), m_ratio(tone.m_midtoneRatio[channel]),
          m_greyPoint(tone.m_greyPoint[channel])
    {
    }

    // The comparison uses the value as asked for, before the limits. With highlight 100 and shadow
    // 90, asking for 95 stores 90 again and still returns true.
    bool SetShadow(int value)
    {
        if (value == m_shadow)
            return false;
        // Two gaps are left below the highlight, so that the midtone still has a place at least
        // one gap from either end. The outer max keeps a negative number out of the unsigned
        // field.
        Store(m_shadow, std::max(std::min(value, m_highlight - 2 * kLevelGap), 0));
        // Must follow the new shadow, since the midtone is worked out from it. With ratio 500 and
        // highlight 255, moving the shadow from 0 to 56 makes the range 200 and the midtone 56 +
        // 100 = 156.
        KeepRatio();
        return true;
    }

    bool SetHighlight(int value)
    {
        if (value == m_highlight)
            return false;
        // The mirror of the shadow's limits: at least two gaps above the shadow, and no more than
        // the top level.
        Store(m_highlight, std::min(std::max(value, m_shadow + 2 * kLevelGap), kMaxToneLevel));
        KeepRatio();
        return true;
    }

    // Apart from Reset, the one place that changes the ratio. Moves of the shadow or highlight
    // leave it alone, so a midtone that was squeezed by a narrow range returns to its proportion
    // when the range widens again.
    bool SetMidtone(int value)
    {
        if (value == m_midtone)
            return false;
        PlaceMidtone(value);
        // Taken from the midtone as placed, not from the value asked for, so the ratio describes
        // the position that is really in use.
        Store(m_ratio, Rescale(m_midtone - m_shadow, kRatioScale, Range()));
        return true;
    }

    bool SetGreyPoint(int value) { return Store(m_greyPoint, value); }

    void Reset()
    {
        // These assignments skip the limits, so the constants must fit each other. The ratio has
        // to be reset too, or the next move of the shadow would place the midtone by the old one.
        m_shadow = 0;
        m_midtone = m_greyPoint = kNeutralToneLevel;
        m_highlight = kMaxToneLevel;
        m_ratio = kNeutralMidtoneRatio;
    }

private:
    // Counts both end levels: 0 to 255 gives 256. As long as the highlight is not below the
    // shadow, the divisor in SetMidtone is therefore at least 1.
    int Range() const { return m_highlight - m_shadow + 1; }
    void KeepRatio() { PlaceMidtone(m_shadow + Rescale(Range(), m_ratio, kRatioScale)); }
    void PlaceMidtone(int value)
    {
        // The highlight's limit is applied last and wins if the two limits should ever cross.
        Store(m_midtone, std::min(std::max(value, m_shadow + kLevelGap), m_highlight - kLevelGap));
    }

    std::uint16_t& m_shadow;
    std::uint16_t& m_midtone;
    std::uint16_t& m_highlight;
    std::uint16_t& m_ratio;
    std::uint16_t& m_greyPoint;
};

/// Empty for a preset without points of its own.
std::vector<CURVE_POINT> PointsOfPreset(CurvePreset preset)
{
    switch (preset)
    {
    case CurvePreset::Straight:
        return {{0, 0}, {255, 255}};
    case CurvePreset::Lighten:
        return {{0, 0}, {30, 103}, {100, 195}, {255, 255}};
    case CurvePreset::Darken:
        return {{0, 0}, {155, 131}, {255, 255}};
    case CurvePreset::HighContrast:
        return {{0, 0}, {75, 40}, {175, 225}, {255, 255}};
    case CurvePreset::Inverted:
        return {{0, 255}, {255, 0}};
    // Custom ends here as well. SetCurvePreset takes the empty list as a sign to leave the points
    // as they are.
    default:
        return {};
    }
}

/// A point dragged off the graph is kept for the moment, but is no part of the curve.
bool IsOnGraph(POINT point)
{
    constexpr int kGraphSize = 256;
    return point.x >= 0 && point.x <= kGraphSize && point.y >= 0 && point.y <= kGraphSize;
}
} // namespace

bool CConfiguration::ResetTones(bool onlySelected)
{
    const SetterRule rule{onlySelected ? Scope::Selected : Scope::Every, Mark::None, Forget::BothAlways};
    return WalkAreas(*this, rule, [](CAreaSetting& area) { return area.ResetTone(); });
}

bool CConfiguration::SetBrightnessContrast(ToneControl control, int channel, int value)
{
    // A control that is neither of the two changes nothing and gives false.
    if (control == ToneControl::Brightness)
        return SetChannelValue(*this, &TONE_SETTING::m_brightness, channel, value);
    return control == ToneControl::Contrast &&
           SetChannelValue(*this, &TONE_SETTING::m_contrast, channel, value);
}

bool CConfiguration::SetColorBalance(int index, int value)
{
    // The index is held to the same limit as a tone channel.
    return SetChannelValue(*this, &TONE_SETTING::m_colorBalance, index, value);
}

bool CConfiguration::SetToneCurve(int channel, std::span<const POINT> points)
{
    if (!IsChannel(channel))
        return false;
    // Points beyond the capacity of the curve are dropped without an error.
    const int count = static_cast<int>(std::min<std::size_t>(points.size(), kMaxCurvePoints));
    return WalkAreas(*this, kToneRule, [&](CAreaSetting& area) {
        // Losing or regaining the last point moves no other, but changes the curve.
        const int oldCount = area.m_tone.m_curvePointCount[channel];
        bool changed = count < oldCount;
        for (int i = 0; i < count; ++i)
        {
            // The narrowing turns a coordinate of -1 into 65535, which is why the test below looks
            // at the caller's point and not at this one.
            const CURVE_POINT point{static_cast<std::uint16_t>(points[i].x),
                                    static_cast<std::uint16_t>(points[i].y)};
            const bool moved = Store(area.m_tone.m_curvePoints[channel][i], point);
            // A slot past the old count may still hold the same point from earlier, so a regained
            // point counts even if Store finds no difference. A point off the graph is stored but
            // does not count.
            if ((moved || i >= oldCount) && IsOnGraph(points[i]))
                changed = true;
        }
        Store(area.m_tone.m_curvePointCount[channel], count);
        // Without this the area would still carry the old preset, and choosing that preset again
        // would stop at the comparison in SetCurvePreset and not restore its points.
        area.m_tone.m_curvePreset[channel] = CurvePreset::Custom;
        return changed;
    });
}

bool CConfiguration::ResetToneCurves()
{
    return WalkAreas(*this, kToneRule, [](CAreaSetting& area) { return area.ResetCurves(); });
}

bool CConfiguration::SetLevels(LevelKind kind, int channel, int value)
{
    if (!IsChannel(channel))
        return false;
    return WalkAreas(*this, kTrackedToneRule, [&](CAreaSetting& area) {
        // Made anew for each area, because it refers to that area's own levels.
        Levels levels(area.m_tone, channel);
        switch (kind)
        {
        case LevelKind::Shadow:
            return levels.SetShadow(value);
        case LevelKind::Midtone:
            return levels.SetMidtone(value);
        case LevelKind::Highlight:
            return levels.SetHighlight(value);
        case LevelKind::GreyPoint:
            return levels.SetGreyPoint(value);
        // Ignores the value and counts as a change even when the levels were neutral already.
        case LevelKind::Reset:
            levels.Reset();
            return true;
        }
        return false;
    });
}

bool CConfiguration::SetThreshold(int threshold)
{
    return WalkAreas(*this, kToneRule,
                     [&](CAreaSetting& area) { return Store(area.m_tone.m_threshold, threshold); });
}

bool CConfiguration::SetCurvePreset(int channel, CurvePreset preset)
{
    if (!IsChannel(channel))
        return false;
    const std::vector<CURVE_POINT> points = PointsOfPreset(preset);
    return WalkAreas(*this, kTrackedToneRule, [&](CAreaSetting& area) {
        // The stored preset alone decides: an area that has it already keeps its points untouched.
        if (!Store(area.m_tone.m_curvePreset[channel], preset))
            return false;
        // Overwrites the start of the array only. Older points behind it stay there but lie
        // outside the count set next. For a preset without points, both the array and the count
        // remain.
        std::ranges::copy(points, area.m_tone.m_curvePoints[channel].begin());
        if (!points.empty())
            Store(area.m_tone.m_curvePointCount[channel], points.size());
        return true;
    });
}

void CConfiguration::SetMonitorGamma(int gamma)
{
    // Stored before the walk, because the areas copy the value from here. The result is kept, as
    // the comparison can be made only once.
    const bool changed = Store(m_stat.m_monitorGamma, gamma);
    WalkAreas(*this, {Scope::Every, Mark::Tracked, Forget::BothOnChange}, [&](CAreaSetting& area) {
        // Filled even if the value is unchanged, which also brings an area that differs back in
        // line; every area then reports the same answer.
        area.m_tone.m_gamma.fill(m_stat.m_monitorGamma);
        return changed;
    });
}
