#include "ui/controls/OneLineLabel.h"

#include "platform/Gdi.h"
#include "ui/controls/OwnerDrawing.h"

void COneLineLabel::OnSubclassed()
{
    ModifyStyle(SS_TYPEMASK, SS_OWNERDRAW | SS_NOPREFIX | SS_ENDELLIPSIS);
}

void COneLineLabel::DrawItem(const DRAWITEMSTRUCT& item)
{
    constexpr int kInset = 1; // The room for that pixel.
    const CRect rect = item.rcItem;
    if (rect.IsEmpty())
        return;
    const CBackBuffer dc(item.hDC, rect);
    FillWithParentBrush(dc, this);
    const CSelectObject font(dc, GetFont());
    ::SetBkMode(dc, TRANSPARENT);
    if (!IsWindowEnabled())
        ::SetTextColor(dc, ::GetSysColor(COLOR_GRAYTEXT));
    RECT text{rect.left + kInset, rect.top, rect.right - kInset, rect.bottom};
    // As the system's label draws it, where a mirrored window puts the left edge at the right; but a letter may
    // reach a pixel past the width that the text measures, so it is not clipped to that.
    ::DrawTextW(dc, GetWindowText().c_str(), -1, &text,
                DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS | DT_NOCLIP);
}
