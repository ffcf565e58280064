// What the host asks of a session, and what it is told afterwards.
#include "model/Configuration.h"

#include "base/ColorProfiles.h"
#include "base/Numbers.h"
#include "base/Paths.h"
#include "model/Geometry.h"
#include "platform/Rect.h"

#include <algorithm>

namespace
{
/// Index of DEVICE_INFO::m_pageLoopResolutions.
enum PageLoopSource
{
    // The order is that of the array, with film ahead of the feeder, so these must not be
    // rearranged.
    kPlatenPages,
    kFilmPages,
    kFeederPages
};

// Host kinds 1 to 7 follow Standard one by one, so 3 becomes the third kind after it, and 9 is the
// sensor. Zero, 8 and anything else fall back to Standard. The enumerators of FeedKind must keep
// their order for this to hold.
FeedKind FeedKindOfHost(int hostKind)
{
    constexpr int kLastConsecutive = 7;
    constexpr int kSensor = 9;
    if (hostKind >= 1 && hostKind <= kLastConsecutive)
        return static_cast<FeedKind>(static_cast<int>(FeedKind::Standard) + hostKind);
    return hostKind == kSensor ? FeedKind::Sensor : FeedKind::Standard;
}

/// An unknown mode has the effect of the recommended one, and is stored as that.
ColorMatchMode ColorMatchModeOfHost(ColorMatchMode mode)
{
    // The test relies on None being the highest of the modes that are kept. Unchanged never gets
    // here, because TakeRequest filters it out first.
    return mode <= ColorMatchMode::None ? mode : ColorMatchMode::Recommended;
}

// The length becomes a count of pixels at this resolution and then a length again, so the frame's
// sides match whole pixels.
int CutToWholePixels(int length, int dpi)
{
    return Rescale(Rescale(length, dpi, kUnitsPerInch), kUnitsPerInch, dpi);
}

QUAD RequestedFrame(const ENABLE_PARAM& param)
{
    const int dpi = static_cast<int>(param.m_resolution);
    // The host's position can be any number, so it is limited before the size is added to form the
    // right and bottom edges.
    const CPoint origin(std::clamp(param.m_docLeft, -kHugeNumber, kHugeNumber),
                        std::clamp(param.m_docTop, -kHugeNumber, kHugeNumber));
    const CSize size(CutToWholePixels(param.m_docWidth, dpi), CutToWholePixels(param.m_docHeight, dpi));
    return QuadFromRect(CRect(origin, size));
}

// Both entry points, ApplyHostLimits and ApplyHostSettings, take these, so a value needed in both
// cases belongs here and not in TakeRequest.
void TakeLimits(STAT_BLOCK& stat, const ENABLE_PARAM& param)
{
    stat.m_modalLoop = FALSE;
    stat.m_maxAreas = param.m_maxAreas;
    stat.m_hostMaxHeight = param.m_maxHeight;
    stat.m_hostMaxWidth = param.m_maxWidth;
    stat.m_hostScanQuestion = param.m_scanQuestion;
}

void TakeRequest(STAT_BLOCK& stat, const ENABLE_PARAM& param)
{
    stat.m_sourceFlags = param.m_sourceFlags;
    stat.m_scanKind = param.m_scanKind;
    stat.m_useSizeFrame = param.m_useSizeFrame;
    stat.m_waitRingBuffer = param.m_waitRingBuffer;
    stat.m_hostFeedPolling = param.m_hostFeedPolling;
    stat.m_continuousRun = param.m_continuousRun;
    stat.m_continuousRun2 = param.m_continuousRun2;
    stat.m_feederOptions = param.m_feederOptions;
    stat.m_hostExtraFlag = param.m_extraFlag;
    stat.m_feedKind = FeedKindOfHost(param.m_feedKind);
    stat.m_hostTwoSided = param.m_twoSided;
    stat.m_hostModeE = param.m_modeE != EnhanceMode::Off;
    stat.m_showProgressNoUi = param.m_showProgress;
    // Unchanged keeps the stored modes. Any other value replaces the mode of every image kind
    // alike, as the host does not tell them apart.
    if (param.m_colorMatchMode != ColorMatchMode::Unchanged)
        stat.m_colorMatchMode.fill(ColorMatchModeOfHost(param.m_colorMatchMode));
    // One reserved value means that the host has no wish, and then the stored setting stays.
    if (param.m_scannerSetting != ENABLE_PARAM::kKeepScannerSetting)
        stat.m_scannerSetting = param.m_scannerSetting;
}

void TakeRequest(CAreaSetting& area, const ENABLE_PARAM& param)
{
    area.m_resolution = static_cast<int>(param.m_resolution);
    area.m_orientation = param.m_orientation;
    area.m_backSideTurn = param.m_backSideTurn;
    area.m_channels = param.m_channels;
    area.m_bitsPerChannel = param.m_bitsPerChannel;
    area.m_mediaType = param.m_mediaType;
    area.m_documentCategory = param.m_documentCategory;
    area.m_switchB = param.m_switchB;
    area.m_switchC = param.m_switchC;
    area.m_switchD = param.m_switchD;
    area.m_gutterShadowLevel = param.m_gutterShadowLevel;
    // The level arrives in two parts whose numbers are added, so the numeric values of the
    // CorrectionLevel enumerators matter here.
    area.m_levelB =
        static_cast<CorrectionLevel>(static_cast<int>(param.m_levelB1) + static_cast<int>(param.m_levelB2));
    area.m_modeE = param.m_modeE;
    area.m_tone.m_threshold = param.m_threshold;
    std::ranges::copy(param.m_brightness, area.m_tone.m_brightness.begin());
    std::ranges::copy(param.m_contrast, area.m_tone.m_contrast.begin());
}

/// What every page of a page-by-page run has in common.
CAreaSetting& ResetPageArea(CConfiguration& config, bool keepColor, PageLoopSource source,
                            EnhanceMode enhance)
{
    CAreaSetting& area = config.GetArea();
    // The reset overwrites the colour mode, so it is saved beforehand in case the caller wants to
    // keep it.
    const std::uint16_t channels = area.m_channels;
    const std::uint16_t bits = area.m_bitsPerChannel;
    config.ResetArea(area, SourceGroup::Reflective);
    if (keepColor)
    {
        area.m_channels = channels;
        area.m_bitsPerChannel = bits;
    }
    area.m_switchC = FALSE;
    // The caller names the enhancement that suits its source, but it is used only if the host
    // asked for one. Which mode the host asked for no longer matters, just that it was not Off.
    area.m_modeE = config.m_stat.m_hostModeE == TRUE ? enhance : EnhanceMode::Off;
    area.m_resolution = config.m_deviceInfo.m_pageLoopResolutions[source];
    return area;
}

void PreparePlatenPage(CConfiguration& config, bool keepColor)
{
    STAT_BLOCK& stat = config.m_stat;
    config.SetAreaQuad(config.GetDocumentQuad());
    CAreaSetting& area = ResetPageArea(config, keepColor, kPlatenPages, EnhanceMode::Auto);
    area.m_mediaType = MediaType::Unspecified;
    area.m_documentCategory = DocumentCategory::Auto;

    // Detection runs through the buffer when the host wants to wait for it, or when the device
    // cannot process platen scans directly.
    const bool buffered = stat.m_waitRingBuffer || !config.m_deviceInfo.PlatenProcessesDirectly();
    stat.m_scanKind = buffered ? ScanKind::DetectMultiBuffered : ScanKind::DetectMulti;
    stat.m_thumbnailView = TRUE;
    stat.m_feederOptions = 0;
}

void PrepareFeederPage(CConfiguration& config, bool keepColor)
{
    STAT_BLOCK& stat = config.m_stat;
    // The host's wish for two sides decides the source again for each run, whatever the flags said
    // before.
    stat.m_sourceFlags = stat.m_hostTwoSided == TRUE ? kSourceFeederTwoSided : kSourceFeederOneSided;
    // Pages of a run can differ in size, so detecting the size is extended to detecting it on each
    // page.
    if (stat.m_feederOptions & kFeederDetectSize)
        stat.m_feederOptions |= kFeederDetectEachPage;

    // ResetPageArea keeps only the colour mode, so the two turns are saved here and put back under
    // the same condition.
    const std::uint8_t orientation = config.GetArea().m_orientation;
    const std::uint8_t backSideTurn = config.GetArea().m_backSideTurn;
    CAreaSetting& area = ResetPageArea(config, keepColor, kFeederPages, EnhanceMode::Document);
    if (keepColor)
    {
        area.m_orientation = orientation;
        area.m_backSideTurn = backSideTurn;
    }
    area.m_mediaType = MediaType::Document;
    area.m_documentCategory = DocumentCategory::Document;
    // The run uses a single area. The one just prepared may be any area, so its settings move to
    // the first before the others are dropped.
    config.m_areas[0].CopySettingsFrom(area);
    stat.m_areaCount = 1;
    stat.m_currentArea = 0;

    // The frame is as wide as a Letter page and as high as the feeder allows, which is a different
    // area for two-sided scans. SetAreaQuad centres it afterwards, so the left edge of 0 is only a
    // placeholder.
    const int width = CRect(config.GetSizeRect(IDS_SIZE_LETTER)).Width();
    const CRect feeder = config.GetSizeRect(stat.IsTwoSided() ? IDS_SIZE_FULL_AREA : IDS_SIZE_FEEDER_AREA);
    config.SetAreaQuad(QuadFromRect({0, 0, width, feeder.Height()}), 0);
    // The back side is made only after the front area has its settings and frame.
    if (stat.IsTwoSided())
        config.MakeBackSideArea();
    stat.m_scanKind = ScanKind::FeederDetect;
    stat.m_thumbnailView = FALSE;
}

void PrepareFilmPage(CConfiguration& config, bool keepColor)
{
    STAT_BLOCK& stat = config.m_stat;
    config.SetAreaQuad(config.GetDocumentQuad());
    CAreaSetting& area = ResetPageArea(config, keepColor, kFilmPages, EnhanceMode::Photo);
    area.m_mediaType = MediaType::AutoFilm;
    area.m_documentCategory = DocumentCategory::Photo;
    area.m_orientation = kOrientationQuarterTurn;
    // This correction is switched on only if the host asked for enhancement and the device has an
    // infrared channel. Otherwise the level from the reset stays.
    if (stat.m_hostModeE == TRUE && config.m_deviceInfo.HasInfrared())
        area.m_levelB = CorrectionLevel::Medium;

    stat.m_scanKind = ScanKind::FilmFrames;
    stat.m_thumbnailView = FALSE;
    stat.m_feederOptions = 0;
}
} // namespace

void CConfiguration::ApplyHostLimits(const ENABLE_PARAM& param)
{
    TakeLimits(m_stat, param);
    if (param.m_continuousRun2 == TRUE)
        m_stat.m_askTemplateAfterScan = TRUE;

    const HostLargeImages large = param.m_largeImageLimits;
    m_stat.m_hostLargeImageLimits = large;
    // Only an explicit Off or On replaces the user's setting, and only on these models. The host's
    // choice itself is stored in all cases, since applying a favourite looks at it later.
    if (IsScannerLineModel() && (large == HostLargeImages::Off || large == HostLargeImages::On))
        m_stat.m_largeImageLimits = large == HostLargeImages::On;
}

// The order matters. The session's source is set first, as the frame and the view depend on it.
// The area is reset before the request is written into it, or the reset would wipe out the host's
// values.
void CConfiguration::ApplyHostSettings(const ENABLE_PARAM& param)
{
    TakeLimits(m_stat, param);
    TakeRequest(m_stat, param);

    m_stat.m_currentArea = 0;
    ResetArea(GetArea());
    SetAreaQuad(RequestedFrame(param));
    TakeRequest(GetArea(), param);

    // On the platen the view follows the scan kind: kinds that cut documents out show thumbnails,
    // apart from DetectUpright. Film always shows them.
    const bool cutsOutDocuments = !IsOrdinaryScanKind() && m_stat.m_scanKind != ScanKind::DetectUpright;
    m_stat.m_thumbnailView = m_stat.IsPlaten() ? cutsOutDocuments : m_stat.IsFilm();
    if (m_stat.IsTwoSided())
        MakeBackSideArea();

    // Default profiles are looked up only when no reflective one is set and colour matching is not
    // the recommended kind, so a profile already chosen is never replaced.
    if (TextIn(m_stat.m_profilePaths[ProfileSlot::Reflective]).empty() &&
        m_stat.m_colorMatchMode[ImageKind::Color] != ColorMatchMode::Recommended)
        FindDefaultProfiles(EnumColorProfiles().scanners);
}

// A null result is passed back as null and nothing is written. Otherwise the caller's own
// structure is filled and returned.
DISABLE_RESULT* CConfiguration::FillDisableResult(DISABLE_RESULT* result, std::uint16_t languageId) const
{
    if (!result)
        return nullptr;
    std::ranges::copy(m_stat.m_useCounters, result->m_useCounters);
    result->m_windowRect = m_stat.m_mainWindowPlacement.rcNormalPosition;
    // In compact mode the window's width differs from the stored one, so the left edge is worked
    // out from the right: with a right edge of 1000 and a width of 700 it becomes 300.
    if (m_stat.IsCompactMode())
        result->m_windowRect.left = result->m_windowRect.right - m_stat.m_mainWindowWidth;
    result->m_langId = languageId;
    return result;
}

// Sets up the scan kind, view and area for a page-by-page run, by source. For a source that is
// none of the three, everything stays as it is.
void CConfiguration::PreparePageLoopSettings(bool keepColor)
{
    if (m_stat.IsPlaten())
        PreparePlatenPage(*this, keepColor);
    else if (m_stat.IsFeeder())
        PrepareFeederPage(*this, keepColor);
    else if (m_stat.IsFilm())
        PrepareFilmPage(*this, keepColor);
}
