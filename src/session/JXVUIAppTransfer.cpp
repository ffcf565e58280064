// A transfer's windows, and the pump that keeps them and the host alive while its worker runs.
#include "session/DlgProgress.h"
#include "session/DlgScanResult.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/ParamBlocks.h"
#include "session/notices/AskDialog.h"
#include "session/notices/DlgAskAutoClose.h"
#include "session/workers/ScanWorkers.h"

namespace
{
// The lParam of WM_PROGRESS_WINDOW. Its wParam is the flag that the call takes.
constexpr LPARAM kBeginProgress = 0;
constexpr LPARAM kEndProgress = 1;

// True means that a panel exists and its handler has already run, since SendMessage waits for it;
// the caller then has nothing left to do. The handler comes back through OnProgressWindow, whose
// forwarded flag keeps the call from being sent round again.
bool ForwardToPanel(bool flag, LPARAM call)
{
    const CWindow panel = MainWindow().PanelWindow();
    if (panel)
        panel.SendMessage(WM_PROGRESS_WINDOW, flag, call);
    return panel != nullptr;
}

CDlgProgress::WorkerProc WorkerFor(SessionState state)
{
    if (state == SESSION_DETECT_SCAN_REQUESTED)
        return DetectScanThreadProc;
    if (state == SESSION_PAGE_LOOP_REQUESTED)
        return MultiPageThreadProc;
    // For a state that requests no scan the result is null, and BeginProgress then starts nothing.
    return IsScanRequest(state) ? ScanThreadProc : nullptr;
}

void EnableMainFrame(bool enable)
{
    const CWindow frame = MainWindow().MainFrameWindow();
    // A frame already in the wanted state is left alone, so a repeated call does not activate it
    // again.
    if (!frame || App().m_noUI || frame.IsWindowEnabled() == enable)
        return;
    frame.EnableWindow(enable);
    // The progress window was hidden while the frame could not take over, so the keyboard went elsewhere.
    if (enable && frame.IsWindowVisible())
        ::SetActiveWindow(frame);
}
} // namespace

void CJXVUIApp::OnProgressWindow(WPARAM wParam, LPARAM lParam)
{
    if (lParam == kBeginProgress)
        BeginProgress(wParam != 0, /*forwarded=*/true);
    else
        EndProgress(wParam != 0, /*forwarded=*/true);
}

void CJXVUIApp::BeginProgress(bool startWorker, bool forwarded)
{
    if (!forwarded && ForwardToPanel(startWorker, kBeginProgress))
        return;
    // The state must still be the request here, because the first PumpTransfer asks for
    // SESSION_TRANSFERRING and the kind of scan could no longer be told.
    const CDlgProgress::WorkerProc worker = startWorker ? WorkerFor(m_sessionState) : nullptr;
    if (startWorker && !worker)
        return;

    if (!m_pDlgProgress)
        CreateTransferWindows();
    // Enable creates the window without a worker, and RunTransfer calls again to start one in that
    // same window. A window whose worker was started once does not get a second.
    if (worker && !m_pDlgProgress->WasWorkerStarted() && m_pDlgProgress->IsWindow())
    {
        m_pDlgProgress->m_pfnWorker = worker;
        m_pDlgProgress->StartWorker();
    }
    EnableMainFrame(false);
}

void CJXVUIApp::CreateTransferWindows()
{
    const HWND frame = m_noUI ? nullptr : MainWindow().MainFrameWindow();
    const HWND owner = frame ? frame : m_hWndParent;
    // Made before the progress window, which takes a raw pointer to it below.
    if (UsesResultWindow(m_config.m_stat) && !m_pDlgScanResult)
    {
        m_pDlgScanResult = std::make_shared<CDlgScanResult>();
        m_pDlgScanResult->Create(owner);
    }

    const auto progress = std::make_shared<CDlgProgress>();
    progress->m_soundEnabled = m_progressSound;
    progress->m_visible = m_showProgress;
    progress->m_pResultDlg = m_pDlgScanResult.get();
    {
        const CAutoLock lock(m_progressLock);
        m_pDlgProgress = progress;
    }
    progress->Create(owner);
}

std::shared_ptr<CDlgProgress> CJXVUIApp::GetProgressWindow()
{
    // The copy keeps the object alive for a caller on another thread, such as QueueHostMessage,
    // even if EndProgress lets go of it meanwhile.
    const CAutoLock lock(m_progressLock);
    return m_pDlgProgress;
}

CWindow CJXVUIApp::ScanResultWindow() const
{
    return m_pDlgScanResult.get();
}

void CJXVUIApp::EndProgress(bool completed, bool forwarded)
{
    if (!forwarded && ForwardToPanel(completed, kEndProgress))
        return;
    // Read before the member is emptied below. A missing window counts as aborted, so ending twice
    // does not ask the user twice.
    const bool aborted = !m_pDlgProgress || m_pDlgProgress->IsAborted();
    StopTransferWorker();
    if (m_pDlgScanResult)
        m_pDlgScanResult->DestroyWindow();
    {
        // Moving empties the member, so the next transfer creates a new window. The old object is
        // retired because one of its own handlers may still be on the stack.
        const CAutoLock lock(m_progressLock);
        Retire(std::move(m_pDlgProgress));
    }
    Retire(std::move(m_pDlgScanResult));
    if (!completed)
        return;
    // Without the window nothing else could end the session: after a cancel or a failure, as after a scan,
    // the module is asked to close it.
    if (m_noUI)
        RequestClose();
    else if (!aborted)
        ActAfterScan();
}

void CJXVUIApp::StopTransferWorker()
{
    // The frame is enabled first, or another program would be activated when the progress window goes.
    EnableMainFrame(true);
    // Only the window goes. The object stays in its member, since DiscardLostPreview calls this in
    // mid-transfer and the pump looks at the object afterwards.
    if (m_pDlgProgress)
        m_pDlgProgress->DestroyWindow();
}

void CJXVUIApp::ActAfterScan()
{
    // The first case that applies decides alone: with a modal loop the user is not asked, whatever
    // the after-scan action says.
    const STAT_BLOCK& stat = m_config.m_stat;
    const CWindow owner = GetMessageOwner();
    if (stat.m_modalLoop)
    {
        RequestClose();
    }
    else if (stat.m_askTemplateAfterScan == 1)
    {
        const RefreshPause pause;
        // Any answer but OK closes the session. Without an owner window nothing is asked and the
        // session stays open.
        if (owner.IsWindow() && ShowAskDialog(Question::ScanMoreOrFinish, owner) != IDOK)
            RequestClose();
    }
    else if (stat.m_afterScanAction == AfterScanAction::Close)
    {
        RequestClose();
    }
    else if (stat.m_afterScanAction == AfterScanAction::AskPreferClose ||
             stat.m_afterScanAction == AfterScanAction::AskPreferStay)
    {
        const RefreshPause pause;
        CDlgAskAutoClose(owner).DoModal();
    }
}

bool CJXVUIApp::TranslateForTransferWindows(MSG& msg) const
{
    // IsDialogMessageW has already processed a message that it accepts, so such a message must not
    // be dispatched again.
    const auto takes = [&](CWindow window) { return window && ::IsDialogMessageW(window, &msg); };
    return takes(m_pDlgProgress.get()) || takes(m_pDlgScanResult.get());
}

bool CJXVUIApp::IsTransferBusy() const
{
    // A result window that is still open keeps the transfer busy after the worker has ended.
    return (m_pDlgProgress && m_pDlgProgress->IsWorkerRunning()) ||
           (m_pDlgScanResult && m_pDlgScanResult->IsWindow() && m_pDlgScanResult->m_open);
}

std::uint32_t CJXVUIApp::PumpTransfer()
{
    // Zero lacks the transferring bit and so also ends the loop in RunTransfer.
    if (!m_pDlgProgress)
        return 0;
    SetSessionState(SESSION_TRANSFERRING);
    ShowQueuedMessage();
    ApplyMessageVerdict();

    std::uint32_t bits = 0;
    // The windows are looked at only now, because showing a message or applying its verdict may
    // have ended them.
    if (!IsTransferBusy())
        SetSessionState(SESSION_TRANSFER_DONE);
    else if (DispatchOneMessage())
        bits = HOST_NOTIFY_HANDLED;

    bits |= GetHostNotification(nullptr);
    if (!(bits & HOST_NOTIFY_TRANSFERRING))
        ReturnQuit();
    return bits;
}

bool CJXVUIApp::DispatchOneMessage()
{
    MSG msg{};
    // With no window given, this takes messages for every window of the thread, the host's
    // included.
    if (!::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE))
        return false;
    if (msg.message == WM_QUIT)
    {
        // Posted again at once, it would come ahead of every timer message and starve the progress window.
        m_quitCode = static_cast<int>(msg.wParam);
        return false;
    }
    if (TranslateForTransferWindows(msg))
        return false;
    ::TranslateMessage(&msg);
    ::DispatchMessageW(&msg);
    return true;
}

void CJXVUIApp::ReturnQuit()
{
    // The exchange clears the code before posting, so the quit goes back once although several
    // places call this.
    if (const auto code = std::exchange(m_quitCode, std::nullopt))
        ::PostQuitMessage(*code);
}

void CJXVUIApp::WaitForMessageOrWorker() const
{
    // The worker's flags raise no event, so they are looked at this often.
    constexpr DWORD kLongestWaitMs = 50;
    MSG waiting{};
    // MsgWaitForMultipleObjects does not wake for a message that an earlier peek has already seen,
    // so one left in the queue would otherwise wait out the interval.
    if (::PeekMessageW(&waiting, nullptr, 0, 0, PM_NOREMOVE))
        return;
    const bool running = m_pDlgProgress && m_pDlgProgress->IsWorkerRunning();
    const HANDLE worker = running ? m_pDlgProgress->WorkerHandle() : nullptr;
    ::MsgWaitForMultipleObjects(running ? 1 : 0, &worker, FALSE, kLongestWaitMs, QS_ALLINPUT);
}

void CJXVUIApp::RunTransfer(PumpUntil until)
{
    // A call that stopped at Started leaves the state at SESSION_TRANSFERRING, and a later call
    // resumes pumping here without starting a worker.
    if (IsScanRequest(m_sessionState))
        BeginProgress(/*startWorker=*/true);
    else if (m_sessionState != SESSION_TRANSFERRING)
        return;

    while (PumpTransfer() & HOST_NOTIFY_TRANSFERRING)
    {
        if (until == PumpUntil::Started && m_pDlgProgress && m_pDlgProgress->m_transferStarted)
            break;
        WaitForMessageOrWorker();
    }
    // Needed for the break above, where PumpTransfer still reported a transfer and kept the quit
    // back.
    ReturnQuit();
}
