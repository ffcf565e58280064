// One picture of the preview, on which the user draws and edits crop frames. In whole-image view it shows the
// whole preview with every frame; in thumbnail view, one area's image with that area's frame.
#pragma once

#include "mainwnd/preview/FrameEditing.h"
#include "mainwnd/preview/PictureMapping.h"
#include "platform/Gdi.h"
#include "platform/Wnd.h"
#include "session/PreviewComposition.h"

#include <vector>

/// All public operations are harmless without a window.
class CPicWnd : public CWnd
{
public:
    CPicWnd();

    /// Creates the window, hidden.
    bool Create(CWindow pane, int area);

    /// Reads again which part of the document the picture stands for, and repaints.
    void UpdateImageRect();
    /// That part's size, turned as it is shown.
    CSize GetShownImageSize() const;

    /// Places the picture for the zoom level. The image under that point of the client area stays under it.
    void UpdateScrollBars(CPoint fixed);
    void SetScrollPosition(CPoint position);
    ViewInfo GetViewInfo() const;

    CPoint ClientToImage(CPoint client) const;
    /// -1 for none.
    int AreaFromPoint(CPoint client) const;

    /// One step of the stripes that march around the current frame.
    void AnimateFrames();
    void DeleteSelectedFrames();

protected:
    int OnCreate() override;
    void OnDestroy() override;
    void OnSize(UINT type, CSize client) override;
    void OnSetFocus() override;
    void OnKillFocus() override;
    void OnKeyDown(UINT key) override;
    void OnHScroll(UINT code, int position, CWindow sender) override;
    void OnVScroll(UINT code, int position, CWindow sender) override;
    void OnMouseWheel(int delta, CPoint point) override;

    void OnMouseMove(UINT keys, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT keys, CPoint point) override;
    void OnLButtonUp(UINT keys, CPoint point) override;
    void OnLButtonDblClk(UINT keys, CPoint point) override;
    void OnCaptureChanged() override;
    bool OnSetCursor(CWindow under, int hitTest) override;

    void OnPaint() override;
    bool OnEraseBkgnd(HDC) override { return true; }

private:
    PictureMapping GetMapping() const;
    int GetOrientation() const;
    /// The frames that are drawn and can be hit.
    std::vector<ShownFrame> GetShownFrames() const;

    // The mouse (PicWndMouse.cpp)
    void OnRButtonDown(WPARAM keys, LPARAM point);
    void OnRButtonUp(WPARAM keys, LPARAM point);
    void ChooseToolAt(CPoint point);
    /// False when the press has only changed the selection.
    bool Press(UINT keys, CPoint point);
    void DragFrame(CPoint point);
    /// The area for a new frame, made current; -1 when there are too many.
    int AddArea() const;
    void EndDrag();
    void FinishCrop();
    void Pan(CPoint point);
    void Zoom(int steps, CPoint point);
    void ShowFrameMenu(CPoint point);
    void SetToolCursor() const;
    void SetFrameCursor() const;

    // Painting (PicWndPaint.cpp)
    void CreateFrameBrush();
    void UpdateBackdrop();
    void PaintPicture(HDC dc) const;
    void DrawHint(HDC dc) const;
    void DrawFrames(HDC dc) const;
    void DrawFrame(HDC dc, const PictureMapping& mapping, const ShownFrame& frame) const;

    int m_area = 0;
    CRect m_imageRect;
    ViewInfo m_scroll; ///< Each half counts while its bar is shown.
    bool m_hScrollShown = false;
    bool m_vScrollShown = false;

    PictureTool m_tool = PictureTool::Arrow;
    int m_hitArea = 0;
    HitZone m_hitZone = kZoneNone;
    CPoint m_anchor;  ///< In the document: where the frame is held.
    CRect m_dragRect; ///< In the document.
    CPoint m_pressPoint;
    CPoint m_panOrigin;           ///< The press point plus the scroll positions.
    bool m_dragging = false;      ///< The mouse is captured.
    bool m_dragRectDrawn = false; ///< The frame has begun to follow it.

    /// What the backdrop shows: the same key, the same pixels.
    struct BackdropKey
    {
        PreviewDigest preview;
        CRect visible; ///< Of the composed preview.
        CSize client;

        bool operator==(const BackdropKey&) const = default;
    };
    CBitmap m_backdrop; ///< The picture without its frames, at the size of the client area; none without one.
    BackdropKey m_backdropKey;

    CBrush m_frameBrush;
    int m_animPhase = 0;
};

/// The outline of something that is being dragged: black and white dots, which show on any picture.
void DrawDragRect(HDC dc, const CRect& rect, int thickness);

/// Sets and shows a window's SB_HORZ or SB_VERT bar, or hides it.
void ShowScrollState(CWindow window, int bar, const ScrollState& state, bool show);
