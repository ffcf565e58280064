#include "ui/controls/CustomPicture.h"

#include "ui/Drawing.h"
#include "ui/ImageGeometry.h"
#include "ui/controls/OwnerDrawing.h"

#include <utility>

namespace
{
CPen CreateFramePen(FrameStyle style, int width)
{
    const int thickColor = style == FrameStyle::Highlight ? COLOR_HIGHLIGHT : COLOR_WINDOWFRAME;
    return CPen(::CreatePen(PS_SOLID, width,
                            ::GetSysColor(style == FrameStyle::Plain ? COLOR_3DDKSHADOW : thickColor)));
}
} // namespace

CCustomPicture::CCustomPicture() : CCustomControl(L"CustomPicture") {}

void CCustomPicture::SetFrameStyle(FrameStyle style)
{
    if (std::exchange(m_frameStyle, style) != style)
        Invalidate(false);
}

void CCustomPicture::SetBitmap(HBITMAP bitmap)
{
    m_bitmap = bitmap;
    Invalidate(false);
}

CRect CCustomPicture::GetPictureRoom() const
{
    constexpr int kPictureInset = 5;
    return GetClientRect().Inflated(-kPictureInset, -kPictureInset);
}

void CCustomPicture::OnPaint()
{
    const CPaintDC window(m_hWnd);
    const CBackBuffer dc(window, GetClientRect());
    FillWithParentBrush(dc, this);
    DrawFrame(dc);
    CopyBitmapStretched(dc, FitThumbnail(GetPictureRoom(), GetBitmapSize(m_bitmap)), m_bitmap);
}

void CCustomPicture::DrawFrame(HDC dc) const
{
    constexpr int kThickFrame = 3;
    constexpr int kCornerSize = 5;
    const int width = m_frameStyle == FrameStyle::Plain ? 1 : kThickFrame;
    const CPen pen = CreateFramePen(m_frameStyle, width);
    const CSelectObject selectedPen(dc, pen);
    const CSelectObject selectedBrush(dc, ::GetSysColorBrush(COLOR_BTNFACE));
    const CRect frame = GetClientRect().Inflated(-width / 2, -width / 2);
    ::RoundRect(dc, frame.left, frame.top, frame.right, frame.bottom, kCornerSize, kCornerSize);
}

void CCustomPicture::OnLButtonUp(UINT, CPoint)
{
    GetParent().PostMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0));
}
