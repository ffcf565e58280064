#include "platform/Window.h"

#include "platform/Wnd.h"

#include <iterator>

// The null tests below are for the calls in which a null window means the thread or the whole desktop.

namespace
{
void ModifyBits(HWND window, int index, DWORD remove, DWORD add)
{
    const auto bits = static_cast<DWORD>(::GetWindowLongW(window, index));
    // Each change is a trip to the window manager and two messages, even to the same bits.
    if (const DWORD changed = (bits & ~remove) | add; changed != bits)
        ::SetWindowLongW(window, index, static_cast<LONG>(changed));
}

CRect MapRect(HWND from, HWND to, CRect rect)
{
    // Exactly two points tell the system that they are a rectangle, whose edges it swaps when mirroring.
    ::MapWindowPoints(from, to, reinterpret_cast<POINT*>(static_cast<RECT*>(&rect)), 2);
    return rect;
}

CRect GetWorkAreaNear(HWND window)
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor))
        return GetWorkArea();
    return monitor.rcWork;
}
} // namespace

bool CWindow::IsOfClass(const wchar_t* className) const
{
    wchar_t name[64] = {};
    ::GetClassNameW(m_hWnd, name, static_cast<int>(std::size(name)));
    return ::CompareStringOrdinal(name, -1, className, -1, TRUE) == CSTR_EQUAL;
}

CWindow CWindow::GetDlgItem(int id) const
{
    if (const CWnd* object = CWnd::FromHandle(m_hWnd))
        return object->FindDlgItem(id);
    return m_hWnd ? ::GetDlgItem(m_hWnd, id) : nullptr;
}

LRESULT CWindow::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd ? ::SendMessageW(m_hWnd, message, wParam, lParam) : 0;
}

bool CWindow::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return m_hWnd && ::PostMessageW(m_hWnd, message, wParam, lParam);
}

void CWindow::SetTimer(UINT_PTR id, UINT milliseconds) const
{
    if (m_hWnd)
        ::SetTimer(m_hWnd, id, milliseconds, nullptr);
}

void CWindow::KillTimer(UINT_PTR id) const
{
    if (m_hWnd)
        ::KillTimer(m_hWnd, id);
}

std::wstring CWindow::GetWindowText() const
{
    const int capacity = ::GetWindowTextLengthW(m_hWnd) + 1;
    std::wstring text(capacity, L'\0');
    text.resize(::GetWindowTextW(m_hWnd, text.data(), capacity));
    return text;
}

void CWindow::ModifyStyle(DWORD remove, DWORD add) const
{
    ModifyBits(m_hWnd, GWL_STYLE, remove, add);
}

void CWindow::ModifyStyleEx(DWORD remove, DWORD add) const
{
    ModifyBits(m_hWnd, GWL_EXSTYLE, remove, add);
}

void CWindow::SetFocus() const
{
    if (m_hWnd)
        ::SetFocus(m_hWnd);
}

void CWindow::ForceForeground() const
{
    // Only a thread that shares the foreground window's input may take the foreground from it.
    const DWORD self = ::GetCurrentThreadId();
    const DWORD foreground = ::GetWindowThreadProcessId(::GetForegroundWindow(), nullptr);
    const bool attached = foreground && foreground != self && ::AttachThreadInput(self, foreground, TRUE);
    ::SetForegroundWindow(m_hWnd);
    if (attached)
        ::AttachThreadInput(self, foreground, FALSE);
}

void CWindow::CheckDlgButton(int id, bool checked) const
{
    if (IsDlgButtonChecked(id) != checked)
        GetDlgItem(id).SendMessage(BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED);
}

CRect CWindow::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWindow::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect CWindow::GetRectInParent() const
{
    return GetStyle() & WS_CHILD ? GetParent().ScreenToClient(GetWindowRect()) : GetWindowRect();
}

CPoint CWindow::ScreenToClient(CPoint point) const
{
    ::MapWindowPoints(HWND_DESKTOP, m_hWnd, &point, 1);
    return point;
}

CRect CWindow::ScreenToClient(CRect rect) const
{
    return MapRect(HWND_DESKTOP, m_hWnd, rect);
}

CPoint CWindow::ClientToScreen(CPoint point) const
{
    ::MapWindowPoints(m_hWnd, HWND_DESKTOP, &point, 1);
    return point;
}

CRect CWindow::ClientToScreen(CRect rect) const
{
    return MapRect(m_hWnd, HWND_DESKTOP, rect);
}

void CWindow::MoveWindow(const CRect& rect, bool repaint) const
{
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWindow::SetWindowPos(HWND insertAfter, const CRect& rect, UINT flags) const
{
    ::SetWindowPos(m_hWnd, insertAfter, rect.left, rect.top, rect.Width(), rect.Height(), flags);
}

void CWindow::CenterWindow(CWindow on) const
{
    if (!on)
        on = ::GetWindow(m_hWnd, GW_OWNER);
    const bool onScreen = on.IsWindowVisible() && !::IsIconic(on);
    const CRect workArea = GetWorkAreaNear(onScreen ? on.m_hWnd : m_hWnd);
    const CRect around = onScreen ? on.GetWindowRect() : workArea;
    SetWindowPos(nullptr, around.Centered(GetWindowRect().Size()).MovedInto(workArea),
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Showing a window invalidates all of it, so a hidden one is left alone: each call is a trip to the window
// manager.

void CWindow::Invalidate(bool erase) const
{
    if (IsWindowVisible())
        ::InvalidateRect(m_hWnd, nullptr, erase);
}

void CWindow::InvalidateRect(const RECT& rect, bool erase) const
{
    if (IsWindowVisible())
        ::InvalidateRect(m_hWnd, &rect, erase);
}

void CWindow::TrackMouseLeave() const
{
    TRACKMOUSEEVENT request{sizeof request, TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    ::TrackMouseEvent(&request);
}

CRect GetWorkArea()
{
    CRect area;
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, static_cast<RECT*>(&area), 0);
    return area;
}

bool IsKeyDown(int virtualKey)
{
    return ::GetKeyState(virtualKey) < 0;
}
