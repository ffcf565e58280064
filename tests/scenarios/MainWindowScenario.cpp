/*
 * Works the scanning window through its own controls and waits until each effect can be seen. Open
 * stores the window in m_window, which the other methods read, so it has to be set before they are
 * called. Preview and Scan note a device count before the click and wait for it to grow, so what
 * an earlier run left behind does not count.
 */
#include "scenarios/MainWindowScenario.h"

namespace
{
constexpr int kFirstPictureId = 1000;
constexpr WPARAM kRefreshTimer = 200;
} // namespace

HWND MainWindowScenario::Open(UiMode mode)
{
    m_window = OpenWindow();
    Settings().m_afterScanAction = AfterScanAction::Stay;
    Settings().m_dontShowAgain.fill(TRUE);
    if (Settings().m_uiMode != mode)
        test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(mode));
    WaitUntilIdle();
    return m_window;
}

HWND MainWindowScenario::Control(int id) const
{
    test::WaitFor([&] { return ::IsWindowVisible(test::FindControl(m_window, id)); },
                  "control " + std::to_string(id));
    return test::FindControl(m_window, id);
}

HWND MainWindowScenario::Picture(int index) const
{
    return Control(kFirstPictureId + index);
}

POINT MainWindowScenario::PointAt(Spot spot, int picture) const
{
    RECT client{};
    ::GetClientRect(Picture(picture), &client);
    // A spot of {0.5, 0.25} on a picture of 400 by 300 gives {200, 75}; the cast drops any
    // fraction.
    return {static_cast<LONG>(spot.x * client.right), static_cast<LONG>(spot.y * client.bottom)};
}

void MainWindowScenario::Tick() const
{
    ::SendMessageW(::GetParent(Control(IDC_MODE_TABS)), WM_TIMER, kRefreshTimer, 0);
}

void MainWindowScenario::StopTicks() const
{
    ::KillTimer(::GetParent(Control(IDC_MODE_TABS)), kRefreshTimer);
}

void MainWindowScenario::WaitUntilIdle()
{
    test::Settle(m_window);
    test::WaitFor(
        [&] { return ::IsWindowEnabled(m_window) && Settings().m_operationState == OperationState::Idle; },
        "the window to be idle");
    // The tick is sent by hand, so the controls match the settings before the caller reads them.
    Tick();
}

void MainWindowScenario::Preview()
{
    const int before = Device().Count(HOST_START_PREVIEW);
    test::Click(Control(Settings().IsBasicMode() ? IDC_BASIC_PREVIEW : IDC_ADVANCED_PREVIEW));
    test::WaitFor([&] { return Device().Count(HOST_START_PREVIEW) > before; }, "the preview to start");
    WaitUntilIdle();
}

std::vector<sim::Page> MainWindowScenario::Scan()
{
    const int before = Device().PageCount();
    test::Click(Control(Settings().IsBasicMode() ? IDC_BASIC_SCAN : IDC_ADVANCED_SCAN));
    RunUntil([&] { return Device().PageCount() > before && ::IsWindowEnabled(m_window); });

    std::vector<sim::Page> pages = Device().Pages();
    // The device also counts pages of earlier scans: with 2 before and 3 after, the first 2 go and
    // 1 is returned.
    pages.erase(pages.begin(), pages.begin() + before);
    return pages;
}

void MainWindowScenario::DrawFrame(Spot from, Spot to)
{
    test::Drag(Picture(), PointAt(from), PointAt(to));
    WaitUntilIdle();
}
