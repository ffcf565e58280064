// The state machine, the device's messages, and the scans and device settings of the full window.
#include "ids/Controls.h"
#include "session/DialogSeam.h"
#include "session/ScanValidation.h"
#include "session/SessionTest.h"
#include "session/workers/DeviceWorkers.h"
#include "session/workers/PreviewWorkers.h"
#include "session/workers/Worker.h"
#include "support/Find.h"

#include <atomic>
#include <thread>

namespace
{
// Takes the place of dialogs that the session opens through the seam, so those need no window. The
// seam is given a plain pointer to the fixture, which is why the destructor clears it.
class Session : public SessionTest, protected DialogSeam
{
protected:
    Session() { SetDialogSeam(this); }
    ~Session() override { SetDialogSeam(nullptr); }

    // Notes the mode the dialog would have shown, then changes the end hour as a user might.
    // Whether the 6 reaches the device depends on the answer.
    int ShowSilentSetting(HWND) override
    {
        m_shownSilentMode = m_config.m_silentMode;
        m_config.m_silentEndHour = 6;
        return m_dialogAnswer;
    }

    void SetRefreshTimer(bool running) override { m_refreshing = running; }

    /// Gives the bits of the message after the transfer.
    static std::uint32_t Scan(SessionState request = SESSION_SCAN_REQUESTED)
    {
        // Runs one scan as a host does: request, ready message, transfer, next message. A result
        // of 0 means the window stays open.
        EXPECT_TRUE(theApp.SetSessionState(request));
        EXPECT_EQ(NextMessage(), HOST_NOTIFY_TRANSFER_READY);
        theApp.RunTransfer(CJXVUIApp::PumpUntil::Ended);
        return NextMessage();
    }

    // Needs a Start first. The calls are cleared so that a test sees just those of its own scan.
    void PreviewThumbnails()
    {
        m_stat.m_thumbnailView = TRUE;
        ASSERT_EQ(RunWorker(PreviewDetectThreadProc), kWorkerSucceeded);
        m_config.RebuildAreas(false, false);
        ASSERT_EQ(m_config.AreaCount(), 3);
        m_scanner->ClearCalls();
    }

    // Empty until the dialog has been opened.
    std::optional<int> m_shownSilentMode;
    int m_dialogAnswer = IDOK;
    // Scripts read it while the session switches it, hence the atomic.
    std::atomic<bool> m_refreshing = true;
};
} // namespace

TEST(HostMessages, TheNumberDecidesWhatIsShownAndWhatBecomesOfTheSession)
{
    // The codes of a row are queued together. 0x036E00 alone ends a page, and 0x036E05 followed by
    // 0x030000 ends the run, both without a box. Outside those patterns a box appears: for
    // 0x030000 alone, for 0x036E00 twice, or for 0x036E00 before an error.
    const struct
    {
        std::vector<std::uint32_t> codes;
        bool shown;
        AfterMessage verdict;
        PageEndStep step = PageEndStep::None;
    } cases[] = {
        {{0x026700}, true, AfterMessage::GoOn},
        {{0x028C00}, true, AfterMessage::Close},
        {{0x029101}, true, AfterMessage::CloseAndDiscard},
        {{0x06CF00}, false, AfterMessage::GoOn},
        {{0x02CF00}, true, AfterMessage::CloseAndDiscard},
        {{0x036E00}, false, AfterMessage::GoOn, PageEndStep::PageEnded},
        {{0x036E05, 0x030000}, false, AfterMessage::GoOn, PageEndStep::RunEnded},
        {{0x030000}, true, AfterMessage::GoOn},
        {{0x036E00, 0x036E00}, true, AfterMessage::GoOn},
        {{0x036E00, 0x026700}, true, AfterMessage::GoOn},
    };
    for (const auto& each : cases)
    {
        SCOPED_TRACE(testing::PrintToString(each.codes));
        HostMessageQueue queue;
        for (const std::uint32_t code : each.codes)
            queue.Queue(code);
        EXPECT_EQ(queue.GetPageEndStep(), each.step);
        // Of several queued codes the last one is shown.
        EXPECT_EQ(queue.BeginShowing(), each.shown ? std::optional(each.codes.back()) : std::nullopt);
        queue.EndShowing();
        EXPECT_FALSE(queue.IsQueued());
        EXPECT_EQ(queue.TakeVerdict(), each.verdict);
        EXPECT_EQ(queue.TakeVerdict(), AfterMessage::GoOn);
    }
}

TEST(HostMessages, OneThatArrivesUnderABoxWaitsForItsOwn)
{
    HostMessageQueue queue;
    queue.Queue(sim::kErrorPaperJam);
    ASSERT_EQ(queue.BeginShowing(), sim::kErrorPaperJam);
    queue.Queue(sim::kErrorHardware);
    // A box is still open, so the second message is held back. Its verdict waits too: TakeVerdict
    // gives GoOn until the hardware error has had its own box.
    EXPECT_EQ(queue.BeginShowing(), std::nullopt);
    queue.EndShowing();
    EXPECT_EQ(queue.TakeVerdict(), AfterMessage::GoOn);
    EXPECT_EQ(queue.BeginShowing(), sim::kErrorHardware);
}

TEST_F(Session, ACloseRequestIsFinalAndAFinishedTransferStaysFinished)
{
    Start();
    theApp.SetSessionState(SESSION_TRANSFER_DONE);
    // Must have no effect: the host still learns that the transfer is done. It is told once, and
    // the next message is empty.
    theApp.SetSessionState(SESSION_TRANSFERRING);
    EXPECT_EQ(theApp.GetHostNotification(nullptr), HOST_NOTIFY_TRANSFER_DONE);
    EXPECT_EQ(NextMessage(), 0U);

    theApp.RequestClose();
    // Reported as accepted, although the close request stands.
    EXPECT_TRUE(theApp.SetSessionState(SESSION_SCAN_REQUESTED));
    EXPECT_EQ(NextMessage(), HOST_NOTIFY_CLOSE);
}

TEST(ScanRefusal, OnlyASessionThatShowsNothingIsClosedAndTheTextSaysWhoseRequestWasEmpty)
{
    // Whether the session closes depends on the window alone. The text speaks of the request when
    // the host allows no images, and also when there is no window.
    const struct
    {
        SessionShape shape;
        bool hostAllowsNoImages;
        int textId;
        bool closes;
    } cases[] = {
        {SessionShape::NoWindow, false, IDS_NOTHING_REQUESTED, true},
        {SessionShape::NoWindow, true, IDS_NOTHING_REQUESTED, true},
        {SessionShape::GuidancePage, false, IDS_NOTHING_TO_SCAN, false},
        {SessionShape::GuidancePage, true, IDS_NOTHING_REQUESTED, false},
        {SessionShape::FullWindow, false, IDS_NOTHING_TO_SCAN, false},
        {SessionShape::FullWindow, true, IDS_NOTHING_REQUESTED, false},
    };
    for (const auto& each : cases)
    {
        const RefusalRule rule = GetRefusalRule(each.shape, each.hostAllowsNoImages);
        EXPECT_EQ(rule.nothingToScanTextId, each.textId) << &each - cases;
        EXPECT_EQ(rule.requestsClose, each.closes) << &each - cases;
    }
}

namespace
{
/// The main frame of the guidance page, or of the full window, stands in as a hidden window.
class RefusedScan : public Session
{
protected:
    CWindow MainFrameWindow() const override { return m_frame; }

    // Not owned; null stands for a session without a window.
    HWND m_frame = nullptr;
};
} // namespace

TEST_F(RefusedScan, EndsOnlyASessionWithoutAnyWindowWhateverTheRefusal)
{
    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> frame(
        CreateWindowExW(0, L"STATIC", L"Frame", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr),
        &DestroyWindow);
    constexpr auto kQuestion = L"(question)";
    // A road is one way to a refusal. `host` changes the request before Start hands it over;
    // `user` changes the settings afterwards. Only the first road has a different text with and
    // without a window.
    const struct
    {
        const char* road;
        std::function<void(ENABLE_PARAM&)> host;
        std::function<void()> user;
        const wchar_t* textWithWindow;
        const wchar_t* textWithout;
    } roads[] = {
        {"no frame ticked", [](ENABLE_PARAM&) {},
         [&] {
             m_stat.m_thumbnailView = TRUE;
             m_stat.m_previewDone = TRUE;
             m_config.GetArea(0).m_checked = FALSE;
         },
         L"Tick at least one thumbnail", L"asked for no images"},
        {"no images allowed", [](ENABLE_PARAM& param) { param.m_maxAreas = 0; }, [] {},
         L"asked for no images", L"asked for no images"},
        {"fewer than none allowed", [](ENABLE_PARAM& param) { param.m_maxAreas = -1; }, [] {},
         L"asked for no images", L"asked for no images"},
        {"over the host's limits",
         [](ENABLE_PARAM& param) {
             param.m_maxWidth = 123;
             param.m_maxHeight = 456;
         },
         [] {}, L"123", L"123"},
        {"the large image declined", [](ENABLE_PARAM&) {}, [&] { m_config.SetResolution(1200); }, kQuestion,
         kQuestion},
    };
    for (const auto& [shape, shapeName] : {std::pair(SessionShape::NoWindow, "no window"),
                                           std::pair(SessionShape::GuidancePage, "the guidance page"),
                                           std::pair(SessionShape::FullWindow, "the full window")})
    {
        for (const auto& each : roads)
        {
            SCOPED_TRACE(testing::Message() << each.road << ", " << shapeName);
            ENABLE_PARAM param = sim::WindowRequest();
            each.host(param);
            Start(sim::Flatbed(), {}, param);
            m_config.SetAreaQuad(m_config.GetDocumentQuad());
            each.user();
            // The shape is set up after Start. m_noUI is true for the guidance page as well as for
            // no window, and just the frame tells those two apart.
            theApp.m_noUI = shape != SessionShape::FullWindow;
            m_frame = shape == SessionShape::NoWindow ? nullptr : frame.get();

            const std::wstring expected =
                shape == SessionShape::NoWindow ? each.textWithout : each.textWithWindow;
            std::wstring shown;
            {
                // The inner block ends the script before `shown` is read below.
                const test::Script user([&] {
                    // A refusal comes as a message box, the question about a large image as a
                    // dialog with its own text control. Whichever appears is answered, the
                    // question with Cancel.
                    const HWND question = test::WaitForWindow([](HWND window) {
                        return test::IsBox(window) || test::FindControl(window, IDC_NOTICE_TEXT);
                    });
                    if (test::IsBox(question))
                    {
                        shown = test::AnswerBox(IDOK);
                    }
                    else
                    {
                        shown = kQuestion;
                        test::Click(question, IDCANCEL);
                    }
                });
                EXPECT_FALSE(theApp.SetSessionState(SESSION_SCAN_REQUESTED));
            }
            EXPECT_NE(shown.find(expected), std::wstring::npos) << test::ToUtf8(shown);
            // A frame of either kind keeps the session open, so no message follows.
            EXPECT_EQ(NextMessage(), shape == SessionShape::NoWindow ? HOST_NOTIFY_CLOSE : 0U);
        }
    }
}

TEST_F(Session, AScanOverALimitIsRefusedWithOneBox)
{
    ENABLE_PARAM param = sim::WindowRequest();
    param.m_maxWidth = 123;
    param.m_maxHeight = 456;
    Start(sim::Flatbed(), {}, param);
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    const test::ExpectedBox box(IDOK);
    EXPECT_FALSE(theApp.SetSessionState(SESSION_SCAN_REQUESTED));
    EXPECT_NE(box.Text().find(L"123"), std::wstring::npos);
    EXPECT_EQ(NextMessage(), 0U);
}

TEST_F(Session, AQuestionThatCannotBeShownIsNoYes)
{
    Start(sim::Flatbed(), {}, sim::WindowRequest());
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    m_config.SetResolution(1200);
    // No window can be created while this object lives, so the question cannot be answered and
    // counts as declined.
    const test::WindowsRefused refused;
    EXPECT_FALSE(theApp.SetSessionState(SESSION_SCAN_REQUESTED));
    EXPECT_EQ(NextMessage(), 0U);
}

TEST_F(Session, ALargeScanIsAskedAbout)
{
    Start();
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    m_config.SetResolution(1200);
    // Cancel comes first, while no scan has been requested yet; OK lets the request stand and
    // leaves a scan pending.
    for (const int answer : {IDCANCEL, IDOK})
    {
        const test::Script user([&] { test::Click(test::WaitForWindowWith(IDC_NOTICE_TEXT), answer); });
        EXPECT_EQ(theApp.SetSessionState(SESSION_SCAN_REQUESTED), answer == IDOK);
    }
}

TEST_F(Session, AfterAScanTheWindowClosesStaysOrAsks)
{
    Start();
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    m_stat.m_afterScanAction = AfterScanAction::Stay;
    EXPECT_EQ(Scan(), 0U);

    m_stat.m_afterScanAction = AfterScanAction::Close;
    // The fault hits just the first HOST_START_SCAN, so the third scan goes through without
    // clearing it. Two pages result from three scans.
    m_scanner->SetFaults({.failedCall = 1, .failedCode = HOST_START_SCAN});
    EXPECT_EQ(Scan(), 0U) << "A failed scan leaves the window open";

    m_stat.m_afterScanAction = AfterScanAction::AskPreferClose;
    const test::Script user([] { test::Click(test::WaitForWindowWith(IDC_AUTO_CLOSE_QUESTION), IDOK); });
    EXPECT_EQ(Scan(), HOST_NOTIFY_CLOSE);
    EXPECT_EQ(m_scanner->PageCount(), 2);
}

TEST_F(Session, TheQuestionAfterAScanPausesTheRefresh)
{
    const std::unique_ptr<std::remove_pointer_t<HWND>, decltype(&DestroyWindow)> host(
        CreateWindowExW(0, L"STATIC", L"Host", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr, nullptr,
                        nullptr),
        &DestroyWindow);
    ENABLE_PARAM param = sim::WindowRequest();
    param.SetParentWindow(host.get());
    Start(sim::Flatbed(), {}, param);
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    m_stat.m_askTemplateAfterScan = 1;
    const test::Script user([&] {
        const HWND question = test::WaitForWindowWith(IDC_NOTICE_TEXT);
        // The question is open at this point and the refresh timer must be off; it is on again
        // once the scan has ended.
        EXPECT_FALSE(m_refreshing);
        test::Click(question, IDOK);
    });
    EXPECT_EQ(Scan(), 0U);
    EXPECT_TRUE(m_refreshing);
}

// A tick that fetched an image for a late change would break off the scan.
TEST_F(Session, TheWindowIsNotRefreshedWhileAScanHasTheDevice)
{
    Start();
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    m_stat.m_afterScanAction = AfterScanAction::Stay;
    // Runs for the device calls of the scan, so one that finds the refresh running fails the test
    // and names itself.
    m_scanner->SetObserver([&](const sim::Call& call) { EXPECT_FALSE(m_refreshing) << call.Describe(); });
    Scan();
    // Calls made after the scan may find the refresh running again, so the observer is removed
    // first.
    m_scanner->SetObserver(nullptr);
    EXPECT_EQ(m_scanner->PageCount(), 1);
    EXPECT_TRUE(m_refreshing);
}

TEST_F(Session, CheckedThumbnailsShareOnePassUpTo600Dpi)
{
    // At 600 dpi the two checked thumbnails share a pass; at 630 each takes its own.
    for (const auto& [dpi, passes] : {std::pair(600, 1), std::pair(630, 2)})
    {
        Start();
        m_stat.m_afterScanAction = AfterScanAction::Stay;
        PreviewThumbnails();
        m_config.SetResolution(dpi);
        // Leaves areas 0 and 2. The second page must still carry the number 2, not 1.
        m_config.GetArea(1).m_checked = FALSE;
        for (int area = 0; area < 3; ++area)
            m_config.SetAreaQuad({{0, 0}, {4096, 0}, {4096, 4096}, {0, 4096}}, area);

        Scan();
        EXPECT_EQ(m_scanner->Count(HOST_START_SCAN), passes);
        const auto pages = m_scanner->Pages();
        ASSERT_EQ(pages.size(), 2U);
        EXPECT_EQ(pages[1].request.m_image.m_area, 2);
        EXPECT_EQ(m_stat.m_scanKind, ScanKind::MultiDocument);
    }
}

TEST_F(Session, AnEmptyFeederCanBeRefilledWithoutStartingAgain)
{
    Start(sim::Office(), {.sheets = 2});
    m_stat.m_sourceFlags = kSourceFeederOneSided;
    m_stat.m_paperSizeId = IDS_SIZE_A4;
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    // The feeder reports empty at the second sheet. OK in the box stands for the refill, and the
    // scan goes on to its second page.
    m_scanner->SetFaults({.troubledSheet = 2, .paperTrouble = PaperStatus::Empty});
    const test::ExpectedBox box(IDOK);
    Scan();
    EXPECT_EQ(m_scanner->PageCount(), 2);
}

TEST_F(Session, ThePairOfMessagesEndsAPageAndDoesNotSpoilTheNextScan)
{
    Start();
    m_stat.m_afterScanAction = AfterScanAction::Stay;
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    // Keeps the scan running until both messages have come in.
    m_scanner->SetFaults({.heldProgress = 500});
    {
        const test::Script device([&] {
            test::WaitFor([&] { return m_scanner->IsHeld(); });
            m_scanner->RaiseMessage(kHostMessagePageEnded);
            m_scanner->RaiseMessage(kHostMessageRunEnded);
        });
        Scan();
    }
    // The first scan is stopped and its faults and calls are cleared, so the counts below belong
    // to the second one. A leftover page-end message could cut that one short.
    m_scanner->Stop();
    m_scanner->SetFaults({});
    m_scanner->ClearCalls();
    Scan();
    EXPECT_GT(m_scanner->Count(HOST_GET_DEVICE_STATUS), 0);
    EXPECT_EQ(m_scanner->PageCount(), 1);
}

TEST_F(Session, TheResultWindowKeepsTheTransferOpenUntilItsOk)
{
    Start(sim::Flatbed(), {.platen = sim::OnPlaten::Photos});
    m_stat.m_uiMode = UiMode::Compact;
    m_stat.m_scanResultWindow = TRUE;
    m_stat.m_afterScanAction = AfterScanAction::Stay;
    const test::Script user([] {
        const HWND result = test::WaitForWindowWith(IDC_SCAN_RESULT_LIST);
        test::WaitFor([&] { return IsWindowEnabled(GetDlgItem(result, IDC_SCAN_RESULT_OK)); });
        // The last page is posted to the list, and may arrive a moment later.
        EXPECT_TRUE(test::Eventually(
            [&] { return SendDlgItemMessageW(result, IDC_SCAN_RESULT_LIST, LB_GETCOUNT, 0, 0) == 3; }));
        // All three pages are in, and still the transfer runs; the click on OK is what ends it.
        EXPECT_EQ(theApp.GetSessionState(), SESSION_TRANSFERRING);
        test::Click(result, IDC_SCAN_RESULT_OK);
    });
    EXPECT_EQ(Scan(SESSION_PAGE_LOOP_REQUESTED), 0U);
    EXPECT_FALSE(m_stat.m_thumbnailView);
}

TEST_F(Session, AFatalMessageDiscardsThePreviewAndOneThatOnlyClosesKeepsIt)
{
    // Both codes close the session. The first keeps the preview, on the device as well as in the
    // session, and the hardware error drops both.
    for (const auto& [code, kept] : {std::pair(0x028C00U, true), std::pair(sim::kErrorHardware, false)})
    {
        Start();
        PreviewThumbnails();
        theApp.QueueHostMessage(code);
        const test::ExpectedBox box(IDOK);
        EXPECT_EQ(NextMessage(), HOST_NOTIFY_CLOSE);
        EXPECT_EQ(m_stat.m_previewDone != FALSE, kept);
        EXPECT_EQ(m_scanner->HoldsPreview(), kept);
    }
}

TEST_F(Session, AWorkerThatAMessageStopsFindsTheMessageWaitingToBeShown)
{
    Start();
    ASSERT_TRUE(theApp.SetSessionState(SESSION_SCAN_REQUESTED));
    // Starts no worker, so that the thread below can play that part.
    theApp.BeginProgress(/*startWorker=*/false);
    CDlgProgress* progress = nullptr;
    for (HWND window : test::TopLevelWindows())
        progress = progress ? progress : dynamic_cast<CDlgProgress*>(CWnd::FromHandle(window));
    ASSERT_NE(progress, nullptr);

    // Plays a worker that ends as soon as it sees the abort, as a polling one may.
    std::atomic<bool> watching = false;
    std::atomic<bool> queuedWhenStopped = false;
    std::thread worker([&] {
        watching = true;
        // Spins without a pause to catch the moment of the abort. Were the abort raised before the
        // message was queued, the flag read next could be false.
        while (!progress->IsAborted())
        {
        }
        queuedWhenStopped = theApp.m_hostMessages.IsQueued();
    });
    // The message must not arrive before the worker is watching.
    while (!watching)
        std::this_thread::yield();
    theApp.QueueHostMessage(sim::kErrorHardware);
    worker.join();
    EXPECT_TRUE(queuedWhenStopped) << "The pump could end the transfer before it showed the message";

    const test::ExpectedBox box(IDOK);
    EXPECT_EQ(NextMessage(), HOST_NOTIFY_CLOSE);
}

TEST_F(Session, DisableInsideAModalPreviewEndsItsWorkerAndItsLoop)
{
    Start();
    m_scanner->SetFaults({.heldProgress = 500});
    const test::Script host([&] {
        test::WaitFor([&] { return m_scanner->IsHeld() && m_stat.m_previewDone; });
        // Runs on the dialog's own thread, inside its modal loop, as a host's call would.
        test::OnThreadOf(test::WaitForWindowWith(IDCANCEL), [] { theApp.Disable(nullptr); });
    });
    RunWorker(PreviewDetectThreadProc);
    EXPECT_TRUE(m_stat.m_imageError);
    // After Disable a new preview must fail without touching the device.
    m_scanner->ClearCalls();
    EXPECT_FALSE(RunPreviewScan(nullptr, PreviewKind::Plain));
    EXPECT_TRUE(m_scanner->Calls().empty());
}

TEST_F(Session, ADeviceSettingIsReadBeforeItsDialogAndWrittenAfterOk)
{
    Start(sim::Office());
    m_scanner->SetSetting({.m_silentMode = 2, .m_silentEndHour = 9, .m_autoPowerOff = 3});

    // With the read failing there is nothing to show, so the dialog is not opened.
    m_scanner->SetFaults({.failedCall = 1, .failedCode = HOST_READ_DEVICE_SETTING});
    EXPECT_FALSE(RunSilentSetting(nullptr));
    EXPECT_EQ(m_shownSilentMode, std::nullopt);

    // Cancel comes first: the device has to keep its 9, which the OK then replaces with 6.
    for (const int answer : {IDCANCEL, IDOK})
    {
        m_dialogAnswer = answer;
        EXPECT_TRUE(RunSilentSetting(nullptr));
        EXPECT_EQ(m_shownSilentMode, 2);
        EXPECT_EQ(m_scanner->Setting().m_silentEndHour, answer == IDOK ? 6 : 9);
    }

    EXPECT_TRUE(RunAutoPowerSetting(nullptr));
    EXPECT_EQ(m_config.m_autoPowerOff, 3);

    m_scanner->ClearCalls();
    // With this kind of support the setting needs no exchange with the device.
    m_device.m_caps.silent = SilentSupport::Switch;
    EXPECT_TRUE(RunSilentSetting(nullptr));
    EXPECT_TRUE(m_scanner->Calls().empty());
}

TEST_F(Session, MaintenanceSendsItsActionOnceTheDeviceIsReady)
{
    Start();
    CDlgProgress progress;
    // The worker and its action must be in place before DoModal, which runs it.
    progress.m_pfnWorker = MaintenanceThreadProc;
    progress.m_action = static_cast<int>(MaintenanceAction::CalibrateFilmUnit);
    m_scanner->ClearCalls();
    progress.DoModal();
    EXPECT_EQ(progress.m_exitCode, kWorkerSucceeded);
    // Stops the test here if the list differs, since back() below needs at least one call.
    ASSERT_EQ(m_scanner->Codes(),
              (std::vector{HOST_BEGIN_OPERATION, HOST_GET_READY_STATE, HOST_RUN_MAINTENANCE}));
    EXPECT_EQ(m_scanner->Calls().back().Input(), progress.m_action);
}
