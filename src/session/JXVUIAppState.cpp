// The session's state, the device's messages, and what the host's message loop learns of both.
#include "platform/Scope.h"
#include "session/DlgProgress.h"
#include "session/JXVUIApp.h"
#include "session/MainWindowSeam.h"
#include "session/ScanValidation.h"
#include "ui/MessageBox.h"

bool CJXVUIApp::SetSessionState(SessionState state)
{
    if (IsScanRequest(state))
    {
        const RefusalRule rule = GetRefusalRule(GetSessionShape(), m_config.m_stat.m_maxAreas <= 0);
        if (!ValidateScanRequest(rule))
        {
            if (rule.requestsClose)
                RequestClose();
            return false;
        }
        m_config.CountScan();
    }
    StoreSessionState(state);
    return true;
}

SessionShape CJXVUIApp::GetSessionShape() const
{
    if (!m_noUI)
        return SessionShape::FullWindow;
    return MainWindow().MainFrameWindow() ? SessionShape::GuidancePage : SessionShape::NoWindow;
}

void CJXVUIApp::StoreSessionState(SessionState state)
{
    // A worker may request the close at any moment, and that request must not be lost.
    SessionState before = m_sessionState;
    SessionState after{};
    do
        after = NextSessionState(before, state);
    while (!m_sessionState.compare_exchange_weak(before, after));

    if (after != before && after != SESSION_IDLE && after != SESSION_TRANSFERRING)
        WakeHost();
}

void CJXVUIApp::RequestClose()
{
    StoreSessionState(SESSION_CLOSE_REQUESTED);
}

void CJXVUIApp::OnMainWindowLost()
{
    EndProgress(/*completed=*/false);
    RequestClose();
}

/// The host hears from us only when its loop has a message to bring, and no window of ours may be ticking.
void CJXVUIApp::WakeHost() const
{
    if (m_enabled)
        ::PostThreadMessageW(m_hostThreadId, WM_NULL, 0, 0);
}

std::uint32_t CJXVUIApp::GetHostNotification(const MSG* msg) const
{
    return HostNotificationOf(m_sessionState, msg != nullptr);
}

void CJXVUIApp::QueueHostMessage(std::uint32_t code)
{
    // Queued before the abort wakes the worker: a worker that ended first would let the pump report the
    // transfer done with the message still unshown.
    m_hostMessages.Queue(code);
    if (const auto progress = GetProgressWindow(); progress && HostMessageAbortsOperation(code))
        progress->Abort();
    WakeHost();
}

void CJXVUIApp::ShowQueuedMessage(CWindow owner)
{
    const auto code = m_hostMessages.BeginShowing();
    if (!code)
        return;
    const ScopeExit shown([&] { m_hostMessages.EndShowing(); });
    if (m_pDlgProgress)
        m_pDlgProgress->HideForMessage();
    ShowDeviceError(*code, owner);
}

void CJXVUIApp::ShowDeviceError(std::uint32_t code, CWindow owner) const
{
    ShowMessageBox(code, owner ? owner : GetMessageOwner(), m_config.FormatDeviceError(code, kErrorForBox),
                   MB_ICONERROR);
}

bool CJXVUIApp::ApplyMessageVerdict()
{
    const AfterMessage verdict = m_hostMessages.TakeVerdict();
    if (verdict == AfterMessage::GoOn || !m_enabled)
        return false;
    RequestClose();
    if (verdict == AfterMessage::CloseAndDiscard)
        DiscardLostPreview();
    return true;
}

void CJXVUIApp::DiscardLostPreview()
{
    m_sessionAlive = false;
    // The settings and the callback are the worker's until it has ended.
    StopTransferWorker();
    m_config.EndPreview();
    MainWindow().SetRefreshTimer(false);
    m_config.ClearPreview();
    if (m_config.m_stat.IsFilm())
    {
        MainWindow().CloseToneDialogs();
        MainWindow().ResetToneChannels();
    }
}

std::uint32_t CJXVUIApp::OnHostMessage(MSG& msg)
{
    if (msg.hwnd && msg.hwnd == m_hWndParent)
        return 0;
    ShowQueuedMessage();
    ApplyMessageVerdict();

    bool handled = false;
    if (m_sessionState == SESSION_TRANSFER_DONE)
    {
        if (m_sessionAlive)
        {
            handled = TranslateForTransferWindows(msg);
            EndProgress(/*completed=*/true);
        }
        SetSessionState(SESSION_IDLE);
    }
    handled = handled || MainWindow().FilterMessage(msg) || m_config.m_stat.m_modalLoop;
    return (handled ? HOST_NOTIFY_HANDLED : 0U) | GetHostNotification(&msg);
}
