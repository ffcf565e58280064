// The preview pane under the mouse and the keys: scrolling, selecting thumbnails, and moving the focus.
#include "mainwnd/preview/MainView2.h"

#include "base/AppState.h"
#include "ids/Controls.h"
#include "mainwnd/MainPage.h"
#include "mainwnd/MainTool.h"
#include "mainwnd/MainWindow.h"

#include <cstdlib>
#include <vector>

namespace
{
bool IsArrowKey(UINT key)
{
    return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN;
}

/// A hand that shakes while it clicks does not mean to drag.
bool IsRealMove(CSize move)
{
    return std::abs(move.cx) >= ::GetSystemMetrics(SM_CXDRAG) ||
           std::abs(move.cy) >= ::GetSystemMetrics(SM_CYDRAG);
}

bool Touches(const CRect& band, const CRect& cell)
{
    // The band counts its right and bottom edges as its own, so one without width still touches. A
    // band with left and right both at 50 meets a cell from 40 to 60, where IntersectRect would
    // find nothing.
    return band.left < cell.right && band.right >= cell.left && band.top < cell.bottom &&
           band.bottom >= cell.top;
}
} // namespace

void CMainView2::OnVScroll(UINT code, int position, CWindow)
{
    ScrollTo(ScrollGrid(m_scroll, code, position));
}

void CMainView2::OnMouseWheel(int delta, CPoint)
{
    // One wheel message scrolls by a page of the grid, however large delta is.
    OnVScroll(delta > 0 ? SB_PAGEUP : SB_PAGEDOWN, 0, nullptr);
}

void CMainView2::ScrollTo(int position)
{
    // Returning when the clamped position is unchanged spares a full repaint at either end of the
    // grid.
    if (!GridScrolls() || m_scroll.Clamp(position) == m_scroll.position)
        return;
    m_scroll.position = m_scroll.Clamp(position);
    ::SetScrollPos(m_hWnd, SB_VERT, m_scroll.position, TRUE);
    // Needs the new position, from which it works out m_cells and moves the windows.
    PlaceThumbnails();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

std::optional<int> CMainView2::ThumbnailAt(CPoint point) const
{
    for (int index = 0; index < m_pictureCount; ++index)
    {
        // Visibility is checked as well, because EnsureThumbnails gives cells to thumbnails that
        // are still hidden.
        if (m_cells[index].Contains(point) && m_pictures[index].IsWindowVisible())
            return index;
    }
    return std::nullopt;
}

void CMainView2::OnLButtonDown(UINT keys, CPoint point)
{
    CConfiguration& config = Config();
    // Comes before the return below, so that a click on the pane brings the keys here in either
    // view.
    FocusCurrentPicture();
    if (App().m_noUI || m_pictureCount == 0 || !config.m_stat.m_thumbnailView ||
        config.m_stat.m_singleThumbnail)
        return;

    if (const auto index = ThumbnailAt(point))
    {
        config.SelectArea(*index, keys & MK_CONTROL);
        m_checkBoxes[*index].SetFocus();
        Invalidate(false);
    }
    // A band can also start on the ground between the cards, but there must be at least two areas
    // to select from.
    if (config.AreaCount() > 1)
    {
        ::SetCapture(m_hWnd);
        // Adding the scroll position turns the point into grid coordinates: a click at y = 30 with
        // the grid scrolled by 100 is kept as 130.
        m_band = RubberBand{point + CSize(0, m_scroll.position), std::nullopt, {}};
    }
}

CRect CMainView2::GetBandRect() const
{
    // Without a real move the rectangle is empty, so a plain click draws no band.
    if (!m_band || !m_band->end)
        return {};
    return RectBetween(m_band->start, *m_band->end).Offset(0, -m_scroll.position);
}

void CMainView2::OnMouseMove(UINT, CPoint point)
{
    if (!m_band)
        return;
    // Scrolls by a line for each move above or below the pane. It has to come before `end` is
    // worked out, which depends on the new position.
    if (point.y < 0 || point.y >= GetClientRect().bottom)
        OnVScroll(point.y < 0 ? SB_LINEUP : SB_LINEDOWN, 0, nullptr);

    const CPoint end = point + CSize(0, m_scroll.position);
    // The threshold counts only until `end` is set. After that the band may shrink back to its
    // start and remains a band.
    if (!m_band->end && !IsRealMove(end - m_band->start))
        return;

    // Collects what has to be repainted: the old band, the new one, and the cells that change
    // colour because the band has reached or left them.
    CRect changed = GetBandRect();
    m_band->end = end;
    const CRect band = GetBandRect();
    ::UnionRect(&changed, &changed, &band);
    for (int index = 0; index < m_pictureCount; ++index)
    {
        const bool touched = Touches(band, m_cells[index]);
        if (touched != m_band->touched[index])
            ::UnionRect(&changed, &changed, &m_cells[index]);
        m_band->touched[index] = touched;
    }
    ::RedrawWindow(m_hWnd, &changed, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CMainView2::OnLButtonUp(UINT keys, CPoint)
{
    if (!m_band)
        return;
    // Done before EndRubberBand, which discards the flags. After a click without a real move, no
    // flag is set.
    Config().SetAreaSelection(m_band->touched, keys & MK_CONTROL);
    EndRubberBand();
}

void CMainView2::OnCaptureChanged()
{
    EndRubberBand();
}

void CMainView2::EndRubberBand()
{
    if (!m_band)
        return;
    // The band goes first, because ReleaseCapture sends WM_CAPTURECHANGED before it returns. That
    // leads back here through OnCaptureChanged, which then finds no band and stops.
    m_band.reset();
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ::RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
}

void CMainView2::OnLButtonDblClk(UINT keys, CPoint point)
{
    // While a thumbnail is enlarged, a double click anywhere on the pane's own ground leads back
    // to the grid.
    if (Config().m_stat.m_singleThumbnail)
        ToggleEnlarged(Config().ResolveArea(kCurrentArea), keys);
    else if (const auto index = ThumbnailAt(point))
        ToggleEnlarged(*index, keys);
}

bool CMainView2::ToggleEnlarged(int area, UINT keys)
{
    CConfiguration& config = Config();
    STAT_BLOCK& stat = config.m_stat;
    if (!stat.HasThumbnails() || config.AreaCount() < 2 || (keys & MK_CONTROL))
        return false;
    // ApplySingleThumbnailZoom works from this flag and from the current area, so both are set
    // before it is called.
    stat.m_singleThumbnail = !stat.m_singleThumbnail;
    config.SelectArea(area);
    ApplySingleThumbnailZoom();
    return true;
}

bool CMainView2::PreTranslateMessage(MSG& msg)
{
    return (msg.message == WM_KEYDOWN && OnKey(msg)) || CAppPage::PreTranslateMessage(msg);
}

bool CMainView2::OnKey(const MSG& msg)
{
    const STAT_BLOCK& stat = Config().m_stat;
    const auto tab = AsTabKey(msg);
    if (tab && tab->withControl)
    {
        // Ctrl+Tab leaves the pane. The key counts as handled even in compact mode, where going
        // backwards moves nothing.
        if (tab->forward)
            MainPage().FocusTabs();
        else if (!stat.IsCompactMode())
            MainTool().SetFocus();
        return true;
    }
    if (msg.wParam == VK_ESCAPE && m_band)
    {
        EndRubberBand();
        return true;
    }
    if (!stat.m_thumbnailView)
        return false;

    // A picture that has the focus and a frame keeps the arrows, to move that frame.
    if (msg.hwnd == GetPicture() && Config().GetArea().m_hasFrame && IsArrowKey(msg.wParam))
        return false;
    // StepInRing knows Tab only as a step forward, so Shift+Tab is passed on as the left arrow.
    const UINT key = tab && !tab->forward ? VK_LEFT : static_cast<UINT>(msg.wParam);
    return stat.m_singleThumbnail ? MoveFocusAroundEnlarged(msg.hwnd, key) : MoveFocusInGrid(msg.hwnd, key);
}

bool CMainView2::MoveFocusInGrid(CWindow from, UINT key)
{
    const int box = from.GetDlgCtrlID() - IDC_FIRST_PICTURE_CHECK;
    // When the key comes from a picture or another window, the step starts at the current area.
    const bool fromBox = box >= 0 && box < m_pictureCount;
    const auto index = StepInGrid(fromBox ? box : Config().ResolveArea(kCurrentArea), m_pictureCount, key);
    if (!index)
        return false;

    // A copy, since ScrollTo rewrites m_cells.
    const CRect cell = m_cells[*index];
    // Scrolls just far enough to bring the cell into view. A cell 200 high at top 650 in a pane of
    // 800 would be moved to 600, so the grid scrolls on by 50.
    ScrollTo(m_scroll.position + cell.top - cell.MovedInto(GetClientRect()).top);
    GotoDlgCtrl(m_checkBoxes[*index]);
    return true;
}

bool CMainView2::MoveFocusAroundEnlarged(CWindow from, UINT key)
{
    // The ring is the check box, then the two buttons if they are shown. Alone in it, the check
    // box is its own neighbour.
    std::vector<HWND> ring{m_checkBoxes[Config().ResolveArea(kCurrentArea)]};
    if (m_previous.IsWindowVisible())
        ring.insert(ring.end(), {m_previous, m_next});

    const auto found = std::ranges::find(ring, from.m_hWnd);
    // A window outside the ring, such as the picture, counts as the check box: the right arrow
    // then leads to position 1, m_previous.
    const int position = found == ring.end() ? 0 : static_cast<int>(found - ring.begin());
    const auto index = StepInRing(position, static_cast<int>(ring.size()), key);
    if (index)
        GotoDlgCtrl(ring[*index]);
    // False for keys that StepInRing does not know, which then go on to the base class.
    return index.has_value();
}
