// The fixture of every scenario: a host with a window of its own, a simulated scanner, and the real library
// loaded between them. The test's thread is the host's; a test::Script plays the user.
//
//     TEST_F(Scenario, ScansFromTheWindow)
//     {
//         Connect(sim::Office());
//         const HWND window = OpenWindow();
//         test::Click(window, IDC_SOME_SCAN_BUTTON);
//         RunUntil([&] { return Device().PageCount() == 1; });
//     }
//
// When a test ends, the session is disabled and the library unloaded, and nothing of it may be left.
#pragma once

#include "source/DataSource.h"
#include "support/Driver.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

class Scenario : public testing::Test
{
protected:
    Scenario();
    ~Scenario() override;

    /// Plugs in the scanner and loads the library, in place of any before them.
    void Connect(const sim::DeviceModel& model = sim::Flatbed(), const sim::Originals& originals = {});
    /// Disables, terminates and unloads, and checks that nothing is left.
    void Disconnect();
    /// The same, but the scanner stays, and Source loads the library again.
    void UnloadLibrary();
    /// The same, without looking whether the library has gone: a thread of its own may still hold it.
    void ReleaseLibrary();

    // The first of these that is called connects the flatbed, unless a scanner is connected.
    sim::Device& Device();
    sim::DataSource& Source();
    STAT_BLOCK& Settings() { return Source().Settings(); }

    HWND HostWindow() const { return m_hostWindow; }
    /// On the host's thread: the host destroys its window, as it may at any moment, and the windows that it
    /// owns go with it. The sessions that follow get a new one.
    void ReplaceHostWindow();

    /// A plain scan without the window, by default at a resolution that takes no time.
    ENABLE_PARAM Request(std::uint16_t source = kSourcePlaten, int resolution = 75);

    /// Starts a session with the full window, and gives that window once it is shown.
    HWND OpenWindow(const ENABLE_PARAM& param = sim::WindowRequest());

    /// The host's loop, with the transfers that are requested, until the condition holds or the test is lost.
    void RunUntil(const std::function<bool()>& done, test::Where where = test::Where::current());

    /// From any thread: the host's window procedure runs the action, inside whatever loop is pumping then.
    /// Does not wait for it.
    void PostToHost(std::function<void()> action);

    /// For a script: waits until the device has reached the point at which its faults hold it.
    void WaitUntilDeviceHolds(test::Where where = test::Where::current());

    /// The library's top-level windows, shown or not.
    static std::vector<HWND> LibraryWindows();

    /// No window of the library is left, and the host's can be used.
    void ExpectHostLeftAlone(test::Where where = test::Where::current()) const;

private:
    HWND m_hostWindow;
    test::MessageFilter m_outerFilter;
    std::optional<sim::Device> m_device;
    std::optional<sim::DataSource> m_source;
};
