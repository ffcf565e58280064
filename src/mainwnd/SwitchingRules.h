// What a change of mode, source or view does to the settings, as functions of values.
#pragma once

#include <jxvui/SettingValues.h>

#include <optional>

/// What the user loses by changing the mode, and is asked about.
enum class ModeChangeCost
{
    Nothing,
    Settings,
    Preview, ///< And the settings.
};

ModeChangeCost GetModeChangeCost(UiMode from, UiMode to, bool defaultPaperSize, bool hasPreview);

/// Thumbnails of the platen are cut from a scan at one of the device's own steps above 1200 dpi.
int ThumbnailResolution(int dpi);

/// What a kind of original of basic mode stands for. All have 8 bits a channel and are sharpened.
struct SourcePreset
{
    int channels;
    DocumentCategory category;
    bool removePrintPattern;
};

/// Nothing for the sources of advanced mode.
std::optional<SourcePreset> FindSourcePreset(int sourceId);

bool FeederTakesPaperSize(int sizeId, bool twoSided);
