// The slider of the tone dialogs, with one thumb or three; templates name its class "CustomSlider". It
// reports to its parent as a scroll bar does: WM_VSCROLL with SB_THUMBTRACK or SB_ENDSCROLL and the signed
// value.
//
// In a right-to-left window its coordinates are mirrored once more, so on the screen its values still rise
// from left to right, like the graphs above it.
#pragma once

#include "ui/controls/CustomControl.h"
#include "ui/controls/SliderModel.h"

#include <optional>

class CCustomSlider : public CCustomControl
{
public:
    CCustomSlider();

    void SetRange(int minimum, int maximum);
    /// 1 or 3.
    void SetThumbCount(int count);
    /// In pixels; until it is set, 8 dialog units.
    void SetThumbWidth(int width);

    /// Thumbs are numbered as in SliderModel.
    int GetValue(int thumb = 0) const { return m_model.values.at(thumb); }
    /// Repaints, and gives true, when that changed the value. The parent is not told.
    bool SetValue(int value, int thumb = 0);
    /// The thumb last picked with the mouse.
    int GetSelectedThumb() const { return m_selectedThumb; }

    int XFromValue(int value) const { return m_model.XFromValue(value, GetTrack()); }
    int ValueFromX(int x) const { return m_model.ValueFromX(x, GetTrack()); }

    bool m_trackingLock = false; ///< While set, dragging moves nothing.

protected:
    void OnSubclassed() override;
    void OnPaint() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnMouseMove(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;

private:
    SliderTrack GetTrack() const;
    void DrawThumb(HDC dc, int thumb) const;
    void TrackThumb(int x);
    void NotifyParent(UINT code) const;
    bool IsDragging() const { return m_hWnd && ::GetCapture() == m_hWnd; }

    SliderModel m_model;
    int m_selectedThumb = 0;
    int m_thumbWidth = 0;
    std::optional<int> m_pressedAt; ///< Until the mouse has moved away from there.
};
