// The progress window's own side: what runs on the user-interface thread.
#include "session/DlgProgress.h"

#include "base/Host.h"
#include "base/Strings.h"
#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "ids/Images.h"
#include "ids/Strings.h"
#include "model/Configuration.h"
#include "platform/Scope.h"
#include "session/DlgScanResult.h"
#include "session/JXVUIApp.h"
#include "session/ProgressRules.h"
#include "session/SleepNotice.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr UINT kTickInterval = 50;

std::vector<int> CollectProgressTextIds()
{
    std::vector<int> ids = CollectSettingTextIds(Config());
    const std::vector<int> sizes = CollectSizeTextIds();
    ids.insert(ids.end(), sizes.begin(), sizes.end());
    ids.insert(ids.end(), {IDS_PROGRESS_IMAGE_OF, IDS_PROGRESS_FRAME_OF, IDS_PROGRESS_PAGE, IDS_TIME_MINUTES,
                           IDS_TIME_OVER_AN_HOUR, IDS_TIME_UNDER_A_MINUTE});
    return ids;
}
} // namespace

CDlgProgress::CDlgProgress(CWindow parent) : CAppDialog(IDD_PROGRESS, parent)
{
    // Enter must not close the window over a running worker.
    IgnoreEnter();
    BindCommand(IDC_PROGRESS_DETAILS, &CDlgProgress::OnClickedDetails);
    BindMessage(WM_MOVING, &CDlgProgress::OnMoving);
    BindMessage(WM_PROGRESS_IMAGE_DONE, &CDlgProgress::OnImageDone);
    BindMessage(WM_PROGRESS_PAUSE_SOUND, &CDlgProgress::OnPauseSound);
    BindMessage(kStopSoundMessage, &CDlgProgress::OnStopSound);
    BindMessage(MM_MCINOTIFY, &CDlgProgress::OnMciNotify);
    BindMessage(WM_QUERYENDSESSION, [](WPARAM, LPARAM) { return FALSE; });
    BindMessage(WM_POWERBROADCAST, [this](WPARAM event, LPARAM) { return RefuseSleep(m_hWnd, event); });
    BindMessage(WM_SLEEP_DENIED, [](WPARAM, LPARAM) { ShowSleepNotice(); });
}

CDlgProgress::~CDlgProgress()
{
    DestroyWindow();
}

void CDlgProgress::DoDataExchange()
{
    BindControl(IDC_PROGRESS_BAR, m_bar);
    BindControl(IDC_PROGRESS_DETAILS, m_detailsButton);
}

bool CDlgProgress::OnInitDialog()
{
    SetTexts(IDS_PROGRESS_TITLE, {{IDCANCEL, IDS_CANCEL},
                                  {IDC_PROGRESS_COUNT_LABEL, IDS_PROGRESS_COUNT_LABEL},
                                  {IDC_PROGRESS_TIME_LABEL, IDS_PROGRESS_TIME_LABEL},
                                  {IDC_PROGRESS_DETAILS_LABEL, IDS_PROGRESS_DETAILS}});
    m_rowsView.Show(m_hWnd, DescribeImage(Config(), m_imageIndex));
    m_bar.SetRange(0, kBarEnd);
    ArrangeTwoColumnForm(m_hWnd, CollectProgressTextIds());
    m_layout.Init(true, m_hWnd);
    // The name is for screen readers only, so the layout must not make room for it.
    SetControlTextById(IDC_PROGRESS_DETAILS, IDS_PROGRESS_DETAILS);

    SetTimer(ID_TIMER_PROGRESS, kTickInterval);
    UpdateDisplay();
    LayoutRows();
    CenterOnMessageOwner();
    Show(m_visible);
    // A hidden window must not take the keyboard from the host.
    if (m_visible)
    {
        ForceForeground();
        SetWindowPos(HWND_TOP, {}, SWP_NOMOVE | SWP_NOSIZE);
    }

    m_mainWindowHold.emplace();
    UpdateWindow();
    // Opening a sound can load libraries, so it comes before there is a second thread to get in the way.
    StartSound();
    StartWorker();
    return m_visible;
}

void CDlgProgress::StartWorker()
{
    if (!m_pfnWorker || WasWorkerStarted())
        return;
    const bool started = !theApp.RefuseWhileModuleBusy() && m_pWorkerThread.Start([this] {
        const auto exitCode = CatchAll(std::optional<UINT>(), [this] { return m_pfnWorker(this); });
        if (!exitCode)
            Abort();
        Finish();
        return exitCode.value_or(CWinThread::kFailed);
    });
    if (started)
        return;
    m_exitCode = CWinThread::kFailed;
    Abort();
    Finish();
}

void CDlgProgress::OnTimer(UINT_PTR id)
{
    if (id != ID_TIMER_PROGRESS)
        return;
    // Taken before the state is read: a tick that was under way when the worker began to wait does not count.
    const bool awaited = m_tickAwaited.exchange(false);
    ::SetThreadExecutionState(ES_SYSTEM_REQUIRED);
    if (m_aborted)
        GiveUpHungWorker();

    switch (m_uiState)
    {
    case UiState::Running:
        UpdateDisplay();
        LayoutRows();
        break;
    case UiState::Finished:
        CloseFinished();
        break;
    case UiState::Hidden:
        Show(false);
        break;
    case UiState::CancelRequested:
        break;
    }
    if (awaited)
        m_hTickEvent.SetEvent();
}

void CDlgProgress::CloseFinished()
{
    KillTimer(ID_TIMER_PROGRESS);
    m_mainWindowHold.reset();
    if (m_pResultDlg)
        m_pResultDlg->EnableOk();
    EndDialog(IDOK);
}

void CDlgProgress::OnCancel()
{
    if (!GetDlgItem(IDCANCEL).IsWindowVisible())
        return;
    if (m_pResultDlg)
        m_pResultDlg->Close();
    Abort();
    RequestUiState(UiState::CancelRequested);
    // A worker that waits for the next line of a stalled device would never get to look at the flag.
    if (m_phase == Phase::Previewing)
        host::SetCancelFlag();
}

void CDlgProgress::GiveUpHungWorker()
{
    if (m_uiState != UiState::Finished && m_pWorkerThread.LetGoIfHung())
        Finish();
}

void CDlgProgress::OnDestroy()
{
    ReleaseWorker();
    m_operationSound.Close();
    m_endSound.Close();
    m_mainWindowHold.reset();
    CAppDialog::OnDestroy();
}

void CDlgProgress::ReleaseWorker()
{
    if (!WasWorkerStarted())
        return;
    // A worker that has finished only has to return, and its operation is not to count as aborted.
    if (m_uiState == UiState::Finished)
        m_pWorkerThread.Join(kLongestWorkerStopMs);
    m_pWorkerThread.Stop();
    m_exitCode = m_pWorkerThread.GetExitCode();
}

void CDlgProgress::UpdateDisplay()
{
    const Phase phase = m_phase;
    if (const std::wstring title = LoadResString(GetPhaseTitleId(phase)); title != GetWindowText())
        SetWindowText(title);
    SetControlText(IDC_PROGRESS_PHASE, GetPhaseText(phase));
    UpdateBar();
    SetControlText(IDC_PROGRESS_PERCENT, FormatPercent(m_barPos * 100 / kBarEnd));
    SetControlText(IDC_PROGRESS_COUNT, FormatPageCount(Config(), m_pageCount));
    SetControlText(IDC_PROGRESS_TIME, FormatRemainingTime(EstimateRemaining()));
    m_rowsView.Show(m_hWnd, DescribeImage(Config(), m_imageIndex));
}

void CDlgProgress::UpdateBar()
{
    const bool marquee = m_marquee;
    if (marquee != ((m_bar.GetStyle() & PBS_MARQUEE) != 0))
    {
        m_bar.ModifyStyle(PBS_MARQUEE, marquee ? PBS_MARQUEE : 0);
        m_bar.SendMessage(PBM_SETMARQUEE, marquee);
    }

    // A themed bar creeps forwards but jumps backwards, so it is set one step too far and taken back.
    const int position = m_barPos;
    const int shown = std::max(position - 1, 0);
    if (marquee || m_bar.GetPos() == shown)
        return;
    m_bar.SetPos(position);
    m_bar.SetPos(shown);
}

std::optional<double> CDlgProgress::EstimateRemaining()
{
    return m_estimate.Remaining({m_imageIndex, m_progressDone, m_progressTotal, m_progressTick},
                                ::GetTickCount());
}

void CDlgProgress::LayoutRows()
{
    const STAT_BLOCK& stat = Config().m_stat;
    const bool details = stat.m_progressDetails;
    std::vector<int> hidden = GetHiddenProgressIds({m_phase, m_marquee, stat.IsFilm(), details},
                                                   DescribeImage(Config(), m_imageIndex));
    if (hidden == m_hiddenIds)
        return;
    m_hiddenIds = std::move(hidden);
    m_detailsButton.SetImages({details ? IDB_COLLAPSE : IDB_EXPAND}, ButtonLook::Push, ButtonText::Hidden);
    m_layout.CollapseHidden(m_hiddenIds, true);
    Invalidate();
}

void CDlgProgress::OnClickedDetails()
{
    Config().m_stat.m_progressDetails = !Config().m_stat.m_progressDetails;
    LayoutRows();
}

/// The system drags the rectangle that the window had at the start, but rows may come and go meanwhile.
LRESULT CDlgProgress::OnMoving(WPARAM, LPARAM rect)
{
    RECT& dragged = *reinterpret_cast<RECT*>(rect);
    dragged.bottom = dragged.top + GetWindowRect().Height();
    return TRUE;
}

void CDlgProgress::OnImageDone(WPARAM area, LPARAM)
{
    UpdateDisplay();
    const STAT_BLOCK& stat = Config().m_stat;
    if (stat.m_thumbnailView && !stat.m_singleThumbnail)
        MainWindow().RefreshPicture(static_cast<int>(area));
}

void CDlgProgress::StartSound()
{
    const STAT_BLOCK& stat = Config().m_stat;
    if (m_soundEnabled && stat.m_scanSoundOn && m_operationSound.Open(stat.m_scanSoundPath))
        m_operationSound.Play(m_hWnd);
}

void CDlgProgress::OnStopSound(WPARAM playEndSound, LPARAM)
{
    // Opened before the other is closed, so that it gets a device number that no late notification carries.
    const bool opened = playEndSound && m_endSound.Open(Config().m_stat.m_endSoundPath);
    m_operationSound.Close();
    if (opened && m_endSound.Play(m_hWnd))
        return;
    m_endSound.Close();
    m_endSoundOver.SetEvent();
}

void CDlgProgress::OnPauseSound(WPARAM paused, LPARAM)
{
    if (paused)
        m_operationSound.Pause();
    else
        m_operationSound.Resume();
}

void CDlgProgress::OnMciNotify(WPARAM outcome, LPARAM device)
{
    if (m_operationSound.HasCompleted(outcome, device))
        m_operationSound.Play(m_hWnd);
    else if (m_endSound.HasEnded(outcome, device))
        m_endSoundOver.SetEvent();
}
