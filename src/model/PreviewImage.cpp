/*
 * Sizes the preview images, stores received lines in them, reads colours back and switches the
 * zoom. PrepareDibImage places an image and restarts its line counter, after which PutDibLine
 * fills it row by row; which of two counters runs depends on the zoom flag that ComputeZoomRect
 * turns. Storing and reading hold an ImageLock, and since the colour functions call one another
 * while holding it, the lock has to allow nesting on one thread.
 */
#include "model/PreviewImage.h"

#include "base/Numbers.h"
#include "base/Orientation.h"
#include "model/Configuration.h"
#include "model/Geometry.h"

#include <algorithm>
#include <array>

namespace
{
int32_t& LineCounter(DIB_IMAGE& image)
{
    return Config().m_stat.m_zoomed ? image.m_linesDoneZoomed : image.m_linesDone;
}

int PixelAt(const DIB_IMAGE& image, int x, int y)
{
    const std::span<const uint8_t> row = image.Row(y);
    if (row.empty() || x < 0 || x >= image.m_width)
        return kNoColor;
    // Pixels are three bytes, blue first: 10, 20, 30 gives 0x1E140A.
    const std::span<const uint8_t> pixel = row.subspan(static_cast<size_t>(x) * 3);
    return pixel[2] << 16 | pixel[1] << 8 | pixel[0];
}

int PlacedPixelAt(const DIB_IMAGE& image, int x, int y)
{
    return PixelAt(image, x - image.m_left, y - image.m_top);
}

POINT ToPreviewPixel(const CConfiguration& config, POINT point)
{
    const RECT document = config.GetSizeRect();
    const DIB_IMAGE& preview = config.m_previewImage;
    return {Rescale(int64_t{point.x} - document.left, preview.m_width, document.right - document.left),
            Rescale(int64_t{point.y} - document.top, preview.m_height, document.bottom - document.top)};
}

/// The frame with a margin, and no narrower than a third of its length.
RECT ZoomBox(const QUAD& frame)
{
    constexpr double kMargin = 1.2;
    constexpr double kMaxAspect = 3;
    // A frame of 3000 by 18000 gets a box of 7200 by 21600: the margin alone would make the width
    // 3600, but a third of the length is more.
    const double width = kMargin * QuadWidth(frame);
    const double height = kMargin * QuadHeight(frame);
    RECT box = QuadBoundingRect(frame);
    ::InflateRect(&box, (TruncateToInt(std::max(width, height / kMaxAspect)) - QuadWidth(frame)) / 2,
                  (TruncateToInt(std::max(height, width / kMaxAspect)) - QuadHeight(frame)) / 2);
    return box;
}

/// The resolution at which the box has about as many pixels as the whole preview.
int ZoomResolution(const RECT& box, const RECT& document, int previewResolution)
{
    constexpr std::array kSteps{600, 300, 150, 75};
    // The side that can be enlarged more decides, in whole factors. A box of 40000 by 60000 in a
    // document of 163200 by 224400 gives 4 and 3, so a 75 dpi preview wants 300; a factor of 3
    // would want 225 and take 150.
    const int factor = std::max((document.bottom - document.top) / (box.bottom - box.top),
                                (document.right - document.left) / (box.right - box.left));
    const int wanted = Rescale(previewResolution, factor, 1);
    const auto* step = std::ranges::find_if(kSteps, [=](int dpi) { return dpi <= wanted; });
    return step != kSteps.end() ? *step : kSteps.back();
}
} // namespace

void PrepareDibImage(DIB_IMAGE& image, const RECT& rect, int bits, int channels)
{
    const RECT document = Config().GetSizeRect();
    const int dpi = Config().GetPreviewResolution();
    const auto toPixels = [=](int64_t position, int origin) {
        return Rescale(position - origin, dpi, kUnitsPerInch);
    };

    const ImageLock lock;
    LineCounter(image) = 0;
    image.m_left = toPixels(rect.left, document.left);
    image.m_top = toPixels(rect.top, document.top);
    // The size is the difference of the converted edges, not the converted difference, so images
    // of adjoining rectangles meet without a gap or an overlap.
    const int width = toPixels(rect.right, document.left) - image.m_left;
    const int height = toPixels(rect.bottom, document.top) - image.m_top;
    if (image.HasPixels() && image.m_width == width && image.m_height == height &&
        image.m_bitsPerChannel == bits && image.m_channels == channels)
        return;
    image.m_bitsPerChannel = static_cast<uint16_t>(bits);
    image.m_channels = static_cast<uint16_t>(channels);
    image.Allocate(width, height);
}

void PutDibLine(std::span<const uint8_t> line, DIB_IMAGE& image, int n)
{
    const ImageLock lock;
    ConvertDibLine(line, image.m_channels * image.m_bitsPerChannel, image.Row(n));
    ++LineCounter(image);
    image.m_dirty = 1;
}

int GetPreviewColor(const CConfiguration& config, int x, int y, int area, bool outputImage, bool fallback)
{
    const ImageLock lock;
    int color = kNoColor;
    // The search does not stop at the first hit, so where areas overlap the last one in the list
    // gives the colour.
    for (const CAreaSetting& searched : area < 0 ? config.Areas() : std::span(&config.GetArea(area), 1))
    {
        const int found =
            PlacedPixelAt(outputImage ? searched.m_frameImage : searched.m_frameInputImage, x, y);
        if (found != kNoColor)
            color = found;
    }
    if (color != kNoColor || !fallback)
        return color;
    // Outside thumbnail view the pixel is looked up at the preview's own place; in thumbnail view
    // x and y count from the corner of the picture shown, so no offset is taken off.
    if (!config.m_stat.m_thumbnailView)
        return PlacedPixelAt(config.m_previewImage, x, y);
    return PixelAt(area < 0 ? config.m_previewImage : config.GetArea(area).m_thumbImage, x, y);
}

int GetColorAtPoint(const CConfiguration& config, POINT point, int area, bool outputImage)
{
    const ImageLock lock;
    const POINT pixel = ToPreviewPixel(config, point);
    return GetPreviewColor(config, pixel.x, pixel.y, area, outputImage,
                           config.m_stat.m_thumbnailView != FALSE);
}

std::vector<int> GetColorGrid(SIZE grid, const CConfiguration& config, POINT point, int area,
                              bool outputImage)
{
    const ImageLock lock;
    const int orientation = config.GetArea(area).m_orientation;
    const SIZE source = OrientSize(orientation, grid);
    const POINT centre = ToPreviewPixel(config, point);
    std::vector<int> colors(static_cast<size_t>(grid.cx) * grid.cy);
    for (int y = 0; y < source.cy; ++y)
    {
        for (int x = 0; x < source.cx; ++x)
        {
            // An odd patch is centred on the point: 5 wide covers -2 to 2, while 4 wide covers -2
            // to 1.
            const int color = GetPreviewColor(config, centre.x - source.cx / 2 + x,
                                              centre.y - source.cy / 2 + y, area, outputImage, true);
            const POINT shown = OrientPixel(orientation, {x, y}, source);
            colors[shown.y * grid.cx + shown.x] = color == kNoColor ? 0 : color;
        }
    }
    return colors;
}

void ComputeZoomRect(CConfiguration& config)
{
    STAT_BLOCK& stat = config.m_stat;
    stat.m_zoomLevel = 0;
    stat.m_toolMode = ToolMode::Crop;
    if (stat.m_zoomed)
    {
        stat.m_zoomRect = {};
        stat.m_zoomResolution = 0;
    }
    else
    {
        const RECT document = config.GetSizeRect();
        const RECT box = ZoomBox(config.GetAreaQuad());
        // With nothing in common there is no zoom, and the empty rectangle never reaches the
        // divisions in ZoomResolution.
        if (!::IntersectRect(&stat.m_zoomRect, &box, &document))
            return;
        stat.m_zoomResolution = ZoomResolution(stat.m_zoomRect, document, config.GetPreviewResolution());
        config.GetArea().m_tone.m_threshold = config.m_deviceInfo.m_defaultThreshold;
    }
    config.GetArea().m_changed = TRUE;
    // The flag turns last, because the branch and the preview resolution above are read in the
    // state being left.
    stat.m_zoomed = !stat.m_zoomed;
}
