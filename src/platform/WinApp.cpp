#include "platform/WinApp.h"

#include "platform/Module.h"

#include <utility>

namespace
{
CWinApp* g_winApp = nullptr;
}

CWinApp::CWinApp() : m_outer(std::exchange(g_winApp, this)) {}

CWinApp::~CWinApp()
{
    g_winApp = m_outer;
}

void CWinApp::EnsureInitialized()
{
    if (m_initialized)
        return;
    const CActivationScope activation;
    m_initialized = InitInstance();
}

bool CWinApp::InitInstance()
{
    const INITCOMMONCONTROLSEX controls{sizeof controls,
                                        ICC_WIN95_CLASSES | ICC_DATE_CLASSES | ICC_STANDARD_CLASSES};
    ::InitCommonControlsEx(&controls);
    return true;
}

CWinApp* GetWinApp()
{
    return g_winApp;
}
