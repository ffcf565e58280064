/*
 * Fills the SCAN_PARAM blocks for previews and scans from the configuration. Both builders start
 * with FillCommon, which clears the whole block, so anything set before it would be lost. They
 * then add resolutions and pixel sizes and let BuildImageParam supply the image part with its
 * frame. A scan picks its document rectangle last, because ChooseDocRect reads that frame and the
 * output resolution, and for some kinds of scan changes the frame.
 */
#include "session/ParamBlocks.h"

#include "base/AppState.h"
#include "base/Length.h"
#include "base/Numbers.h"
#include "model/Configuration.h"
#include "model/Geometry.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

/// A pass reaches this far beyond the frames that are cut from it, in preview pixels.
constexpr int kPassMarginPixels = 6;

// A DEVICE_RECT holds a corner and a size, so the far edges are turned into lengths: 100 to 350
// becomes 100 and 250.
DEVICE_RECT ToDeviceRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

DEVICE_RECT BoundsOf(const DEVICE_FRAME& frame)
{
    const QUAD corners{frame.m_topLeft, frame.m_topRight, frame.m_bottomRight, frame.m_bottomLeft};
    return ToDeviceRect(QuadBoundingRect(corners));
}

ScanDestination DestinationOf(const CAreaSetting& area)
{
    switch (area.m_destination)
    {
    case Destination::Display:
        return ScanDestination::Screen;
    case Destination::TextRecognition:
        return ScanDestination::TextRecognition;
    default:
        return ScanDestination::Print;
    }
}

/// What a preview and a scanned image have in common.
void FillCommon(SCAN_PARAM& param, const CConfiguration& config, int area)
{
    const STAT_BLOCK& stat = config.m_stat;
    // Clears the padding and also the fields that only one builder sets, such as m_resultWindow
    // and m_previewKind, which therefore read as zero in the other's block.
    std::memset(&param, 0, sizeof param);
    param.m_noUI = App().m_noUI;
    param.m_sourceFlags = stat.m_sourceFlags;
    param.m_scannerSetting = stat.m_scannerSetting;
    param.m_silentOn = stat.m_silentOn;
    param.m_feederOptions = stat.IsFeeder() ? stat.m_feederOptions : 0;
    param.m_scanKind = stat.m_scanKind;
    param.m_continuousRun = stat.m_continuousRun;
    param.m_useSizeFrame = stat.m_useSizeFrame;
    // The device's own rule counts only while the setting is zero; a nonzero setting is passed on
    // as it is.
    param.m_waitRingBuffer =
        stat.m_waitRingBuffer ? stat.m_waitRingBuffer : config.m_deviceInfo.WaitsForRingBuffer(stat);
    param.m_hostFeedPolling = stat.m_hostFeedPolling;
    param.m_continuousRun2 = stat.m_continuousRun2;

    // The size limit is not reported for a continuous run that the device itself polls.
    const bool runFromDevice = config.IsContinuousRun() && stat.m_hostFeedPolling == FeedPolling::Device;
    param.m_overSizeLimit = !runFromDevice && config.GetScanWarnings().overLimit;
    // The fraction is dropped, so 2.9 MiB is sent as 2.
    param.m_dataMiB = TruncateToInt(config.GetAreaDataSize(area) / kBytesPerMiB);
    // Sent as the distance from IDS_HOLDER_35MM_STRIP, which itself gives 0; the byte has room for
    // distances up to 255.
    param.m_detectedSize = static_cast<std::uint8_t>(config.m_detectedSizeId - IDS_HOLDER_35MM_STRIP);
    param.m_uiMode = App().m_noUI ? SCAN_PARAM::kNoWindowUiMode : static_cast<std::uint8_t>(stat.m_uiMode);
    param.m_destination = DestinationOf(config.GetArea(area));
}

/// Once the sheet has been measured, the feeder reads a centred strip as wide as letter paper.
void WidenToFeederStrip(DEVICE_FRAME& frame, const CConfiguration& config)
{
    // Only the x values change. With a feeder area 2600 wide and letter paper 2550 wide, the strip
    // runs from 25 to 2575.
    const int width = CRect(config.GetSizeRect(IDS_SIZE_LETTER)).Width();
    const int left = (CRect(config.GetSizeRect(IDS_SIZE_FEEDER_AREA)).Width() - width) / 2;
    frame.m_topLeft.x = frame.m_bottomLeft.x = left;
    frame.m_topRight.x = frame.m_bottomRight.x = left + width;
}

/// The pass that covers the frames of `count` areas from `first` on.
DEVICE_RECT PassOverAreas(const CConfiguration& config, int first, int count)
{
    const CSize bed = CRect(config.GetSizeRect(IDS_SIZE_FULL_AREA)).Size();
    // Starts inside out, so that the first frame on the bed replaces all four edges in the min and
    // max below.
    CRect all(bed.cx, bed.cy, 0, 0);
    for (int area = first; area < first + count; ++area)
    {
        const RECT frame = QuadBoundingRect(GetQuadOnDocument(config, area));
        all = {std::min(all.left, frame.left), std::min(all.top, frame.top), std::max(all.right, frame.right),
               std::max(all.bottom, frame.bottom)};
    }
    // Converts preview pixels into document units: at 75 pixels per inch the six pixels are 0.08
    // inch.
    const int margin = Rescale(kPassMarginPixels, kUnitsPerInch, config.GetPreviewResolution());
    const CRect pass = all.Inflated(margin, margin);
    return {std::max<int>(0, pass.left), std::max<int>(0, pass.top), std::min<int>(bed.cx, pass.Width()),
            std::min<int>(bed.cy, pass.Height())};
}

/// The corner and the side lengths of a frame that may lie askew.
DEVICE_RECT Straightened(const SCAN_PARAM& param, const CConfiguration& config)
{
    // Measuring along the edges keeps the size of a rotated frame, whose bounding rectangle would
    // be larger. The block's quad and output resolution must already be set.
    const DEVICE_FRAME& frame = param.m_image.m_quad;
    const auto lengthTo = [&](POINT corner) {
        return GetSegmentLength(frame.m_topLeft, corner, param.m_outputResolution,
                                config.GetPreviewResolution());
    };
    return {frame.m_topLeft.x, frame.m_topLeft.y, lengthTo(frame.m_topRight), lengthTo(frame.m_bottomLeft)};
}

/// Some kinds of scan also adjust the block's frame.
DEVICE_RECT ChooseDocRect(SCAN_PARAM& param, const CConfiguration& config, int area, ScanStep step)
{
    DEVICE_FRAME& frame = param.m_image.m_quad;
    const bool cut = step == ScanStep::AreaTransfer;
    // Goes by the stored kind, not the block's, because BuildScanParam has already turned
    // FeederDetected into Plain there.
    switch (config.m_stat.m_scanKind)
    {
    case ScanKind::Plain:
    case ScanKind::AutoCrop:
    case ScanKind::FeederDetect:
        return BoundsOf(frame);
    case ScanKind::FeederDetected:
        WidenToFeederStrip(frame, config);
        return BoundsOf(frame);
    case ScanKind::DetectUpright:
        // For a device pass the right side of the block's quad is made vertical at its outer
        // corner: x values of 800 and 806 both become 806.
        if (!cut)
            frame.m_topRight.x = frame.m_bottomRight.x = std::max(frame.m_topRight.x, frame.m_bottomRight.x);
        return BoundsOf(frame);
    case ScanKind::DetectSingle:
    case ScanKind::DetectMulti:
    case ScanKind::DetectMultiBuffered:
        return cut ? Straightened(param, config)
                   : ToDeviceRect({CPoint(), CRect(config.GetSizeRect(IDS_SIZE_DETECTION_AREA)).Size()});
    case ScanKind::SingleDocument:
    case ScanKind::MultiDocument:
        return cut ? Straightened(param, config) : PassOverAreas(config, 0, config.AreaCount());
    case ScanKind::MultiDocumentByArea:
        return cut ? Straightened(param, config) : PassOverAreas(config, config.ResolveArea(area), 1);
    default:
        return {};
    }
}
} // namespace

SCAN_PARAM BuildPreviewParam(const CConfiguration& config, PreviewKind kind)
{
    SCAN_PARAM param;
    FillCommon(param, config, kCurrentArea);
    const int resolution = config.GetPreviewResolution();
    param.m_scanResolution = resolution;
    param.m_outputResolution = resolution;
    param.m_previewKind = kind;

    const bool detectOnBed = config.m_stat.m_paperSizeId == IDS_SIZE_FULL_AREA && kind == PreviewKind::Detect;
    const CRect document = config.GetSizeRect();
    param.m_docRect = ToDeviceRect(config.GetSizeRect(detectOnBed ? IDS_SIZE_DETECTION_AREA : kPaperSize));
    param.m_pixelWidth = Rescale(document.Width(), resolution, kUnitsPerInch);
    param.m_pixelHeight = Rescale(document.Height(), resolution, kUnitsPerInch);
    param.m_image = BuildImageParam(config, kCurrentArea, ImageUse::Preview);
    return param;
}

SCAN_PARAM BuildScanParam(const CConfiguration& config, int area, ScanStep step)
{
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& setting = config.GetArea(area);
    SCAN_PARAM param;
    FillCommon(param, config, area);
    // An output resolution of 300 at an effective scale of 1.255 is scanned at 376, since the
    // fraction is dropped.
    param.m_scanResolution = TruncateToInt(setting.m_resolution * setting.GetEffectiveScale());
    param.m_outputResolution = setting.m_resolution;
    if (stat.IsTwoSided())
        param.m_feederOptions |= config.m_deviceInfo.TwoSidedMethodBits();
    param.m_resultWindow = UsesResultWindow(stat);
    // Only the block is changed; ChooseDocRect still finds FeederDetected in the settings and
    // widens the frame.
    if (stat.m_scanKind == ScanKind::FeederDetected)
        param.m_scanKind = ScanKind::Plain;

    const SIZE pixels = config.GetOutputPixels(area);
    param.m_pixelWidth = pixels.cx;
    param.m_pixelHeight = pixels.cy;
    param.m_image = BuildImageParam(config, area, ImageUse::Scan);
    param.m_docRect = ChooseDocRect(param, config, area, step);
    return param;
}

bool UsesResultWindow(const STAT_BLOCK& stat)
{
    // Compares with TRUE itself, so another nonzero value does not switch the window on.
    return stat.m_scanResultWindow == TRUE && stat.IsCompactMode();
}
