#include "ui/WindowHelpers.h"

#include "base/Strings.h"
#include "ids/Controls.h"
#include "platform/Gdi.h"
#include "platform/Module.h"
#include "platform/Scope.h"

#include <algorithm>

namespace
{
BOOL CALLBACK CollectChildWindowsProc(HWND child, LPARAM windows)
{
    return CatchAll(FALSE, [&] {
        reinterpret_cast<std::vector<CWindow>*>(windows)->emplace_back(child);
        return TRUE;
    });
}
} // namespace

std::vector<CWindow> CollectChildWindows(CWindow parent)
{
    std::vector<CWindow> windows;
    // A null parent would stand for the desktop.
    if (parent)
        ::EnumChildWindows(parent, CollectChildWindowsProc, reinterpret_cast<LPARAM>(&windows));
    return windows;
}

std::vector<CWindow> CollectDirectChildWindows(CWindow parent)
{
    std::vector<CWindow> windows;
    if (!parent)
        return windows;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        windows.emplace_back(child);
    return windows;
}

std::vector<int> CollectChildIds(CWindow parent)
{
    std::vector<int> ids;
    for (const CWindow child : CollectChildWindows(parent))
        ids.push_back(::GetDlgCtrlID(child));
    return ids;
}

bool CompareControlOrder(CWindow first, std::span<const int> tabOrder, CWindow second, bool forward)
{
    if (first == second)
        return true;
    const auto firstPlace = std::ranges::find(tabOrder, ::GetDlgCtrlID(first));
    const auto secondPlace = std::ranges::find(tabOrder, ::GetDlgCtrlID(second));
    return forward ? firstPlace < secondPlace : firstPlace > secondPlace;
}

void SetTabOrder(CWindow dialog, std::span<const int> controlIds)
{
    for (const int id : controlIds)
    {
        if (const CWindow control = dialog.GetDlgItem(id))
            ::SetWindowPos(control, HWND_BOTTOM, 0, 0, 0, 0,
                           SWP_NOACTIVATE | SWP_NOREDRAW | SWP_NOMOVE | SWP_NOSIZE);
    }
}

int GetEightDialogUnitsWidth(CWindow dialog)
{
    return FromDialogUnits(dialog, {8, 8}).cx;
}

CSize FromDialogUnits(CWindow dialog, CSize units)
{
    RECT rect{0, 0, units.cx, units.cy};
    ::MapDialogRect(dialog, &rect);
    return {rect.right, rect.bottom};
}

void SwapWindowPositions(CWindow first, CWindow second)
{
    const RECT firstRect = first.GetRectInParent();
    first.MoveWindow(second.GetRectInParent(), false);
    second.MoveWindow(firstRect, false);
}

void SwapWindowTexts(CWindow first, CWindow second)
{
    const std::wstring firstText = first.GetWindowText();
    first.SetWindowText(second.GetWindowText());
    second.SetWindowText(firstText);
}

void SetDlgItemTextIfChanged(CWindow dialog, int controlId, const std::wstring& text)
{
    const CWindow control = dialog.GetDlgItem(controlId);
    if (control && control.GetWindowText() != text)
        control.SetWindowText(text);
}

void SetDlgItemTextById(CWindow dialog, int controlId, int stringId)
{
    SetDlgItemTextIfChanged(dialog, controlId, LoadResString(stringId));
}

void EnableControl(CWindow control, bool enable)
{
    if (!control || control.IsWindowEnabled() == enable)
        return;
    const CWindow focus = ::GetFocus();
    if (!enable && (focus == control || ::IsChild(control, focus)))
        ::SendMessageW(::GetParent(control), WM_NEXTDLGCTL, 0, FALSE);
    ::EnableWindow(control, enable);
}

void ShowFromAnyThread(CWindow window, bool show)
{
    if (::GetWindowThreadProcessId(window, nullptr) == ::GetCurrentThreadId())
        ShowControl(window, show);
    else if (window)
        ::ShowWindowAsync(window, show ? SW_SHOW : SW_HIDE);
}

void PressButtonsWithEnter(MSG& msg)
{
    const bool key = msg.message == WM_KEYDOWN || msg.message == WM_KEYUP;
    if (key && msg.wParam == VK_RETURN && CWindow(msg.hwnd).IsOfClass(WC_BUTTONW))
        msg.wParam = VK_SPACE;
}

void ShowControl(CWindow control, bool show)
{
    if (((control.GetStyle() & WS_VISIBLE) != 0) != show)
        control.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

void InvalidateExceptChildren(CWindow dialog, bool alsoChildren)
{
    if (!dialog.IsWindowVisible())
        return;
    const CRect client = dialog.GetClientRect();
    const CRgn background(::CreateRectRgnIndirect(&client));
    // A child's own children lie within it, and are invalidated with it where it lets them be.
    for (const CWindow child : CollectDirectChildWindows(dialog))
    {
        if (!::IsWindowVisible(child))
            continue;
        // This group box does not paint its inside.
        if (::GetDlgCtrlID(child) != IDC_TONE_BUTTONS_GROUP)
        {
            const RECT rect = dialog.ScreenToClient(child.GetWindowRect());
            ::CombineRgn(background, background, CRgn(::CreateRectRgnIndirect(&rect)), RGN_DIFF);
        }
        if (alsoChildren)
            child.Invalidate(false);
    }
    ::InvalidateRgn(dialog, background, TRUE);
}

void ClearDefaultButton(CWindow button)
{
    if (button.IsOfClass(WC_BUTTONW) && (button.GetStyle() & BS_TYPEMASK) == BS_DEFPUSHBUTTON)
        button.SendMessage(BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
}

CIcon SetSmallIcon(CWindow window, int iconId)
{
    CIcon icon(static_cast<HICON>(::LoadImageW(GetModuleInstance(), MAKEINTRESOURCEW(iconId), IMAGE_ICON,
                                               ::GetSystemMetrics(SM_CXSMICON),
                                               ::GetSystemMetrics(SM_CYSMICON), 0)));
    window.SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon.Get()));
    return icon;
}

bool IsSideBorder(int hitTest)
{
    return hitTest >= HTLEFT && hitTest <= HTBOTTOMRIGHT && hitTest != HTTOP && hitTest != HTBOTTOM;
}

bool HasBoldFont(CWindow window)
{
    LOGFONTW font{};
    ::GetObjectW(window.GetFont(), sizeof font, &font);
    return font.lfWeight == FW_BOLD;
}

CSize MeasureText(CWindow window, const std::wstring& text, UINT format, int width)
{
    return CTextMeter().Measure(window, text, format, width);
}

CSize CTextMeter::Measure(CWindow window, const std::wstring& text, UINT format, int width) const
{
    const CSelectObject font(m_dc, window.GetFont());
    RECT rect{0, 0, width, 0};
    ::DrawTextW(m_dc, text.c_str(), -1, &rect, format | DT_CALCRECT);
    return {rect.right, rect.bottom};
}
