/*
 * Brings the library up and takes it down: the language and image libraries are loaded by device
 * name, and a running session is ended before they are released. Nested exported calls are
 * counted, and window objects handed to Retire live on until the outermost call has ended.
 */
#include "session/JXVUIApp.h"

#include "base/Format.h"
#include "base/Languages.h"
#include "base/Paths.h"
#include "base/Registry.h"
#include "platform/Module.h"
#include "platform/Wnd.h"
#include "session/MainWindowSeam.h"
#include "ui/Theme.h"

#include <clocale>

CJXVUIApp theApp;

CJXVUIApp::CJXVUIApp() = default;

CJXVUIApp::~CJXVUIApp()
{
    SetWindowSeam(nullptr);
    FreeThemeFunctions();
}

bool CJXVUIApp::InitInstance()
{
    CWinApp::InitInstance();
    LoadThemeFunctions();
    SetWindowSeam(&MainWindow());
    return true;
}

void CJXVUIApp::Initialize(const ENABLE_PARAM* device)
{
    std::setlocale(LC_ALL, "");
    m_config.m_deviceInfo.m_deviceName = device ? TextIn(device->m_deviceText) : std::wstring_view();
    LoadResourceLibraries();
}

void CJXVUIApp::Terminate()
{
    // The library is about to be unloaded, which no window or worker would survive.
    Disable(nullptr);
    FreeResourceLibraries();
}

void CJXVUIApp::LoadResourceLibraries()
{
    constexpr int kLowScreen = 600;
    constexpr short kSmallFontSize = 8;
    const std::wstring folder = GetModuleFolder();
    LanguageLibrary language = LoadLanguageLibrary(folder, m_config.m_deviceInfo.m_deviceName);
    m_hLangDll = std::move(language.library);
    // A work area 599 pixels high gets font size 8; at 600 the language's own size stands.
    m_fontSize = GetWorkArea().Height() < kLowScreen ? kSmallFontSize : language.fontSize;
    m_rtl = language.rtl;
    m_langId = language.langId;
    m_userLangId = language.langId;
    m_hImageDll = CLibrary(JoinPath(folder, L"LD_IMG.dll"));
}

void CJXVUIApp::FreeResourceLibraries()
{
    if (m_userLangId != 0)
    {
        // Four lower-case hexadecimal digits with leading zeros: 0x040C is stored as "040c".
        const std::wstring language = Format(L"%04x", m_userLangId);
        for (const wchar_t* valueName : {L"Language", L"UserLID"})
            WriteDriverRegistryString(m_config.m_deviceInfo.m_deviceName, language, valueName);
    }
    m_hLangDll.Reset();
    m_hImageDll.Reset();
}

void CJXVUIApp::Retire(std::shared_ptr<void> object)
{
    m_retired.push_back(std::move(object));
}

CJXVUIApp::ExportScope::ExportScope()
{
    theApp.EnsureInitialized();
    ++theApp.m_exportDepth;
}

CJXVUIApp::ExportScope::~ExportScope()
{
    // A nested call only takes the depth from 2 to 1 and frees nothing. A window handler still
    // running also holds the objects back, until a later outermost call ends. The exchange empties
    // the member first, so a destructor that retires something adds to a fresh list.
    if (--theApp.m_exportDepth == 0 && !CWnd::IsAnyHandlerRunning())
        std::exchange(theApp.m_retired, {}).clear();
}
