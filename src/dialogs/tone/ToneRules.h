// The rules of the tone dialogs, free of any window.
#pragma once

#include "model/Configuration.h"
#include "platform/Rect.h"

#include <optional>
#include <vector>

/// Whether a dialog is of use for images of so many bits per pixel. Nothing for a depth that no image has.
std::optional<bool> IsToneDialogOffered(ToneDialog dialog, int colorKind);

struct ValueRange
{
    int minimum;
    int maximum;

    constexpr bool Contains(int value) const { return value >= minimum && value <= maximum; }
    bool operator==(const ValueRange&) const = default;
};

constexpr ValueRange kLevelRange{0, kMaxToneLevel};
/// Brightness, contrast and balance are shown as their distance from neutral.
constexpr ValueRange kOffsetRange{-127, 127};

int OffsetFromStored(int stored);
int StoredFromOffset(int offset);

/// Of the shadow, the midtone or the highlight: its value, and the room that the other two leave it.
int GetLevel(const TONE_SETTING& tone, int channel, LevelKind kind);
ValueRange GetLevelRange(const TONE_SETTING& tone, int channel, LevelKind kind);

/// The red, green or blue part of a picked colour.
int GetComponent(int color, int channel);

struct PickedLevel
{
    int channel;
    int value;

    bool operator==(const PickedLevel&) const = default;
};

/// What an eyedropper stores while the dialog shows the given channel.
std::vector<PickedLevel> GetPickedLevels(int color, int colorKind, int channel);

/// Where a dialog first appears: in a cascade from the panel's top right corner.
CRect CascadedToneDialogRect(ToneDialog dialog, CSize size, const CRect& panel, int step);
/// A window of that size, as near to a stored corner as the work area allows. Any corner will do.
CRect ToneDialogRect(CPoint storedCorner, CSize size, const CRect& workArea);

/// Decides at which tick the preview is rendered again, so that a whole drag costs one rendering.
class Debounce
{
public:
    static constexpr int kQuietTicks = 10;

    /// A value is being dragged: render once it has rested.
    void AfterRest();
    void AtNextTick();
    /// Starts the wait again, if anything is waiting.
    void Restart();
    /// True when the rendering is due.
    bool Tick();
    /// True when a rendering is waiting, which then no longer does.
    bool TakeWaiting();

private:
    bool m_pendingChange = false;
    int m_tickCount = 0;
};
