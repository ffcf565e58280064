#include "ui/PanelScroller.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr int kLinesPerPage = 3;

int LineHeight()
{
    return HIWORD(::GetDialogBaseUnits());
}
} // namespace

void PanelScroller::Attach(CWindow panel, UnneededBar unneededBar)
{
    *this = {};
    m_panel = panel;
    m_unneededBar = unneededBar;
}

void PanelScroller::SetContentHeight(int height)
{
    m_contentHeight = height;
    m_prevScrollPos = 0;
    UpdateScrollBar();
}

void PanelScroller::UpdateScrollBar()
{
    if (!m_panel)
        return;
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | (m_unneededBar == UnneededBar::Disabled ? SIF_DISABLENOSCROLL : 0);
    // The range includes its last row; one more would show a bar that cannot move.
    info.nMax = std::max(0, m_contentHeight - 1);
    info.nPage = PageHeight();
    ::SetScrollInfo(m_panel, SB_VERT, &info, TRUE);
    ScrollTo(m_scrollPos);
}

void PanelScroller::OnVScroll(UINT code, int thumbPosition)
{
    switch (code)
    {
    case SB_LINEUP:
        return ScrollTo(m_scrollPos - LineHeight());
    case SB_LINEDOWN:
        return ScrollTo(m_scrollPos + LineHeight());
    case SB_PAGEUP:
        return ScrollTo(m_scrollPos - kLinesPerPage * LineHeight());
    case SB_PAGEDOWN:
        return ScrollTo(m_scrollPos + kLinesPerPage * LineHeight());
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return ScrollTo(thumbPosition);
    case SB_TOP:
        return ScrollTo(0);
    case SB_BOTTOM:
        return ScrollTo(m_contentHeight);
    default:
        return;
    }
}

void PanelScroller::OnMouseWheel(int delta)
{
    OnVScroll(delta > 0 ? SB_LINEUP : SB_LINEDOWN, 0);
}

void PanelScroller::ScrollFocusIntoView()
{
    const CWindow focus = ::GetFocus();
    if (!::IsChild(m_panel, focus))
        return;
    const RECT rect = m_panel.ScreenToClient(focus.GetWindowRect());
    const int margin = LineHeight() / 4;
    if (rect.top < 0)
        ScrollTo(m_scrollPos + rect.top - margin);
    else if (rect.bottom > PageHeight())
        ScrollTo(m_scrollPos + rect.bottom - PageHeight() + margin);
}

void PanelScroller::ScrollTo(int position)
{
    if (!m_panel)
        return;
    m_scrollPos = std::clamp(position, 0, std::max(0, m_contentHeight - PageHeight()));
    if (::GetScrollPos(m_panel, SB_VERT) != m_scrollPos)
        ::SetScrollPos(m_panel, SB_VERT, m_scrollPos, TRUE);
    if (const int distance = std::exchange(m_prevScrollPos, m_scrollPos) - m_scrollPos; distance != 0)
    {
        ::ScrollWindow(m_panel, 0, distance, nullptr, nullptr);
        ::UpdateWindow(m_panel);
    }
}

int PanelScroller::PageHeight() const
{
    const CRect client = m_panel.GetClientRect();
    return client.bottom;
}
