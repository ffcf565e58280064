// The surroundings of a window of the session or above: the application object with the English texts, the
// pictures and default settings, and a stand-in for the main window.
#pragma once

#include "platform/Module.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <atomic>

class AppTest : public testing::Test, protected MainWindowSeam
{
protected:
    AppTest()
    {
        theApp.EnsureInitialized();
        theApp.m_hLangDll = CLibrary(GetModuleFolder() + L"\\LD_ENU.DLL");
        theApp.m_hImageDll = CLibrary(GetModuleFolder() + L"\\LD_IMG.dll");

        constexpr RECT kGlass{0, 0, kUnitsPerInch * 8, kUnitsPerInch * 11};
        m_device = {};
        m_device.m_sourceRects.fill(kGlass);
        m_device.m_baseResolution = m_device.m_filmPreviewResolution = 75;
        m_device.m_modelName = L"Sample scanner";
        m_config.InitializeSettings(false);
        m_config.m_areas.fill({});
        SetMainWindowSeam(this);
    }

    ~AppTest() override { SetMainWindowSeam(nullptr); }

    void EnableFloatingDialogs(bool enable) override { m_floatingEnabled = enable; }

    CConfiguration& m_config = theApp.m_config;
    STAT_BLOCK& m_stat = m_config.m_stat;
    DEVICE_INFO& m_device = m_config.m_deviceInfo;
    std::atomic<bool> m_floatingEnabled = true;
};

/// What a control says, or "(hidden)".
inline std::wstring ShownText(CWindow window, int controlId)
{
    const CWindow control = window.GetDlgItem(controlId);
    return control.IsWindowVisible() ? test::TextOf(control) : std::wstring(L"(hidden)");
}
