// Whatever goes wrong in a transfer, it ends, its windows go, and the next scan works.
#include "ids/Controls.h"
#include "scenarios/Scenario.h"
#include "support/Watchdog.h"

#include <jxvui/JXVDB.h>

#include <gmock/gmock.h>

using testing::HasSubstr;

namespace
{
class Trouble : public Scenario
{
protected:
    /// Runs the requested transfer, and the message after it with which the library clears up.
    bool Transfer(const ENABLE_PARAM& request)
    {
        // Enables the session without the scanning window. Poll comes after Transfer because the
        // notifications are wanted even from a transfer that delivered nothing.
        EXPECT_TRUE(Source().Enable(false, request));
        const bool delivered = Source().Transfer();
        m_lastNotifications = Source().Poll();
        return delivered;
    }

    // The default argument is evaluated at the call, so a failure names the line of the test and
    // not one in this helper.
    void ExpectNextScanWorks(const ENABLE_PARAM& request, test::Where where = test::Where::current())
    {
        // Disabling comes before the faults are cleared, so a fault that strikes only while the
        // session closes is still met.
        Source().Disable();
        ExpectHostLeftAlone(where);
        Device().SetFaults({});
        EXPECT_TRUE(Transfer(request)) << "after line " << where.line();
        ExpectHostLeftAlone(where);
        Source().Disable();
    }

    /// Fails each call that the scan makes, one in each run.
    void SweepFailures(const ENABLE_PARAM& request)
    {
        // A run without faults comes first to learn how many device calls the scan makes. The
        // count is taken after Disable and so includes the calls made while closing. With 40
        // calls, the loop below makes 40 runs, failing call 1, then 2, up to 40.
        ASSERT_TRUE(Transfer(request));
        Source().Disable();
        const auto calls = static_cast<int>(Device().Calls().size());
        // Stops at the first run with a failure, since a module left in a bad state would make the
        // later runs fail as well.
        for (int call = 1; call <= calls && !HasFailure(); ++call)
        {
            SCOPED_TRACE("failing call " + std::to_string(call));
            // Each round holds two transfers, so the time limit is started again for each round
            // and not left to cover the whole sweep.
            test::RestartTimeLimit();
            Device().SetFaults({.failedCall = call});
            // The result is ignored on purpose: the sweep demands that the session asks to close
            // and leaves the host alone, whichever call failed.
            Transfer(request);
            EXPECT_TRUE(m_lastNotifications & HOST_NOTIFY_CLOSE) << "the module would wait for ever";
            ExpectHostLeftAlone();
            ExpectNextScanWorks(request);
        }
    }

    ENABLE_PARAM SmallRequest(std::uint16_t source = kSourcePlaten)
    {
        ENABLE_PARAM request = Request(source);
        // One inch of height keeps the scan short, which counts in tests that repeat it many
        // times.
        request.m_docHeight = kUnitsPerInch;
        return request;
    }

    /// What the message after the last transfer reported.
    std::uint32_t m_lastNotifications = 0;
};

// Three ways for a scan to stand still: the device stays busy, its activity does not change, or
// its progress stops. Cancel has to get through in each.
const sim::Faults kStalls[] = {
    {.busy = true},
    {.heldActivity = DeviceActivity::WarmingUp},
    {.heldProgress = 500},
};
} // namespace

TEST_F(Trouble, CancelEndsAScanWhereverItStands)
{
    for (const sim::Faults& stall : kStalls)
    {
        Device().SetFaults(stall);
        const test::Script user([&] {
            // A busy device is recognised by the module asking for its ready state. That shortcut
            // is limited to the busy stall: in the other two the question could come before the
            // hold, and Cancel would be pressed too early.
            test::WaitFor(
                [&] { return Device().IsHeld() || (stall.busy && Device().Count(HOST_GET_READY_STATE)); });
            test::Click(test::WaitForControl(IDCANCEL));
        });
        // Each round ends with a scan that succeeds, so the cancelled one is measured against the
        // count before it and not against zero.
        const int pages = Device().PageCount();
        EXPECT_FALSE(Transfer(SmallRequest()));
        EXPECT_EQ(Device().PageCount(), pages);
        ExpectHostLeftAlone();
        ExpectNextScanWorks(SmallRequest());
    }
}

TEST_F(Trouble, CancelWaitsWhileTheDeviceMustNotBeInterrupted)
{
    Device().SetFaults({.heldActivity = DeviceActivity::Uninterruptible});
    const test::Script user([&] {
        WaitUntilDeviceHolds();
        test::Click(test::WaitForControl(IDCANCEL));
        // Cancel has been clicked, and the device must be asked for its status at least three more
        // times before the flag is checked: from 7 polls, the wait ends at 10. A flag that was set
        // late would be missed by checking at once.
        const int polls = Device().Count(HOST_GET_DEVICE_STATUS);
        test::WaitFor([&] { return Device().Count(HOST_GET_DEVICE_STATUS) > polls + 2; });
        EXPECT_FALSE(g_ImageDB.GetCancelFlag());
        // The change of phase that follows must not forget the Cancel.
        Device().SetFaults({.heldProgress = 500});
    });
    // The hold is now an ordinary stall, so the transfer can end only through the click remembered
    // from the uninterruptible phase.
    EXPECT_FALSE(Transfer(SmallRequest()));
    EXPECT_EQ(Device().PageCount(), 0);
}

TEST_F(Trouble, CancelEndsAFilmPreviewThatHasStalled)
{
    Connect(sim::Flatbed(), {.filmFrames = 1});
    Device().SetFaults({.heldProgress = 500});
    const test::Script user([&] {
        WaitUntilDeviceHolds();
        // The progress bar is awaited first, so that Cancel is looked up only once the progress
        // window is there.
        test::WaitForControl(IDC_PROGRESS_BAR);
        test::Click(test::WaitForControl(IDCANCEL));
    });
    EXPECT_FALSE(Transfer(Request(kSourceFilm, 300)));
    // No scan was started, which shows that the stall hit the preview and that cancelling it did
    // not lead on to the real scan.
    EXPECT_EQ(Device().Count(HOST_START_SCAN), 0);
    ExpectNextScanWorks(Request(kSourceFilm, 300));
}

TEST_F(Trouble, AJamIsExplainedOnceAndKeepsThePagesBeforeIt)
{
    Connect(sim::Office(), {.sheets = 3});
    // The jam strikes the second of three sheets, so exactly one page is complete when the
    // transfer fails.
    Device().SetFaults({.troubledSheet = 2, .paperTrouble = PaperStatus::Jammed});
    {
        const test::ExpectedBox box(IDOK);
        EXPECT_FALSE(Transfer(SmallRequest(kSourceFeederOneSided)));
        EXPECT_THAT(test::ToUtf8(box.Text()), HasSubstr("jam"));
    }
    EXPECT_EQ(Device().PageCount(), 1);
    ExpectNextScanWorks(SmallRequest(kSourceFeederOneSided));
}

TEST_F(Trouble, AFatalDeviceErrorIsShownClosesTheSessionAndSparesTheNext)
{
    Device().SetFaults({.brokenPass = 1, .deviceError = sim::kErrorHardware});
    {
        const test::ExpectedBox box(IDOK);
        EXPECT_FALSE(Transfer(SmallRequest()));
        EXPECT_THAT(test::ToUtf8(box.Text()), HasSubstr("Code:2,145,1"));
    }
    // Transfer has already polled once. The request to close must still stand at this second Poll.
    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_CLOSE);
    ExpectNextScanWorks(SmallRequest());
}

TEST_F(Trouble, WithoutTheWindowEveryAbortedTransferEndsInAClose)
{
    Connect(sim::Office(), {.sheets = 4});
    // One way for a transfer to be aborted: the fault to set, the source to scan from, and what
    // the user does meanwhile on the script's side.
    struct Road
    {
        std::string name;
        sim::Faults faults;
        std::uint16_t source;
        std::function<void()> user;
    };
    std::vector<Road> roads = {
        {"the user cancels",
         {.heldProgress = 500},
         kSourcePlaten,
         [&] {
             WaitUntilDeviceHolds();
             test::Click(test::WaitForControl(IDCANCEL));
         }},
        {"the progress cannot be read",
         {.heldProgress = 500},
         kSourcePlaten,
         [&] {
             WaitUntilDeviceHolds();
             // Sets the cancel flag directly, without a click, so the transfer has to end on the
             // flag alone.
             g_ImageDB.SetCancelFlag();
         }},
    };
    // Each paper problem, which a session without the window never lets the user overcome.
    for (const PaperStatus paper : {PaperStatus::Empty, PaperStatus::Jammed, PaperStatus::Misfed,
                                    PaperStatus::CoverOpen, PaperStatus::Retry, PaperStatus::Unusable})
    {
        // The trouble is on the first sheet, so no page comes before it.
        roads.push_back({"paper status " + std::to_string(static_cast<int>(paper)),
                         {.troubledSheet = 1, .paperTrouble = paper},
                         kSourceFeederOneSided,
                         [=] {
                             // Retry brings up no box to answer, and waiting for one would hang
                             // the script. The status is captured by value because the loop
                             // variable is gone when the script runs.
                             if (paper != PaperStatus::Retry)
                                 test::AnswerBox(IDOK);
                         }});
    }
    for (const Road& road : roads)
    {
        SCOPED_TRACE(road.name);
        Device().SetFaults(road.faults);
        // Enable and Transfer are called directly here, so that the Poll below is the first after
        // the transfer and the error message is read before it.
        ASSERT_TRUE(Source().Enable(false, SmallRequest(road.source)));
        {
            const test::Script user(road.user);
            EXPECT_FALSE(Source().Transfer());
        }
        const bool paper = road.source == kSourceFeederOneSided;
        // The feeder source marks the paper roads. The other two are cancellations, which must
        // leave no error message behind.
        EXPECT_EQ(g_ImageDB.GetErrorMessage(), paper ? kHostMessagePaperProblem : 0U);
        EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_CLOSE);
        ExpectHostLeftAlone();
        Source().Disable();
    }
}

// The host's window procedure ends the session while the transfer that it started still runs.
TEST_F(Trouble, WithoutTheWindowASessionDisabledInTheMiddleLeavesTheNextOneWhole)
{
    Device().SetFaults({.heldProgress = 500});
    ASSERT_TRUE(Source().Enable(false, SmallRequest()));
    bool disabled = false;
    {
        const test::Script user([&] {
            WaitUntilDeviceHolds();
            // Posted to the host, so Disable runs inside the message loop of the transfer and not
            // on the script's side.
            PostToHost([&] {
                Source().Disable();
                disabled = true;
            });
        });
        EXPECT_FALSE(Source().Transfer());
    }
    // Without this check, a transfer that failed for another reason would pass for one ended by
    // Disable.
    EXPECT_TRUE(disabled);
    ExpectHostLeftAlone();

    Device().SetFaults({});
    ASSERT_TRUE(Source().Enable(false, SmallRequest()));
    EXPECT_TRUE(Source().Transfer());
    // Without the window, a session asks to close after a successful transfer as well.
    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_CLOSE);
    Source().Disable();
}

TEST_F(Trouble, AMessageQueuedOutsideASessionIsStillShown)
{
    // No session is enabled yet, so the message has to wait for the next one.
    Source().Library().messageBox(sim::kErrorCoverOpen);
    {
        const test::ExpectedBox box(IDOK);
        ASSERT_TRUE(Source().Enable(false, SmallRequest()));
        // Showing the old message must not count as an error of the new session, which has to stay
        // open for the transfer below.
        EXPECT_EQ(Source().Poll() & HOST_NOTIFY_CLOSE, 0U);
        EXPECT_THAT(test::ToUtf8(box.Text()), HasSubstr("cover"));
    }
    EXPECT_TRUE(Source().Transfer());

    Source().Library().messageBox(sim::kErrorPaperJam);
    // The expected box is set up before Disable, because Disable is the call that has to show the
    // queued message.
    const test::ExpectedBox box(IDOK);
    Source().Disable();
    EXPECT_THAT(test::ToUtf8(box.Text()), HasSubstr("jam"));
}

TEST_F(Trouble, AnyCallOfAPlainScanMayFail)
{
    SweepFailures(SmallRequest());
}

TEST_F(Trouble, AnyCallOfAScanThatCutsOutDocumentsMayFail)
{
    Connect(sim::Flatbed(), {.platen = sim::OnPlaten::OnePhoto});
    ENABLE_PARAM request = Request();
    // The sweep counts the calls of the request it is given, so a scan that detects documents is
    // swept over its own sequence and not over that of the plain scan.
    request.m_scanKind = ScanKind::DetectMulti;
    SweepFailures(request);
}

TEST_F(Trouble, AnyCallOfAMeasuredFeederScanMayFail)
{
    // A single sheet is enough to pass through the feeder and keeps the many runs short.
    Connect(sim::Office(), {.sheets = 1});
    ENABLE_PARAM request = Request(kSourceFeederOneSided);
    request.m_scanKind = ScanKind::FeederDetect;
    SweepFailures(request);
}
