// The picture's three tools: crop frames, the hand and the magnifier.
#include "mainwnd/preview/PicWnd.h"

#include "base/AppState.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Images.h"
#include "mainwnd/MainPage.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/preview/MainView2.h"
#include "model/Configuration.h"
#include "model/Geometry.h"
#include "platform/Module.h"

#include <optional>
#include <utility>

namespace
{
constexpr int kMaxPlatenAreas = 12;

// The area's size counts as a shape only while m_keepAspect is set; nothing means that the frame
// may take any proportions.
std::optional<CSize> ShapeToKeep(const CAreaSetting& area)
{
    if (!area.m_keepAspect)
        return std::nullopt;
    return CSize(area.m_sizeWidth, area.m_sizeHeight);
}

// Shows which clicks have an effect: at level 0 only the left button can zoom, at kMaxZoomLevel
// only the right one, and in between both.
int ZoomCursor(int level)
{
    if (level <= 0)
        return IDCUR_ZOOM_IN;
    return level < kMaxZoomLevel ? IDCUR_ZOOM_IN_OUT : IDCUR_ZOOM_OUT;
}

void SetOwnCursor(int id)
{
    ::SetCursor(::LoadCursorW(GetModuleInstance(), MAKEINTRESOURCEW(id)));
}
} // namespace

// Runs at each press and at each move outside a drag, and records all that a drag starts from.
// DragFrame, Pan and the button handlers rely on these members and do no hit test of their own.
void CPicWnd::ChooseToolAt(CPoint point)
{
    const PictureMapping mapping = GetMapping();
    m_tool = mapping.IsEmpty() ? PictureTool::Arrow : ChooseTool(Config().m_stat);
    m_anchor = mapping.ToImage(point);
    // The empty rectangle at the anchor is the start of a new frame; a hit below replaces it with
    // the existing frame.
    m_dragRect = {m_anchor, CSize()};
    m_hitZone = kZoneNone;
    m_pressPoint = point;
    m_panOrigin = point + CSize(mapping.view.horizontal.position, mapping.view.vertical.position);
    // One past the last area, together with kZoneNone, means that no frame was hit.
    m_hitArea = Config().AreaCount();
    if (m_tool != PictureTool::Crop)
        return;

    if (const auto hit = HitTestFrames(GetShownFrames(), mapping, point))
    {
        m_hitArea = hit->area;
        m_hitZone = hit->zone;
        m_dragRect = QuadBoundingRect(Config().GetAreaQuad(hit->area));
    }
    MainPage().m_toneDialogs.PostPreviewCursor();
    // Windows reports a leave once per request, so the request is made again with each move.
    TrackMouseLeave();
}

void CPicWnd::OnMouseMove(UINT, CPoint point)
{
    // During a drag the tool stays as the press chose it, even when the mouse passes over other
    // frames. The magnifier waits for the release.
    if (!m_dragging)
        ChooseToolAt(point);
    else if (m_tool == PictureTool::Crop)
        DragFrame(point);
    else if (m_tool == PictureTool::Hand)
        Pan(point);
    SetToolCursor();
}

void CPicWnd::OnMouseLeave()
{
    if (Config().m_stat.m_previewDone)
        MainPage().m_toneDialogs.PostPreviewCursor();
}

bool CPicWnd::OnSetCursor(CWindow under, int hitTest)
{
    if (hitTest != HTCLIENT)
    {
        // Over a scroll bar, for instance. The next move within the client area chooses a tool
        // again.
        m_tool = PictureTool::Outside;
        return CWnd::OnSetCursor(under, hitTest);
    }
    SetToolCursor();
    // True keeps the default handling from putting another cursor in place of this one.
    return true;
}

void CPicWnd::SetToolCursor() const
{
    if (m_tool == PictureTool::Crop && !App().m_noUI)
        SetFrameCursor();
    else if (m_tool == PictureTool::Hand)
        SetOwnCursor(IDCUR_HAND);
    else if (m_tool == PictureTool::Zoom)
        SetOwnCursor(ZoomCursor(Config().m_stat.m_zoomLevel));
    else
        ::SetCursor(::LoadCursorW(nullptr, IDC_ARROW));
}

void CPicWnd::SetFrameCursor() const
{
    ::SetCursor(::LoadCursorW(nullptr, CursorOfZone(m_hitZone, GetOrientation())));
}

bool CPicWnd::Press(UINT keys, CPoint point)
{
    SetFocus();
    // Chosen again here, because the picture may have changed or scrolled since the last move.
    ChooseToolAt(point);
    if (m_tool != PictureTool::Crop)
        return true;

    CConfiguration& config = Config();
    const bool thumbnail = config.m_stat.m_thumbnailView;
    // A thumbnail selects its own area wherever it is pressed, the whole-image view only a frame
    // that was hit. A press on empty ground there leaves the selection alone, since it may begin a
    // new frame.
    if (thumbnail || m_hitZone != kZoneNone)
        config.SelectArea(thumbnail ? m_area : m_hitArea, keys & MK_CONTROL);
    GetParent().Invalidate(false);
    Invalidate(false);
    // With Ctrl, a thumbnail's area may not be the current one after the press; no drag may start
    // on it then.
    return !thumbnail || m_area == config.m_stat.m_currentArea;
}

void CPicWnd::OnLButtonDown(UINT keys, CPoint point)
{
    if (App().m_noUI || !Press(keys, point))
        return;
    ::SetCapture(m_hWnd);
    m_dragging = true;
    m_dragRectDrawn = false;
}

void CPicWnd::OnLButtonDblClk(UINT keys, CPoint point)
{
    // If the view does not take the double-click, it is an ordinary press, so two quick clicks
    // with the magnifier zoom two steps.
    if (!MainView().ToggleEnlarged(m_area, keys))
        OnLButtonDown(keys, point);
}

void CPicWnd::DragFrame(CPoint point)
{
    // The system also reports moves when the mouse has not moved, and a mere click must change no frame.
    if (!m_dragRectDrawn && point == m_pressPoint)
        return;

    CConfiguration& config = Config();
    const CPoint to = ClientToImage(point);
    const bool isNew = m_hitZone == kZoneNone;
    // A new frame follows the current area's shape, since AddArea copies the settings from there.
    const auto shape = ShapeToKeep(config.GetArea(isNew ? kCurrentArea : m_hitArea));
    // Tested before AddArea, so that a drag that cannot take place leaves no area behind.
    if (!CanDragFrame(m_imageRect, shape))
        return;
    if (isNew)
    {
        // When zoomed in, a small move can end on the same document point. No area is added until
        // the frame would have some extent.
        const int area = to == m_anchor ? -1 : AddArea();
        if (area < 0)
            return;
        m_hitArea = area;
        m_hitZone = NewFrameZone(GetOrientation());
    }

    // Rectangle, zone and anchor all go back into the members, because the next move continues
    // from this result and not from the press.
    const FrameDrag drag = DragFrameTo({m_dragRect, m_hitZone, m_anchor}, to, m_imageRect, shape);
    m_dragRect = drag.rect;
    m_hitZone = drag.zone;
    m_anchor = drag.anchor;
    config.SetAreaQuad(QuadFromRect(m_dragRect), m_hitArea);
    // The picture beneath is held as it is now until the drag ends.
    if (!std::exchange(m_dragRectDrawn, true))
        UpdateBackdrop();
    Invalidate(false);
}

int CPicWnd::AddArea() const
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    // Enlarged and thumbnail views show one area, so drawing there replaces its frame and adds no
    // other.
    if (stat.m_zoomed)
        return config.ResolveArea(kCurrentArea);
    if (stat.m_thumbnailView)
        return m_area;

    const int index = config.AreaCount();
    // The index of the new area equals the present count: with 12 areas on the platen it is 12,
    // which is refused.
    if (index >= (stat.IsPlaten() ? kMaxPlatenAreas : kMaxAreas))
        return -1;
    // The sole area without a frame is the whole picture; the first frame drawn becomes its own
    // and the count stays 1.
    if (index == 1 && !config.GetArea(0).m_hasFrame)
        return 0;

    CAreaSetting& area = config.GetArea(index);
    // Must precede SelectArea, after which GetArea() would return the new area itself.
    area.CopySettingsFrom(config.GetArea());
    area.m_selected = FALSE;
    // With two areas the new one has index 2, and both its serial and the count become 3.
    area.m_frameSerial = stat.m_areaCount = index + 1;
    config.SelectArea(index);
    return index;
}

void CPicWnd::Pan(CPoint point)
{
    const PictureMapping mapping = GetMapping();
    const CSize pixels = mapping.ShownPixels();
    // Measured from the press and not from the last move, so that snapping errors do not add up. A
    // press at x 100 with the bar at 200 gives an origin of 300; moving to 90 asks for position
    // 210.
    const CSize wanted = m_panOrigin - point;
    SetScrollPosition({SnapScrollPosition(mapping.view.horizontal, pixels.cx, wanted.cx),
                       SnapScrollPosition(mapping.view.vertical, pixels.cy, wanted.cy)});
}

/// Also when the capture is taken away: what has been drawn so far is a frame, whose image comes with the
/// next that are fetched.
void CPicWnd::EndDrag()
{
    // Cleared first, because ReleaseCapture calls OnCaptureChanged before it returns, and that
    // second call must find nothing to do.
    if (!std::exchange(m_dragging, false))
        return;
    // When the capture was taken away, another window may hold it now and must keep it.
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    if (std::exchange(m_dragRectDrawn, false))
    {
        Config().GetArea(m_hitArea).m_hasFrame = TRUE;
        Invalidate(false);
    }
}

void CPicWnd::OnCaptureChanged()
{
    EndDrag();
}

void CPicWnd::OnLButtonUp(UINT, CPoint point)
{
    if (!m_dragging)
        return;
    // Ends the drag first, so that a frame just drawn has its m_hasFrame when FinishCrop processes
    // the preview.
    EndDrag();
    if (m_tool == PictureTool::Zoom)
        Zoom(+1, point);
    else if (m_tool == PictureTool::Crop)
        FinishCrop();
}

void CPicWnd::FinishCrop()
{
    CConfiguration& config = Config();
    CAreaSetting& own = config.GetArea(m_area);
    // Also true for a new frame, whose zone DragFrame has set. What remains is a click beside the
    // frames, which removes a thumbnail's frame if its size is free and does nothing in
    // whole-image view.
    if (m_hitZone != kZoneNone)
    {
        ReprocessPreview();
    }
    else if (config.m_stat.m_thumbnailView && own.m_hasFrame && own.IsFreeSize())
    {
        config.SetAreaQuad(QuadFromRect(m_imageRect), m_area);
        own.m_hasFrame = FALSE;
        ReprocessPreview();
    }
}

void CPicWnd::Zoom(int steps, CPoint point)
{
    STAT_BLOCK& stat = Config().m_stat;
    const int level = stat.m_zoomLevel + steps;
    if (level < 0 || level > kMaxZoomLevel)
        return;
    // Stored before the two calls, which both read the level from the configuration.
    stat.m_zoomLevel = level;
    SetToolCursor();
    UpdateScrollBars(point);
}

void CPicWnd::OnRButtonDown(WPARAM keys, LPARAM point)
{
    if (!App().m_noUI && !m_dragging)
        Press(static_cast<UINT>(keys), CPoint::FromLParam(point));
}

void CPicWnd::OnRButtonUp(WPARAM, LPARAM packedPoint)
{
    if (App().m_noUI || m_dragging)
        return;
    const STAT_BLOCK& stat = Config().m_stat;
    const CPoint point = CPoint::FromLParam(packedPoint);
    // Relies on the tool and zone of the last press or move. The menu is left out where
    // DeleteSelectedFrames would do nothing, and in thumbnail view.
    if (m_tool == PictureTool::Zoom)
        Zoom(-1, point);
    else if (m_tool == PictureTool::Crop && m_hitZone != kZoneNone && !stat.m_zoomed && !stat.m_thumbnailView)
        ShowFrameMenu(point);
}

void CPicWnd::ShowFrameMenu(CPoint point)
{
    const CMenu menu(::CreatePopupMenu());
    ::AppendMenuW(menu, MF_STRING, ID_DELETE_FRAMES, LoadResString(ID_DELETE_FRAMES).c_str());
    const CPoint at = ClientToScreen(point);
    const UINT flags = TPM_RETURNCMD | TPM_RIGHTBUTTON | (App().m_rtl ? TPM_LAYOUTRTL : 0);
    // TPM_RETURNCMD makes the call return the chosen command, or 0 if the menu is dismissed,
    // instead of sending WM_COMMAND.
    if (::TrackPopupMenu(menu, flags, at.x, at.y, 0, m_hWnd, nullptr) == ID_DELETE_FRAMES)
        DeleteSelectedFrames();
}
