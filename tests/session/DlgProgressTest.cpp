/*
 * Takes the progress window through reporting, cancelling, folding and destruction. In most tests
 * a ScriptedProgress runs a callable as its worker, so the expectations inside the lambda are
 * checked on the worker's side while the window handles its messages. The callable's result comes
 * back as m_exitCode once the worker has ended. The ProgressWindow fixture supplies the settings
 * and records which picture was to be refreshed. Tests that need no worker of their own create a
 * plain CDlgProgress and drive it directly.
 */
#include "session/DlgProgress.h"

#include "base/Host.h"
#include "ids/Controls.h"
#include "session/DlgScanNextPage.h"
#include "session/DlgScanResult.h"
#include "session/SleepNotice.h"
#include "session/workers/Worker.h"
#include "support/library/AppTest.h"

#include <functional>
#include <stdexcept>

namespace
{
/// A progress window whose worker is any callable.
class ScriptedProgress : public CDlgProgress
{
public:
    explicit ScriptedProgress(std::function<UINT(CDlgProgress&)> work) : m_work(std::move(work))
    {
        // The worker is a plain function pointer, so the lambda can capture nothing and gets back
        // to the callable through self. The cast holds because only this class installs the
        // function, on its own object.
        m_pfnWorker = [](CDlgProgress* self) { return static_cast<ScriptedProgress*>(self)->m_work(*self); };
    }
    // The window must be destroyed here and not left to the base class: by then m_work would be
    // gone, while a worker could still be running it.
    ~ScriptedProgress() override { DestroyWindow(); }

private:
    std::function<UINT(CDlgProgress&)> m_work;
};

class ProgressWindow : public AppTest
{
protected:
    void RefreshPicture(int area) override { m_refreshedArea = area; }

    // Atomic because worker and test can both be involved. The value -1 means that no refresh has
    // been asked for.
    std::atomic<int> m_refreshedArea = -1;
};
} // namespace

TEST_F(ProgressWindow, ShowsWhatItsWorkerReportsAndEndsWithIt)
{
    m_stat.m_sourceFlags = kSourceFilm;
    m_stat.m_uiMode = UiMode::Advanced;
    m_stat.m_thumbnailView = TRUE;
    m_stat.m_areaCount = 4;
    m_config.SetAllAreasChecked(true);
    m_device.m_resolutions = {300};
    // Three minutes for each frame of 300 lines.
    m_stat.m_scanRates = {600'000};
    for (CAreaSetting& area : m_config.Areas())
    {
        // One square inch at 300 dpi gives 300 lines. At 600,000 microseconds a line that makes
        // 180 seconds, the three minutes named above.
        area.m_quad = {{0, 0}, {kUnitsPerInch, 0}, {kUnitsPerInch, kUnitsPerInch}, {0, kUnitsPerInch}};
        area.UpdateOutputSize();
    }

    ScriptedProgress progress([this](CDlgProgress& dialog) {
        // Floating windows are disabled while the progress window runs modally, and must be
        // enabled again once DoModal has returned.
        EXPECT_FALSE(m_floatingEnabled);
        dialog.ShowPhase(Phase::WarmingUp);
        EXPECT_EQ(ShownText(dialog, IDC_PROGRESS_PERCENT), L"(hidden)");
        test::Screenshot(dialog, "ProgressWaiting");
        {
            // Puts the current phase aside for this block. When it goes out of scope the
            // warming-up phase is back, which the phase text after the block confirms.
            const PushedPhase outer(&dialog);
            dialog.SetPhase(Phase::Scan, Tick::Wait);
            dialog.StartTiming(4);
            dialog.PrepareEstimates(0);
            dialog.m_pageCount = 2;
            // 501 of 1001 is 50.05 percent, shown as 50%. The tick is awaited before the texts are
            // read, since the controls could otherwise still show the earlier state.
            dialog.SetProgress(501, 1001);
            dialog.WaitForTick();
            EXPECT_EQ(ShownText(dialog, IDC_PROGRESS_PERCENT), L"50%");
            EXPECT_EQ(ShownText(dialog, IDC_PROGRESS_COUNT), L"Film frame 2 of 4");
            // Four frames of three minutes are twelve minutes at most. Only the start of the text
            // is compared, so 10, 11 and 12 minutes would all do.
            EXPECT_TRUE(ShownText(dialog, IDC_PROGRESS_TIME).starts_with(L"About 1"));
            EXPECT_EQ(ShownText(dialog, IDC_ROW_GUTTER_SHADOW), L"(hidden)");
            test::Screenshot(dialog, "ProgressFilm");
        }
        EXPECT_EQ(ShownText(dialog, IDC_PROGRESS_PHASE), L"The lamp is warming up. Keep the lid closed.");
        dialog.ReportImageDone(3);
        return 7;
    });
    EXPECT_EQ(progress.DoModal(), IDOK);
    EXPECT_EQ(progress.m_exitCode, 7u);
    EXPECT_EQ(m_refreshedArea, 3);
    EXPECT_FALSE(progress.IsAborted());
    EXPECT_TRUE(m_floatingEnabled);
}

TEST_F(ProgressWindow, CancelHoldsThroughAChangeOfPhase)
{
    ScriptedProgress progress([](CDlgProgress& dialog) {
        test::Focus(dialog.GetDlgItem(IDC_PROGRESS_DETAILS));
        // IDOK is what a dialog gets for the Enter key. It must neither close the window nor count
        // as a Cancel.
        dialog.PostMessage(WM_COMMAND, IDOK);
        dialog.WaitForTick();
        EXPECT_FALSE(dialog.IsAborted());

        test::Press(VK_ESCAPE);
        test::WaitFor([&] { return dialog.IsAborted(); });
        // A new phase sets the window up afresh, but the Cancel has to outlast it, or the worker
        // would carry on.
        dialog.SetPhase(Phase::Previewing, Tick::Wait);
        EXPECT_TRUE(dialog.IsAborted());
        EXPECT_FALSE(dialog.IsRunning());
        return 1;
    });
    progress.DoModal();
    EXPECT_FALSE(progress.IsClosing()) << "the window stayed until its worker had finished";
}

TEST_F(ProgressWindow, CancelWakesAWorkerBetweenTwoQueries)
{
    std::atomic<bool> pausing = false;
    ScriptedProgress progress([&](CDlgProgress& dialog) {
        // Set just before the pause, so the click can arrive shortly before the worker sleeps or
        // while it does. The wake-up must not be lost in either case.
        pausing = true;
        // Without its wake-up this pause would last as long as the window.
        EXPECT_TRUE(dialog.Pause(INFINITE));
        EXPECT_TRUE(dialog.IsAborted());
        return 1;
    });
    ASSERT_TRUE(progress.Create(nullptr));
    test::WaitFor([&] { return pausing.load(); });
    test::Click(progress, IDCANCEL);
    test::WaitFor([&] { return !progress.IsWorkerRunning(); }, "the worker to wake");
    EXPECT_FALSE(progress.IsClosing());
}

TEST_F(ProgressWindow, ADevicePauseKeepsTheCountOfTheRun)
{
    m_stat.m_sourceFlags = kSourceFeederOneSided;
    ScriptedProgress progress([](CDlgProgress& dialog) {
        dialog.SetPhase(Phase::Scan, Tick::Wait);
        dialog.m_pageCount = 3;
        // Both counters are set to values that a fresh scan would not have, since that starts at
        // "Page 1". Going through the pause and back must leave them as they are.
        dialog.m_imageIndex = 2;
        dialog.SetPhase(Phase::DevicePaused, Tick::Wait);
        dialog.SetPhase(Phase::Scan, Tick::NoWait);
        dialog.WaitForTick();
        EXPECT_EQ(ShownText(dialog, IDC_PROGRESS_COUNT), L"Page 3");
        EXPECT_EQ(dialog.m_imageIndex, 2);
        return 0;
    });
    EXPECT_EQ(progress.DoModal(), IDOK);
}

TEST_F(ProgressWindow, ProcessingCannotBeCancelled)
{
    CDlgProgress progress;
    ASSERT_TRUE(progress.Create(nullptr));
    progress.SetPhase(Phase::ProcessingImages, Tick::Wait);
    progress.SetProgress(30, 100);
    test::WaitFor([&] { return progress.GetWindowText() == L"Updating the preview"; });
    test::Screenshot(progress, "ProgressProcessing");
    // The command is sent straight to the window, so the window itself has to refuse it, whatever
    // the state of its button. SendMessage returns after the handling, so the flag can be checked
    // at once.
    progress.SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_FALSE(progress.IsAborted());
}

TEST_F(ProgressWindow, DetailsFoldAwayWithoutMovingCancel)
{
    App().m_rtl = true;
    m_stat.m_sourceFlags = kSourceFeederOneSided;
    CDlgProgress progress;
    ASSERT_TRUE(progress.Create(nullptr));
    progress.SetPhase(Phase::Scan, Tick::NoWait);
    test::WaitFor([&] { return ShownText(progress, IDC_PROGRESS_COUNT) == L"Page 1"; });
    // No progress has been reported yet, so the bar runs as a marquee and shows no share of the
    // work.
    EXPECT_TRUE(progress.GetDlgItem(IDC_PROGRESS_BAR).GetStyle() & PBS_MARQUEE);
    test::Screenshot(progress, "ProgressMirrored");
    // Taken in screen coordinates. After folding, the window must be lower but Cancel at the very
    // same place, even in the mirrored layout.
    const CRect cancel = progress.GetDlgItem(IDCANCEL).GetWindowRect();
    const int openHeight = progress.GetWindowRect().Height();

    test::Click(progress, IDC_PROGRESS_DETAILS);
    EXPECT_FALSE(m_stat.m_progressDetails);
    EXPECT_EQ(ShownText(progress, IDC_ROW_SOURCE), L"(hidden)");
    EXPECT_LT(progress.GetWindowRect().Height(), openHeight);
    EXPECT_EQ(progress.GetDlgItem(IDCANCEL).GetWindowRect(), cancel);
    test::Screenshot(progress, "ProgressFolded");
    App().m_rtl = false;
}

TEST_F(ProgressWindow, DestroyingItEndsAWorkerWhateverThatWaitsFor)
{
    std::atomic<int> answer = 0;
    ScriptedProgress progress([&](CDlgProgress& dialog) {
        // The worker's first wait is a dialog of its own. Destroying the progress window has to
        // end it with IDCANCEL, or DestroyWindow would wait for a worker that waits for the user.
        answer = CDlgScanNextPage(dialog).DoModal();
        // Pause answers true after a mere Cancel, so this loop goes on until the destruction makes
        // it answer false.
        while (dialog.Pause(INFINITE))
        {
        }
        dialog.WaitForTick();
        // Reported while the window is being destroyed: the thread that waits for the worker must
        // still handle this message, or each would wait for the other.
        dialog.ReportImageDone(1);
        return 5;
    });
    m_stat.m_thumbnailView = TRUE;
    ASSERT_TRUE(progress.Create(nullptr));
    // Only when the next-page window is up is the worker known to be inside its first wait.
    test::WaitForControl(IDC_NEXT_PAGE_FINISH);

    progress.DestroyWindow();
    EXPECT_FALSE(progress.IsWorkerRunning());
    EXPECT_EQ(progress.m_exitCode, 5u);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(m_refreshedArea, 1) << "the worker's messages were answered meanwhile";
    EXPECT_TRUE(progress.IsAborted());
}

TEST_F(ProgressWindow, AFeederWorkerWaitingForTheModulesThreadEndsOnItsOwnWhenStopped)
{
    // The module's thread stays busy past the library's own patience; the host may free the database as soon
    // as the window has gone, so the worker must have left the library's wait by then, not be let go in it.
    struct BusyModuleThread
    {
        BusyModuleThread()
        {
            host::Connect(nullptr, &g_ImageDB);
            g_ImageDB.SetThreadFlag(true);
        }
        ~BusyModuleThread()
        {
            g_ImageDB.SetThreadFlag(false);
            host::Disconnect();
        }
    } const busy;
    m_stat.m_sourceFlags = kSourceFeeder;
    CEvent waiting(CEvent::Kind::ManualReset);
    ScriptedProgress progress([&](CDlgProgress& dialog) {
        waiting.SetEvent();
        // The added 4 gives a result that only a worker returning normally from EndWorker can
        // produce, so the exit code shows that it finished by itself.
        return EndWorker(&dialog, false) + 4;
    });
    ASSERT_TRUE(progress.Create(nullptr));
    ASSERT_TRUE(waiting.Wait(5000));

    progress.DestroyWindow();
    EXPECT_FALSE(progress.IsWorkerRunning());
    EXPECT_EQ(progress.m_exitCode, kWorkerSucceeded + 4) << "the worker was let go";
}

TEST_F(ProgressWindow, AWorkerThatThrowsFailsTheOperation)
{
    // The exception must be caught on the worker's side, as one that left the thread would end the
    // whole program. It turns into an abort with the failure code.
    ScriptedProgress progress([](CDlgProgress&) -> UINT { throw std::bad_alloc(); });
    progress.DoModal();
    EXPECT_TRUE(progress.IsAborted());
    EXPECT_EQ(progress.m_exitCode, CWinThread::kFailed);
}

TEST_F(ProgressWindow, ADeviceMessageHidesItButCannotUndoItsFinish)
{
    CDlgScanResult result;
    ASSERT_TRUE(result.Create(nullptr));
    CDlgProgress progress;
    progress.m_pResultDlg = &result;
    ASSERT_TRUE(progress.Create(nullptr));
    progress.HideForMessage();
    test::WaitUntilGone(progress);

    // A message that arrives after Finish must not hide the window again and hold up the end; the
    // result window still has to close.
    progress.Finish();
    progress.HideForMessage();
    EXPECT_TRUE(test::Eventually([&] { return !result.m_open; })) << "a result window that was never shown";
}

TEST_F(ProgressWindow, KeepsTheComputerAwakeAndTheSessionOpen)
{
    CDlgProgress progress;
    ASSERT_TRUE(progress.Create(nullptr));
    // Answering FALSE to this message refuses the end of the Windows session while the operation
    // runs.
    EXPECT_EQ(progress.SendMessage(WM_QUERYENDSESSION), FALSE);
    EXPECT_EQ(progress.SendMessage(WM_POWERBROADCAST, PBT_APMRESUMESUSPEND), TRUE);

    const test::ExpectedBox box(IDOK);
    EXPECT_EQ(progress.SendMessage(WM_POWERBROADCAST, PBT_APMQUERYSUSPEND), BROADCAST_QUERY_DENY);
    EXPECT_FALSE(box.Text().empty());
    // The notice can outlast the refusal for a moment, so its going is awaited and not checked at
    // once.
    EXPECT_TRUE(test::Eventually([] { return !IsSleepNoticeShown(); }));
}
