// How a session with the scanning window is interrupted and ended: by the user, the device and the host.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

namespace
{
class WindowSession : public MainWindowScenario
{
protected:
    /// For a script: the host's window procedure disables the session, inside the library's loop.
    void DisableFromInside()
    {
        // The number of device calls is noted directly after Disable. ExpectDisabled compares it
        // with the later number, so one more call to the device after the session ended is a
        // failure.
        PostToHost([this] {
            Source().Disable();
            m_callsAtDisable = Device().Calls().size();
        });
    }

    /// Runs the host's loop until the session has been disabled and the library's code has left the stack.
    void ExpectDisabled()
    {
        Source().RunUntil([&] { return m_callsAtDisable.has_value(); });
        // The exchange empties the optional, which also serves as the sign that Disable has run. A
        // test can therefore go through this again in a loop: left full, it would end the next
        // wait at once.
        EXPECT_EQ(std::exchange(m_callsAtDisable, std::nullopt), Device().Calls().size());
        ExpectHostLeftAlone();
        Device().SetFaults({});
    }

    /// Only posted, so that the host's loop, and not the test's own pumping, runs what follows.
    void PostPress(int buttonId) const
    {
        ::PostMessageW(::GetParent(Control(buttonId)), WM_COMMAND, buttonId, 0);
    }

    ENABLE_PARAM FilmWindowRequest()
    {
        // The film window is asked for in the request itself, while Enable is still called with
        // false.
        ENABLE_PARAM request = Request(kSourceFilm, 300);
        request.m_openMainWindow = TRUE;
        return request;
    }

    std::optional<size_t> m_callsAtDisable;
};
} // namespace

TEST_F(WindowSession, TheWindowHasTheKeyboardAgainAfterAScan)
{
    Open();
    Scan();
    // Being active is not enough: the focus must also be on a control inside the window, or keys
    // would go nowhere useful.
    EXPECT_EQ(::GetActiveWindow(), m_window);
    EXPECT_TRUE(::IsChild(m_window, ::GetFocus()));
}

TEST_F(WindowSession, TheHostMayDisableInTheMiddleOfAPreviewOrAScan)
{
    for (const int button : {IDC_BASIC_PREVIEW, IDC_BASIC_SCAN})
    {
        Open();
        // In the second round this looks at what the first one left: a preview disabled halfway
        // must not be kept as done.
        ASSERT_FALSE(Settings().m_previewDone) << "Half a preview was kept";
        Device().SetFaults({.heldProgress = 500});
        const test::Script host([&] {
            WaitUntilDeviceHolds();
            DisableFromInside();
        });
        // The press is only queued, so it is handled once ExpectDisabled runs the host's loop. The
        // script then finds the device held and disables from within that loop.
        PostPress(button);
        ExpectDisabled();
    }
    Open();
    Preview();
    EXPECT_EQ(Settings().m_areaCount, 3);
}

TEST_F(WindowSession, TheHostMayDisableUnderAQuestion)
{
    Open();
    // Both settings are needed for the question to appear: no question is suppressed, and the
    // action after a scan is to ask.
    Settings().m_dontShowAgain.fill(FALSE);
    Settings().m_afterScanAction = AfterScanAction::AskPreferStay;
    const test::Script host([&] {
        test::WaitForWindowWith(IDC_AUTO_CLOSE_QUESTION);
        DisableFromInside();
    });
    PostPress(IDC_BASIC_SCAN);
    ExpectDisabled();
    // The question comes after the scan, so the page had already been delivered when the session
    // was disabled.
    EXPECT_EQ(Device().PageCount(), 1);
}

TEST_F(WindowSession, WhenTheHostDestroysItsWindowTheSessionAsksToCloseAndTheNextOneWorks)
{
    for (const bool scanning : {false, true})
    {
        SCOPED_TRACE(scanning ? "during a scan" : "while idle");
        Open();
        if (scanning)
        {
            Device().SetFaults({.heldProgress = 500});
            const test::Script host([&] {
                WaitUntilDeviceHolds();
                // The window is replaced on the host's side while the scan is still running in its
                // loop. In the idle case below, the test can do it directly.
                PostToHost([this] { ReplaceHostWindow(); });
            });
            PostPress(IDC_BASIC_SCAN);
            EXPECT_TRUE(Source().RunUntilClosed(test::kPatience));
        }
        else
        {
            ReplaceHostWindow();
            // Idle, the request to close must be there at the first Poll, and alone. During a scan
            // the module first has to get out of the stalled transfer, so the other branch runs
            // the loop with a time limit.
            EXPECT_EQ(Source().Poll(), HOST_NOTIFY_CLOSE);
        }
        // Checked before Disable: the scanning window has to go along with its host window,
        // without waiting for the session to be ended.
        EXPECT_FALSE(::IsWindow(m_window));
        Source().Disable();
        ExpectHostLeftAlone();
        Device().SetFaults({});

        Open();
        EXPECT_THAT(Scan(), testing::SizeIs(1));
        Source().Disable();
    }
}

TEST_F(WindowSession, ACancelledPreviewLeavesTheWindowUsable)
{
    Open();
    Device().SetFaults({.heldProgress = 500});
    {
        const test::Script user([&] {
            WaitUntilDeviceHolds();
            // Cancel is pressed in the window that holds the progress bar, so that a button with
            // the same id elsewhere is not hit.
            test::Click(test::WaitForWindowWith(IDC_PROGRESS_BAR), IDCANCEL);
        });
        Preview();
    }
    // The cancelled preview must not pass as done; the full one below then finds its three areas
    // in the same window.
    EXPECT_FALSE(Settings().m_previewDone);

    Device().SetFaults({});
    Preview();
    EXPECT_EQ(Settings().m_areaCount, 3);
}

TEST_F(WindowSession, AFatalErrorInAPreviewIsShownAndAsksToClose)
{
    Open();
    Device().SetFaults({.brokenPass = 1});
    const test::ExpectedBox box(IDOK);
    PostPress(IDC_BASIC_PREVIEW);
    EXPECT_TRUE(Source().RunUntilClosed());
    EXPECT_FALSE(Settings().m_previewDone);
}

TEST_F(WindowSession, TheFilmWindowsOwnLoopEndsWhenTheUserQuitsOrTheHostDisables)
{
    // Waits for a control that belongs to the film window and climbs to its top-level window,
    // which WM_CLOSE has to be posted to.
    const auto waitForWindow = [] { return ::GetAncestor(test::WaitForControl(IDC_GUIDANCE_SCAN), GA_ROOT); };
    {
        const test::Script user([&] {
            const HWND window = waitForWindow();
            // The window is disabled until its thumbnails are ready. Closing waits for that, so
            // this part tests quitting from a window at rest.
            test::WaitFor([&] { return ::IsWindowEnabled(window); }, "the thumbnails");
            ::PostMessageW(window, WM_CLOSE, 0, 0);
            test::AnswerBox(IDOK);
        });
        ASSERT_TRUE(Source().Enable(false, FilmWindowRequest()));
        // Enable has run the window's own loop and returned only after the user quit, so the
        // request to close is already waiting.
        EXPECT_EQ(Source().Poll(), HOST_NOTIFY_CLOSE);
        Source().Disable();
    }
    const test::Script host([&] {
        waitForWindow();
        DisableFromInside();
    });
    // The result is not checked, because the session is disabled while this call is still running.
    Source().Enable(false, FilmWindowRequest());
    ExpectDisabled();
    EXPECT_EQ(Device().PageCount(), 0);
}
