// The preview, the areas' images that are made from it, and what is detected in it. The library works out the
// size of each image for itself, so the sizes here must be rounded exactly as it rounds them.
#include "source/Scanner.h"

#include <jxvui/JXVDB.h>
#include <jxvui/Settings.h>

#include <cmath>
#include <filesystem>
#include <fstream>

namespace sim
{
namespace
{

constexpr wchar_t kPreviewFile[] = L"PREVIEW.DAT";

LONG Pixels(LONG length, int resolution)
{
    return static_cast<LONG>(std::int64_t{length} * resolution / kUnitsPerInch);
}

// The whole pixels of a preview with that origin that a rectangle falls on: their extent and their number.
std::pair<RECT, SIZE> OnPixelGrid(const RECT& rect, POINT origin, int resolution)
{
    const RECT grid{Pixels(rect.left - origin.x, resolution), Pixels(rect.top - origin.y, resolution),
                    Pixels(rect.right - origin.x, resolution), Pixels(rect.bottom - origin.y, resolution)};
    const auto length = [&](LONG pixels) { return MulDiv(pixels, kUnitsPerInch, resolution); };
    return {{origin.x + length(grid.left), origin.y + length(grid.top), origin.x + length(grid.right),
             origin.y + length(grid.bottom)},
            {grid.right - grid.left, grid.bottom - grid.top}};
}

// A thumbnail is straightened: on the platen its sides are measured along the frame's edges.
SIZE ThumbnailSize(const DEVICE_FRAME& frame, bool platen, int resolution)
{
    if (!platen)
    {
        const RECT bounds = BoundsOf(frame);
        return {Pixels(bounds.right - bounds.left, resolution),
                Pixels(bounds.bottom - bounds.top, resolution)};
    }
    const auto measure = [&](POINT to) {
        const POINT from = frame.m_topLeft;
        const LONG pixels = std::lround(std::hypot(Pixels(to.x, resolution) - Pixels(from.x, resolution),
                                                   Pixels(to.y, resolution) - Pixels(from.y, resolution)));
        return Pixels(pixels * kUnitsPerInch / resolution, resolution);
    };
    return {measure(frame.m_topRight), measure(frame.m_bottomLeft)};
}

// Where a rectangle of a thumbnail lies on the bed.
DEVICE_FRAME PlaceInFrame(const RECT& rect, const DEVICE_FRAME& frame)
{
    const POINT corner = frame.m_topLeft;
    const auto direction = [&](POINT to) {
        const double length = std::max(1.0, std::hypot(to.x - corner.x, to.y - corner.y));
        return Point{(to.x - corner.x) / length, (to.y - corner.y) / length};
    };
    const Point across = direction(frame.m_topRight);
    const Point down = direction(frame.m_bottomLeft);
    const auto place = [&](LONG x, LONG y) {
        return POINT{corner.x + std::lround(across.x * x + down.x * y),
                     corner.y + std::lround(across.y * x + down.y * y)};
    };
    return {place(rect.left, rect.top), place(rect.right, rect.top), place(rect.left, rect.bottom),
            place(rect.right, rect.bottom)};
}

IMAGE_PARAM ForDisplay(IMAGE_PARAM param)
{
    param.m_orientation = kOrientationUpright;
    param.m_bitsPerChannel = std::min<std::uint16_t>(param.m_bitsPerChannel, 8);
    return param;
}

Pipeline WholePreview(const Bed& bed, const RECT& area, int resolution, const IMAGE_PARAM& param)
{
    const auto [extent, size] = OnPixelGrid(area, {area.left, area.top}, resolution);
    return {bed, FrameOf(extent), size, resolution, Uncorrected(ForDisplay(param))};
}

bool WriteLine(Pipeline& pipeline, int line)
{
    pipeline.Read(line);
    const std::span<const std::uint8_t> bytes = pipeline.Pack();
    return g_ImageDB.WriteRingBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size())) == 0;
}

// The processed image and then the unadjusted one; their histograms go to ImageDB.
std::vector<std::uint8_t> RenderArea(Pipeline pipeline)
{
    const std::size_t lineBytes = pipeline.Format().LineBytes();
    const std::size_t imageBytes = lineBytes * pipeline.Format().height;
    std::vector<std::uint8_t> bytes(2 * imageBytes);
    Histogram input{};
    Histogram output{};
    for (int line = 0; line < pipeline.Format().height; ++line)
    {
        std::uint8_t* processed = bytes.data() + line * lineBytes;
        pipeline.Read(line);
        pipeline.Count(input);
        std::ranges::copy(pipeline.Pack(), processed + imageBytes);
        pipeline.Adjust();
        pipeline.Count(output);
        std::ranges::copy(pipeline.Pack(), processed);
    }
    g_ImageDB.SetImageStat(ImageDB::kInputHistogram, &input);
    g_ImageDB.SetImageStat(ImageDB::kOutputHistogram, &output);
    return bytes;
}

// The rectangle around whatever of the frames lies within an area; empty when nothing does.
RECT ContentWithin(const std::vector<DEVICE_FRAME>& frames, const RECT& area)
{
    RECT content{};
    for (const DEVICE_FRAME& frame : frames)
    {
        RECT part = BoundsOf(frame);
        IntersectRect(&part, &part, &area);
        UnionRect(&content, &content, &part);
    }
    return content;
}

} // namespace

bool Device::Scanner::AnswerAboutPreview(Lock& lock, HostCode code, const void* in, void* out)
{
    switch (code)
    {
    case HOST_START_PREVIEW:
        return StartPreview(lock, In<SCAN_PARAM>(in));
    case HOST_END_PREVIEW:
        m_preview.reset();
        return true;
    case HOST_SAVE_PREVIEW:
        return SavePreview(static_cast<const wchar_t*>(in));
    case HOST_LOAD_PREVIEW:
        return LoadPreview(static_cast<const wchar_t*>(in));
    case HOST_QUERY_PREVIEW_DATA:
        return ResendPreview(lock, In<IMAGE_PARAM>(in), out);
    case HOST_PROCESS_IMAGE:
        return ProcessImage(lock, In<IMAGE_PARAM>(in));
    case HOST_GET_LOAD_FACTOR:
        return Out(out, m_loadFactor);
    case HOST_GET_SPEED_FACTOR:
        return Out(out, SpeedFactor(m_pass, m_model.resolutions, m_timeScale));
    case HOST_GET_DETECT_COUNT:
        return Out(out, std::int32_t{m_bed.detectedKind});
    case HOST_GET_DETECT_FRAME:
        return Out(out, DetectedFrame(static_cast<const std::int32_t*>(in)));
    case HOST_SEARCH_EDGES:
        return Out(out, SearchEdges(In<DEVICE_FRAME>(in)));
    default:
        return false;
    }
}

bool Device::Scanner::StartPreview(Lock& lock, const SCAN_PARAM& param)
{
    if (!IsColorMode(param.m_image) || param.m_scanResolution < 1)
    {
        return false;
    }
    JoinThread(lock);
    BeginMoving(param);
    m_preview = {param.m_sourceFlags, param.m_scanResolution, RectOf(param.m_docRect), param.m_image, {}};
    StartPass(lock, [this, param, bed = m_bed] {
        Pipeline pipeline = WholePreview(bed, RectOf(param.m_docRect), param.m_scanResolution, param.m_image);
        return GetReady() && RunLines(pipeline.Format().height, PassSeconds(param),
                                      [&](int line) { return WriteLine(pipeline, line); });
    });
    return true;
}

// The preview looks different in another colour mode, or as another type of film.
bool Device::Scanner::ResendPreview(Lock& lock, const IMAGE_PARAM& param, void* out)
{
    if (!m_preview || !IsColorMode(param))
    {
        return false;
    }
    const auto look = [film = (m_preview->source & kSourceFilm) != 0](const IMAGE_PARAM& image) {
        return std::tuple(image.m_channels, image.m_bitsPerChannel == 1,
                          film ? image.m_options.m_mediaType : MediaType::Unspecified);
    };
    const bool changed = look(param) != look(m_preview->sentAs);
    if (changed)
    {
        m_preview->sentAs = param;
        Pipeline pipeline =
            WholePreview(CurrentBed(m_preview->source, param), m_preview->area, m_preview->resolution, param);
        StartThread(lock, [pipeline]() mutable {
            for (int line = 0; line < pipeline.Format().height && WriteLine(pipeline, line); ++line)
            {
            }
        });
    }
    return Out(out, std::int32_t{changed ? 1 : 0});
}

// In thumbnail view an area is given within its thumbnail, whose frame came with an earlier request.
std::pair<DEVICE_FRAME, SIZE> Device::Scanner::LocateArea(Preview& preview, const IMAGE_PARAM& param)
{
    const RECT bounds = BoundsOf(param.m_quad);
    const int current = m_settings != nullptr ? m_settings->m_currentArea : m_lastArea;
    m_lastArea = std::clamp<int>(param.m_area < 0 ? current : param.m_area, 0, preview.frames.size() - 1);
    DEVICE_FRAME& thumbnail = preview.frames[m_lastArea];
    if (param.m_refreshThumb != 0)
    {
        thumbnail = param.m_quad;
        return {thumbnail,
                ThumbnailSize(thumbnail, (preview.source & kSourcePlaten) != 0, preview.resolution)};
    }

    const auto [extent, size] =
        OnPixelGrid(bounds, {preview.area.left, preview.area.top}, preview.resolution);
    const RECT known = BoundsOf(thumbnail);
    const bool inThumbnail = param.m_thumbnailView != 0 && !IsRectEmpty(&known);
    return {inThumbnail ? PlaceInFrame(extent, thumbnail) : FrameOf(extent), size};
}

bool Device::Scanner::ProcessImage(Lock& lock, const IMAGE_PARAM& param)
{
    JoinThread(lock);
    if (!m_preview || !IsColorMode(param))
    {
        return false;
    }
    g_ImageDB.BeginOperation(); // the colour-pattern chooser asks outside any operation
    const auto [frame, size] = LocateArea(*m_preview, param);
    m_loadFactor = LoadFactor(param.m_options);
    const IMAGE_PARAM shown = ForDisplay(param.m_refreshThumb != 0 ? Uncorrected(param) : param);
    SendLines(lock,
              RenderArea({CurrentBed(m_preview->source, param), frame, size, m_preview->resolution, shown}));
    return true;
}

void Device::Scanner::SendLines(Lock& lock, std::vector<std::uint8_t> bytes)
{
    StartThread(lock, [bytes = std::move(bytes)] {
        g_ImageDB.WriteRingBuffer(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    });
}

bool Device::Scanner::SavePreview(const wchar_t* folder) const
{
    if (!m_preview)
    {
        return false;
    }
    std::ofstream file(std::filesystem::path(folder) / kPreviewFile, std::ios::binary);
    return file.write(reinterpret_cast<const char*>(&*m_preview), sizeof(Preview)).flush().good();
}

bool Device::Scanner::LoadPreview(const wchar_t* folder)
{
    Preview preview{};
    std::ifstream file(std::filesystem::path(folder) / kPreviewFile, std::ios::binary);
    if (!file.read(reinterpret_cast<char*>(&preview), sizeof preview) || preview.resolution < 1)
    {
        return false;
    }
    m_preview = preview;
    m_bed = CurrentBed(preview.source, preview.sentAs);
    return true;
}

DEVICE_FRAME Device::Scanner::DetectedFrame(const std::int32_t* index) const
{
    const RECT passed = RectOf(m_pass.m_docRect);
    std::vector<DEVICE_FRAME> whole = m_bed.frames;
    std::erase_if(whole, [&](const DEVICE_FRAME& frame) {
        const RECT bounds = BoundsOf(frame);
        return bounds.left < passed.left || bounds.top < passed.top || bounds.right > passed.right ||
               bounds.bottom > passed.bottom;
    });
    if (index != nullptr)
    {
        return static_cast<std::size_t>(*index) < whole.size() ? whole[*index] : DEVICE_FRAME{};
    }
    const bool straightened = m_pass.m_scanKind == ScanKind::DetectSingle;
    return straightened && whole.size() == 1 ? whole.front() : FrameOf(ContentWithin(m_bed.frames, passed));
}

// Both frames count from the corner of the preview.
DEVICE_FRAME Device::Scanner::SearchEdges(const DEVICE_FRAME& search) const
{
    const RECT area = m_preview ? m_preview->area : RECT{};
    RECT rect = BoundsOf(search);
    OffsetRect(&rect, area.left, area.top);
    rect = ContentWithin(m_bed.frames, rect);
    OffsetRect(&rect, -area.left, -area.top);
    return FrameOf(rect);
}

} // namespace sim
