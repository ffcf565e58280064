#include "ui/controls/TextLabels.h"

#include "platform/Gdi.h"
#include "ui/controls/OwnerDrawing.h"

void CTextLabel::OnSubclassed()
{
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW | m_styles);
}

void CTextLabel::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CRect rect = item.rcItem;
    if (rect.IsEmpty())
        return;
    const CBackBuffer dc(item.hDC, rect);
    FillWithParentBrush(dc, this);
    const CSelectObject font(dc, GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled())
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    // A mirrored window puts the left edge at the right, as it does for the system's label.
    RECT text{rect.left + m_inset, rect.top, rect.right - m_inset, rect.bottom};
    ::DrawTextW(dc, GetWindowText().c_str(), -1, &text, Format());
}

UINT CParagraphLabel::Format() const
{
    return CTextLabel::Format() | (IsMirrored() ? DT_RTLREADING : 0);
}
