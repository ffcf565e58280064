// The base of the module's one application object: its name, its main window and its late start.
#pragma once

#include "platform/Windows.h"

#include <string>

class CWnd;

class CWinApp
{
public:
    /// Becomes the object that GetWinApp() gives, until it is destroyed.
    CWinApp();
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    /// Runs InitInstance the first time. The object is built under the loader lock, where no library may be
    /// loaded, so every export calls this instead.
    void EnsureInitialized();

    std::wstring m_appName;     ///< The caption of message boxes.
    CWnd* m_pMainWnd = nullptr; ///< Cleared when that window is destroyed.

protected:
    /// Registers the common controls.
    virtual bool InitInstance();

private:
    CWinApp* m_outer;
    bool m_initialized = false;
};

/// Null in a program that has no application object.
CWinApp* GetWinApp();
