// Following the device from the start of a pass until its lines flow, with the feeder's paper problems.
#include "base/Host.h"
#include "session/DlgProgress.h"
#include "session/HostProtocol.h"
#include "session/JXVUIApp.h"
#include "session/workers/Worker.h"
#include "ui/MessageBox.h"

namespace
{
void ShowActivity(CDlgProgress& dialog, DeviceActivity activity)
{
    const CConfiguration& config = Config();
    switch (activity)
    {
    case DeviceActivity::Busy:
    case DeviceActivity::Preparing:
        dialog.ShowPhase(Phase::Preparing);
        break;
    case DeviceActivity::WarmingUp:
        dialog.SetPhase(config.m_deviceInfo.NeedsWarmUp(config.m_stat) ? Phase::WarmingUp : Phase::Preparing,
                        Tick::Wait);
        break;
    case DeviceActivity::CheckingOriginal:
        dialog.ShowPhase(Phase::DetectingDocument);
        break;
    case DeviceActivity::Calibrating:
    case DeviceActivity::CalibratingFilmUnit:
        dialog.SetPhase(Phase::Preparing, Tick::Wait);
        break;
    case DeviceActivity::Adjusting:
        dialog.SetPhase(Phase::DevicePaused, Tick::Wait);
        break;
    default:
        break;
    }
}

/// A module that watches the feeder itself has its own message for the problem, ten seconds later at most.
void WaitForModulesMessage(CDlgProgress& dialog)
{
    constexpr int kMostQueries = 100;
    for (int query = 0; query < kMostQueries && !theApp.m_hostMessages.IsQueued(); ++query)
    {
        if (!PauseBetweenQueries(&dialog))
            return;
    }
}

int ShowPaperProblem(HWND owner, PaperStatus paper)
{
    switch (paper)
    {
    case PaperStatus::Empty:
        return ShowMessageByNumber(
            theApp.m_noUI ? MessageNumber::FeederEmptyNoUi : MessageNumber::FeederEmpty, owner);
    case PaperStatus::Jammed:
        return ShowMessageByNumber(MessageNumber::PaperJam, owner);
    case PaperStatus::Misfed:
        return ShowMessageByNumber(MessageNumber::Misfeed, owner);
    case PaperStatus::CoverOpen:
        return ShowMessageByNumber(MessageNumber::FeederCoverOpen, owner);
    case PaperStatus::Unusable:
        return ShowMessageByNumber(MessageNumber::FeederUnusable, owner);
    case PaperStatus::Retry:
        return IDOK;
    default:
        return IDCANCEL;
    }
}

/// True when the user wants to go on, which only the full window offers.
bool AskAboutPaper(CDlgProgress& dialog, PaperStatus paper)
{
    if (theApp.m_noUI)
        host::SetErrorMessage(kHostMessagePaperProblem);

    // An empty feeder is the one problem through which the pass can wait.
    const bool refill = paper == PaperStatus::Empty && !theApp.m_noUI;
    if (refill)
        SendOperationState(DeviceOperation::WaitingForPaper);
    else
        host::SetCancelFlag();
    const int answer = ShowPaperProblem(dialog, paper);
    if (refill)
        SendOperationState(DeviceOperation::Running);
    return answer == IDOK && !theApp.m_noUI;
}

bool HandlePaperProblem(CDlgProgress& dialog, PaperStatus paper)
{
    dialog.PauseSound(true);
    if (Config().m_stat.m_hostFeedPolling == FeedPolling::Device)
    {
        WaitForModulesMessage(dialog);
    }
    else if (!dialog.IsClosing() && AskAboutPaper(dialog, paper))
    {
        dialog.PauseSound(false);
        return true;
    }
    host::SetCancelFlag();
    dialog.Abort();
    return false;
}

bool WatchUntilIdle(CDlgProgress& dialog)
{
    const bool feeder = Config().m_stat.IsFeeder();
    while (!HasDeviceEndedPage())
    {
        const auto status = host::GetDeviceStatus();
        if (!status)
            return false;
        const PaperStatus paper = feeder ? status->m_paperStatus : PaperStatus::Ready;
        if (status->m_status == DeviceActivity::Idle && paper == PaperStatus::Ready)
            break;

        ShowActivity(dialog, status->m_status);
        if (paper != PaperStatus::Ready && paper != PaperStatus::Feeding &&
            !HandlePaperProblem(dialog, paper))
            return false;

        PauseBetweenQueries(&dialog);
        const bool mayStop = status->m_status != DeviceActivity::Uninterruptible || dialog.IsClosing();
        if (mayStop && CancelIfAborted(&dialog))
            return false;
    }
    return true;
}
} // namespace

bool WatchDeviceStatus(CDlgProgress* dialog)
{
    const PushedPhase outer(dialog);
    return !dialog || WatchUntilIdle(*dialog);
}
