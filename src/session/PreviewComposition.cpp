/*
 * Builds the preview's bitmaps by stacking images. LayersOf decides which base, overlays and
 * blackened rows make up a picture; ComposePreviewBitmap draws them and turns the result, while
 * DigestPreviewBitmap hashes the same layers without drawing, so a change to what is drawn has to
 * reach both. Both hold the image lock for as long as they use the layers' pointers.
 * BuildAreaDisplayImage composes the current area's cut-out instead, with a picture reprocessed
 * through ReadImage24 when its colour balance is not neutral.
 */
#include "session/PreviewComposition.h"

#include "base/Host.h"
#include "base/Numbers.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "session/ImageLines.h"
#include "session/ParamBlocks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <vector>

namespace
{
constexpr int kPixelBytes = 3;

// Gives the bounding rectangle relative to the document's corner: an edge two inches from it lies
// at pixel 150 when the preview has 75 pixels per inch.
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

/// Rows of three-byte pixels, bottom-up and each padded to four bytes: a DIB_IMAGE's buffer, or a DIB
/// section's.
class PixelRows
{
public:
    PixelRows(std::uint8_t* bits, CSize size) : m_bits(bits), m_size(size) {}
    explicit PixelRows(DIB_IMAGE& image) : PixelRows(image.m_bits, {image.m_width, image.m_height}) {}

    bool IsEmpty() const { return !m_bits || m_size.cx <= 0 || m_size.cy <= 0; }
    CSize Size() const { return m_size; }
    std::span<std::uint8_t> All() const { return {m_bits, static_cast<size_t>(RowSize() * m_size.cy)}; }

    /// Row y from the top, without its padding.
    std::span<std::uint8_t> Row(int y) const
    {
        // The top row is last in memory. With 5 pixels a row takes 15 bytes padded to 16, so row 0
        // of 10 starts at byte 144.
        return {m_bits + (m_size.cy - 1 - y) * RowSize(), static_cast<size_t>(m_size.cx) * kPixelBytes};
    }

private:
    int64_t RowSize() const { return DibRowSize(m_size.cx); }

    std::uint8_t* m_bits;
    CSize m_size;
};

/// Copies what falls on the canvas when the image's corner is put at the point.
void Overlay(const PixelRows& canvas, const DIB_IMAGE& image, CPoint at)
{
    // Clips to the canvas. An image 100 pixels wide placed at -30 on a canvas 50 wide gives left 0
    // and right 50, and its own pixels 30 to 79 are copied.
    const int left = std::max<int>(at.x, 0);
    const int right = std::min<int>(at.x + image.m_width, canvas.Size().cx);
    const int bottom = std::min<int>(at.y + image.m_height, canvas.Size().cy);
    if (canvas.IsEmpty() || !image.HasPixels() || left >= right)
        return;
    const auto bytes = [](int pixels) { return static_cast<size_t>(pixels) * kPixelBytes; };
    for (int y = std::max<int>(at.y, 0); y < bottom; ++y)
        std::ranges::copy(image.Row(y - at.y).subspan(bytes(left - at.x), bytes(right - left)),
                          canvas.Row(y).subspan(bytes(left)).begin());
}

/// A 24-bit DIB section, which suits every device context, and its pixels.
struct PixelBitmap
{
    // The positive height makes the section bottom-up, as PixelRows expects. If it cannot be
    // created, the bitmap is null and the pixels are empty, which callers test before drawing.
    explicit PixelBitmap(CSize size)
    {
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, size.cx, size.cy, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        bitmap.Reset(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
        pixels = PixelRows(bitmap ? static_cast<std::uint8_t*>(bits) : nullptr, size);
    }

    CBitmap bitmap;
    PixelRows pixels{nullptr, {}};
};

/// What a picture is made of, bottom first. The pointers are valid while the image lock is held.
struct Layers
{
    const DIB_IMAGE* base = nullptr;
    /// Each at its own place on the base.
    std::vector<const DIB_IMAGE*> overlays;
    /// Rows from this one down are black: the preview has not reached them.
    int blackFrom = 0;
    int orientation = 0;
};

Layers LayersOf(const CConfiguration& config, int area)
{
    const STAT_BLOCK& stat = config.m_stat;
    const CAreaSetting& shown = config.GetArea(area);
    const DIB_IMAGE& preview = config.m_previewImage;
    Layers layers{.orientation = shown.m_orientation};
    if (stat.m_thumbnailView)
    {
        layers.base = &shown.m_thumbImage;
        layers.overlays = {&shown.m_frameImage};
        layers.blackFrom = shown.m_thumbImage.m_height;
        return layers;
    }
    layers.base = &preview;
    // A negative line count is raised to 0, which blackens the whole picture.
    layers.blackFrom = std::max(stat.m_zoomed ? preview.m_linesDoneZoomed : preview.m_linesDone, 0);
    if (stat.m_zoomed)
    {
        layers.overlays = {&config.GetArea().m_frameImage};
        return layers;
    }
    // The frame drawn last is the one on top.
    const std::span<const CAreaSetting> areas = config.Areas();
    // Serials are visited downwards, so serial 0 comes last and ends on top: areas with serials 2,
    // 0, 1 are stacked first, third, second. A frame whose serial is not below the number of areas
    // is not drawn.
    for (int serial = static_cast<int>(areas.size()) - 1; serial >= 0; --serial)
    {
        for (const CAreaSetting& each : areas)
        {
            if (each.m_frameSerial == serial)
                layers.overlays.push_back(&each.m_frameImage);
        }
    }
    return layers;
}

/// The canvas has the base's size.
void DrawLayers(const Layers& layers, const PixelRows& canvas)
{
    // Copies the buffer whole, padding included, which relies on the base having three bytes per
    // pixel in the same bottom-up layout.
    std::copy_n(layers.base->m_bits, canvas.All().size(), canvas.All().begin());
    for (const DIB_IMAGE* overlay : layers.overlays)
        Overlay(canvas, *overlay, {overlay->m_left, overlay->m_top});
    // Comes after the overlays, so that their parts below the limit are blackened too.
    for (int y = layers.blackFrom; y < canvas.Size().cy; ++y)
        std::ranges::fill(canvas.Row(y), 0);
}

/// FNV-1a on eight bytes at a time, in four lanes that the processor can run side by side. One changed word
/// always changes the result, since each step is a bijection of its lane.
class Digest
{
public:
    void Add(int64_t value) { Mix(m_lanes[0], static_cast<uint64_t>(value)); }

    // Whole blocks of 32 bytes give one word to each lane, and the rest goes to the first lane. Of
    // 45 bytes, 32 make one block; a word of 8 follows, then a last word of 5 bytes filled up with
    // zeros.
    void Add(std::span<const std::uint8_t> bytes)
    {
        constexpr size_t kWord = sizeof(uint64_t);
        constexpr size_t kBlock = kWord * kLanes;
        const std::uint8_t* at = bytes.data();
        for (const std::uint8_t* end = at + bytes.size() / kBlock * kBlock; at != end; at += kBlock)
        {
            for (size_t lane = 0; lane < kLanes; ++lane)
                Mix(m_lanes[lane], Load(at + lane * kWord, kWord));
        }
        for (size_t left = bytes.data() + bytes.size() - at; left > 0;
             left -= std::min(left, kWord), at += kWord)
            Mix(m_lanes[0], Load(at, std::min(left, kWord)));
    }

    /// With its padding, which stays as it was made.
    void Add(const DIB_IMAGE& image)
    {
        // Size and place go in as well, because the same bytes in another shape or position make
        // another picture.
        for (const int32_t field : {image.m_width, image.m_height, image.m_left, image.m_top})
            Add(field);
        Add(image.HasPixels());
        if (image.HasPixels())
            Add(std::span(image.m_bits, static_cast<size_t>(image.m_dataSize)));
    }

    uint64_t Value() const
    {
        uint64_t value = kBasis;
        for (const uint64_t lane : m_lanes)
            Mix(value, lane);
        return value;
    }

private:
    static constexpr size_t kLanes = 4;
    static constexpr uint64_t kBasis = 0xCBF29CE484222325;

    static uint64_t Load(const std::uint8_t* bytes, size_t count)
    {
        uint64_t word = 0;
        std::memcpy(&word, bytes, count);
        return word;
    }

    // The multiplier is odd, so multiplying modulo 2^64 can be undone, just like the exclusive or.
    static void Mix(uint64_t& lane, uint64_t word) { lane = (lane ^ word) * 0x100000001B3; }

    std::array<uint64_t, kLanes> m_lanes{kBasis, kBasis + 1, kBasis + 2, kBasis + 3};
};

CBitmap ToOrientedBitmap(const DIB_IMAGE& canvas, int orientation)
{
    if (!canvas.HasPixels())
        return {};
    const CSize size(canvas.m_width, canvas.m_height);
    PixelBitmap made(OrientSize(orientation, size));
    const PixelRows& shown = made.pixels;
    if (shown.IsEmpty())
        return {};

    std::uint8_t* const bits = shown.All().data();
    const auto offsetOf = [&](int x, int y) {
        const POINT at = OrientPixel(orientation, {x, y}, size);
        return static_cast<ptrdiff_t>((shown.Size().cy - 1 - at.y) * DibRowSize(shown.Size().cx) +
                                      int64_t{at.x} * kPixelBytes);
    };
    // The distance in bytes between horizontal neighbours is the same across the image, so the
    // start is worked out once per row and not per pixel. For a clockwise quarter turn of a 200 by
    // 100 canvas, the target row has 300 bytes and the step is -300, one row down.
    const ptrdiff_t step = offsetOf(1, 0) - offsetOf(0, 0);
    for (int y = 0; y < size.cy; ++y)
    {
        const std::uint8_t* from = canvas.Row(y).data();
        ptrdiff_t to = offsetOf(0, y);
        if (step == kPixelBytes)
        {
            std::ranges::copy(canvas.Row(y).first(static_cast<size_t>(size.cx) * kPixelBytes), bits + to);
            continue;
        }
        for (int x = 0; x < size.cx; ++x, from += kPixelBytes, to += step)
            std::memcpy(bits + to, from, kPixelBytes);
    }
    return std::move(made.bitmap);
}

DIB_IMAGE GetImageWithoutColorBalance(const CConfiguration& config)
{
    IMAGE_PARAM param = BuildImageParam(config, kCurrentArea, ImageUse::DisplayImage);
    auto& balance = param.m_tone.m_colorBalance;
    // With a neutral balance in every channel the area's stored picture already serves, and the
    // host need not process it again.
    if (std::ranges::count(balance, kNeutralToneLevel) == kToneChannels)
        return config.GetArea().m_frameImage;
    std::ranges::fill(balance, kNeutralToneLevel);
    return ReadImage24(config, param);
}
} // namespace

CBitmap ComposePreviewBitmap(CConfiguration& config, int area)
{
    // The worker waits while the picture is put together, and no longer.
    const ImageLock lock;
    // Cleared under the lock and before drawing, so a change made after the lock is released can
    // mark the image again without being overwritten here.
    config.m_previewImage.m_dirty = FALSE;
    const Layers layers = LayersOf(config, area);
    if (!layers.base->HasPixels())
        return {};
    const CSize size(layers.base->m_width, layers.base->m_height);
    // Upright, the bitmap's pixels are laid out as the images' are.
    if (layers.orientation == ORIENTATION_UPRIGHT)
    {
        PixelBitmap made(size);
        if (!made.pixels.IsEmpty())
            DrawLayers(layers, made.pixels);
        return std::move(made.bitmap);
    }
    DIB_IMAGE canvas;
    // The canvas need not be cleared, since DrawLayers writes all of its bytes.
    if (!canvas.AllocateForOverwrite(size.cx, size.cy))
        return {};
    DrawLayers(layers, PixelRows(canvas));
    return ToOrientedBitmap(canvas, layers.orientation);
}

PreviewDigest DigestPreviewBitmap(const CConfiguration& config, int area)
{
    const ImageLock lock;
    const Layers layers = LayersOf(config, area);
    if (!layers.base->HasPixels())
        return {};
    Digest digest;
    digest.Add(*layers.base);
    for (const DIB_IMAGE* overlay : layers.overlays)
        digest.Add(*overlay);
    // A limit past the last row blackens nothing, so 650 and 600 count as the same for a height of
    // 600.
    digest.Add(std::min(layers.blackFrom, layers.base->m_height));
    digest.Add(layers.orientation);
    return {OrientSize(layers.orientation, {layers.base->m_width, layers.base->m_height}), digest.Value()};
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
    // Both layers are shifted by the cut's corner: with cut.left at 40, the preview is placed at
    // -40 and a picture whose m_left is 45 at 5.
    Overlay(PixelRows(canvas), config.m_previewImage, {-cut.left, -cut.top});
    Overlay(PixelRows(canvas), processed,
            {area.m_frameImage.m_left - cut.left, area.m_frameImage.m_top - cut.top});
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
    // Each line arrives in the source depth, such as 16 bits for one channel of 16, and is
    // converted into the image's row. If reading stops early, the rows below keep what Allocate
    // left in them.
    for (int y = 0; y < image.m_height && host::ReadRingBuffer(line); ++y)
        ConvertDibLine(line, image.m_channels * image.m_bitsPerChannel, image.Row(y));
    return image;
}
