#include "ui/AppPage.h"

#include "ui/WindowHelpers.h"

std::optional<TabKey> AsTabKey(const MSG& msg)
{
    if (msg.message != WM_KEYDOWN || msg.wParam != VK_TAB)
        return std::nullopt;
    return TabKey{.forward = !IsKeyDown(VK_SHIFT), .withControl = IsKeyDown(VK_CONTROL)};
}

CAppPage::CAppPage(int templateId, DialogStyle style) : CAppDialog(templateId, nullptr, style) {}

bool CAppPage::StepFocus(bool forward) const
{
    const CWindow from = ::GetFocus();
    if (forward)
        NextDlgCtrl();
    else
        PrevDlgCtrl();
    return CompareControlOrder(::GetFocus(), CollectChildIds(this), from, forward);
}

HBRUSH CAppPage::OnCtlColor(HDC dc, CWindow control, UINT message)
{
    const HBRUSH standard = CAppDialog::OnCtlColor(dc, control, message);
    // A disabled edit asks as a label does.
    const bool field =
        message == WM_CTLCOLOREDIT || message == WM_CTLCOLORLISTBOX || control.IsOfClass(WC_EDITW);
    if (field || !m_background || !m_background->Get())
        return standard;

    const CPoint place = ScreenToClient(control.GetWindowRect()).TopLeft() + GetBackgroundOffset();
    ::SetBrushOrgEx(dc, -place.x, -place.y, nullptr);
    ::SetBkMode(dc, TRANSPARENT);
    if (m_highlightBoldLabels && message == WM_CTLCOLORSTATIC && HasBoldFont(control))
        ::SetTextColor(dc, ::GetSysColor(COLOR_HIGHLIGHT));
    return *m_background;
}
