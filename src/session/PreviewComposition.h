// Puts the preview and the areas' processed images together, turned as the user sees them.
#pragma once

#include "model/DibImage.h"
#include "platform/Gdi.h"

#include <jxvui/ScanParam.h>

#include <cstdint>

class CConfiguration;

/// What the picture window of an area shows (-1: the current area); outside thumbnail view, the whole
/// preview. Empty when there is no picture. It is a 24-bit DIB section, which suits every device context.
CBitmap ComposePreviewBitmap(CConfiguration& config, int area);

/// Tells, without composing it, how large that bitmap is and whether it would be the same as before: it reads
/// every pixel that goes into it once and copies none. Equal digests, equal pictures.
struct PreviewDigest
{
    CSize size; ///< Empty when there is no picture.
    uint64_t value = 0;

    bool operator==(const PreviewDigest&) const = default;
};
PreviewDigest DigestPreviewBitmap(const CConfiguration& config, int area);

/// The current area without its colour balance, for the colour-pattern chooser. It may ask the data-source
/// module for that image, so no worker may be running.
CBitmap BuildAreaDisplayImage(CConfiguration& config);

/// Has the data-source module process an image and reads it. No pixels when that fails; rows that did not
/// arrive are black.
DIB_IMAGE ReadImage24(const CConfiguration& config, const IMAGE_PARAM& param);
