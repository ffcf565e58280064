/*
 * Turns settings, colours and rectangles into answers for the tone dialogs. The functions keep
 * nothing between calls; only Debounce has state, a flag and a tick count that together tell
 * whether a rendering waits and when it is due.
 */
#include "dialogs/tone/ToneRules.h"

#include <algorithm>

namespace
{
// The midtone keeps this distance from both neighbours, so shadow and highlight stay at least
// twice as far apart.
constexpr int kMidtoneGap = 5;

constexpr bool IsGreyKind(int colorKind)
{
    return colorKind == 8 || colorKind == 16;
}

constexpr bool IsColorKind(int colorKind)
{
    return colorKind == 24 || colorKind == 48;
}

int CascadePlace(ToneDialog dialog)
{
    switch (dialog)
    {
    case ToneDialog::BrightnessContrast:
        return 1;
    case ToneDialog::Levels:
        return 2;
    case ToneDialog::Curve:
        return 3;
    case ToneDialog::FinalReview:
        return 4;
    default: // Colour balance and threshold are never open together.
        return 0;
    }
}
} // namespace

std::optional<bool> IsToneDialogOffered(ToneDialog dialog, int colorKind)
{
    if (colorKind == 1)
        return dialog == ToneDialog::Threshold;
    if (IsGreyKind(colorKind))
        return dialog != ToneDialog::Threshold && dialog != ToneDialog::ColorBalance;
    if (IsColorKind(colorKind))
        return dialog != ToneDialog::Threshold;
    return std::nullopt;
}

int OffsetFromStored(int stored)
{
    // A stored level 130 below neutral is shown as -127, and StoredFromOffset then gives the level
    // 127 below, not the old one.
    return std::clamp(stored - kNeutralToneLevel, kOffsetRange.minimum, kOffsetRange.maximum);
}

int StoredFromOffset(int offset)
{
    return offset + kNeutralToneLevel;
}

int GetLevel(const TONE_SETTING& tone, int channel, LevelKind kind)
{
    if (kind == LevelKind::Shadow)
        return tone.m_shadow[channel];
    return kind == LevelKind::Midtone ? tone.m_midtone[channel] : tone.m_highlight[channel];
}

ValueRange GetLevelRange(const TONE_SETTING& tone, int channel, LevelKind kind)
{
    // With the shadow at 20 and the highlight at 200, the shadow may go from 0 to 190, the midtone
    // from 25 to 195, and the highlight from 30 upwards.
    const int shadow = tone.m_shadow[channel];
    const int highlight = tone.m_highlight[channel];
    if (kind == LevelKind::Shadow)
        return {0, highlight - 2 * kMidtoneGap};
    if (kind == LevelKind::Midtone)
        return {shadow + kMidtoneGap, highlight - kMidtoneGap};
    return {shadow + 2 * kMidtoneGap, kMaxToneLevel};
}

int GetComponent(int color, int channel)
{
    // The shift comes before the mask. Blue is not shifted at all; a channel numbered one lower
    // lies 8 bits higher.
    return color >> (8 * (kBlueChannel - channel)) & kMaxToneLevel;
}

std::vector<PickedLevel> GetPickedLevels(int color, int colorKind, int channel)
{
    std::vector<PickedLevel> levels;
    for (int target = 0; target < kToneChannels; ++target)
    {
        const bool shown = channel == kMasterChannel || channel == target;
        // A grey image gives every channel, the master included, the same level, whichever is
        // shown. A colour image never stores to the master: while that is shown, each colour
        // channel gets its own part.
        if (IsGreyKind(colorKind))
            levels.push_back({target, GetComponent(color, kGreenChannel)});
        else if (IsColorKind(colorKind) && target != kMasterChannel && shown)
            levels.push_back({target, GetComponent(color, target)});
    }
    return levels;
}

CRect CascadedToneDialogRect(ToneDialog dialog, CSize size, const CRect& panel, int step)
{
    const int offset = CascadePlace(dialog) * step;
    // With the panel's right edge at 1000 and its top at 50, a width of 300 and a step of 20,
    // Levels in place 2 goes to 660, 90.
    return {CPoint(panel.right - size.cx - offset, panel.top + offset), size};
}

CRect ToneDialogRect(CPoint storedCorner, CSize size, const CRect& workArea)
{
    // The corner comes in first, so that adding the size to it cannot overflow.
    const CPoint corner = CRect(storedCorner, CSize()).MovedInto(workArea).TopLeft();
    return CRect(corner, size).MovedInto(workArea);
}

void Debounce::AfterRest()
{
    m_pendingChange = true;
    m_tickCount = 0;
}

void Debounce::AtNextTick()
{
    m_pendingChange = false;
    // A full count without the flag makes the very next Tick due; after AfterRest it is the tenth.
    m_tickCount = kQuietTicks;
}

void Debounce::Restart()
{
    if (m_tickCount > 0)
        AfterRest();
}

bool Debounce::Tick()
{
    if (m_pendingChange)
        ++m_tickCount;
    if (m_tickCount < kQuietTicks)
        return false;
    *this = {};
    return true;
}

bool Debounce::TakeWaiting()
{
    // Both are needed: AtNextTick leaves the flag unset, and AfterRest leaves the count at 0 until
    // the first tick.
    const bool waiting = m_pendingChange || m_tickCount > 0;
    *this = {};
    return waiting;
}
