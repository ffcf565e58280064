// Turns the settings into the blocks that the data-source module is sent. The builders only read the
// configuration, on either thread. An area of -1 is the current one.
#pragma once

#include <jxvui/ScanParam.h>
#include <jxvui/Settings.h>

class CConfiguration;

/// What an IMAGE_PARAM is for.
enum class ImageUse
{
    Preview = 0,
    Scan = 1,
    AreaImage = 2,    ///< An area's processed picture in the preview.
    DisplayImage = 3, ///< The picture of the colour-pattern chooser.
};

/// What a scan's block describes.
enum class ScanStep
{
    DevicePass,
    AreaTransfer, ///< An image that is cut from the last pass.
};

SCAN_PARAM BuildPreviewParam(const CConfiguration& config, PreviewKind kind);
SCAN_PARAM BuildScanParam(const CConfiguration& config, int area, ScanStep step = ScanStep::DevicePass);
IMAGE_PARAM BuildImageParam(const CConfiguration& config, int area, ImageUse use);

/// The curve points come in ascending x, each x once.
TONE_PARAM BuildToneParam(const TONE_SETTING& tone);

/// Where an area of thumbnail view, whose frame is relative to its detected frame, lies on the document.
QUAD GetQuadOnDocument(const CConfiguration& config, int area);

/// Each scanned page is also shown in the scan-result window.
bool UsesResultWindow(const STAT_BLOCK& stat);
