/*
 * Decides which controls of the settings pages are hidden or disabled, and converts between an
 * area's sizes and the texts of the fields. GetPageView first reduces the configuration to plain
 * facts; the rule functions then see nothing else, so one PageView gives consistent answers for a
 * whole refresh. Each rule pairs some controls with the condition under which they are available,
 * and the ids whose condition fails are returned for the page to act on. No window is touched
 * here. Formatting and parsing belong together, because a shown length that is typed back must
 * lead to the same frame.
 */
#include "mainwnd/pages/PageRules.h"

#include "base/Format.h"
#include "base/Numbers.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "model/AreaLength.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "ui/LayoutItems.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
/// The controls of the rows whose condition fails.
std::vector<int> DisabledIds(std::initializer_list<LayoutRow> rows)
{
    // Hiding and disabling use the same form of table, so a condition in either says when a
    // control is available, not when it is taken away.
    return HiddenIds(rows);
}

/// Film shows nothing that could be adjusted or scanned until a preview has found it.
bool AwaitsFilm(const PageView& view)
{
    return view.film && !view.detected;
}

/// The areas will come from a preview that has not been taken yet.
bool AwaitsFrames(const PageView& view)
{
    // On the platen only the thumbnail view depends on detection. In the other view a frame can be
    // sized before any preview.
    return AwaitsFilm(view) || (view.platen && view.thumbnails && !view.detected);
}
} // namespace

PageView GetPageView(const CConfiguration& config)
{
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& area = config.GetArea();
    // Designated initialisers have to keep the order in which PageView declares its members, and a
    // member left out would silently take its default.
    return {
        .platen = stat.IsPlaten(),
        .film = stat.IsFilm(),
        .feeder = stat.IsFeeder(),
        .detected = stat.m_detectionValid != 0,
        .thumbnails = stat.m_thumbnailView != 0,
        .zoomed = stat.m_zoomed != 0,
        .singleThumbnail = stat.m_singleThumbnail != 0,
        .multiCrop = stat.m_applyToAllAreas != 0,
        .severalAreas = config.AreaCount() > 1,
        .severalSelected = config.CountSelectedAreas() > 1,
        .hasFrame = area.m_hasFrame != 0,
        .freeSize = area.IsFreeSize(),
        .canSwapAspect = config.CanSwapAspect(),
        .photo = stat.IsFilm() || area.m_mediaType == MediaType::Photo,
        .color = area.IsColor(),
        .blackAndWhite = area.IsBlackAndWhite(),
        .colorMatching = config.GetEffectiveColorMatchMode(),
        .deviceHasBacklight = config.m_deviceInfo.HasBacklightCorrection(),
        .compact = stat.IsCompactMode(),
    };
}

std::vector<int> AdvancedHiddenIds(const PageView& view)
{
    // Film swaps the document size for the paper size. Black and white leaves only the threshold
    // button, colour shows the other five, and grey, which is neither, shows those five without
    // the colour balance.
    return HiddenIds({
        {{IDC_DOCUMENT_SIZE_LABEL, IDC_DOCUMENT_SIZE}, view.film},
        {{IDC_ORIENTATION_LABEL, IDC_ORIENTATION_ICON, IDC_OPEN_SIDE}, view.feeder},
        {{IDC_PAPER_SIZE_LABEL, IDC_PAPER_SIZE}, !view.film},
        {{IDC_OUTPUT_SIZE_LABEL, IDC_OUTPUT_SIZE}, !view.feeder},
        {{IDC_ADVANCED_ZOOM, IDC_ADVANCED_PREVIEW}, !view.feeder && !view.compact},
        {{IDC_OPEN_COLOR_BALANCE}, view.color},
        {{IDC_OPEN_BRIGHTNESS_CONTRAST, IDC_OPEN_LEVELS, IDC_OPEN_TONE_CURVE, IDC_OPEN_FINAL_REVIEW},
         !view.blackAndWhite},
        {{IDC_OPEN_THRESHOLD}, view.blackAndWhite},
    });
}

std::vector<int> AdvancedDisabledIds(const PageView& view)
{
    const bool sizable = !view.multiCrop && !AwaitsFrames(view);
    // With a fixed size the output size determines the result, so the lengths and the scale can be
    // typed only for the free size.
    const bool scalable = sizable && view.freeSize && !view.feeder;
    // Asks only whether film is still awaited, unlike the sizes above: on the platen the tones can
    // be set in the thumbnail view before there is a preview.
    const bool adjustable =
        view.colorMatching != ColorMatchMode::Profiles && !view.multiCrop && !AwaitsFilm(view);
    // Among thumbnails there must be more than one area. In the other view the current area needs
    // a frame, and no second area may be selected.
    const bool oneToZoom = view.thumbnails ? view.severalAreas : view.hasFrame && !view.severalSelected;
    // With several areas selected the scale stays available, but the side lengths do not. A list
    // may also name controls that are hidden at the moment, since the two sets of rules are
    // evaluated independently.
    return DisabledIds({
        {{IDC_FAVORITE_CHOICE}, !view.multiCrop && !view.zoomed && !view.singleThumbnail},
        {{IDC_PAPER_SIZE, IDC_DOCUMENT_SIZE}, !view.thumbnails && !view.zoomed},
        {{IDC_COLOR_MODE}, !(view.film && view.zoomed)},
        {{IDC_FRAME_WIDTH, IDC_FRAME_HEIGHT, IDC_KEEP_ASPECT, IDC_OUTPUT_WIDTH, IDC_OUTPUT_HEIGHT},
         scalable && !view.severalSelected},
        {{IDC_SCALE, IDC_SCALE_SPIN}, scalable},
        {{IDC_OUTPUT_SIZE}, sizable},
        {{IDC_UNIT}, !view.multiCrop},
        {{IDC_SWAP_ASPECT}, view.canSwapAspect},
        {{IDC_OPEN_COLOR_BALANCE, IDC_OPEN_BRIGHTNESS_CONTRAST, IDC_OPEN_LEVELS, IDC_OPEN_TONE_CURVE,
          IDC_OPEN_FINAL_REVIEW, IDC_OPEN_THRESHOLD, IDC_TONE_FAVORITE_CHOICE, IDC_RESET_TONES},
         adjustable},
        {{IDC_ADVANCED_ZOOM}, view.detected && !view.multiCrop && oneToZoom},
        {{IDC_ADVANCED_SCAN}, !AwaitsFilm(view)},
    });
}

SizeTexts GetSizeTexts(const CConfiguration& config)
{
    const CAreaSetting& area = config.GetArea();
    SizeTexts texts;
    if (area.IsFreeSize())
        texts.scale = FormatRatioAsPercent(area.m_scale);
    // Before film has been previewed its frames are unknown, so only the scale, filled in above,
    // is shown and the other texts stay empty.
    if (config.m_stat.IsFilm() && !config.m_stat.m_previewDone)
        return texts;

    // For a fixed size the frame texts remain empty, while the output lengths below are given in
    // both cases.
    if (area.IsFreeSize())
    {
        const QUAD frame = config.GetAreaQuad();
        texts.frameWidth = FormatLength(area.m_unit, false, kCurrentArea, QuadWidth(frame));
        texts.frameHeight = FormatLength(area.m_unit, false, kCurrentArea, QuadHeight(frame));
    }
    const auto outputLength = [&](bool vertical) {
        return FormatLength(area.m_unit, area.IsPixelSize(), kCurrentArea,
                            config.GetOutputLength(vertical, kCurrentArea));
    };
    texts.outputWidth = outputLength(false);
    texts.outputHeight = outputLength(true);
    // The lengths are worked out for the unturned image and exchanged last: an area of 100 by 150
    // reads 150 by 100 after a quarter turn. Frame and output are exchanged together, so they keep
    // matching.
    if (area.IsQuarterTurned())
    {
        std::swap(texts.frameWidth, texts.frameHeight);
        std::swap(texts.outputWidth, texts.outputHeight);
    }
    texts.dataSize = FormatByteSize(config.GetAreaDataSize());
    return texts;
}

int MaxResolution(const CConfiguration& config)
{
    // Only the feeder has a limit of its own, and it can lower the general one but not raise it.
    return config.m_stat.IsFeeder()
               ? std::min<int>(config.m_deviceInfo.m_maxResolutionSecond, kMaxScanResolution)
               : kMaxScanResolution;
}

int MaxScalePercent(int dpi)
{
    // The limit is the highest scan resolution as a percentage of the output resolution. A higher
    // output resolution leaves less room for enlarging, and at the highest one 100 percent
    // remains.
    return Rescale(kMaxScanResolution, 100, dpi);
}

int ParseFrameLength(const std::wstring& text, LengthUnit unit, int dpi)
{
    // Shown lengths round down, so the shortest side reads "4.0", which would come back too short.
    constexpr double kShortestShown = 4.0;
    constexpr double kShortest = 4.064;
    constexpr double kTolerance = 0.001;
    // In millimetres "4.0" and "4" lie within the tolerance and are read as "4.064"; "4.1" is
    // parsed as typed. Other units skip the substitution.
    const bool shortest = unit == UNIT_MM && std::abs(ParseNumber(text) - kShortestShown) < kTolerance;
    return ParseLength(dpi, unit, shortest ? Format(L"%.3f", kShortest) : text);
}

void NeutralizeColorChannels(TONE_SETTING& tone)
{
    const TONE_SETTING neutral = NeutralTone();
    // The master channel is not in this list, so its settings survive.
    for (const int channel : {kRedChannel, kGreenChannel, kBlueChannel})
    {
        // Each entry points to a member that is indexed by channel. The entries must share one
        // type for the list to compile, which is why the curve points are copied separately.
        for (const auto values :
             {&TONE_SETTING::m_shadow, &TONE_SETTING::m_midtone, &TONE_SETTING::m_highlight,
              &TONE_SETTING::m_midtoneRatio, &TONE_SETTING::m_greyPoint, &TONE_SETTING::m_brightness,
              &TONE_SETTING::m_contrast, &TONE_SETTING::m_colorBalance, &TONE_SETTING::m_curvePointCount})
            (tone.*values)[channel] = (neutral.*values)[channel];
        // Goes with the point count copied in the loop above; replacing only one of the two would
        // leave a count that does not fit its points.
        tone.m_curvePoints[channel] = neutral.m_curvePoints[channel];
    }
}

std::vector<int> BasicHiddenIds(const PageView& view)
{
    const bool restorable = view.photo && !view.feeder;
    // A document on the platen gets the document and gutter shadow corrections. A photo there gets
    // the fading correction and, if the device has it, the one for shadows. The constant false
    // keeps its two controls hidden in every view.
    return HiddenIds({
        {{IDC_BASIC_PREVIEW_STEP, IDC_BASIC_PREVIEW, IDC_BASIC_OUTPUT_SIZE_STEP, IDC_BASIC_OUTPUT_SIZE,
          IDC_BASIC_SWAP_ASPECT, IDC_BASIC_SWAP_ASPECT_LABEL, IDC_BASIC_FRAMES_ICON, IDC_BASIC_FRAMES_STEP,
          IDC_BASIC_COLOR_PATTERN},
         !view.feeder},
        {{IDC_BASIC_ENHANCE_PHOTO_ICON, IDC_BASIC_ENHANCE_PHOTO}, false},
        {{IDC_BASIC_ENHANCE_DOCUMENT_ICON, IDC_BASIC_ENHANCE_DOCUMENT}, !view.photo},
        {{IDC_BASIC_DUST_ICON, IDC_BASIC_DUST}, view.film && !view.feeder},
        {{IDC_BASIC_GUTTER_SHADOW_ICON, IDC_BASIC_GUTTER_SHADOW}, view.platen && !view.feeder && !view.photo},
        {{IDC_BASIC_FADING_ICON, IDC_BASIC_FADING}, restorable},
        {{IDC_BASIC_LIFT_SHADOWS_ICON, IDC_BASIC_LIFT_SHADOWS}, restorable && view.deviceHasBacklight},
    });
}

std::vector<int> BasicDisabledIds(const PageView& view)
{
    const bool recommended = view.colorMatching == ColorMatchMode::Recommended;
    // The feeder has no preview to wait for, so its document correction does without detection
    // results; the other corrections need them. Fading also needs colour, which lifting shadows
    // does not.
    return DisabledIds({
        {{IDC_BASIC_OUTPUT_SIZE}, !AwaitsFrames(view)},
        {{IDC_BASIC_SWAP_ASPECT, IDC_BASIC_SWAP_ASPECT_LABEL}, view.canSwapAspect},
        {{IDC_BASIC_ENHANCE_DOCUMENT}, (view.detected || view.feeder) && recommended},
        {{IDC_BASIC_DUST, IDC_BASIC_GUTTER_SHADOW, IDC_BASIC_ENHANCE_PHOTO}, view.detected},
        {{IDC_BASIC_FADING}, view.detected && recommended && view.color},
        {{IDC_BASIC_LIFT_SHADOWS}, view.detected && recommended},
        {{IDC_BASIC_COLOR_PATTERN},
         view.detected && view.colorMatching != ColorMatchMode::Profiles && view.color},
        {{IDC_BASIC_SCAN}, !AwaitsFilm(view)},
    });
}
