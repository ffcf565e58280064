// The members of the application object that the lower layers read. CJXVUIApp derives from AppState, so
// those layers need not know the class that owns them.
#pragma once

#include "platform/Handles.h"

struct AppState
{
    /// Becomes the object that App() gives, until it is destroyed.
    AppState();
    ~AppState();
    AppState(const AppState&) = delete;
    AppState& operator=(const AppState&) = delete;

    HWND m_hWndParent = nullptr;  ///< The host's window; not ours.
    bool m_noUI = false;          ///< The host asked for a scan without the full window.
    bool m_manualSession = false; ///< Such a scan, in which the device finds each original itself.
    CLibrary m_hLangDll;
    CLibrary m_hImageDll;
    short m_fontSize = 8; ///< Of dialogs, in points.
    bool m_rtl = false;
    LANGID m_langId = 0;     ///< The language in force.
    LANGID m_userLangId = 0; ///< The language to start in next time.

private:
    AppState* m_outer;
};

AppState& App();
