// A scanner whose calls do not come back must not hold the host: every window and export that waits for the
// device gives up within about a second of being asked to stop, and the session after it is not harmed.
#include "ids/Controls.h"
#include "scenarios/MainWindowScenario.h"
#include "support/Screenshot.h"
#include "support/Watchdog.h"

#include <algorithm>

#include <gmock/gmock.h>

using testing::StartsWith;

namespace
{
/// Far longer than the library may wait for a worker, and short enough for a sweep.
constexpr int kStuckMs = 8000;
/// An export that waits for a stuck call for less than this has not waited for the call to end.
constexpr ULONGLONG kWellBeforeTheCallEnds = 5000;

// Compared as a prefix, so the rest of the message may change freely.
constexpr const char* kBusyText = "The scanner is busy.";

// Milliseconds since a tick count. A stamp still at its initial 0 gives the time since Windows
// started, which normally exceeds the limits, so a script that never set it does not pass as
// quick.
ULONGLONG Since(ULONGLONG start)
{
    return GetTickCount64() - start;
}

// Makes a device call sleep and keeps a handle to the thread it sleeps on. A test runs in two
// stages: the library must let go while the call still sleeps, and after
// WaitUntilStuckWorkerHasEnded the next session must work. The handle is empty whenever no stuck
// worker is outstanding.
class HungDevice : public MainWindowScenario
{
protected:
    // A test may end while its worker still sleeps. Waiting here keeps that call from returning
    // into a fixture that has been torn down, or into the next test.
    ~HungDevice() override
    {
        if (m_stuckThread)
            WaitUntilStuckWorkerHasEnded();
    }

    /// Every call of the code sleeps, deaf to Cancel.
    void Stick(HostCode code) { Device().SetFaults({.stuckCall = code, .stuckMs = kStuckMs}); }

    /// For a script: waits until a call of the library sleeps in the device, and keeps hold of its thread.
    void WaitUntilStuck()
    {
        test::WaitFor([] { return sim::Device::StuckCalls() > 0; }, "a stuck call");
        // Opened while the thread still sleeps: an open handle can be waited on even after the
        // thread has ended, whereas its id could by then belong to another thread.
        m_stuckThread.reset(OpenThread(SYNCHRONIZE, FALSE, sim::Device::LastStuckThread()));
        ASSERT_TRUE(m_stuckThread);
    }

    /// The call has come back and its thread has ended; its hold on the library has gone with it.
    void WaitUntilStuckWorkerHasEnded()
    {
        ASSERT_TRUE(m_stuckThread);
        // The sleep may have only just begun, so the wait allows its whole length and some
        // patience on top.
        EXPECT_EQ(WaitForSingleObject(m_stuckThread.get(), kStuckMs + test::kPatience), WAIT_OBJECT_0);
        m_stuckThread.reset();
    }

    /// For a script: the host's window procedure disables the session, inside the library's loop, and notes
    /// how long that took.
    void DisableFromInside()
    {
        PostToHost([this] {
            // The clock starts inside the posted work, so time spent in the host's queue is not
            // charged to Disable.
            const ULONGLONG start = GetTickCount64();
            Source().Disable();
            m_disableMs = Since(start);
        });
    }

    /// A transfer without the window, whose calls of the code hang, during which the host disables the
    /// session.
    void DisableWhileStuck(HostCode code)
    {
        Stick(code);
        // Cleared so that a time from an earlier pass cannot stand in for this one. A failed
        // assertion below leaves only this helper, so callers check that the value is there before
        // they use it.
        m_disableMs.reset();
        ASSERT_TRUE(Source().Enable(false, Request()));
        const test::Script host([&] {
            WaitUntilStuck();
            DisableFromInside();
        });
        Source().Library().imageXfer();
        host.Join();
    }

    void ExpectNextScanWorks(test::Where where = test::Where::current())
    {
        // The order matters: a session opened while the old call sleeps would be refused as busy,
        // and faults left in place would hang the new scan too.
        WaitUntilStuckWorkerHasEnded();
        Device().SetFaults({});
        EXPECT_TRUE(Source().Scan(Request())) << "after line " << where.line();
        ExpectHostLeftAlone(where);
    }

    void ExpectNextPreviewWorks()
    {
        WaitUntilStuckWorkerHasEnded();
        Device().SetFaults({});
        Preview();
        EXPECT_TRUE(Settings().m_previewDone);
    }

    /// A session that asks only for the silent-mode setting, which is read first.
    static ENABLE_PARAM SilentSettingRequest()
    {
        ENABLE_PARAM param = sim::WindowRequest();
        param.m_deviceSettingOnly = DeviceSettingOnly::Silent;
        return param;
    }

    // Empty until the posted Disable has returned; one test runs its message loop until it is
    // filled.
    std::optional<ULONGLONG> m_disableMs;

private:
    std::unique_ptr<std::remove_pointer_t<HANDLE>, decltype(&CloseHandle)> m_stuckThread{nullptr,
                                                                                         CloseHandle};
};
} // namespace

TEST_F(HungDevice, DisableDuringATransferReturnsWhicheverCallHangs)
{
    for (const HostCode code :
         {HOST_BEGIN_OPERATION, HOST_GET_READY_STATE, HOST_SET_AREA_COUNT, HOST_SET_AREA_PARAM,
          HOST_SET_OPERATION_STATE, HOST_START_SCAN, HOST_GET_DEVICE_STATUS})
    {
        SCOPED_TRACE(sim::Call{code}.Describe());
        // Every pass sits out a sleep of 8 seconds, so the seven codes need close to a minute, and
        // each gets a time limit of its own.
        test::RestartTimeLimit();
        DisableWhileStuck(code);
        ASSERT_TRUE(m_disableMs);
        EXPECT_LT(*m_disableMs, kWellBeforeTheCallEnds);
        // Checked while the worker may still be asleep: the host must get its window back without
        // waiting for the call.
        ExpectHostLeftAlone();
        ExpectNextScanWorks();
    }
}

TEST_F(HungDevice, CancelEndsATransferWhoseCallHangs)
{
    Stick(HOST_GET_DEVICE_STATUS);
    ASSERT_TRUE(Source().Enable(false, Request()));
    std::atomic<ULONGLONG> cancelled = 0;
    const test::Script user([&] {
        WaitUntilStuck();
        const HWND cancel = test::WaitForControl(IDCANCEL);
        // Stamped just before the click, so the time taken to get stuck and to find the button is
        // left out.
        cancelled = GetTickCount64();
        test::Click(cancel);
    });
    EXPECT_FALSE(Source().Transfer());
    user.Join();
    EXPECT_LT(Since(cancelled), kWellBeforeTheCallEnds);
    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_CLOSE) << "the module would wait for ever";
    Source().Disable();
    ExpectHostLeftAlone();
    ExpectNextScanWorks();
}

TEST_F(HungDevice, APageLoopThatIsLetGoPutsBackTheSettingsOfEachPage)
{
    // With one photo on the platen, the automatic source settles on the platen, which gives the
    // page settings that differ from the request's.
    Connect(sim::Office(), {.platen = sim::OnPlaten::OnePhoto, .found = kSourcePlaten});
    Stick(HOST_START_SCAN);
    ENABLE_PARAM request = Request(sim::kSourceAutomatic);
    request.m_hostFeedPolling = FeedPolling::Device;
    ASSERT_TRUE(Source().Enable(false, request));
    // Noted after Enable and before the transfer, these are the values that have to be back once
    // the loop is let go.
    const ScanKind kind = Settings().m_scanKind;
    const std::int32_t paperSize = Settings().m_paperSizeId;
    const test::Script host([&] {
        WaitUntilStuck();
        // Shows that the page has already replaced the source. Without this, finding the request's
        // source at the end would prove nothing.
        EXPECT_EQ(Settings().m_sourceFlags, kSourcePlaten) << "The page has not begun";
        DisableFromInside();
    });
    Source().Library().imageXfer();
    host.Join();
    EXPECT_EQ(Settings().m_sourceFlags, sim::kSourceAutomatic);
    EXPECT_EQ(Settings().m_scanKind, kind);
    EXPECT_EQ(Settings().m_paperSizeId, paperSize);
    ExpectHostLeftAlone();
}

TEST_F(HungDevice, ANewSessionWhileACallStillHangsSaysThatTheScannerIsBusy)
{
    DisableWhileStuck(HOST_START_SCAN);
    {
        // Set up before Enable, which does not return until its message box has been answered.
        const test::ExpectedBox box(IDOK);
        EXPECT_FALSE(Source().Enable(false, Request()));
        EXPECT_THAT(test::ToUtf8(box.Text()), StartsWith(kBusyText));
    }
    EXPECT_EQ(Device().Count(HOST_START_SCAN), 1) << "The module was called while its last call hung";
    ExpectNextScanWorks();
}

TEST_F(HungDevice, TheHostMayUnloadTheLibraryWhileACallHangs)
{
    DisableWhileStuck(HOST_START_SCAN);
    ReleaseLibrary();
    // GetModuleHandleW adds no reference, so the check itself does not keep the library loaded.
    // Here the worker's hold must be the last one.
    EXPECT_NE(GetModuleHandleW(L"JXVUI.dll"), nullptr) << "The code under the stuck call has gone";
    WaitUntilStuckWorkerHasEnded();
    EXPECT_EQ(GetModuleHandleW(L"JXVUI.dll"), nullptr) << "The stuck worker still holds the library";
}

TEST_F(HungDevice, TheWaitWindowOfAHungSettingReadGoesAtOnce)
{
    struct Way
    {
        const char* name;
        // Gets the wait window; the Esc way ignores it and presses the key instead.
        std::function<void(HWND window)> close;
    };
    const Way ways[] = {
        {"Cancel", [](HWND window) { test::Click(window, IDCANCEL); }},
        {"Esc", [](HWND) { test::Press(VK_ESCAPE); }},
        {"closing", [](HWND window) { PostMessageW(window, WM_CLOSE, 0, 0); }},
    };
    Stick(HOST_READ_DEVICE_SETTING);
    for (const Way& way : ways)
    {
        SCOPED_TRACE(way.name);
        test::RestartTimeLimit();
        std::atomic<ULONGLONG> asked = 0;
        {
            const test::Script user([&] {
                WaitUntilStuck();
                const HWND window = test::WaitForWindowWith(IDC_WAIT_TEXT);
                // True for the first way only, so one picture is taken, and before the clock
                // starts.
                if (&way == ways)
                    test::Screenshot(window, "wait-for-a-setting");
                asked = GetTickCount64();
                way.close(window);
            });
            // Enable succeeds although the setting was never read; the session ends through the
            // close request that RunUntilClosed waits for.
            EXPECT_TRUE(Source().Enable(true, SilentSettingRequest()));
        }
        EXPECT_LT(Since(asked), kWellBeforeTheCallEnds);
        EXPECT_TRUE(Source().RunUntilClosed(test::kPatience)) << "the module would wait for ever";
        Source().Disable();
        ExpectHostLeftAlone();
        // A setting that could not be read must not be written back.
        EXPECT_EQ(Device().Count(HOST_WRITE_DEVICE_SETTING), 0);
        // The fault stays set for all the ways. Without this wait, the next session would find the
        // scanner busy, and its script could mistake the old call for a new one.
        WaitUntilStuckWorkerHasEnded();
    }
}

TEST_F(HungDevice, TheWaitWindowOfAHungSettingWriteGoesAtOnce)
{
    Stick(HOST_WRITE_DEVICE_SETTING);
    std::atomic<ULONGLONG> asked = 0;
    {
        const test::Script user([&] {
            // The read works here, so the setting's own dialog opens first, and its OK button
            // starts the write that hangs.
            test::Click(test::WaitForWindowWith(IDC_SILENT_OFF), IDOK);
            WaitUntilStuck();
            test::WaitForWindowWith(IDC_WAIT_TEXT);
            asked = GetTickCount64();
            test::Press(VK_ESCAPE);
        });
        EXPECT_TRUE(Source().Enable(true, SilentSettingRequest()));
    }
    EXPECT_LT(Since(asked), kWellBeforeTheCallEnds);
    EXPECT_TRUE(Source().RunUntilClosed(test::kPatience)) << "the module would wait for ever";
    Source().Disable();
    ExpectHostLeftAlone();
    ExpectNextScanWorks();
}

TEST_F(HungDevice, DisableDuringAHungSettingReadReturns)
{
    Stick(HOST_READ_DEVICE_SETTING);
    const test::Script host([&] {
        WaitUntilStuck();
        test::WaitForWindowWith(IDC_WAIT_TEXT);
        DisableFromInside();
    });
    const ULONGLONG start = GetTickCount64();
    Source().Enable(true, SilentSettingRequest());
    const ULONGLONG enableMs = Since(start);
    host.Join();
    ASSERT_TRUE(m_disableMs);
    EXPECT_LT(*m_disableMs, kWellBeforeTheCallEnds);
    // The limit is looser than for Disable because this time also covers reaching the stuck call
    // and showing the wait window.
    EXPECT_LT(enableMs, kStuckMs) << "Enable waited for the stuck call";
    ExpectHostLeftAlone();
    ExpectNextScanWorks();
}

TEST_F(HungDevice, AScannerThatStaysBusyEndsATransferWithoutAWindow)
{
    // These calls do come back, with the answer that the device is busy. No thread gets stuck, so
    // there is no worker to wait for at the end.
    Device().SetFaults({.busy = true});
    ENABLE_PARAM request = Request();
    request.m_showProgress = 0;
    ASSERT_TRUE(Source().Enable(false, request));
    std::wstring said;
    {
        const test::Script user([&] {
            // Half a minute of asking comes first.
            const auto boxShown = [] { return std::ranges::any_of(test::TopLevelWindows(), test::IsBox); };
            ASSERT_TRUE(test::Eventually(boxShown, 2 * test::kPatience));
            said = test::AnswerBox(IDOK);
        });
        Source().Library().imageXferEx();
    }
    EXPECT_THAT(test::ToUtf8(said), StartsWith(kBusyText));
    EXPECT_TRUE(Source().Poll() & HOST_NOTIFY_CLOSE) << "the module would wait for ever";
    EXPECT_EQ(Device().Count(HOST_START_SCAN), 0);
    Source().Disable();
    ExpectHostLeftAlone();
}

TEST_F(HungDevice, CancelEndsAPreviewWhoseCallHangs)
{
    Open();
    Stick(HOST_START_PREVIEW);
    std::atomic<ULONGLONG> cancelled = 0;
    const test::Script user([&] {
        test::Click(Control(IDC_BASIC_PREVIEW));
        WaitUntilStuck();
        const HWND cancel = test::WaitForControl(IDCANCEL);
        cancelled = GetTickCount64();
        test::Click(cancel);
    });
    // The window is also enabled before the preview starts, so its state alone would end this loop
    // at once; the stamp shows that Cancel has been reached.
    RunUntil([&] { return cancelled != 0 && IsWindowEnabled(m_window); });
    EXPECT_LT(Since(cancelled), kWellBeforeTheCallEnds);
    user.Join();
    ExpectNextPreviewWorks();
}

TEST_F(HungDevice, AnOperationWhileACancelledCallStillHangsSaysThatTheScannerIsBusy)
{
    Open();
    Stick(HOST_START_PREVIEW);
    std::atomic<bool> answered = false;
    std::wstring said;
    const test::Script user([&] {
        test::Click(Control(IDC_BASIC_PREVIEW));
        WaitUntilStuck();
        test::Click(test::WaitForControl(IDCANCEL));
        // An enabled main window means that the cancelled preview has let go, while its call still
        // sleeps. The second click therefore meets the busy check.
        test::WaitFor([&] { return IsWindowEnabled(m_window) != FALSE; }, "the main window");
        test::Click(Control(IDC_BASIC_PREVIEW));
        said = test::AnswerBox(IDOK);
        answered = true;
    });
    // The flag is set after the text has been stored, and the text is read only after the script
    // has been joined.
    RunUntil([&] { return answered.load(); });
    user.Join();
    EXPECT_THAT(test::ToUtf8(said), StartsWith(kBusyText));
    EXPECT_EQ(Device().Count(HOST_START_PREVIEW), 1) << "The module was called while its last call hung";
    ExpectNextPreviewWorks();
}

TEST_F(HungDevice, DisableDuringAScanInTheWindowReturns)
{
    Open();
    Stick(HOST_START_SCAN);
    const test::Script host([&] {
        test::Click(Control(IDC_BASIC_SCAN));
        WaitUntilStuck();
        DisableFromInside();
    });
    // The posted Disable runs on this thread from within the loop, so the value can be polled here
    // without a lock.
    RunUntil([&] { return m_disableMs.has_value(); });
    host.Join();
    EXPECT_LT(*m_disableMs, kWellBeforeTheCallEnds);
    ExpectHostLeftAlone();
    ExpectNextScanWorks();
}
