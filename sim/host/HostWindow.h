// The application's own window, which owns the scanning window and says where the images go.
#pragma once

#include <windows.h>

#include <string>

class HostWindow
{
public:
    explicit HostWindow(const std::wstring& text);
    ~HostWindow();

    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;

    [[nodiscard]] HWND Handle() const { return m_window; }

    // The window stays until the session that it owns has ended.
    [[nodiscard]] bool CloseRequested() const { return m_closeRequested; }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND m_window;
    bool m_closeRequested = false;
};
