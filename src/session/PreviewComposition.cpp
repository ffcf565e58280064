#include "session/PreviewComposition.h"

#include "base/Host.h"
#include "base/Numbers.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "session/ImageLines.h"
#include "session/ParamBlocks.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int kPixelBytes = 3;

CRect ToPreviewPixels(const CConfiguration& config, const QUAD& quad)
{
    const RECT document = config.GetSizeRect();
    const RECT bounds = QuadBoundingRect(quad);
    const auto pixels = [&](int length) {
        return Rescale(length, config.GetPreviewResolution(), kUnitsPerInch);
    };
    return {pixels(bounds.left - document.left), pixels(bounds.top - document.top),
            pixels(bounds.right - document.left), pixels(bounds.bottom - document.top)};
}

/// Copies what falls on the canvas when the image's corner is put at the point.
void Overlay(DIB_IMAGE& canvas, const DIB_IMAGE& image, CPoint at)
{
    const int left = std::max<int>(at.x, 0);
    const int right = std::min<int>(at.x + image.m_width, canvas.m_width);
    const int bottom = std::min<int>(at.y + image.m_height, canvas.m_height);
    if (!canvas.HasPixels() || !image.HasPixels() || left >= right)
        return;
    const auto bytes = [](int pixels) { return static_cast<size_t>(pixels) * kPixelBytes; };
    for (int y = std::max<int>(at.y, 0); y < bottom; ++y)
        std::ranges::copy(image.Row(y - at.y).subspan(bytes(left - at.x), bytes(right - left)),
                          canvas.Row(y).subspan(bytes(left)).begin());
}

void OverlayArea(DIB_IMAGE& canvas, const CAreaSetting& area)
{
    Overlay(canvas, area.m_frameImage, {area.m_frameImage.m_left, area.m_frameImage.m_top});
}

void OverlayInDrawingOrder(DIB_IMAGE& canvas, std::span<const CAreaSetting> areas)
{
    for (int serial = static_cast<int>(areas.size()) - 1; serial >= 0; --serial)
    {
        for (const CAreaSetting& area : areas)
        {
            if (area.m_frameSerial == serial)
                OverlayArea(canvas, area);
        }
    }
}

/// The canvas is a copy, so the worker is kept waiting only while it is put together.
DIB_IMAGE ComposeCanvas(CConfiguration& config, int area)
{
    const ImageLock lock;
    const STAT_BLOCK& stat = config.m_stat;
    DIB_IMAGE& preview = config.m_previewImage;
    preview.m_dirty = FALSE;

    DIB_IMAGE canvas = stat.m_thumbnailView ? config.GetArea(area).m_thumbImage : preview;
    if (stat.m_thumbnailView)
    {
        OverlayArea(canvas, config.GetArea(area));
        return canvas;
    }
    if (stat.m_zoomed)
        OverlayArea(canvas, config.GetArea());
    else
        OverlayInDrawingOrder(canvas, config.Areas());

    const int received = stat.m_zoomed ? preview.m_linesDoneZoomed : preview.m_linesDone;
    for (int y = std::max(received, 0); y < canvas.m_height; ++y)
        std::ranges::fill(canvas.Row(y), 0);
    return canvas;
}

CBitmap ToOrientedBitmap(const DIB_IMAGE& canvas, int orientation)
{
    if (!canvas.HasPixels())
        return {};
    const CSize size(canvas.m_width, canvas.m_height);
    const SIZE shown = OrientSize(orientation, size);
    BITMAPINFO info = canvas.m_bmi;
    info.bmiHeader.biWidth = shown.cx;
    info.bmiHeader.biHeight = shown.cy;
    void* bits = nullptr;
    CBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap)
        return {};

    const auto offsetOf = [&](int x, int y) {
        const POINT at = OrientPixel(orientation, {x, y}, size);
        return static_cast<ptrdiff_t>((shown.cy - 1 - at.y) * DibRowSize(shown.cx) +
                                      int64_t{at.x} * kPixelBytes);
    };
    const ptrdiff_t step = offsetOf(1, 0) - offsetOf(0, 0);
    for (int y = 0; y < size.cy; ++y)
    {
        const std::uint8_t* from = canvas.Row(y).data();
        ptrdiff_t to = offsetOf(0, y);
        if (step == kPixelBytes)
        {
            std::ranges::copy(canvas.Row(y).first(static_cast<size_t>(size.cx) * kPixelBytes),
                              static_cast<std::uint8_t*>(bits) + to);
            continue;
        }
        for (int x = 0; x < size.cx; ++x, from += kPixelBytes, to += step)
            std::memcpy(static_cast<std::uint8_t*>(bits) + to, from, kPixelBytes);
    }
    return bitmap;
}

DIB_IMAGE GetImageWithoutColorBalance(const CConfiguration& config)
{
    IMAGE_PARAM param = BuildImageParam(config, kCurrentArea, ImageUse::DisplayImage);
    auto& balance = param.m_tone.m_colorBalance;
    if (std::ranges::count(balance, kNeutralToneLevel) == kToneChannels)
        return config.GetArea().m_frameImage;
    std::ranges::fill(balance, kNeutralToneLevel);
    return ReadImage24(config, param);
}
} // namespace

CBitmap ComposePreviewBitmap(CConfiguration& config, int area)
{
    return ToOrientedBitmap(ComposeCanvas(config, area), config.GetArea(area).m_orientation);
}

CBitmap BuildAreaDisplayImage(CConfiguration& config)
{
    const CAreaSetting& area = config.GetArea();
    const DIB_IMAGE processed = GetImageWithoutColorBalance(config);
    if (!processed.HasPixels() && !config.m_previewImage.HasPixels())
        return {};
    const CRect cut = ToPreviewPixels(config, config.GetAreaQuad());

    DIB_IMAGE canvas;
    canvas.Allocate(cut.Width(), cut.Height());
    Overlay(canvas, config.m_previewImage, {-cut.left, -cut.top});
    Overlay(canvas, processed, {area.m_frameImage.m_left - cut.left, area.m_frameImage.m_top - cut.top});
    return ToOrientedBitmap(canvas, area.m_orientation);
}

DIB_IMAGE ReadImage24(const CConfiguration& config, const IMAGE_PARAM& param)
{
    DIB_IMAGE image;
    image.m_channels = param.m_channels;
    image.m_bitsPerChannel = param.m_bitsPerChannel;
    const CRect place = ToPreviewPixels(config, host::ToQuad(param.m_quad));
    if (!host::ProcessImage(param) || !image.Allocate(place.Width(), place.Height()))
        return image;

    std::vector<std::uint8_t> line = MakeLineBuffer(image);
    for (int y = 0; y < image.m_height && host::ReadRingBuffer(line); ++y)
        ConvertDibLine(line, image.m_channels * image.m_bitsPerChannel, image.Row(y));
    return image;
}
