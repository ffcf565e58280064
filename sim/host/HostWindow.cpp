/*
 * Shows one centred window whose client area is filled by a text label. The window procedure
 * reaches its object through the window's user data, and turns a request to close into a flag that
 * the owner polls.
 */
#include "host/HostWindow.h"

namespace
{

constexpr wchar_t kClassName[] = L"ScanHost";
constexpr SIZE kSize{420, 130};
constexpr int kMargin = 14;

} // namespace

HostWindow::HostWindow(const std::wstring& text)
{
    const WNDCLASSW windowClass{.lpfnWndProc = Procedure,
                                .hCursor = LoadCursorW(nullptr, IDC_ARROW),
                                .hbrBackground = GetSysColorBrush(COLOR_BTNFACE),
                                .lpszClassName = kClassName};
    RegisterClassW(&windowClass);

    // In the middle of the screen, since the library centres its windows on this one.
    m_window = CreateWindowExW(0, kClassName, L"Scan host", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                               (GetSystemMetrics(SM_CXSCREEN) - kSize.cx) / 2,
                               (GetSystemMetrics(SM_CYSCREEN) - kSize.cy) / 2, kSize.cx, kSize.cy, nullptr,
                               nullptr, nullptr, nullptr);
    // CreateWindowExW already sends messages before this line, but the procedure reads the pointer
    // for WM_CLOSE alone.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

    RECT client{};
    GetClientRect(m_window, &client);
    // SS_NOPREFIX keeps an ampersand in the folder's name as it is, and SS_EDITCONTROL breaks a
    // long path across lines.
    HWND label = CreateWindowExW(
        0, L"Static", text.c_str(), WS_CHILD | WS_VISIBLE | SS_NOPREFIX | SS_EDITCONTROL, kMargin, kMargin,
        client.right - 2 * kMargin, client.bottom - 2 * kMargin, m_window, nullptr, nullptr, nullptr);
    SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    ShowWindow(m_window, SW_SHOWNORMAL);
}

HostWindow::~HostWindow()
{
    DestroyWindow(m_window);
}

LRESULT CALLBACK HostWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
    {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    // DefWindowProcW would destroy the window here, and Handle() would then name a dead window.
    reinterpret_cast<HostWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA))->m_closeRequested = true;
    return 0;
}
