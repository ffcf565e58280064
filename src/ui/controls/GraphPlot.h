// What the two graph windows of the tone dialogs draw alike: the frame, the grid and the curves.
#pragma once

#include "platform/Rect.h"
#include "ui/controls/CurveInterpolation.h"

#include <jxvui/SettingValues.h>

#include <array>

/// The curves of the master, red, green and blue channels.
using ChannelCurves = std::array<CurveTable, kToneChannels>;

/// The inside of a graph's frame. Input levels run from left to right, outputs from the bottom up.
class GraphPlot
{
public:
    GraphPlot(HDC dc, const CRect& client);

    const CRect& Area() const { return m_area; }
    int XFromLevel(int level) const { return m_area.left + m_area.Width() * level / kCurveLevels; }
    int YFromLevel(int level) const { return m_area.bottom - m_area.Height() * level / kCurveLevels - 1; }

    void Fill(const CRect& rect, COLORREF color) const;
    void Outline(const CRect& rect, COLORREF color) const;

    void DrawFrame() const;
    void DrawGrid(COLORREF color) const;
    void DrawCurve(const CurveTable& curve, COLORREF color) const;
    /// The red, green and blue curves, that of the given channel on top.
    void DrawColorCurves(const ChannelCurves& curves, int channel) const;

private:
    void DrawCurveAsLines(const CurveTable& curve, COLORREF color) const;
    void DrawCurveAsPixels(const CurveTable& curve, COLORREF color) const;

    HDC m_dc;
    CRect m_area;
};
