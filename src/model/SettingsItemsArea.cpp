#include "model/SettingsItems.h"

#include "base/Orientation.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "model/SettingsRules.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace
{
/// A curve's points may lie anywhere: SetToneCurve keeps those that were dragged off the graph.
bool IsPossibleChannel(const TONE_SETTING& tone, int channel)
{
    constexpr int kWholeRatio = 1000;
    const auto isLevel = [](int level) { return level <= kMaxToneLevel; };
    const std::array levels{tone.m_midtone[channel],   tone.m_highlight[channel],
                            tone.m_greyPoint[channel], tone.m_brightness[channel],
                            tone.m_contrast[channel],  tone.m_colorBalance[channel]};
    return std::ranges::all_of(levels, isLevel) && tone.m_shadow[channel] < tone.m_highlight[channel] &&
           tone.m_midtoneRatio[channel] <= kWholeRatio && kGammaRule(tone.m_gamma[channel]) &&
           Within{2, kMaxCurvePoints}(tone.m_curvePointCount[channel]);
}

/// Any other id would stand for the document's size, or for none, and spread to the areas made from this one.
bool IsOutputSizeId(int id)
{
    const RECT rect = id > 0 ? Config().GetSizeRect(id) : RECT{};
    return id == IDS_SIZE_FREE || !::IsRectEmpty(&rect);
}

/// A user size keeps its meaning when sizes before it were left out of their list, and so moved it up.
void SerializeOutputSizeId(DAT_STREAM& stream, uint32_t tag, int32_t& id)
{
    const auto follow = [&](int stored) {
        return stream.IsLoading() ? Config().FollowStoredSizeId(stored) : stored;
    };
    const int refusals = stream.Refusals();
    stream.SerializeInt(tag, id, [&](int stored) { return IsOutputSizeId(follow(stored)); });
    if (stream.IsLoading() && stream.IsGood() && stream.Refusals() == refusals)
        id = follow(id);
}

bool IsDestination(Destination destination)
{
    return destination == Destination::Print || destination == Destination::Display ||
           destination == Destination::TextRecognition;
}

void SerializeOutput(DAT_STREAM& stream, AREA_RECORD& area, uint32_t base)
{
    stream.SerializeInt(base + 1, area.m_unit, kUnitRule);
    stream.SerializeInt(base + 2, area.m_checked);
    stream.SerializeInt(base + 3, area.m_selected);
    stream.SerializeInt(base + 4, area.m_changed);
    stream.SerializeInt(base + 5, area.m_hasFrame);
    stream.SerializeInt(base + 6, area.m_destination, IsDestination);
    SerializeOutputSizeId(stream, base + 7, area.m_outputSizeId);
    stream.SerializeInt(base + 8, area.m_keepAspect);
    stream.SerializeInt(base + 9, area.m_sizeWidth, kLengthRule);
    stream.SerializeInt(base + 10, area.m_sizeHeight, kLengthRule);
    stream.SerializeInt(base + 11, area.m_outputWidth, kLengthRule);
    stream.SerializeInt(base + 12, area.m_outputHeight, kLengthRule);
    stream.SerializeInt(base + 13, area.m_resolution, Within{1, 2 * kMaxScanResolution});
    // A fixed output size gives scales far outside those that can be typed.
    stream.Serialize(base + 14, area.m_scale, Within{1e-6, 1e6});
    stream.SerializeByte(base + 15, area.m_orientation, Within{0, kOrientationCount - 1});
    stream.SerializeByte(base + 16, area.m_backSideTurn, Within{0, kOrientationCount - 1});
    stream.SerializeByte(base + 17, area.m_colorPatternStart, Within{0, kColorPatternCount - 1});
    stream.SerializeByte(base + 18, area.m_colorPattern, Within{0, kColorPatternCount - 1});
    stream.SerializeShort(base + 32, area.m_channels, [](int count) { return count == 1 || count == 3; });
    stream.SerializeShort(base + 33, area.m_bitsPerChannel,
                          [](int bits) { return bits == 1 || bits == 8 || bits == 16; });
    SerializeQuad(stream, base + 34, area.m_quad);
}

void SerializeCorrections(DAT_STREAM& stream, AREA_RECORD& area, uint32_t base)
{
    constexpr Within kLevel{CorrectionLevel::None, CorrectionLevel::High};
    stream.SerializeByte(base + 35, area.m_mediaType, Within{MediaType::ColorNegative, MediaType::AutoFilm});
    stream.SerializeByte(base + 36, area.m_switchA);
    stream.SerializeByte(base + 37, area.m_percent, kPercentRule);
    stream.SerializeByte(base + 38, area.m_documentCategory,
                         Within{DocumentCategory::None, DocumentCategory::Newspaper});
    stream.SerializeByte(base + 39, area.m_switchB);
    stream.SerializeByte(base + 40, area.m_switchC);
    stream.SerializeByte(base + 41, area.m_switchD);
    stream.SerializeByte(base + 42, area.m_levelA, kLevel);
    stream.SerializeByte(base + 43, area.m_gutterShadowLevel, kLevel);
    stream.SerializeByte(base + 44, area.m_levelB, kLevel);
    stream.SerializeByte(base + 45, area.m_levelC, kLevel);
    stream.SerializeByte(base + 46, area.m_levelD, kLevel);
    stream.SerializeByte(base + 52, area.m_modeE, Within{EnhanceMode::Off, EnhanceMode::Auto});
}

void SerializeToneSetting(DAT_STREAM& stream, uint32_t tag, TONE_SETTING& tone)
{
    ClearPadding(tone);
    stream.Serialize(tag, tone, IsPossibleTone);
    if (stream.IsLoading() && stream.IsGood())
        NeutraliseUnsetTone(tone);
}

void SerializeHistograms(DAT_STREAM& stream, uint32_t tag, AREA_RECORD& area)
{
    constexpr size_t kStart = offsetof(AREA_RECORD, m_histogramANew);
    constexpr size_t kEnd = offsetof(AREA_RECORD, m_loadFactor);
    // Any counts are possible, so they go straight into the area.
    stream.Item(tag, std::as_writable_bytes(std::span(&area, 1)).subspan(kStart, kEnd - kStart));
}

/// Every item of an image but its pixels. Gives their size.
int32_t SerializeImageDescription(DAT_STREAM& stream, DIB_IMAGE& image, uint32_t base)
{
    constexpr Within kPixels{0, kMaxStoredImageSize};
    int32_t size = image.HasPixels() ? image.m_dataSize : 0;
    stream.SerializeInt(base, size);
    // The size is the length of the pixels' item.
    if (!stream.Require(kPixels(size)))
        return 0;
    stream.SerializeShort(base + 1, image.m_channels, Within{0, 3});
    stream.SerializeShort(base + 2, image.m_bitsPerChannel, Within{0, 16});
    stream.SerializeInt(base + 3, image.m_width, kPixels);
    stream.SerializeInt(base + 4, image.m_height, kPixels);
    stream.SerializeInt(base + 5, image.m_left, kCoordinateRule);
    stream.SerializeInt(base + 6, image.m_top, kCoordinateRule);
    stream.Serialize(base + 7, image.m_bmi);
    stream.SerializeInt(base + 8, image.m_linesDone, kPixels);
    stream.SerializeInt(base + 9, image.m_linesDoneZoomed, kPixels);
    return size;
}

void SerializeBlob(DAT_STREAM& stream, uint32_t tag, DIB_IMAGE& image)
{
    if (image.HasPixels())
        stream.Item(tag, std::as_writable_bytes(std::span(image.m_bits, image.m_dataSize)));
}

/// Kept images may be more than a 32-bit process can hold. An image is taken only when, beside it, the
/// session still finds room for its own pictures and for the next preview.
bool AllocateKept(DIB_IMAGE& image)
{
    constexpr size_t kRoomForSession = size_t{128} << 20;
    if (!image.AllocateForOverwrite(image.m_width, image.m_height))
        return false;
    const std::unique_ptr<void, decltype(&std::free)> room(std::malloc(kRoomForSession), &std::free);
    if (!room)
        FreeDibImage(image);
    return image.HasPixels();
}

/// An image that is not whole, or that the process cannot hold, is left out, and reading goes on after its
/// pixels. Gives whether the file's pixels were left out.
bool LoadDibImage(DAT_STREAM& stream, DIB_IMAGE& image, uint32_t base, const std::function<void()>& makeRoom)
{
    DIB_IMAGE loaded;
    const int refusals = stream.Refusals();
    const int32_t size = SerializeImageDescription(stream, loaded, base);
    // The system reads as many pixels as the header says, so it must be the one that fits them.
    const BITMAPINFOHEADER expected = DibHeader(loaded.m_width, loaded.m_height);
    const bool whole = stream.Refusals() == refusals &&
                       size == DibRowSize(loaded.m_width) * loaded.m_height &&
                       (size == 0 || std::memcmp(&expected, &loaded.m_bmi.bmiHeader, sizeof(expected)) == 0);
    bool held = size == 0;
    if (size > 0 && stream.IsGood())
    {
        held = whole && AllocateKept(loaded);
        if (whole && !held && makeRoom)
        {
            makeRoom();
            held = AllocateKept(loaded);
        }
        if (held)
            SerializeBlob(stream, base + 10, loaded);
        else
            stream.Skip(base + 10, static_cast<size_t>(size));
    }
    if (!stream.IsGood())
        return false;
    if (!whole)
        stream.Refuse();
    image = whole && held ? std::move(loaded) : DIB_IMAGE{};
    return size > 0 && !image.HasPixels();
}
} // namespace

bool IsPossibleTone(const TONE_SETTING& tone)
{
    return tone == TONE_SETTING{} ||
           std::ranges::all_of(std::array{kMasterChannel, kRedChannel, kGreenChannel, kBlueChannel},
                               [&](int channel) { return IsPossibleChannel(tone, channel); });
}

void ClearPadding(TONE_SETTING& tone)
{
    ClearBetween(tone.m_threshold, tone.m_shadow);
    ClearBetween(tone.m_curvePoints, tone.m_curvePreset);
}

void NeutraliseUnsetTone(TONE_SETTING& tone)
{
    if (tone == TONE_SETTING{})
        tone = NeutralTone();
}

void SerializeQuad(DAT_STREAM& stream, uint32_t tag, QUAD& quad)
{
    stream.Serialize(tag, quad, IsPossibleQuad);
}

void SerializeAreaSetting(DAT_STREAM& stream, CAreaSetting& area, uint32_t base, bool withImages,
                          Within<int> serials)
{
    SerializeOutput(stream, area, base);
    SerializeCorrections(stream, area, base);
    SerializeToneSetting(stream, base + 47, area.m_tone);
    stream.SerializeByte(base + 48, area.m_percentAuto);
    stream.SerializeInt(base + 49, area.m_loadFactor);
    SerializeHistograms(stream, base + 50, area);
    stream.SerializeInt(base + 51, area.m_frameSerial, serials);

    if (withImages)
    {
        bool leftOut = SerializeDibImage(stream, area.m_thumbImage, base + 256);
        leftOut = SerializeDibImage(stream, area.m_frameInputImage, base + 512) || leftOut;
        leftOut = SerializeDibImage(stream, area.m_frameImage, base + 768) || leftOut;
        area.m_frameImage.m_dirty = 1;
        // The data-source module makes the area's images again from the preview that it holds.
        if (leftOut)
            area.m_changed = TRUE;
    }
    else if (stream.IsLoading() && stream.IsGood())
    {
        FreeDibImage(area.m_frameImage);
    }
}

bool SerializeDibImage(DAT_STREAM& stream, DIB_IMAGE& image, uint32_t base,
                       const std::function<void()>& makeRoom)
{
    if (stream.IsLoading())
        return LoadDibImage(stream, image, base, makeRoom);
    const ImageLock lock;
    SerializeImageDescription(stream, image, base);
    SerializeBlob(stream, base + 10, image);
    return false;
}
