#include "ui/controls/CustomStatic.h"

#include "ui/Drawing.h"
#include "ui/ImageGeometry.h"
#include "ui/controls/OwnerDrawing.h"

void CCustomStatic::SetImage(int imageId, ImageMode mode, COLORREF keyColor)
{
    if (imageId == m_imageId && mode == m_mode && keyColor == m_keyColor)
        return;
    m_imageId = imageId;
    m_mode = mode;
    m_keyColor = keyColor;
    // A blank label does not paint over the picture that it had, so its parent must.
    if (mode == ImageMode::Blank)
        GetParent().InvalidateRect(GetRectInParent());
    else
        Invalidate(false);
}

void CCustomStatic::OnSubclassed()
{
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW);
}

void CCustomStatic::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CRect rect = item.rcItem;
    if (m_mode == ImageMode::Blank || rect.IsEmpty())
        return;
    const CBackBuffer dc(item.hDC, rect);
    FillWithParentBrush(dc, this);

    const CBitmap image = LoadImageBitmap(m_imageId);
    const CSize size = GetBitmapSize(image);
    if (!image)
        DrawLabelText(dc, rect);
    else if (m_mode == ImageMode::NineGrid)
        DrawBitmapNineGrid(dc, FitScale(rect, size), image, m_keyColor, size.cx > size.cy);
    else if (m_mode == ImageMode::Scaled)
        DrawBitmapStretched(dc, FitLabelImage(rect, size), image, m_keyColor);
    else
        DrawBitmapStretched(dc, rect.Centered(size), image, m_keyColor);
}

void CCustomStatic::DrawLabelText(HDC dc, CRect rect) const
{
    const CSelectObject font(dc, GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    ::DrawTextW(dc, GetWindowText().c_str(), -1, &rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}
