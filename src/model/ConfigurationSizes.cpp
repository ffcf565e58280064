// The rectangle, unit and name of each size id.
#include "model/Configuration.h"

#include "base/Length.h"
#include "base/Paths.h"
#include "base/Strings.h"
#include "model/Geometry.h"
#include "platform/Rect.h"

#include <algorithm>
#include <iterator>

namespace
{
struct PaperSize
{
    int id;
    double widthMm;
    double heightMm;
    bool zooms; ///< A size that the document can have, and so stands for the zoomed part of it.
};

constexpr PaperSize kPaperSizes[] = {
    {IDS_SIZE_CARD, 91, 55, true},
    {IDS_SIZE_3X5, 89, 127, false},
    {IDS_SIZE_3X5_PORTRAIT, 89, 127, true},
    {IDS_SIZE_3X5_LANDSCAPE, 127, 89, true},
    {IDS_SIZE_POSTCARD, 100, 148, false},
    {IDS_SIZE_POSTCARD_PORTRAIT, 100, 148, true},
    {IDS_SIZE_POSTCARD_LANDSCAPE, 148, 100, true},
    {IDS_SIZE_5X7, 127, 178, false},
    {IDS_SIZE_5X7_PORTRAIT, 127, 178, true},
    {IDS_SIZE_5X7_LANDSCAPE, 178, 127, true},
    {IDS_SIZE_4X6, 101.6, 152.4, false},
    {IDS_SIZE_4X6_PORTRAIT, 101.6, 152.4, true},
    {IDS_SIZE_4X6_LANDSCAPE, 152.4, 101.6, true},
    {IDS_SIZE_A5, 148, 210, false},
    {IDS_SIZE_A5_PORTRAIT, 148, 210, true},
    {IDS_SIZE_A5_LANDSCAPE, 210, 148, true},
    {IDS_SIZE_B5, 182, 257, true},
    {IDS_SIZE_LETTER, 215.9, 279.4, true},
    {IDS_SIZE_A4, 210, 297, true},
    {IDS_SIZE_LEGAL, 215.9, 355.6, false},
    {IDS_SIZE_B4, 257, 364, false},
    {IDS_SIZE_A3, 297, 420, false},
};

struct PixelSize
{
    int id;
    int width;
    int height;
};

constexpr PixelSize kPixelSizes[] = {
    {IDS_SIZE_128X128, 128, 128},     {IDS_SIZE_640X480, 640, 480},     {IDS_SIZE_800X600, 800, 600},
    {IDS_SIZE_1024X768, 1024, 768},   {IDS_SIZE_1280X1024, 1280, 1024}, {IDS_SIZE_1600X1200, 1600, 1200},
    {IDS_SIZE_2048X1536, 2048, 1536}, {IDS_SIZE_2272X1704, 2272, 1704}, {IDS_SIZE_2592X1944, 2592, 1944},
};

constexpr int kUnitsPerPixel = kUnitsPerInch / kPixelSizeDpi;
constexpr int kMinUserSide = 768;

template <class Size, std::size_t Count>
const Size* FindSize(const Size (&table)[Count], int id)
{
    const Size* found = std::ranges::find(table, id, &Size::id);
    return found != std::end(table) ? found : nullptr;
}

/// The ids of the user's pixel sizes end where those of the holders begin.
bool IsUserSizeId(int id)
{
    return id >= kFirstPaperUserSizeId && id < IDS_HOLDER_DETECT;
}

const OUTPUT_SIZE* FindUserSize(const CConfiguration& config, int id)
{
    if (!IsUserSizeId(id))
        return nullptr;
    const bool pixels = id >= kFirstPixelUserSizeId;
    const std::vector<OUTPUT_SIZE>& sizes = pixels ? config.m_pixelOutputSizes : config.m_paperOutputSizes;
    const std::size_t index = id - (pixels ? kFirstPixelUserSizeId : kFirstPaperUserSizeId);
    return index < sizes.size() ? &sizes[index] : nullptr;
}

RECT FirstFrameOfHolder(const DEVICE_INFO& device, int holder)
{
    return device.m_holderFrames[holder].empty() ? RECT{} : device.m_holderFrames[holder].front();
}

RECT DeviceSizeRect(const CConfiguration& config, int id)
{
    const DEVICE_INFO& device = config.m_deviceInfo;
    const bool film = config.m_stat.IsFilm();
    switch (id)
    {
    case IDS_SIZE_FULL_AREA:
        return device.m_sourceRects[film ? SourceArea::Film : SourceArea::Platen];
    case IDS_SIZE_DETECTION_AREA:
        return device.m_sourceRects[film ? SourceArea::Film : SourceArea::SecondPlaten];
    case IDS_SIZE_FEEDER_AREA:
        return device.m_sourceRects[SourceArea::Feeder];
    case IDS_HOLDER_DETECT:
    {
        const CRect detected = QuadBoundingRect(config.GetDetectedQuad(0));
        return detected.IsEmpty() ? FirstFrameOfHolder(device, 0) : RECT(detected);
    }
    default:
        const std::optional<int> holder = CConfiguration::HolderIndex(id);
        return holder ? FirstFrameOfHolder(device, *holder) : RECT{};
    }
}
} // namespace

RECT CConfiguration::GetSizeRect(int id) const
{
    // The detected frame falls back on the document, so the document cannot be the detected frame.
    if (id == kPaperSize)
        id = m_stat.m_paperSizeId == IDS_HOLDER_DETECT ? IDS_SIZE_FULL_AREA : m_stat.m_paperSizeId;

    const PaperSize* paper = FindSize(kPaperSizes, id);
    if (m_stat.m_zoomed && (paper ? paper->zooms : id == IDS_SIZE_FULL_AREA))
        return m_stat.m_zoomRect;
    if (paper)
        return {0, 0, MillimetresToLength(paper->widthMm), MillimetresToLength(paper->heightMm)};
    if (const PixelSize* pixels = FindSize(kPixelSizes, id))
        return {0, 0, pixels->width * kUnitsPerPixel, pixels->height * kUnitsPerPixel};
    if (const OUTPUT_SIZE* user = FindUserSize(*this, id))
        return {0, 0, std::max(user->m_width, kMinUserSide), std::max(user->m_height, kMinUserSide)};
    return DeviceSizeRect(*this, id);
}

LengthUnit CConfiguration::GetSizeUnit(int id) const
{
    if (id == kPaperSize)
        id = m_stat.m_paperSizeId;
    if (!IsUserSizeId(id))
        return FindSize(kPixelSizes, id) ? UNIT_PIXEL : GetDefaultUnit();
    const OUTPUT_SIZE* user = FindUserSize(*this, id);
    return user ? user->m_unit : UNIT_INCH;
}

std::wstring CConfiguration::GetSizeName(int id) const
{
    if (!IsUserSizeId(id))
        return LoadResString(id);
    const OUTPUT_SIZE* user = FindUserSize(*this, id);
    return user ? std::wstring(TextIn(user->m_name)) : std::wstring();
}

int CConfiguration::GetDefaultPaperSize() const
{
    if (!m_stat.IsFeeder())
        return IDS_SIZE_FULL_AREA;
    return IsLetterPaperLocale() ? IDS_SIZE_LETTER : IDS_SIZE_A4;
}

std::optional<int> CConfiguration::HolderIndex(int sizeId)
{
    if (sizeId >= IDS_HOLDER_35MM_STRIP && sizeId <= IDS_HOLDER_6X12)
        return sizeId - IDS_HOLDER_35MM_STRIP;
    if (sizeId == IDS_HOLDER_4X5)
        return kHolderCount - 1;
    return std::nullopt;
}
