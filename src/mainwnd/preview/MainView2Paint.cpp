// How the preview pane looks: a dark ground with the picture sunk into it, or with thumbnails on light cards.
#include "mainwnd/preview/MainView2.h"

#include "base/AppState.h"
#include "ids/Controls.h"

namespace
{
template <class Change>
COLORREF MapChannels(COLORREF color, Change change)
{
    return RGB(change(GetRValue(color)), change(GetGValue(color)), change(GetBValue(color)));
}

/// The shadow colour, but darker than the middle grey of the classic scheme.
COLORREF PaneColor()
{
    // Each channel is judged by itself: 128 becomes 102, while 160 stays as it is.
    return MapChannels(::GetSysColor(COLOR_BTNSHADOW), [](int value) { return value == 128 ? 102 : value; });
}

COLORREF TouchedColor()
{
    // Four fifths of each channel: 240 becomes 192.
    return MapChannels(::GetSysColor(COLOR_BTNFACE), [](int value) { return value * 4 / 5; });
}

COLORREF FocusColor()
{
    const COLORREF highlight = ::GetSysColor(COLOR_HIGHLIGHT);
    // The pane's ground comes from the shadow colour, so an equal highlight would hardly stand
    // out. It is then moved halfway to white: 128 becomes 191.
    if (highlight != ::GetSysColor(COLOR_BTNSHADOW))
        return highlight;
    return MapChannels(highlight, [](int value) { return (value + 255) / 2; });
}

/// The line lies inside the rectangle. Without a brush, nothing is filled.
void DrawRounded(HDC dc, const CRect& rect, int corner, int systemColor, int width, HBRUSH fill = nullptr)
{
    // Declared before the selections, so that it is destroyed after them: GDI does not delete a
    // pen that is still selected.
    const CPen pen(::CreatePen(PS_SOLID, width, ::GetSysColor(systemColor)));
    const CSelectObject selectedPen(dc, pen);
    const CSelectObject selectedBrush(dc, fill ? fill : ::GetStockObject(NULL_BRUSH));
    // GDI centres the pen on the line, so the line moves in by half the width: 2 for a pen of 5,
    // and 0 for a pen of 1.
    const CRect line = rect.Inflated(-width / 2, -width / 2);
    ::RoundRect(dc, line.left, line.top, line.right, line.bottom, corner, corner);
}

/// A raised rim with rounded corners, in which the picture lies sunken.
void DrawSunkenBorder(HDC dc, const CRect& picture)
{
    constexpr int kRim = 9;
    constexpr int kRadius = 8;
    const CRect edge = picture.Inflated(1, 1);
    // The light fill covers the picture and one pixel around it. The dark fill then spares the
    // last column and row, which leaves dark edges at the left and top and light ones at the right
    // and bottom.
    FillSolidRect(dc, edge, ::GetSysColor(COLOR_BTNHIGHLIGHT));
    FillSolidRect(dc, CRect(edge.left, edge.top, picture.right, picture.bottom),
                  ::GetSysColor(COLOR_3DDKSHADOW));

    const CRect rim = picture.Inflated(kRim, kRim);
    DrawRounded(dc, rim, 2 * kRadius, COLOR_3DDKSHADOW, 1);
    // The rim is already dark all round. The clip keeps the light line off the last 8 pixels at
    // the right and bottom, so that only the left and top turn light and the rim looks raised.
    const CSavedDC saved(dc);
    ::IntersectClipRect(dc, rim.left, rim.top, rim.right - kRadius, rim.bottom - kRadius);
    DrawRounded(dc, rim, 2 * kRadius, COLOR_BTNHIGHLIGHT, 1);
}
} // namespace

void CMainView2::CreateBrushes()
{
    m_paneBrush.Reset(::CreateSolidBrush(PaneColor()));
    m_touchedBrush.Reset(::CreateSolidBrush(TouchedColor()));
}

void CMainView2::OnThemeChanged()
{
    // The colours come from the system, so brushes made earlier may no longer match them.
    CreateBrushes();
    Invalidate(false);
    CAppPage::OnThemeChanged();
}

HBRUSH CMainView2::OnCtlColor(HDC dc, CWindow control, UINT message)
{
    const HBRUSH standard = CAppPage::OnCtlColor(dc, control, message);
    const int index = control.GetDlgCtrlID() - IDC_FIRST_PICTURE_CHECK;
    // Controls other than the check boxes sit directly on the pane and take its ground.
    if (index < 0 || index >= kMaxAreas)
        return m_paneBrush;
    if (!IsTouched(index))
        return standard;
    ::SetBkColor(dc, TouchedColor());
    // The text background is set to the same colour as the brush, or the label would stand in a
    // patch of another shade.
    return m_touchedBrush;
}

void CMainView2::OnPaint()
{
    const CPaintDC screen(m_hWnd);
    const CRect dirty = screen.GetPaintRect();
    // OnEraseBkgnd leaves the old contents in place, so the whole dirty part is filled here.
    // Drawing off the screen first keeps that fill from flickering.
    const CBackBuffer dc(screen, dirty);
    ::FillRect(dc, &dirty, m_paneBrush);
    DrawPaneFrame(dc);

    if (!Config().m_stat.m_thumbnailView)
    {
        // The rectangle is empty until GetZoomedImageSize has placed the picture.
        if (m_pictures[0] && !m_wholeImageRect.IsEmpty())
            DrawSunkenBorder(dc, m_wholeImageRect);
        return;
    }
    for (int index = 0; index < m_pictureCount; ++index)
    {
        if (CRect part;
            !m_pictures[index].IsWindowVisible() || !::IntersectRect(&part, &dirty, &m_cells[index]))
            continue;
        DrawCell(dc, index);
        CheckDlgButton(IDC_FIRST_PICTURE_CHECK + index, Config().GetArea(index).m_checked);
        // During a band OnMouseMove already invalidates the children within the changed part, so
        // repainting whole pictures here would be wasted work.
        if (!m_band)
            m_pictures[index].Invalidate(false);
    }
    // Last, so that the band lies over the cards.
    DrawRubberBand(dc, this);
}

void CMainView2::DrawPaneFrame(HDC dc) const
{
    const STAT_BLOCK& stat = Config().m_stat;
    const CRect client = GetClientRect();
    if (m_pictures[0].HasFocus() && (!stat.m_thumbnailView || stat.IsFeeder()))
    {
        // Filling all in the focus colour and then all but 2 pixels in the ground colour leaves a
        // frame. This wipes the pane, so it has to come before anything else is drawn on the
        // ground.
        FillSolidRect(dc, client, FocusColor());
        FillSolidRect(dc, client.Inflated(-2, -2), PaneColor());
    }
    const COLORREF shadow = ::GetSysColor(COLOR_3DDKSHADOW);
    FillSolidRect(dc, CRect(0, 0, client.right, 1), shadow);
    FillSolidRect(dc, CRect(client.right - 1, 0, client.right, client.bottom), shadow);
}

void CMainView2::DrawCell(HDC dc, int index) const
{
    constexpr int kCorner = 5;
    constexpr int kCurrentOutline = 5;
    constexpr int kSelectedOutline = 3;
    const CRect& cell = m_cells[index];
    DrawRounded(dc, cell, kCorner, COLOR_BTNSHADOW, 1,
                IsTouched(index) ? m_touchedBrush.Get() : ::GetSysColorBrush(COLOR_BTNFACE));
    // A card under the band shows only its darker fill. Its outline returns when the band leaves
    // it.
    if (App().m_noUI || IsTouched(index))
        return;

    // The current area is tested first, so it gets the thicker outline even if it is selected as
    // well.
    if (index == Config().m_stat.m_currentArea)
        DrawRounded(dc, cell, kCorner, COLOR_HIGHLIGHT, kCurrentOutline);
    else if (Config().GetArea(index).m_selected)
        DrawRounded(dc, cell, kCorner, COLOR_HIGHLIGHT, kSelectedOutline);
}

void CMainView2::DrawRubberBand(HDC dc, CWindow window) const
{
    constexpr int kThickness = 2;
    // The band is in the pane's coordinates and goes through the screen's to those of the window
    // drawn. For the pane itself that changes nothing.
    if (const CRect band = GetBandRect(); !band.IsEmpty())
        DrawDragRect(dc, window.ScreenToClient(ClientToScreen(band)), kThickness);
}
