// What the settings pages hide, disable and show in their fields, as functions of values.
#pragma once

#include <jxvui/Settings.h>

#include <string>
#include <vector>

class CConfiguration;

/// The facts on which the rules depend. Those of an area are the current one's.
struct PageView
{
    bool platen = false;
    bool film = false;
    bool feeder = false;
    bool detected = false; ///< There are detection results.
    bool thumbnails = false;
    bool zoomed = false;
    bool singleThumbnail = false;
    bool multiCrop = false;
    bool severalAreas = false;
    bool severalSelected = false;

    bool hasFrame = false;
    bool freeSize = true;
    bool canSwapAspect = false;
    bool photo = false; ///< Film, or a photo on the platen.
    bool color = true;
    bool blackAndWhite = false;
    ColorMatchMode colorMatching = ColorMatchMode::Recommended; ///< In effect.

    bool deviceHasBacklight = false;
    bool compact = false; ///< Page-by-page mode, which has no preview.
};

PageView GetPageView(const CConfiguration& config);

// Advanced mode

std::vector<int> AdvancedHiddenIds(const PageView& view);
std::vector<int> AdvancedDisabledIds(const PageView& view);

/// The sizes as they are shown, turned with the image. What cannot be known or typed is empty.
struct SizeTexts
{
    std::wstring frameWidth;
    std::wstring frameHeight;
    std::wstring outputWidth;
    std::wstring outputHeight;
    std::wstring scale;
    std::wstring dataSize;
};

SizeTexts GetSizeTexts(const CConfiguration& config);

constexpr int kMinResolution = 25;
int MaxResolution(const CConfiguration& config);
constexpr int kMinScalePercent = 25;
int MaxScalePercent(int dpi);

/// A typed side of a crop frame.
int ParseFrameLength(const std::wstring& text, LengthUnit unit, int dpi);

/// A grey image has only the master channel. The gammas and the curves' names stay.
void NeutralizeColorChannels(TONE_SETTING& tone);

// Basic mode

std::vector<int> BasicHiddenIds(const PageView& view);
std::vector<int> BasicDisabledIds(const PageView& view);
