/*
 * Turns window messages into scroll positions, focus repaints and keyboard moves of the crop frame
 * for one picture. Points are converted by a PictureMapping that is built afresh at each use from
 * m_imageRect, the configuration and the scroll state, so nothing has to keep a mapping up to
 * date. m_imageRect itself is a copy, read again on a resize or by UpdateImageRect. A changed
 * frame is written to the configuration first, and ReprocessPreview is called after that.
 */
#include "mainwnd/preview/PicWnd.h"

#include "base/AppState.h"
#include "ids/Controls.h"
#include "mainwnd/MainWindow.h"
#include "mainwnd/PreviewCommands.h"
#include "mainwnd/preview/MainView2.h"
#include "model/Configuration.h"
#include "model/Geometry.h"

void ShowScrollState(CWindow window, int bar, const ScrollState& state, bool show)
{
    if (show)
    {
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        // With SIF_DISABLENOSCROLL a bar that has nothing to scroll is greyed and not removed, so
        // ShowScrollBar below alone decides whether it is seen.
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        info.nMax = state.range;
        info.nPage = static_cast<UINT>(state.page);
        info.nPos = state.position;
        ::SetScrollInfo(window, bar, &info, TRUE);
    }
    ::ShowScrollBar(window, bar, show);
}

CPicWnd::CPicWnd()
{
    // Without this answer a dialog's keyboard handling would use the arrow keys to move the focus,
    // and OnKeyDown would not get them.
    BindMessage(WM_GETDLGCODE, [](WPARAM, LPARAM) -> LRESULT { return DLGC_WANTARROWS; });
    BindMessage(WM_RBUTTONDOWN, &CPicWnd::OnRButtonDown);
    // The second press of a quick pair comes as a double-click; handled as a press, it lets each
    // of two fast right clicks count.
    BindMessage(WM_RBUTTONDBLCLK, &CPicWnd::OnRButtonDown);
    BindMessage(WM_RBUTTONUP, &CPicWnd::OnRButtonUp);
}

bool CPicWnd::Create(CWindow pane, int area)
{
    // Set before the window is created, because OnSize can run before CreateEx returns and reads
    // this area's bounds.
    m_area = area;
    return CreateEx(0, nullptr, WS_CHILD | WS_CLIPSIBLINGS | WS_TABSTOP, {}, pane, IDC_FIRST_PICTURE + area);
}

int CPicWnd::OnCreate()
{
    // The image is never mirrored with the language.
    if (App().m_rtl)
        ModifyStyleEx(WS_EX_LAYOUTRTL, WS_EX_LEFTSCROLLBAR);
    CreateFrameBrush();
    // The object can get a second window, which starts without bars whatever the last one showed.
    m_hScrollShown = m_vScrollShown = false;
    m_tool = App().m_noUI || Config().m_stat.IsFeeder() ? PictureTool::Arrow : PictureTool::Crop;
    return CWnd::OnCreate();
}

void CPicWnd::OnDestroy()
{
    m_backdrop.Reset(); // The object may outlive its window.
    CWnd::OnDestroy();
}

void CPicWnd::OnSize(UINT, CSize)
{
    UpdateImageRect();
}

void CPicWnd::UpdateImageRect()
{
    m_imageRect = QuadBoundingRect(Config().GetAreaBounds(m_area));
    Invalidate(false);
}

int CPicWnd::GetOrientation() const
{
    return Config().GetArea(m_area).m_orientation;
}

CSize CPicWnd::GetShownImageSize() const
{
    return OrientSize(GetOrientation(), m_imageRect.Size());
}

ViewInfo CPicWnd::GetViewInfo() const
{
    // A direction without a bar has its range equal to its page: a client 400 wide gives 400, 400
    // and position 0. What m_scroll still holds for it is ignored.
    const CRect client = GetClientRect();
    return {m_hScrollShown ? m_scroll.horizontal : ScrollState{client.Width(), client.Width(), 0},
            m_vScrollShown ? m_scroll.vertical : ScrollState{client.Height(), client.Height(), 0}};
}

PictureMapping CPicWnd::GetMapping() const
{
    return {m_imageRect, Config().GetPreviewResolution(), GetOrientation(), GetClientRect().Size(),
            GetViewInfo()};
}

std::vector<ShownFrame> CPicWnd::GetShownFrames() const
{
    const CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    // Thumbnail view takes precedence: with both flags set, the one frame is that of m_area and
    // not of the current area.
    const bool onlyOne = stat.m_thumbnailView || stat.m_zoomed;
    const int theOne = stat.m_thumbnailView ? m_area : config.ResolveArea(kCurrentArea);

    std::vector<ShownFrame> frames;
    for (int n = 0; n < config.AreaCount(); ++n)
    {
        const CAreaSetting& area = config.GetArea(n);
        if (area.m_hasFrame && (!onlyOne || n == theOne))
            frames.push_back({n, area.m_frameSerial, QuadBoundingRect(config.GetAreaQuad(n))});
    }
    return frames;
}

CPoint CPicWnd::ClientToImage(CPoint client) const
{
    return GetMapping().ToImage(client);
}

int CPicWnd::AreaFromPoint(CPoint client) const
{
    if (const auto hit = HitTestFrames(GetShownFrames(), GetMapping(), client))
        return hit->area;
    // An area without a frame is the whole of its picture.
    const int area = Config().ResolveArea(Config().m_stat.m_thumbnailView ? m_area : kCurrentArea);
    // If the area has a frame, the point has already missed it in the hit test above.
    return Config().GetArea(area).m_hasFrame ? -1 : area;
}

void CPicWnd::UpdateScrollBars(CPoint fixed)
{
    if (!m_hWnd)
        return;
    const STAT_BLOCK& stat = Config().m_stat;
    // Must be read before the two flags change, since GetViewInfo depends on them.
    const ViewInfo old = GetViewInfo();
    // Thumbnails get two zero sizes, which are equal, so both bars go away below.
    const auto [picture, zoomed] = stat.m_thumbnailView
                                       ? ZoomedImageSize{}
                                       : MainView().GetZoomedImageSize(ZoomPercent(stat.m_zoomLevel), m_area);
    m_hScrollShown = zoomed.cx != picture.Width();
    m_vScrollShown = zoomed.cy != picture.Height();

    // Two bars shorten each other's page; a single one runs along the full extent. With a metric
    // of 17, a picture 400 wide has a page of 383 if both show and 400 if only one does.
    const auto page = [this](int extent, int otherBar) {
        return std::max(m_hScrollShown && m_vScrollShown ? extent - ::GetSystemMetrics(otherBar) : extent, 0);
    };
    m_scroll = {ZoomScrollState(old.horizontal, zoomed.cx, page(picture.Width(), SM_CXHSCROLL), fixed.x),
                ZoomScrollState(old.vertical, zoomed.cy, page(picture.Height(), SM_CYVSCROLL), fixed.y)};
    // Showing or hiding a bar changes the client area and can call OnSize at once. The flags and
    // m_scroll are final by now, and OnSize does not lead back here.
    ShowScrollState(this, SB_HORZ, m_scroll.horizontal, m_hScrollShown);
    ShowScrollState(this, SB_VERT, m_scroll.vertical, m_vScrollShown);
    Invalidate(false);
}

void CPicWnd::SetScrollPosition(CPoint position)
{
    // Compares after clamping, so a request past the end, made at the end, costs no repaint.
    const auto move = [this](int bar, ScrollState& state, int wanted) {
        if (state.position == state.Clamp(wanted))
            return;
        state.position = state.Clamp(wanted);
        ::SetScrollPos(m_hWnd, bar, state.position, TRUE);
        Invalidate(false);
    };
    if (m_hScrollShown)
        move(SB_HORZ, m_scroll.horizontal, position.x);
    if (m_vScrollShown)
        move(SB_VERT, m_scroll.vertical, position.y);
}

void CPicWnd::OnHScroll(UINT code, int position, CWindow)
{
    // The other direction is handed its present position, which SetScrollPosition recognises as no
    // change.
    const PictureMapping mapping = GetMapping();
    SetScrollPosition({ScrollPicture(mapping.view.horizontal, mapping.ShownPixels().cx, code, position),
                       mapping.view.vertical.position});
}

void CPicWnd::OnVScroll(UINT code, int position, CWindow)
{
    const PictureMapping mapping = GetMapping();
    SetScrollPosition({mapping.view.horizontal.position,
                       ScrollPicture(mapping.view.vertical, mapping.ShownPixels().cy, code, position)});
}

void CPicWnd::OnMouseWheel(int delta, CPoint)
{
    if (Config().m_stat.m_thumbnailView)
        Default(); // On to the pane, which scrolls its grid.
    else
        OnVScroll(delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
}

// The pane's border shows whether the picture has the focus.

void CPicWnd::OnSetFocus()
{
    GetParent().Invalidate(false);
}

void CPicWnd::OnKillFocus()
{
    GetParent().Invalidate(false);
}

void CPicWnd::OnKeyDown(UINT key)
{
    CConfiguration& config = Config();
    // Each thumbnail is a window of its own, and only the one that shows the current area may move
    // its frame.
    const bool ownsCurrentArea = !config.m_stat.m_thumbnailView || m_area == config.m_stat.m_currentArea;
    const CRect frame = QuadBoundingRect(config.GetAreaQuad());
    const CRect moved = NudgeFrame(frame, key, GetOrientation(), m_imageRect);
    // A drag computes the frame from its own stored rectangle, so keys are ignored until it ends.
    // An unchanged frame means that the key does nothing here or that there is no room, and the
    // preview is not processed again.
    if (m_dragging || !ownsCurrentArea || moved == frame)
        return;
    config.SetAreaQuad(QuadFromRect(moved));
    ReprocessPreview();
}

void CPicWnd::DeleteSelectedFrames()
{
    CConfiguration& config = Config();
    if (!m_hWnd || config.m_stat.m_zoomed)
        return;
    // Comes before the test below, because ending a drag can give its area the m_hasFrame that is
    // read there.
    EndDrag();
    // A single area without a frame stands for the whole picture, so there is nothing to delete.
    if (config.AreaCount() == 1 && !config.GetArea(0).m_hasFrame)
        return;

    config.DeleteSelectedAreas();
    ReprocessPreview();
    // The zone may belong to a frame that is gone. The arrow stays until the next mouse move
    // chooses a tool again.
    m_tool = PictureTool::Arrow;
    m_hitZone = kZoneNone;
    SetToolCursor();
}
