// The progress window as its worker sees it. Nothing here waits for the window's thread without a limit,
// since a host may stop pumping messages at any time.
#include "session/DlgProgress.h"

#include "base/AppState.h"
#include "model/Configuration.h"
#include "session/ParamBlocks.h"
#include "session/ProgressRules.h"
#include "session/SleepNotice.h"
#include "ui/WindowHelpers.h"

#include <algorithm>

namespace
{
constexpr DWORD kLongestTickWait = 10'000;
constexpr DWORD kLongestEndSound = 5'000;

int CountImagesToEstimate(const CConfiguration& config)
{
    if (config.m_stat.m_zoomed || !config.IsOrdinaryScanKind())
        return 1;
    const bool pages = config.m_stat.IsFeeder() || config.RepeatsPages();
    return std::min(pages ? config.CountAreasToScan() : config.AreaCount(), kMaxAreas);
}
} // namespace

void CDlgProgress::RequestUiState(UiState state)
{
    UiState present = m_uiState;
    while (present != UiState::Finished && !m_uiState.compare_exchange_weak(present, state))
    {
    }
}

void CDlgProgress::Abort()
{
    m_aborted = true;
    m_abortedEvent.SetEvent();
    StopSound();
}

void CDlgProgress::ClearAbort()
{
    m_aborted = false;
    m_abortedEvent.ResetEvent();
    RequestUiState(UiState::Running);
}

bool CDlgProgress::Pause(DWORD milliseconds) const
{
    if (m_aborted)
        return m_pWorkerThread.Sleep(milliseconds);
    m_pWorkerThread.WaitFor(m_abortedEvent, milliseconds);
    return !IsClosing();
}

void CDlgProgress::HideForMessage()
{
    RequestUiState(UiState::Hidden);
}

void CDlgProgress::Show(bool shown)
{
    ShowFromAnyThread(this, shown);
}

void CDlgProgress::StopSound()
{
    if (!m_soundEnabled || !m_hWnd)
        return;
    const bool playEndSound = Config().m_stat.m_endSoundOn && !IsAborted();
    if (playEndSound)
        m_endSoundOver.ResetEvent();
    ::SendNotifyMessageW(m_hWnd, kStopSoundMessage, playEndSound, 0);
    if (!playEndSound || IsWindowThread())
        return;
    m_pWorkerThread.WaitFor(m_endSoundOver, kLongestEndSound);
    ::SendNotifyMessageW(m_hWnd, kStopSoundMessage, false, 0);
}

void CDlgProgress::Finish()
{
    if (m_uiState == UiState::Finished)
        return;
    StopSound();
    // The notice's message loop may lie on top of the caller that is about to destroy this window.
    while (!IsWindowThread() && IsSleepNoticeShown() && Pause())
    {
    }
    m_uiState = UiState::Finished;
    PostMessage(WM_TIMER, ID_TIMER_PROGRESS);
}

void CDlgProgress::WaitForTick()
{
    if (IsWindowThread())
        return;
    m_hTickEvent.ResetEvent();
    m_tickAwaited = true;
    // A scan waits for half a dozen ticks; asking for each saves waiting for the timer.
    PostMessage(WM_TIMER, ID_TIMER_PROGRESS);
    m_pWorkerThread.WaitFor(m_hTickEvent, kLongestTickWait);
}

void CDlgProgress::ShowPhase(Phase phase, Tick tick)
{
    if (m_phase.exchange(phase) != phase)
    {
        UiState hidden = UiState::Hidden;
        m_uiState.compare_exchange_strong(hidden, UiState::Running);
    }
    if (tick == Tick::Wait)
        WaitForTick();
}

void CDlgProgress::SetPhase(Phase phase, Tick tick)
{
    if (phase == Phase::Scan)
    {
        phase = ResolveScanPhase(Config(), App().m_noUI);
        m_marquee = Config().m_deviceInfo.WaitsForRingBuffer(Config().m_stat);
    }
    if (phase != m_phase && tick == Tick::Wait && phase > Phase::WaitingForPage)
    {
        // The device pauses in the middle of a run, which counts on from where it was.
        if (phase != Phase::DevicePaused)
        {
            m_pageCount = 0;
            m_imageIndex = 0;
        }
        ResetBar();
        Show(m_visible);
    }
    ShowPhase(phase, tick);
}

void CDlgProgress::ResetBar()
{
    m_barPos = 0;
    m_barMax = 0;
    WaitForTick();
}

void CDlgProgress::SetProgress(std::int64_t done, std::int64_t total)
{
    if (!IsRunning())
        return;
    const int position = GetBarPosition(done, total).value_or(m_barPos);
    m_barPos = position;
    if (position <= m_barMax)
        return;
    m_barMax = position;
    if (position == kBarEnd)
        WaitForTick();
}

void CDlgProgress::PauseSound(bool paused) const
{
    PostMessage(WM_PROGRESS_PAUSE_SOUND, paused);
}

void CDlgProgress::ReportImageDone(int area) const
{
    ::SendMessageTimeoutW(m_hWnd, WM_PROGRESS_IMAGE_DONE, area, 0, SMTO_NORMAL, kLongestTickWait, nullptr);
}

void CDlgProgress::StartTiming(int imageCount)
{
    m_estimate.Start(imageCount, Config().m_stat.m_scanRateExtra, ::GetTickCount());
    m_imageEndTick = 0;
}

void CDlgProgress::PrepareEstimates(int firstImage)
{
    m_progressDone = 0;
    m_progressTotal = 0;
    const CConfiguration& config = Config();
    const STAT_BLOCK& stat = config.m_stat;
    if (!stat.IsFilm())
        return;

    m_estimate.StartImage(::GetTickCount());
    const int count = CountImagesToEstimate(config);
    for (int image = std::max(firstImage, 0); image < count; ++image)
    {
        const int area = stat.m_zoomed ? kCurrentArea : config.GetAreaIndexForImage(image);
        if (!stat.m_thumbnailView || config.GetArea(area).m_checked)
            m_estimate.Expect(image, ComputeImageCost(config, area, BuildScanParam(config, area)));
    }
}

PushedPhase::PushedPhase(CDlgProgress* dialog)
    : m_dialog(dialog), m_outer(dialog ? dialog->CurrentPhase() : Phase::Starting)
{
}

PushedPhase::~PushedPhase()
{
    if (m_dialog)
        m_dialog->ShowPhase(m_outer);
}
