#include "ui/controls/CustomSlider.h"

#include "ids/Images.h"
#include "ui/Drawing.h"
#include "ui/ImageGeometry.h"
#include "ui/WindowHelpers.h"
#include "ui/controls/OwnerDrawing.h"

#include <array>
#include <cstdlib>
#include <utility>

CCustomSlider::CCustomSlider() : CCustomControl(L"CustomSlider")
{
    BindMessage(WM_CANCELMODE, [this](WPARAM, LPARAM) {
        if (IsDragging())
            ::ReleaseCapture();
    });
}

void CCustomSlider::SetRange(int minimum, int maximum)
{
    m_model.minimum = minimum;
    m_model.maximum = maximum;
    Invalidate(false);
}

void CCustomSlider::SetThumbCount(int count)
{
    m_model.thumbCount = count > 1 ? static_cast<int>(m_model.values.size()) : 1;
    m_selectedThumb = 0;
    Invalidate(false);
}

void CCustomSlider::SetThumbWidth(int width)
{
    m_thumbWidth = width;
    Invalidate(false);
}

bool CCustomSlider::SetValue(int value, int thumb)
{
    if (std::exchange(m_model.values.at(thumb), value) == value)
        return false;
    Invalidate(false);
    return true;
}

void CCustomSlider::OnSubclassed()
{
    if (m_thumbWidth == 0)
        m_thumbWidth = GetEightDialogUnitsWidth(GetParent());
}

SliderTrack CCustomSlider::GetTrack() const
{
    return {.width = GetClientRect().Width(), .margin = m_thumbWidth, .mirrored = IsMirrored()};
}

void CCustomSlider::OnPaint()
{
    const CPaintDC window(m_hWnd);
    const CBackBuffer dc(window, GetClientRect());
    FillWithParentBrush(dc, this);
    if (!GetTrack().HasRoom())
        return;
    for (int thumb = 0; thumb < m_model.thumbCount; ++thumb)
        DrawThumb(dc, thumb);
}

void CCustomSlider::DrawThumb(HDC dc, int thumb) const
{
    constexpr std::array kImages{IDB_THUMB_SHADOW, IDB_THUMB_MIDTONE, IDB_THUMB_HIGHLIGHT};
    const CBitmap image = LoadImageBitmap(kImages.at(thumb));
    const int centre = XFromValue(GetValue(thumb)) + (IsMirrored() ? -1 : 1);
    const CRect box(centre - m_thumbWidth, 0, centre + m_thumbWidth, GetClientRect().bottom);
    DrawBitmapStretched(dc, FitThumb(box, GetBitmapSize(image)), image);
}

void CCustomSlider::OnLButtonDown(UINT, CPoint point)
{
    if (!GetTrack().HasRoom())
        return;
    m_selectedThumb = m_model.NearestThumb(point.x, GetTrack());
    m_pressedAt = point.x;
    ::SetCapture(m_hWnd);
    if (std::abs(XFromValue(GetValue(m_selectedThumb)) - point.x) >= m_thumbWidth)
        TrackThumb(point.x);
}

void CCustomSlider::OnMouseMove(UINT, CPoint point)
{
    // The system reports a move on taking the capture, which must not shift a thumb that was only clicked.
    constexpr int kClickTolerance = 1;
    if (!IsDragging() || (m_pressedAt && std::abs(point.x - *m_pressedAt) <= kClickTolerance))
        return;
    m_pressedAt.reset();
    TrackThumb(point.x);
}

void CCustomSlider::OnLButtonUp(UINT, CPoint)
{
    if (!IsDragging())
        return;
    ::ReleaseCapture();
    NotifyParent(SB_ENDSCROLL);
}

void CCustomSlider::TrackThumb(int x)
{
    if (m_trackingLock || !GetTrack().HasRoom())
        return;
    m_model.Drag(m_selectedThumb, ValueFromX(x));
    Invalidate(false);
    NotifyParent(SB_THUMBTRACK);
}

void CCustomSlider::NotifyParent(UINT code) const
{
    GetParent().SendMessage(WM_VSCROLL, MAKEWPARAM(code, GetValue(m_selectedThumb)),
                            reinterpret_cast<LPARAM>(m_hWnd));
}
