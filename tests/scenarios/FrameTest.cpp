// The frame, the panel and the tool bar, as a user and a host meet them.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

#include <commctrl.h>

#include <cstring>

namespace
{
RECT PlaceOf(HWND window)
{
    // Stays all zero if the call fails, as for a window that is gone.
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

int WidthOf(HWND window)
{
    return PlaceOf(window).right - PlaceOf(window).left;
}

int FocusedId()
{
    return ::GetDlgCtrlID(test::FocusedWindow());
}

class Frame : public MainWindowScenario
{
protected:
    // Found through one of its buttons, the help button, whose parent it is.
    HWND ToolBar() const { return ::GetParent(test::FindControl(m_window, IDC_TOOL_HELP)); }

    void Reopen()
    {
        // The old handle is of no use after this, so m_window is set anew. What a test changes in
        // the settings beforehand is there when the next window opens.
        Source().Disable();
        m_window = OpenWindow();
    }
};
} // namespace

TEST_F(Frame, ComesBackWhereItWasLeftAndAsLarge)
{
    Open();
    ::MoveWindow(m_window, 40, 30, 900, 700, TRUE);
    const DISABLE_RESULT result = Source().Disable();
    // Right and bottom are the corner plus the size: 40 + 900 = 940 and 30 + 700 = 730.
    const RECT expected{40, 30, 940, 730};
    // Compared as bytes, so m_windowRect must be laid out like a RECT: left, top, right, bottom.
    EXPECT_EQ(std::memcmp(&result.m_windowRect, &expected, sizeof expected), 0);

    m_window = OpenWindow();
    const RECT place = PlaceOf(m_window);
    EXPECT_TRUE(::EqualRect(&place, &expected));

    ::SendMessageW(m_window, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    Reopen();
    EXPECT_TRUE(::IsZoomed(m_window));
}

TEST_F(Frame, AModeChangeThatIsRefusedChangesNothing)
{
    Open();
    // Without this the notice could be suppressed, and the script would wait for a box that never
    // comes.
    Settings().m_dontShowAgain[Notice::ModeChange] = FALSE;
    const auto chooseAdvanced = [&](int answer) {
        const test::Script user([=] { test::Click(test::WaitForWindowWith(IDOK), answer); });
        test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
    };

    chooseAdvanced(IDCANCEL);
    WaitUntilIdle();
    EXPECT_EQ(Settings().m_uiMode, UiMode::Basic);
    // The control moves to the chosen tab by itself, so a refusal has to set it back as well as
    // keep the mode.
    EXPECT_EQ(TabCtrl_GetCurSel(Control(IDC_MODE_TABS)), static_cast<int>(UiMode::Basic));

    chooseAdvanced(IDOK);
    Control(IDC_ADVANCED_SCAN);
    EXPECT_FALSE(::IsWindowVisible(test::FindControl(m_window, IDC_BASIC_SCAN)));
}

TEST_F(Frame, ShrinksToThePanelInPageByPageModeAndGrowsBack)
{
    Open();
    const RECT full = PlaceOf(m_window);
    Settings().m_uiMode = UiMode::Compact;
    Reopen();
    EXPECT_FALSE(::IsWindowVisible(ToolBar()));
    EXPECT_LT(WidthOf(m_window), WidthOf(Control(IDC_MODE_TABS)) + 40);
    // The right edge stays in place; the window gives up its width on the left.
    EXPECT_EQ(PlaceOf(m_window).right, full.right);

    // Opened once more while still in page-by-page mode, so the full size has to outlast a session
    // whose window was narrow throughout.
    Reopen();
    test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Basic));
    Control(IDC_TOOL_HELP);
    const RECT again = PlaceOf(m_window);
    EXPECT_TRUE(::EqualRect(&again, &full));
}

TEST_F(Frame, TabRunsRoundThePanelAndCtrlTabRoundThePanes)
{
    Open();
    Preview();
    test::Focus(Control(IDC_MODE_TABS));
    std::vector<int> visited;
    // Focus starts on the tabs, so a key is pressed before the first check. The limit of 30 ends
    // the loop if focus never comes round; the last element below then differs.
    do
    {
        test::Press(VK_TAB);
        visited.push_back(FocusedId());
    } while (visited.back() != IDC_MODE_TABS && visited.size() < 30);
    // Keeps end() - 4 within the vector, and asks for at least one stop ahead of the four named
    // ones.
    ASSERT_GT(visited.size(), 4U);
    EXPECT_THAT(std::vector(visited.end() - 4, visited.end()),
                testing::ElementsAre(IDC_BASIC_SCAN, IDC_PREFERENCES, IDC_CLOSE_WINDOW, IDC_MODE_TABS));

    test::Press(VK_TAB, VK_CONTROL);
    EXPECT_EQ(::GetParent(test::FocusedWindow()), ToolBar());
    test::Press(VK_TAB, VK_CONTROL);
    EXPECT_EQ(::GetParent(test::FocusedWindow()), ::GetParent(Picture()));
    test::Press(VK_TAB, VK_CONTROL);
    EXPECT_EQ(FocusedId(), IDC_MODE_TABS);
}

TEST_F(Frame, ButtonsThatDoNotFitWorkFromTheMenu)
{
    Open(UiMode::Advanced);
    const HWND information = Control(IDC_TOOL_INFORMATION);
    // One pixel too narrow for the button: with the bar's left at 100 and the button's right at
    // 400, the width is 299 and the bar ends at 399.
    const int width = PlaceOf(information).right - PlaceOf(ToolBar()).left - 1;
    ::SetWindowPos(ToolBar(), nullptr, 0, 0, width, PlaceOf(ToolBar()).bottom - PlaceOf(ToolBar()).top,
                   SWP_NOMOVE | SWP_NOZORDER);
    // Checked without waiting: the bar must hide the button while it handles its new size.
    EXPECT_FALSE(::IsWindowVisible(information));

    const size_t windowsBefore = test::TopLevelWindows().size();
    {
        // The menu runs a loop of its own, so its keys come from a script that is started before
        // the click. Down selects the first entry and Return chooses it.
        const test::Script user([] {
            test::WaitForWindow([](HWND window) { return test::ClassOf(window) == L"#32768"; });
            test::Press(VK_DOWN);
            test::Press(VK_RETURN);
        });
        test::Click(Control(IDC_TOOL_OVERFLOW));
    }
    test::WaitFor([&] { return test::TopLevelWindows().size() == windowsBefore + 1; }, "the information");
}

TEST_F(Frame, LeavesTheKeysOfTheHostsOwnWindowsAlone)
{
    Open();
    const HWND list =
        ::CreateWindowW(L"ListBox", L"", WS_CHILD, 0, 0, 9, 9, HostWindow(), nullptr, nullptr, nullptr);
    const auto isTaken = [&](HWND window) {
        // Both windows get the same key, so only the window it is meant for can make the
        // difference.
        MSG key{window, WM_KEYDOWN, VK_DELETE};
        return (Source().PassMessage(key) & HOST_NOTIFY_HANDLED) != 0;
    };
    EXPECT_FALSE(isTaken(list));
    EXPECT_TRUE(isTaken(Control(IDC_MODE_TABS)));
}

TEST_F(Frame, ShortcutsPreviewAndClose)
{
    Open();
    test::Focus(Control(IDC_TOOL_HELP));
    test::Press('P', VK_MENU);
    test::WaitFor([&] { return Settings().m_previewDone != 0; }, "the preview");
    // The preview being marked as done does not yet mean that the window is ready for the next
    // shortcut.
    WaitUntilIdle();

    test::Press('C', VK_MENU);
    EXPECT_TRUE(Source().RunUntilClosed(test::kPatience));
    EXPECT_TRUE(::IsWindow(m_window)) << "the data-source module closes it";
}

TEST_F(Frame, RunsItsOwnLoopWhenTheModuleAsksForOne)
{
    // The module can set the flag only from its callback, once the session has begun.
    Device().SetObserver([&](const sim::Call&) { Settings().m_modalLoop = TRUE; });
    const test::Script user([] { test::Click(test::WaitForControl(IDC_BASIC_SCAN)); });
    ASSERT_TRUE(Source().Enable(true, sim::WindowRequest()));
    // No loop of the host has run since Enable, so the click on Scan must have been handled inside
    // that call.
    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_TRANSFER_READY);

    EXPECT_TRUE(Source().RunUntilClosed(test::kPatience));
    EXPECT_EQ(Device().PageCount(), 1);
}
