/*
 * Keeps a grid of pixels and paints it enlarged: SetPixels stores a changed grid and invalidates
 * the window, and OnPaint draws background and frame, then the pixels if the grid is complete.
 */
#include "dialogs/tone/Magnifier.h"

#include "platform/Gdi.h"

#include <utility>

namespace
{
// Each pixel becomes a square of 3 by 3, so the grid of 21 takes 63 by 63.
constexpr int kZoom = 3;
}

void CMagnifier::SetPixels(std::vector<int> pixels)
{
    // The final review calls this at each refresh, and an equal grid must not cause a repaint.
    if (pixels == m_pixels)
        return;
    m_pixels = std::move(pixels);
    Invalidate(false);
}

void CMagnifier::OnPaint()
{
    const CPaintDC paint(m_hWnd);
    // The preview is not mirrored in a right-to-left window.
    ::SetLayout(paint, LAYOUT_BITMAPORIENTATIONPRESERVED);
    const CRect client = GetClientRect();
    const CBackBuffer dc(paint, client);
    FillSolidRect(dc, client, ::GetSysColor(COLOR_BTNFACE));

    const CRect square = client.Centered(CSize(kGrid.cx * kZoom, kGrid.cy * kZoom));
    const CRect frame = square.Inflated(1, 1);
    ::FrameRect(dc, &frame, ::GetSysColorBrush(COLOR_BTNSHADOW));
    // StretchDIBits reads 441 values whatever the vector holds, so a shorter one must not get
    // there.
    if (std::ssize(m_pixels) == kGrid.cx * kGrid.cy)
        DrawMagnifier(dc, square);
}

void CMagnifier::DrawMagnifier(HDC dc, const CRect& square) const
{
    // The negative height means that the first row is the top one.
    const BITMAPINFO format{.bmiHeader = {.biSize = sizeof(BITMAPINFOHEADER),
                                          .biWidth = kGrid.cx,
                                          .biHeight = -kGrid.cy,
                                          .biPlanes = 1,
                                          .biBitCount = 32}};
    ::SetStretchBltMode(dc, COLORONCOLOR);
    ::StretchDIBits(dc, square.left, square.top, square.Width(), square.Height(), 0, 0, kGrid.cx, kGrid.cy,
                    m_pixels.data(), &format, DIB_RGB_COLORS, SRCCOPY);

    // The grid is odd, so one pixel is in the middle. In a square from 0 to 63 it covers 30 to 33,
    // and the mark runs round it from 29 to 34.
    const CRect mark = square.Centered(CSize(kZoom, kZoom)).Inflated(1, 1);
    ::FrameRect(dc, &mark, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
}
