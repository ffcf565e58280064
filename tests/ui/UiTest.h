// The surroundings of a window under test: the English texts, the pictures, and the other windows' seam.
#pragma once

#include "SampleIds.h"
#include "base/AppState.h"
#include "platform/Module.h"
#include "support/Driver.h"
#include "support/library/Printers.h"
#include "ui/Theme.h"
#include "ui/UiState.h"
#include "ui/WindowSeam.h"

#include <gtest/gtest.h>

#include <atomic>
#include <ostream>

// Sets up the language and image libraries and the theme functions for each test, and acts as the
// window seam itself. Code under test thus reaches m_scanResult and m_floatingEnabled through the
// two overrides.
class UiTest : public testing::Test, protected WindowSeam
{
protected:
    UiTest()
    {
        m_app.m_hLangDll = CLibrary(GetModuleFolder() + L"\\LD_ENU.DLL");
        m_app.m_hImageDll = CLibrary(GetModuleFolder() + L"\\LD_IMG.dll");
        ::InitCommonControls();
        LoadThemeFunctions();
        SetWindowSeam(this);
    }

    ~UiTest() override
    {
        // The seam points to this object, so it is cleared before the members go.
        SetWindowSeam(nullptr);
        FreeThemeFunctions();
    }

    CWindow ScanResultWindow() const override { return m_scanResult; }
    void EnableFloatingDialogs(bool enable) override { m_floatingEnabled = enable; }

    AppState m_app;
    UiState m_ui;
    CWindow m_scanResult;
    // Atomic because a test's script reads it while the code under test may change it.
    std::atomic<bool> m_floatingEnabled = true;
};

struct Appearance
{
    bool themed;
    bool mirrored;

    std::string Name() const
    {
        // GoogleTest builds test names from this through PrintTo, so it must differ for each
        // appearance and hold no spaces or punctuation.
        return std::string(themed ? "Themed" : "Classic") + (mirrored ? "Mirrored" : "");
    }
    friend void PrintTo(const Appearance& appearance, std::ostream* out) { *out << appearance.Name(); }
};

/// For what must work with and without a visual style, and in both directions.
class AppearanceTest : public UiTest, public testing::WithParamInterface<Appearance>
{
public:
    static auto All()
    {
        return testing::Values(Appearance{true, false}, Appearance{true, true}, Appearance{false, false},
                               Appearance{false, true});
    }

protected:
    AppearanceTest()
    {
        m_app.m_rtl = GetParam().mirrored;
        // The base constructor has just loaded them. The base destructor frees them once more, so
        // FreeThemeFunctions must allow a second call.
        if (!GetParam().themed)
            FreeThemeFunctions();
    }
};
