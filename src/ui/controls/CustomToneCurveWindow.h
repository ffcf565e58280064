// The curve editor of the tone-curve dialog. A click adds a point or takes hold of one; dragging a point
// out of the window or onto another deletes it, and so does a right click.
#pragma once

#include "ui/controls/CustomControl.h"
#include "ui/controls/GraphPlot.h"

#include <jxvui/Settings.h>

#include <array>
#include <vector>

/// Sent to the parent, with one of the two values below in wParam.
constexpr UINT WM_CURVE_CHANGED = WM_USER + 3;
constexpr WPARAM kCurvePointMoving = 1;
constexpr WPARAM kCurveEditEnded = 2;

/// The window class "CustomToneCurve". It starts with four diagonals, on the master channel.
class CCustomToneCurveWindow : public CCustomControl
{
public:
    static constexpr size_t kMaxPoints = 15;

    CCustomToneCurveWindow();

    int GetChannel() const { return m_channel; }
    void SetChannel(int channel);

    /// The points that the channel's curve goes through, by increasing x. While a drag lasts, that leaves
    /// out a point which would be deleted if it were dropped now.
    std::vector<POINT> GetPoints(int channel) const;
    bool DiffersFrom(const TONE_SETTING& tone) const;
    /// Takes the first kMaxPoints points of each channel. A channel that has them already is left alone,
    /// and so is a drag in it.
    void LoadPoints(const TONE_SETTING& tone);

    /// While set, a drag moves nothing.
    bool m_trackingLock = false;

private:
    using Points = std::vector<ControlPoint>;
    static constexpr int kNoPoint = -1;

    void OnPaint() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnCaptureChanged() override;
    void OnRButtonDown(CPoint point);
    bool OnSetCursor(CWindow under, int hitTest) override;

    /// The new point's index; kNoPoint when the channel is full.
    int AddPoint(int channel, ControlPoint point);
    void RemovePoint(int channel, int index);
    void UpdateCurve(int channel);
    ControlPoint ClientToCurve(CPoint point) const;
    /// The index of the current channel's point in the cursor's column, or kNoPoint.
    int HitTestPoint(CPoint point) const;
    ControlPoint DraggedPoint(CPoint cursor) const;
    void Select(int index);
    void ShowChange(WPARAM stage);
    void EndEdit();

    int m_selectedPoint = kNoPoint;
    int m_channel = kMasterChannel;
    bool m_dragging = false; ///< Implies a selected point.
    ChannelCurves m_curves{};
    std::array<Points, kToneChannels> m_points; ///< By increasing x, but for the one being dragged.
};
