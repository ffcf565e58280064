// The passive graph of the tone dialogs: a channel's histogram under the tone curves or a threshold.
#pragma once

#include "ui/controls/CustomControl.h"
#include "ui/controls/GraphPlot.h"

#include <jxvui/Settings.h>

#include <cstdint>

enum class GraphMode
{
    Curves,      ///< The master curve alone on the master channel, else the three colour curves.
    Threshold,   ///< No curves: a line at the threshold, and the levels below it dark.
    ColorCurves, ///< The three colour curves, whatever the channel.
    GreyCurve,   ///< The green channel's curve, which is the one that a grey image goes through.
};

/// The window class "CustomGammaWindow". Each setter repaints when it changes what is shown.
class CCustomGammaWindow : public CCustomControl
{
public:
    static constexpr int kNoThreshold = -1;

    CCustomGammaWindow();

    void SetMode(GraphMode mode) { Change(m_mode, mode); }
    void ShowHistogram(bool show) { Change(m_showHistogram, show); }
    /// All four channels are drawn to one scale.
    void SetHistogram(const Histogram& histogram);
    void SetCurves(const ChannelCurves& curves) { Change(m_curves, curves); }
    void SetThreshold(int threshold) { Change(m_threshold, threshold); }

    int GetChannel() const { return m_channel; }
    void SetChannel(int channel);

private:
    template <class Value>
    void Change(Value& member, const Value& value)
    {
        if (member == value)
            return;
        member = value;
        Invalidate();
    }

    void OnPaint() override;
    void DrawHistogram(const GraphPlot& plot) const;
    void DrawCurves(const GraphPlot& plot) const;

    bool m_showHistogram = true;
    std::uint32_t m_histogramMaximum = 0;
    GraphMode m_mode = GraphMode::Curves;
    int m_threshold = kNoThreshold;
    int m_channel = kMasterChannel;
    Histogram m_histogram{};
    ChannelCurves m_curves{};
};
