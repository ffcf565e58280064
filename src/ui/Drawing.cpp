#include "ui/Drawing.h"

#include "base/AppState.h"
#include "ui/ImageGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace
{
BITMAP Describe(HBITMAP bitmap)
{
    BITMAP description{};
    ::GetObjectW(bitmap, sizeof description, &description);
    return description;
}

/// Lets `change` alter each row of the bitmap. False when the pixels cannot be read or written.
template <class Change>
bool ChangeRows(HBITMAP bitmap, Change change)
{
    const CSize size = GetBitmapSize(bitmap);
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    format.bmiHeader.biWidth = size.cx;
    format.bmiHeader.biHeight = size.cy;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;

    const CClientDC screen(nullptr);
    std::vector<RGBQUAD> pixels(static_cast<size_t>(size.cx) * size.cy);
    if (pixels.empty() || !::GetDIBits(screen, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS))
        return false;
    for (size_t start = 0; start < pixels.size(); start += size.cx)
        change(std::span(pixels).subspan(start, size.cx));
    return ::SetDIBits(screen, bitmap, 0, size.cy, pixels.data(), &format, DIB_RGB_COLORS) != 0;
}

void MakeGrey(RGBQUAD& pixel)
{
    const auto grey = static_cast<BYTE>((pixel.rgbRed + 6 * pixel.rgbGreen + 3 * pixel.rgbBlue) / 10);
    pixel = {grey, grey, grey, pixel.rgbReserved};
}

const std::array<BYTE, 256> kDarkened = [] {
    std::array<BYTE, 256> table{};
    for (size_t value = 0; value < table.size(); ++value)
        table[value] = static_cast<BYTE>(255 * std::pow(static_cast<double>(value) / 255, 4.0 / 3));
    return table;
}();

void Darken(RGBQUAD& pixel)
{
    pixel = {kDarkened[pixel.rgbBlue], kDarkened[pixel.rgbGreen], kDarkened[pixel.rgbRed], pixel.rgbReserved};
}

/// Draws parts of one bitmap into one rectangle of a device context, smoothly and never flipped.
class BitmapPainter
{
public:
    BitmapPainter(HDC dc, const CRect& rect, HBITMAP bitmap, COLORREF keyColor = 0, BYTE opacity = kOpaque)
        : m_dc(dc), m_saved(dc), m_target(Unmirror(dc, rect)), m_source({}, GetBitmapSize(bitmap)),
          m_blend(HasAlpha(bitmap)), m_keyColor(keyColor), m_opacity(opacity), m_bitmapDC(dc, bitmap)
    {
        ::SetStretchBltMode(dc, HALFTONE);
        ::SetBrushOrgEx(dc, 0, 0, nullptr);
    }

    void Draw() const { DrawPart(m_target, m_source); }

    void Copy() const
    {
        ::StretchBlt(m_dc, m_target.left, m_target.top, m_target.Width(), m_target.Height(), m_bitmapDC, 0, 0,
                     m_source.right, m_source.bottom, SRCCOPY);
    }

    void DrawNineGrid(int corner) const
    {
        const CSize inset(std::min({corner, m_target.Width() / 2, m_source.Width() / 2}),
                          std::min({corner, m_target.Height() / 2, m_source.Height() / 2}));
        for (int row = 0; row < 3; ++row)
        {
            for (int column = 0; column < 3; ++column)
                DrawPart(GridCell(m_target, inset, column, row), GridCell(m_source, inset, column, row));
        }
    }

    void DrawCentreLine() const { DrawPart(MiddleColumn(m_target), MiddleColumn(m_source)); }

private:
    /// Turns a right-to-left device context left to right and gives the rectangle that covers the same
    /// pixels.
    static CRect Unmirror(HDC dc, const CRect& rect)
    {
        if (!(::GetLayout(dc) & LAYOUT_RTL))
            return rect;
        CPoint corner(rect.right - 1, rect.top);
        ::LPtoDP(dc, &corner, 1);
        ::SetLayout(dc, 0);
        ::DPtoLP(dc, &corner, 1);
        return {corner, rect.Size()};
    }

    static CRect GridCell(const CRect& rect, CSize inset, int column, int row)
    {
        const std::array xs{rect.left, rect.left + inset.cx, rect.right - inset.cx, rect.right};
        const std::array ys{rect.top, rect.top + inset.cy, rect.bottom - inset.cy, rect.bottom};
        return {xs[column], ys[row], xs[column + 1], ys[row + 1]};
    }

    static CRect MiddleColumn(const CRect& rect)
    {
        return {CPoint(rect.left + (rect.Width() - 3) / 2 + 1, rect.top), CSize(1, rect.Height())};
    }

    void DrawPart(const CRect& to, const CRect& from) const
    {
        if (to.IsEmpty() || from.IsEmpty())
            return;
        if (m_blend)
        {
            ::AlphaBlend(m_dc, to.left, to.top, to.Width(), to.Height(), m_bitmapDC, from.left, from.top,
                         from.Width(), from.Height(), {AC_SRC_OVER, 0, m_opacity, AC_SRC_ALPHA});
        }
        else
        {
            ::TransparentBlt(m_dc, to.left, to.top, to.Width(), to.Height(), m_bitmapDC, from.left, from.top,
                             from.Width(), from.Height(), m_keyColor);
        }
    }

    HDC m_dc;
    CSavedDC m_saved;
    CRect m_target;
    CRect m_source;
    bool m_blend;
    COLORREF m_keyColor;
    BYTE m_opacity;
    CMemoryDC m_bitmapDC;
};
} // namespace

CBitmap LoadImageBitmap(int imageId)
{
    const HMODULE library = App().m_hImageDll;
    if (!library || imageId == 0)
        return {};
    return CBitmap(static_cast<HBITMAP>(
        ::LoadImageW(library, MAKEINTRESOURCEW(imageId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

CSize GetBitmapSize(HBITMAP bitmap)
{
    const BITMAP description = Describe(bitmap);
    return {description.bmWidth, description.bmHeight};
}

bool HasAlpha(HBITMAP bitmap)
{
    return Describe(bitmap).bmBitsPixel == 32;
}

void ApplyBitmapEffect(HBITMAP bitmap, ImageEffect effect, bool mirror)
{
    if (effect == ImageEffect::None && !mirror)
        return;
    ChangeRows(bitmap, [&](std::span<RGBQUAD> row) {
        if (effect != ImageEffect::None)
            std::ranges::for_each(row, effect == ImageEffect::Grey ? MakeGrey : Darken);
        if (mirror)
            std::ranges::reverse(row);
    });
}

uint8_t ScaleChannelByte(uint8_t value, int delta)
{
    const double factor = 1 + delta / (delta > 0 ? 128.0 : 256.0);
    return static_cast<uint8_t>(std::clamp(value * factor, 0.0, 255.0));
}

bool AdjustBitmapColor(HBITMAP bitmap, int redDelta, int greenDelta, int blueDelta)
{
    return ChangeRows(bitmap, [&](std::span<RGBQUAD> row) {
        for (RGBQUAD& pixel : row)
        {
            pixel.rgbRed = ScaleChannelByte(pixel.rgbRed, redDelta);
            pixel.rgbGreen = ScaleChannelByte(pixel.rgbGreen, greenDelta);
            pixel.rgbBlue = ScaleChannelByte(pixel.rgbBlue, blueDelta);
        }
    });
}

CRect DrawImageFitted(HDC dc, const CRect& rect, int imageId, ImageEffect effect, bool mirror)
{
    constexpr COLORREF kIconKeyColor = RGB(255, 255, 0);
    const CBitmap bitmap = LoadImageBitmap(imageId);
    if (!bitmap)
        return rect;
    ApplyBitmapEffect(bitmap, effect, mirror);
    const CRect fitted = FitIcon(rect, GetBitmapSize(bitmap));
    BitmapPainter(dc, fitted, bitmap, kIconKeyColor, effect == ImageEffect::Grey ? kHalfOpaque : kOpaque)
        .Draw();
    return fitted;
}

void DrawImageStretched(HDC dc, const CRect& rect, int imageId, COLORREF keyColor)
{
    DrawBitmapStretched(dc, rect, LoadImageBitmap(imageId), keyColor);
}

void DrawBitmapStretched(HDC dc, const CRect& rect, HBITMAP bitmap, COLORREF keyColor)
{
    BitmapPainter(dc, rect, bitmap, keyColor).Draw();
}

void CopyBitmapStretched(HDC dc, const CRect& rect, HBITMAP bitmap)
{
    if (bitmap && !rect.IsEmpty())
        BitmapPainter(dc, rect, bitmap).Copy();
}

void DrawBitmapNineGrid(HDC dc, const CRect& rect, HBITMAP bitmap, COLORREF keyColor, bool centreLine)
{
    const BitmapPainter painter(dc, rect, bitmap, keyColor);
    painter.DrawNineGrid(1);
    if (centreLine && !rect.IsEmpty())
        painter.DrawCentreLine();
}

void DrawBitmapSkin(HDC dc, const CRect& rect, HBITMAP bitmap, int corner, BYTE opacity)
{
    BitmapPainter(dc, rect, bitmap, 0, opacity).DrawNineGrid(corner);
}

CFont CreateBoldFont(HFONT font)
{
    LOGFONTW description{};
    ::GetObjectW(font ? font : ::GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    description.lfWeight = FW_BOLD;
    return CFont(::CreateFontIndirectW(&description));
}
