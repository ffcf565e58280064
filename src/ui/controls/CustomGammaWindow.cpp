#include "ui/controls/CustomGammaWindow.h"

#include "platform/Gdi.h"

#include <algorithm>

namespace
{
constexpr COLORREF kHistogramColor = RGB(0, 0, 0);
constexpr COLORREF kGreyCurveColor = RGB(0x77, 0x77, 0x77);
constexpr COLORREF kThresholdColor = RGB(255, 0, 0);
} // namespace

CCustomGammaWindow::CCustomGammaWindow() : CCustomControl(L"CustomGammaWindow") {}

void CCustomGammaWindow::SetHistogram(const Histogram& histogram)
{
    m_histogramMaximum = 0;
    for (const auto& counts : histogram)
        m_histogramMaximum = std::max(m_histogramMaximum, std::ranges::max(counts));
    Change(m_histogram, histogram);
}

void CCustomGammaWindow::SetChannel(int channel)
{
    if (channel >= 0 && channel < kToneChannels)
        Change(m_channel, channel);
}

void CCustomGammaWindow::OnPaint()
{
    const CPaintDC paint(m_hWnd);
    // Dark stays at the left in a right-to-left window too.
    ::SetLayout(paint, LAYOUT_BITMAPORIENTATIONPRESERVED);
    const CBackBuffer dc(paint, GetClientRect());
    const GraphPlot plot(dc, GetClientRect());
    const CRect& area = plot.Area();
    plot.DrawFrame();
    if (area.IsEmpty())
        return;

    const bool hasThreshold = m_mode == GraphMode::Threshold && m_threshold != kNoThreshold;
    const int thresholdX = plot.XFromLevel(m_threshold);
    plot.Fill(area, ::GetSysColor(COLOR_BTNFACE));
    if (hasThreshold)
        plot.Fill({area.left, area.top, thresholdX, area.bottom}, ::GetSysColor(COLOR_3DDKSHADOW));
    plot.DrawGrid(::GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawHistogram(plot);
    if (hasThreshold)
        plot.Fill({thresholdX, area.top, thresholdX + 1, area.bottom}, kThresholdColor);
    DrawCurves(plot);
}

void CCustomGammaWindow::DrawHistogram(const GraphPlot& plot) const
{
    if (!m_showHistogram || m_histogramMaximum == 0)
        return;
    for (int level = 0; level < kCurveLevels; ++level)
    {
        const std::uint64_t count = m_histogram[m_channel][level];
        const int top = plot.YFromLevel(static_cast<int>(count * kCurveLevels / m_histogramMaximum)) + 1;
        const int left = plot.XFromLevel(level);
        const int right = std::max(left + 1, plot.XFromLevel(level + 1));
        plot.Fill({left, top, right, plot.Area().bottom}, kHistogramColor);
    }
}

void CCustomGammaWindow::DrawCurves(const GraphPlot& plot) const
{
    if (m_mode == GraphMode::GreyCurve)
        plot.DrawCurve(m_curves[kGreenChannel], kGreyCurveColor);
    else if (m_mode == GraphMode::Curves && m_channel == kMasterChannel)
        plot.DrawCurve(m_curves[kMasterChannel], kGreyCurveColor);
    else if (m_mode != GraphMode::Threshold)
        plot.DrawColorCurves(m_curves, m_channel);
}
