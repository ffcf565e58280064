#include "mainwnd/SwitchingRules.h"

#include "ids/Strings.h"

ModeChangeCost GetModeChangeCost(UiMode from, UiMode to, bool defaultPaperSize, bool hasPreview)
{
    if (from == to || from == UiMode::Compact)
        return ModeChangeCost::Nothing;
    const bool previewStillFits = to != UiMode::Compact && defaultPaperSize;
    return hasPreview && !previewStillFits ? ModeChangeCost::Preview : ModeChangeCost::Settings;
}

int ThumbnailResolution(int dpi)
{
    constexpr int kHighestFree = 1200;
    constexpr int kHighestStep = 38400;
    if (dpi <= kHighestFree)
        return dpi;
    int step = kHighestFree;
    while (step < dpi && step < kHighestStep)
        step *= 2;
    return step;
}

std::optional<SourcePreset> FindSourcePreset(int sourceId)
{
    constexpr int kColor = 3;
    constexpr int kGrey = 1;
    switch (sourceId)
    {
    case IDS_SOURCE_PHOTO:
    case IDS_SOURCE_NEGATIVE:
    case IDS_SOURCE_POSITIVE:
        return SourcePreset{kColor, DocumentCategory::Photo, false};
    case IDS_SOURCE_MAGAZINE:
        return SourcePreset{kColor, DocumentCategory::Magazine, true};
    case IDS_SOURCE_NEWSPAPER:
        return SourcePreset{kGrey, DocumentCategory::Newspaper, false};
    case IDS_SOURCE_DOCUMENT_COLOR:
    case IDS_SOURCE_ONE_SIDED_COLOR:
    case IDS_SOURCE_TWO_SIDED_COLOR:
        return SourcePreset{kColor, DocumentCategory::Document, false};
    case IDS_SOURCE_DOCUMENT_GREY:
    case IDS_SOURCE_ONE_SIDED_GREY:
    case IDS_SOURCE_TWO_SIDED_GREY:
        return SourcePreset{kGrey, DocumentCategory::Document, false};
    default:
        return std::nullopt;
    }
}

bool FeederTakesPaperSize(int sizeId, bool twoSided)
{
    if (sizeId == IDS_SIZE_A4 || sizeId == IDS_SIZE_LETTER)
        return true;
    return !twoSided && (sizeId == IDS_SIZE_A5 || sizeId == IDS_SIZE_B5 || sizeId == IDS_SIZE_LEGAL);
}
