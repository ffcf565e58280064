// The host ends the session while the user is in the middle of something in the scanning window.
#include "scenarios/MainWindowScenario.h"
#include "scenarios/QuickScans.h"

#include <gmock/gmock.h>

namespace
{
/// Lists the windows that this thread opens while it lives.
class OpenedWindows
{
public:
    // The member initializer has set the hook by now, so the list starts empty for each new
    // object. It is static because a hook procedure gets no pointer to an object; only one object
    // may live at a time.
    OpenedWindows() { s_classes.clear(); }
    ~OpenedWindows() { UnhookWindowsHookEx(m_hook); }
    OpenedWindows(const OpenedWindows&) = delete;
    OpenedWindows& operator=(const OpenedWindows&) = delete;

    static const std::vector<std::string>& Classes() { return s_classes; }

private:
    static LRESULT CALLBACK Hook(int code, WPARAM window, LPARAM details)
    {
        // The hook is told of a window while it is being created, so one that closes again at once
        // is listed too.
        if (code == HCBT_CREATEWND)
            s_classes.push_back(test::ToUtf8(test::ClassOf(reinterpret_cast<HWND>(window))));
        // The result must go back to the system: a nonzero one would stop the window from being
        // created.
        return CallNextHookEx(nullptr, code, window, details);
    }

    static inline std::vector<std::string> s_classes;
    // The hook covers just the thread that constructs the object, so DisableAfter has to do so in
    // the step that it posts to the host.
    HHOOK m_hook = SetWindowsHookExW(WH_CBT, Hook, nullptr, GetCurrentThreadId());
};

class DisableInside : public MainWindowScenario
{
protected:
    DisableInside()
    {
        Connect(SmallFlatbed(), {.platen = sim::OnPlaten::Chart});
        Open(UiMode::Advanced);
    }

    /// The steps are the user's; where they end, the host's window procedure disables the session.
    void DisableAfter(const std::function<void()>& steps)
    {
        // Empty until the posted step runs, so it also serves as the flag that ends RunUntil
        // below.
        std::optional<OpenedWindows> opened;
        size_t calls = 0;
        const test::Script user([&] {
            steps();
            PostToHost([&] {
                opened.emplace();
                Source().Disable();
                // Counted right after Disable, so that a later call to the device shows up as a
                // difference.
                calls = Device().Calls().size();
                EXPECT_TRUE(IsWindowEnabled(HostWindow()));
                EXPECT_FALSE(IsWindow(m_window));
            });
        });
        // The host has its loop back only when every loop of the library has ended.
        Source().RunUntil([&] { return opened.has_value(); }, INFINITE);
        user.Join();
        EXPECT_EQ(GetCapture(), nullptr);
        // ADrag ends its steps with the button down. It is released here, once the capture has
        // been checked and before another session opens.
        test::MouseUp();

        EXPECT_THAT(OpenedWindows::Classes(), testing::IsEmpty());
        // The hook has to go before ExpectNextSessionWorks, which opens windows of its own.
        opened.reset();
        EXPECT_EQ(Device().Calls().size(), calls) << "The callback was used after the session";
        ExpectHostLeftAlone();
        ExpectNextSessionWorks();
    }

    void PressAndHoldTheDevice(int button)
    {
        // Set before the click, so that the operation meets the hold from its start. Tests that
        // need a preview first take it before DisableAfter, while the device still runs through.
        Device().SetFaults({.heldProgress = 500});
        test::Click(Control(button));
        WaitUntilDeviceHolds();
    }

    void ChooseLast(int list) const
    {
        test::Choose(Control(list), static_cast<int>(test::ItemsOf(Control(list)).size()) - 1);
    }

    /// The whole glass, with one frame on it.
    void PreviewWithFrame()
    {
        if (Settings().m_thumbnailView)
            test::Click(Control(IDC_TOOL_VIEW));
        Preview();
        // Other tests rely on these corners: AFramesMenu clicks at 0.35, inside the frame, and
        // ADrag starts at 0.6, outside it.
        DrawFrame({0.2, 0.2}, {0.5, 0.5});
    }

private:
    void ExpectNextSessionWorks()
    {
        // A hold or a broken pass left from the test would spoil this preview.
        Device().SetFaults({});
        Open(UiMode::Advanced);
        Preview();
        EXPECT_TRUE(Settings().m_previewDone);
        EXPECT_FALSE(Scan().empty());
    }
};
} // namespace

TEST_F(DisableInside, APreview)
{
    DisableAfter([&] { PressAndHoldTheDevice(IDC_ADVANCED_PREVIEW); });
}

TEST_F(DisableInside, AZoom)
{
    PreviewWithFrame();
    DisableAfter([&] { PressAndHoldTheDevice(IDC_ADVANCED_ZOOM); });
}

TEST_F(DisableInside, AScan)
{
    DisableAfter([&] { PressAndHoldTheDevice(IDC_ADVANCED_SCAN); });
}

TEST_F(DisableInside, ThePreferences)
{
    DisableAfter([&] {
        test::Click(Control(IDC_PREFERENCES));
        // Leaving this entry would bring up a box.
        test::ChooseTab(test::WaitForControl(IDC_PREFERENCE_TABS), 3);
        test::ReplaceText(test::WaitForControl(IDC_MONITOR_GAMMA), L"99");
    });
}

TEST_F(DisableInside, TheFolderBrowserOfThePreferences)
{
    DisableAfter([&] {
        test::Click(Control(IDC_PREFERENCES));
        const HWND preferences = test::WaitForWindowWith(IDC_SAVE_FOLDER_BROWSE);
        test::Click(preferences, IDC_SAVE_FOLDER_BROWSE);
        // The browser has no control of ours to look for. It is known by its owner, by its OK
        // button and by the preferences being disabled, which shows that it is already modal.
        test::WaitForWindow([&](HWND window) {
            return GetWindow(window, GW_OWNER) == preferences && !IsWindowEnabled(preferences) &&
                   GetDlgItem(window, IDOK);
        });
    });
}

TEST_F(DisableInside, AListEditor)
{
    PreviewWithFrame();
    DisableAfter([&] {
        ChooseLast(IDC_OUTPUT_SIZE);
        test::ReplaceText(test::WaitForControl(IDC_SIZES_WIDTH), L"99999");
    });
}

TEST_F(DisableInside, AMessageBox)
{
    DisableAfter([&] {
        test::ReplaceText(Control(IDC_RESOLUTION), L"1");
        // Leaving the entry is what brings up the box.
        test::Press(VK_TAB);
        test::WaitForBox();
    });
}

TEST_F(DisableInside, ADeviceMessageDuringAPreview)
{
    Device().SetFaults({.brokenPass = 1});
    DisableAfter([&] {
        test::Click(Control(IDC_ADVANCED_PREVIEW));
        test::WaitForBox();
    });
}

TEST_F(DisableInside, ADrag)
{
    PreviewWithFrame();
    DisableAfter([&] {
        test::MoveMouse(Picture(), PointAt({0.6, 0.6}));
        test::MouseDown();
        test::MoveMouse(Picture(), PointAt({0.8, 0.8}));
        // Each thread has a capture of its own, so the window's thread is asked. This shows that
        // the drag is under way when the session ends.
        EXPECT_EQ(test::OnThreadOf(m_window, GetCapture), Picture());
    });
}

TEST_F(DisableInside, AFramesMenu)
{
    PreviewWithFrame();
    DisableAfter([&] {
        test::RightClick(Picture(), PointAt({0.35, 0.35}));
        // The system's class for popup menus. While one is open, the menu's own message loop runs
        // on that thread.
        test::WaitForWindow([](HWND window) { return test::ClassOf(window) == L"#32768"; });
    });
}
