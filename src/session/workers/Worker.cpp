#include "session/workers/Worker.h"

#include "base/Host.h"
#include "session/DlgProgress.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"

namespace
{
constexpr DWORD kQueryIntervalMs = 100;

/// Lets the pump show the device's message while the progress window is still there to own the session.
void WaitUntilMessageShown(CDlgProgress& dialog)
{
    while (theApp.GetSessionState() == SESSION_TRANSFERRING && theApp.m_hostMessages.IsQueued() &&
           dialog.Pause())
    {
    }
}

/// As the module would report a device that does not answer: the box, and without the window the end of
/// the session, since nothing else could end it.
void ReportDeviceStaysBusy(CDlgProgress* dialog)
{
    if (dialog)
        dialog->Show(false);
    theApp.ShowDeviceError(kHostMessageDeviceBusy);
    if (theApp.m_noUI)
        theApp.RequestClose();
}
} // namespace

UINT EndWorker(CDlgProgress* dialog, bool failed)
{
    STAT_BLOCK& stat = Config().m_stat;
    if (stat.m_scanKind == ScanKind::MultiDocumentByArea)
        stat.m_scanKind = ScanKind::MultiDocument;
    if (stat.IsFeeder())
        host::WaitThreadFlag([dialog] { return !dialog || !dialog->IsClosing(); });

    if (dialog)
    {
        WaitUntilMessageShown(*dialog);
        if (failed && !theApp.m_noUI)
            dialog->Abort();
        dialog->Finish();
    }
    return failed ? kWorkerFailed : kWorkerSucceeded;
}

bool BeginWhenReady(CDlgProgress* dialog)
{
    // What the device said about the pages of an earlier operation would end this one's at once.
    theApp.m_hostMessages.ResetPageEndStep();
    SendBeginOperation();
    return WaitDeviceReady(dialog);
}

bool WaitDeviceReady(CDlgProgress* dialog)
{
    const ULONGLONG giveUp = ::GetTickCount64() + kLongestReadyWaitMs;
    bool first = true;
    bool staysBusy = false;
    const auto isReady = [&]() -> std::optional<bool> {
        if (!std::exchange(first, false) && dialog)
            dialog->ShowPhase(Phase::Preparing);
        const auto ready = host::GetReadyState();
        if (!ready)
            return std::nullopt;
        if (ready->m_state != READY_STATE::kBusy)
            return true;
        staysBusy = ::GetTickCount64() >= giveUp;
        return staysBusy ? std::nullopt : std::optional(false);
    };
    const PushedPhase outer(dialog);
    if (!PollUntil(dialog, isReady))
    {
        if (staysBusy)
            ReportDeviceStaysBusy(dialog);
        return false;
    }
    Config().m_deviceInfo.EnsureConnectionKind();
    return true;
}

bool PauseBetweenQueries(CDlgProgress* dialog)
{
    if (dialog)
        return dialog->Pause(kQueryIntervalMs);
    ::Sleep(kQueryIntervalMs);
    return true;
}

bool PollUntil(CDlgProgress* dialog, const std::function<std::optional<bool>()>& ask)
{
    while (!CancelIfAborted(dialog))
    {
        const std::optional<bool> answer = ask();
        if (!answer || *answer)
            return answer.has_value();
        PauseBetweenQueries(dialog);
    }
    return false;
}

bool CancelIfAborted(const CDlgProgress* dialog)
{
    if (!dialog || !dialog->IsAborted())
        return false;
    host::SetCancelFlag();
    return true;
}

bool HasDeviceEndedPage()
{
    return theApp.m_hostMessages.GetPageEndStep() != PageEndStep::None;
}
