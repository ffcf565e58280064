// The image-processing part of the blocks: an area's frame, colour, corrections and tone.
#include "base/AppState.h"
#include "base/Host.h"
#include "base/Paths.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "session/ParamBlocks.h"

#include <algorithm>
#include <cstring>

namespace
{
// The order of the tests matters: a scan in thumbnail view takes the mapped frame even while
// thumbnails are being refreshed. Otherwise a refresh substitutes the detected frame, and without
// either the area's own frame is used.
DEVICE_FRAME ChooseFrame(const CConfiguration& config, int area, ImageUse use)
{
    const STAT_BLOCK& stat = config.m_stat;
    QUAD quad = config.GetAreaQuad(area);
    if (use == ImageUse::Scan && stat.m_thumbnailView)
        quad = GetQuadOnDocument(config, area);
    else if (stat.m_refreshThumbImages)
        quad = config.GetDetectedQuad(area);

    if (use == ImageUse::AreaImage && stat.m_thumbnailView)
    {
        // Moves the frame so that the document's corner becomes the origin: with the document
        // starting at x 100, a corner at 350 goes to 250.
        const RECT document = config.GetSizeRect();
        for (POINT* corner : {&quad.m_topLeft, &quad.m_topRight, &quad.m_bottomRight, &quad.m_bottomLeft})
            *corner = {corner->x - document.left, corner->y - document.top};
    }
    return host::ToDeviceFrame(quad);
}

/// The back of a sheet gets a half turn when the device delivers it the other way up than it is wanted.
std::uint8_t ChooseOrientation(const CConfiguration& config, int area)
{
    constexpr int kBackSideArea = 1;
    const CAreaSetting& setting = config.GetArea(area);
    // Which setting calls for a turn depends on the device: kBackSideTurned if it delivers the
    // back upright, kBackSideUpright if not. In the other two combinations the back already comes
    // out as wanted.
    const auto needsTurn = config.m_deviceInfo.DeliversBackSideUpright() ? kBackSideTurned : kBackSideUpright;
    if (area != kBackSideArea || !config.IsTwoSidedSource() || setting.m_backSideTurn != needsTurn)
        return setting.m_orientation;
    // Two quarter turns to the left make the half turn.
    return TransformOrientation(TransformOrientation(setting.m_orientation, OrientationStep::RotateLeft),
                                OrientationStep::RotateLeft);
}

// Film counts as such for the input profile only when the source is neither platen nor feeder. The
// device's default profiles replace the chosen ones just for the output profile of the chooser's
// picture, and then only with colour option 1.
void FillProfiles(IMAGE_PARAM& param, const CConfiguration& config, ImageUse use)
{
    const STAT_BLOCK& stat = config.m_stat;
    ProfileSlot input = ProfileSlot::Reflective;
    if (stat.IsFilm() && !stat.IsPlaten() && !stat.IsFeeder())
        input = config.IsNegativeFilm() ? ProfileSlot::NegativeFilm : ProfileSlot::PositiveFilm;
    const bool forScreen = use == ImageUse::DisplayImage && stat.m_colorOption == 1;
    const ProfilePaths& outputs = forScreen ? config.m_deviceInfo.m_defaultProfiles : stat.m_profilePaths;
    CopyText(param.m_inputProfile, TextIn(stat.m_profilePaths[input]));
    CopyText(param.m_outputProfile, TextIn(outputs[ProfileSlot::Output]));
}

IMAGE_OPTIONS CollectOptions(const CConfiguration& config, const CAreaSetting& area)
{
    IMAGE_OPTIONS options{};
    options.m_mediaType = area.m_mediaType;
    options.m_switchA = area.m_switchA;
    options.m_percent = area.m_percentAuto == 1 ? kNeutralPercent : area.m_percent;
    options.m_documentCategory = area.m_documentCategory;
    options.m_switchB = area.m_switchB;
    options.m_switchC = area.m_switchC;
    options.m_switchD = area.m_switchD;
    options.m_levelA = area.m_levelA;
    options.m_gutterShadowLevel = area.m_gutterShadowLevel;
    // Level B has three fields in the block and exactly one is filled; the other two keep the zero
    // from the initializer. Film uses the sensor field where the device takes an infrared level,
    // and the film field where it does not.
    if (!config.m_stat.IsFilm())
        options.m_levelBReflective = area.m_levelB;
    else if (config.m_deviceInfo.TakesInfraredLevel())
        options.m_levelBSensor = area.m_levelB;
    else
        options.m_levelBFilm = area.m_levelB;
    options.m_levelC = area.m_levelC;
    options.m_levelD = area.m_levelD;
    // Photo is not passed on as an enhancement; the block says Off instead.
    options.m_modeE = area.m_modeE == EnhanceMode::Photo ? EnhanceMode::Off : area.m_modeE;
    options.m_threshold = area.m_tone.m_threshold;
    options.m_percentGlobal = config.m_stat.m_percentGlobal;
    return options;
}

// Resets each listed correction that does not apply to the zero value of its type. Media type, the
// percentages and the threshold are not listed and pass through unchanged. A new correction needs
// a line here, or it reaches the block even where it does not apply.
void DropInapplicable(IMAGE_OPTIONS& options, const CorrectionSet& applies)
{
    const auto keep = [](auto& option, bool applicable) {
        if (!applicable)
            option = {};
    };
    keep(options.m_documentCategory, applies.category);
    keep(options.m_switchA, applies.switchA);
    keep(options.m_switchB, applies.switchB);
    keep(options.m_switchC, applies.switchC);
    keep(options.m_switchD, applies.switchD);
    keep(options.m_levelA, applies.levelA);
    keep(options.m_levelBSensor, applies.levelBInfrared);
    keep(options.m_levelBFilm, applies.levelB);
    keep(options.m_levelBReflective, applies.levelB);
    keep(options.m_levelC, applies.levelC);
    keep(options.m_levelD, applies.levelD);
    keep(options.m_gutterShadowLevel, applies.gutterShadow);
    keep(options.m_modeE, applies.modeE);
}

/// The preview and the thumbnails show the original, over which the corrected areas are laid.
IMAGE_OPTIONS Uncorrected(const IMAGE_OPTIONS& options)
{
    // Fields that are not copied here stay zero, while percent and threshold are given their
    // neutral constants.
    IMAGE_OPTIONS neutral{};
    neutral.m_mediaType = options.m_mediaType;
    neutral.m_switchA = options.m_switchA;
    neutral.m_percent = kNeutralPercent;
    neutral.m_switchB = options.m_switchB;
    neutral.m_levelBReflective = options.m_levelBReflective;
    neutral.m_levelC = options.m_levelC;
    neutral.m_threshold = kNeutralToneLevel;
    return neutral;
}

IMAGE_OPTIONS ChooseOptions(const CConfiguration& config, int area, ImageUse use)
{
    IMAGE_OPTIONS options = CollectOptions(config, config.GetArea(area));
    // Without a user interface the options go on as collected, with no test of whether they apply.
    if (!App().m_noUI)
        DropInapplicable(
            options, AppliedCorrections(config.GetCorrectionContext(area), use == ImageUse::DisplayImage));
    return use == ImageUse::Preview || config.m_stat.m_refreshThumbImages ? Uncorrected(options) : options;
}

/// Gives the number of points.
std::uint16_t OrderCurvePoints(std::span<const CURVE_POINT> stored, std::span<TONE_PARAM::Point> ordered)
{
    // Each round picks the stored point with the smallest x above the last one taken, so x values
    // 200, 0, 200, 90 come out as 0, 90, 200 with a count of 3. Of points with the same x the
    // first stored wins, and points beyond kMaxToneLevel are left out. The target must have room
    // for all stored points.
    size_t count = 0;
    for (int lastX = -1; count < stored.size(); ++count)
    {
        const CURVE_POINT* next = nullptr;
        for (const CURVE_POINT& point : stored)
        {
            const bool usable = point.x > lastX && point.x <= kMaxToneLevel && point.y <= kMaxToneLevel;
            if (usable && (!next || point.x < next->x))
                next = &point;
        }
        if (!next)
            break;
        ordered[count] = {next->x, next->y};
        lastX = next->x;
    }
    return static_cast<std::uint16_t>(count);
}
} // namespace

QUAD GetQuadOnDocument(const CConfiguration& config, int area)
{
    return MapRectIntoQuad(config.GetAreaQuad(area), config.GetDetectedQuad(area), config.m_stat.IsPlaten());
}

TONE_PARAM BuildToneParam(const TONE_SETTING& tone)
{
    // Zeroed first, so curve entries past the count stay zero.
    TONE_PARAM param{};
    std::ranges::copy(tone.m_shadow, param.m_shadow);
    std::ranges::copy(tone.m_midtone, param.m_midtone);
    std::ranges::copy(tone.m_highlight, param.m_highlight);
    std::ranges::copy(tone.m_midtoneRatio, param.m_midtoneRatio);
    std::ranges::copy(tone.m_greyPoint, param.m_greyPoint);
    std::ranges::copy(tone.m_brightness, param.m_brightness);
    std::ranges::copy(tone.m_contrast, param.m_contrast);
    std::ranges::copy(tone.m_colorBalance, param.m_colorBalance);
    std::ranges::copy(tone.m_gamma, param.m_gamma);
    for (int channel = 0; channel < kToneChannels; ++channel)
    {
        // A stored count above kMaxCurvePoints is cut down to it, which keeps the span within the
        // array.
        const size_t stored = std::min<size_t>(tone.m_curvePointCount[channel], kMaxCurvePoints);
        param.m_curvePointCount[channel] = OrderCurvePoints(
            std::span(tone.m_curvePoints[channel]).first(stored), param.m_curvePoints[channel]);
    }
    return param;
}

IMAGE_PARAM BuildImageParam(const CConfiguration& config, int area, ImageUse use)
{
    constexpr std::uint16_t kDisplayBits = 8;
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& setting = config.GetArea(area);
    const ColorMatchMode matching = config.GetEffectiveColorMatchMode();

    // The padding crosses the callback too.
    IMAGE_PARAM param;
    std::memset(&param, 0, sizeof param);
    param.m_area = area;
    param.m_channels = setting.m_channels;
    // The chooser's picture is limited to eight bits per channel: 16 becomes 8, and 1 stays 1.
    param.m_bitsPerChannel = use == ImageUse::DisplayImage ? std::min(setting.m_bitsPerChannel, kDisplayBits)
                                                           : setting.m_bitsPerChannel;
    param.m_quad = ChooseFrame(config, area, use);
    param.m_orientation = ChooseOrientation(config, area);
    param.m_colorMatchMode = matching;
    FillProfiles(param, config, use);
    param.m_options = ChooseOptions(config, area, use);
    param.m_refreshThumb = stat.m_refreshThumbImages;
    param.m_thumbnailView = static_cast<std::uint8_t>(stat.m_thumbnailView);

    // Profiles describe the colours as the device delivers them, so nothing may bend those first.
    const bool neutral = matching == ColorMatchMode::Profiles;
    param.m_monitorGamma = neutral ? kDefaultGamma : stat.m_monitorGamma;
    param.m_tone = BuildToneParam(neutral ? NeutralTone() : setting.m_tone);
    // ChooseOptions copied the threshold from the area's own tone, so the neutral tone above does
    // not reach it; this line must come after that call.
    if (neutral)
        param.m_options.m_threshold = kNeutralToneLevel;
    return param;
}
