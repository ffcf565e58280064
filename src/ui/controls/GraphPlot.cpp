/*
 * Draws a graph's frame, grid and curves with GDI into a device context that the caller keeps
 * valid. The constructor sets the frame's width aside on each side, and the grid and curves scale
 * to the area that is left. Later calls paint over earlier ones, so their order decides what lies
 * on top.
 */
#include "ui/controls/GraphPlot.h"

#include "platform/Gdi.h"

#include <algorithm>

namespace
{
constexpr int kFrameWidth = 2;
constexpr int kGridCells = 4;

COLORREF ColorOfChannel(int channel)
{
    if (channel == kRedChannel)
        return RGB(255, 0, 0);
    // Anything but red and green comes out blue, the master channel too.
    return channel == kGreenChannel ? RGB(0, 255, 0) : RGB(0, 0, 255);
}
} // namespace

GraphPlot::GraphPlot(HDC dc, const CRect& client)
    : m_dc(dc), m_area(client.Inflated(-kFrameWidth, -kFrameWidth))
{
}

void GraphPlot::Fill(const CRect& rect, COLORREF color) const
{
    if (!rect.IsEmpty())
        FillSolidRect(m_dc, rect, color);
}

void GraphPlot::Outline(const CRect& rect, COLORREF color) const
{
    Fill({rect.left, rect.top, rect.right, rect.top + 1}, color);
    Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    Fill({rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void GraphPlot::DrawFrame() const
{
    const CRect outer = m_area.Inflated(kFrameWidth, kFrameWidth);
    Outline(outer, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    // A pixel short, so that the highlight stays visible at the right and bottom. The black ring
    // drawn next covers this outline's own right and bottom lines.
    Outline({outer.left, outer.top, outer.right - 1, outer.bottom - 1}, ::GetSysColor(COLOR_BTNSHADOW));
    Outline(m_area.Inflated(1, 1), RGB(0, 0, 0));
}

void GraphPlot::DrawGrid(COLORREF color) const
{
    for (int line = 1; line < kGridCells; ++line)
    {
        // In an area 256 wide the lines stand 64, 128 and 192 pixels from its left edge.
        const int x = m_area.left + m_area.Width() * line / kGridCells;
        const int y = m_area.top + m_area.Height() * line / kGridCells;
        Fill({x, m_area.top, x + 1, m_area.bottom}, color);
        Fill({m_area.left, y, m_area.right, y + 1}, color);
    }
}

void GraphPlot::DrawCurve(const CurveTable& curve, COLORREF color) const
{
    // Several levels share a column of a small plot, and lines through all of them would look thick.
    if (m_area.Width() >= kCurveLevels || m_area.Height() >= kCurveLevels)
        DrawCurveAsLines(curve, color);
    else
        DrawCurveAsPixels(curve, color);
}

void GraphPlot::DrawColorCurves(const ChannelCurves& curves, int channel) const
{
    std::array order{kRedChannel, kGreenChannel, kBlueChannel};
    // The given channel goes to the end and is drawn last: green gives red, blue, green. The
    // master channel matches none, which leaves blue on top.
    std::stable_partition(order.begin(), order.end(), [channel](int other) { return other != channel; });
    for (const int next : order)
        DrawCurve(curves[next], ColorOfChannel(next));
}

void GraphPlot::DrawCurveAsLines(const CurveTable& curve, COLORREF color) const
{
    std::array<POINT, kCurveLevels> points{};
    for (int level = 0; level < kCurveLevels; ++level)
        points[level] = {XFromLevel(level), YFromLevel(curve[level])};

    const CPen pen(::CreatePen(PS_SOLID, 1, color));
    // Declared after the pen and so destroyed before it: GDI does not delete a pen that is still
    // selected.
    const CSavedDC saved(m_dc);
    ::SelectObject(m_dc, pen);
    ::SetROP2(m_dc, R2_COPYPEN);
    ::Polyline(m_dc, points.data(), kCurveLevels);
}

void GraphPlot::DrawCurveAsPixels(const CurveTable& curve, COLORREF color) const
{
    // Both ends are included and may come in either order, so a flat stretch still gets its pixel.
    const auto run = [&](int x, int from, int to) {
        Fill({x, std::min(from, to), x + 1, std::max(from, to) + 1}, color);
    };

    CPoint last(XFromLevel(0), YFromLevel(curve[0]));
    run(last.x, last.y, last.y);
    for (int level = 1; level < kCurveLevels; ++level)
    {
        const CPoint next(XFromLevel(level), YFromLevel(curve[level]));
        // The first level in a column stands for the whole column.
        if (next.x == last.x)
            continue;
        // Each of the two columns covers its half of the rise.
        const int rise = next.y - last.y;
        // A rise of 5 from y = 10 fills 10 to 12 in the left column and 13 to 15 in the right one,
        // with no gap or overlap.
        const int half = (rise > 0 ? rise - 1 : rise + 1) / 2;
        run(last.x, last.y, last.y + rise / 2);
        run(next.x, next.y - half, next.y);
        last = next;
    }
}
