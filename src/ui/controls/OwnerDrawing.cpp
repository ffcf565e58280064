/*
 * Paints a control's background with the brush that its parent returns for a label, and tracks
 * when the mouse enters and leaves.
 */
#include "ui/controls/OwnerDrawing.h"

#include <utility>

void FillWithParentBrush(HDC dc, CWindow control)
{
    const auto brush = reinterpret_cast<HBRUSH>(control.GetParent().SendMessage(
        WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(control.m_hWnd)));
    const CRect client = control.GetClientRect();
    ::FillRect(dc, &client, brush ? brush : ::GetSysColorBrush(COLOR_BTNFACE));
}

bool ShowsFocusRect(UINT itemState)
{
    return (itemState & ODS_FOCUS) && !(itemState & ODS_NOFOCUSRECT);
}

void HoverTracker::OnMouseMove(CWindow control)
{
    // Windows reports a leave once per request, so the first move of each visit asks anew.
    if (std::exchange(m_hovering, true))
        return;
    control.TrackMouseLeave();
    control.Invalidate(false);
}

void HoverTracker::OnMouseLeave(CWindow control)
{
    m_hovering = false;
    control.Invalidate(false);
}
