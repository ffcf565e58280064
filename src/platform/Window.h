// A window that we can talk to but do not own or subclass: the host's, a plain control, or any CWnd. It is
// as cheap as the handle and passed by value. Every call is harmless when there is no window.
#pragma once

#include "platform/Rect.h"

#include <string>

class CWindow
{
public:
    CWindow() = default;
    CWindow(std::nullptr_t) {}
    CWindow(HWND window) : m_hWnd(window) {}
    CWindow(const CWindow* window) : m_hWnd(window ? window->m_hWnd : nullptr) {}
    operator HWND() const { return m_hWnd; }

    bool IsWindow() const { return m_hWnd && ::IsWindow(m_hWnd); }
    /// Compares the class name without regard to case.
    bool IsOfClass(const wchar_t* className) const;

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    bool PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const;
    void SetTimer(UINT_PTR id, UINT milliseconds) const;
    void KillTimer(UINT_PTR id) const;

    // Relatives
    CWindow GetParent() const { return ::GetParent(m_hWnd); }
    CWindow GetTopLevel() const { return ::GetAncestor(m_hWnd, GA_ROOT); }
    CWindow GetDlgItem(int id) const;
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

    // Text and style
    std::wstring GetWindowText() const;
    void SetWindowText(const std::wstring& text) const { ::SetWindowTextW(m_hWnd, text.c_str()); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font) const { SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE); }
    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLongW(m_hWnd, GWL_EXSTYLE)); }
    void ModifyStyle(DWORD remove, DWORD add) const;
    void ModifyStyleEx(DWORD remove, DWORD add) const;
    bool IsMirrored() const { return GetExStyle() & WS_EX_LAYOUTRTL; }

    // State
    bool IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    bool IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void ShowWindow(int command) const { ::ShowWindow(m_hWnd, command); }
    void EnableWindow(bool enable) const { ::EnableWindow(m_hWnd, enable); }
    bool HasFocus() const { return m_hWnd && ::GetFocus() == m_hWnd; }
    void SetFocus() const;
    /// Takes the foreground even from another program's window.
    void ForceForeground() const;

    // Check boxes and radio buttons among the children
    bool IsDlgButtonChecked(int id) const { return GetDlgItem(id).SendMessage(BM_GETCHECK) == BST_CHECKED; }
    /// Leaves a button alone that is already in that state, so that a refresh repaints nothing.
    void CheckDlgButton(int id, bool checked) const;

    // Place. Rectangles keep left <= right, also across a mirrored window.
    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    /// The window's rectangle as MoveWindow takes it: for a child, in its parent's client coordinates.
    CRect GetRectInParent() const;
    CPoint ScreenToClient(CPoint point) const;
    CRect ScreenToClient(CRect rect) const;
    CPoint ClientToScreen(CPoint point) const;
    CRect ClientToScreen(CRect rect) const;
    void MoveWindow(const CRect& rect, bool repaint = true) const;
    void SetWindowPos(HWND insertAfter, const CRect& rect, UINT flags) const;
    /// Centres a top-level window on the given window, else on its owner, else on the work area, and keeps
    /// it on the screen.
    void CenterWindow(CWindow on = nullptr) const;

    // Painting
    /// Nothing for a window that is not visible: it is painted whole once it is shown.
    void Invalidate(bool erase = true) const;
    void InvalidateRect(const RECT& rect, bool erase = true) const;
    void UpdateWindow() const { ::UpdateWindow(m_hWnd); }
    /// Asks for one WM_MOUSELEAVE.
    void TrackMouseLeave() const;

    HWND m_hWnd = nullptr;
};

/// The primary monitor without the task bar.
CRect GetWorkArea();

bool IsKeyDown(int virtualKey);
