// The progress window. It starts the worker of a device operation, shows what the worker reports, plays the
// sounds and offers Cancel. The two threads meet only in the atomic members and in the tick event, which the
// window sets when it has brought itself up to date.
#pragma once

#include "platform/Controls.h"
#include "platform/Sync.h"
#include "session/MainWindowSeam.h"
#include "session/ProgressPhase.h"
#include "session/SettingRows.h"
#include "session/SoundPlayer.h"
#include "session/TimeEstimate.h"
#include "session/WorkerThread.h"
#include "ui/AppDialog.h"
#include "ui/DlgLayout.h"
#include "ui/controls/CustomButton.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <vector>

class CDlgScanResult;

constexpr UINT_PTR ID_TIMER_PROGRESS = 100;

/// Sent by a worker when an area's images are ready; wParam is the area.
constexpr UINT WM_PROGRESS_IMAGE_DONE = WM_USER + 2;
/// wParam 1 pauses the operation sound, 0 lets it go on.
constexpr UINT WM_PROGRESS_PAUSE_SOUND = WM_USER + 7;

class CDlgProgress : public CAppDialog
{
public:
    /// Runs on the worker thread and returns its exit code: 0 for success.
    using WorkerProc = UINT (*)(CDlgProgress* dialog);

    explicit CDlgProgress(CWindow parent = nullptr);
    /// Destroying the window cancels a worker that still runs and waits until it has ended, or until it has
    /// been let go inside a call of the module that does not return.
    ~CDlgProgress() override;

    // Set by the creator, before DoModal or Create.

    WorkerProc m_pfnWorker = nullptr;
    CDlgScanResult* m_pResultDlg = nullptr; ///< Not owned; it must outlive this window.
    bool m_soundEnabled = false;
    bool m_visible = true;
    int m_action = 0; ///< For the maintenance worker.

    // The window's thread (DlgProgress.cpp).

    /// Starts m_pfnWorker unless it is null or was started. OnInitDialog calls this.
    void StartWorker();
    /// Null until the worker was started, and once it was let go; signalled when it has ended.
    HANDLE WorkerHandle() const { return m_pWorkerThread.GetHandle(); }
    bool WasWorkerStarted() const { return WorkerHandle() || m_pWorkerThread.WasLetGo(); }
    bool IsWorkerRunning() const { return m_pWorkerThread.IsRunning(); }

    UINT m_exitCode = 0; ///< The worker's, once the window is destroyed.

    // Either thread (DlgProgressWorker.cpp).

    /// Marks the operation as failed, for good, and stops the sound.
    void Abort();
    /// For a window without a worker: forgets a cancel or a failure, so that the window shows the operation
    /// again at the next tick. A finished window stays finished.
    void ClearAbort();
    /// The operation was cancelled or has failed, or the window is closing.
    bool IsAborted() const { return m_aborted || IsClosing(); }
    /// The window waits for the worker to end: every loop must give up, even one that ignores Cancel.
    bool IsClosing() const { return m_pWorkerThread.IsAbandoned(); }
    /// Neither cancelled, finished nor hidden for a message.
    bool IsRunning() const { return m_uiState == UiState::Running; }
    Phase CurrentPhase() const { return m_phase; }
    /// Hides the window at the next tick, to make way for a device message.
    void HideForMessage();
    void Show(bool shown);
    /// Also plays the end sound unless the operation was aborted; a worker waits for it, 5 s at most.
    void StopSound();
    /// The operation is over: plays the end sound and lets the next tick close the window. It is also called
    /// for a worker that returns without it.
    void Finish();

    // The worker's thread (DlgProgressWorker.cpp). On the window's own thread they never wait for a tick.

    /// Waits until the window has shown the present state, 10 s at most.
    void WaitForTick();
    /// Sleeps between two device queries, and wakes at once for a Cancel, so that the device hears of it
    /// within a tick. Once the operation is aborted a pause is served in full: a loop that goes on then keeps
    /// its pace. False, at once, when the window is closing.
    bool Pause(DWORD milliseconds = 100) const;
    /// Changes the phase and nothing else.
    void ShowPhase(Phase phase, Tick tick = Tick::Wait);
    /// As ShowPhase, but resolves Phase::Scan; and with Tick::Wait, entering a phase that moves the bar
    /// clears the counters and the bar and shows or hides the window by m_visible.
    void SetPhase(Phase phase, Tick tick);
    void ResetBar();
    void SetProgress(std::int64_t done, std::int64_t total);
    void PauseSound(bool paused) const;
    void ReportImageDone(int area) const;
    void StartTiming(int imageCount);
    /// At the first progress of an image: estimates it and those after it.
    void PrepareEstimates(int firstImage);

    std::atomic<bool> m_transferStarted = false;
    std::atomic<int> m_imageIndex = 0; ///< Whose settings are shown.
    std::atomic<int> m_pageCount = 0;
    std::atomic<std::uint32_t> m_progressDone = 0;
    std::atomic<std::uint32_t> m_progressTotal = 0;
    std::atomic<DWORD> m_progressTick = 0; ///< When the two were read.
    std::atomic<DWORD> m_imageEndTick = 0;
    std::atomic<bool> m_timingStarted = false;

protected:
    void DoDataExchange() override;
    bool OnInitDialog() override;
    bool ShowsAtOnce() const override { return false; }
    void OnTimer(UINT_PTR id) override;
    void OnCancel() override;
    void OnDestroy() override;

private:
    enum class UiState
    {
        Running,
        CancelRequested,
        Finished,
        Hidden,
    };

    /// The settings and the device are the worker's. A refresh tick would read the one, and could ask the
    /// other for an image in the middle of a scan.
    struct MainWindowHold
    {
        RefreshPause refresh;
        FloatingDialogsLock floatingDialogs;
    };

    /// From StopSound to the window's thread, which owns the sounds; wParam asks for the end sound.
    static constexpr UINT kStopSoundMessage = WM_USER + 8;

    void UpdateDisplay();
    void UpdateBar();
    void LayoutRows();
    std::optional<double> EstimateRemaining();
    void CloseFinished();
    /// After a Cancel or a failure: a worker that hangs in a call of the module no longer holds the window.
    void GiveUpHungWorker();
    void ReleaseWorker();
    void OnClickedDetails();
    LRESULT OnMoving(WPARAM, LPARAM rect);
    void OnImageDone(WPARAM area, LPARAM);

    void StartSound();
    void OnStopSound(WPARAM playEndSound, LPARAM);
    void OnPauseSound(WPARAM paused, LPARAM);
    void OnMciNotify(WPARAM outcome, LPARAM device);

    /// Changes the state, unless it is Finished.
    void RequestUiState(UiState state);
    bool IsWindowThread() const { return ::GetCurrentThreadId() == m_windowThreadId; }

    // Shared by the two threads.
    std::atomic<Phase> m_phase = Phase::Starting;
    std::atomic<UiState> m_uiState = UiState::Running;
    std::atomic<bool> m_aborted = false;
    CEvent m_abortedEvent{CEvent::Kind::ManualReset}; ///< Set and cleared with m_aborted.
    std::atomic<int> m_barPos = 0;
    std::atomic<bool> m_marquee = false;
    std::atomic<bool> m_tickAwaited = false;
    CEvent m_hTickEvent;
    CEvent m_endSoundOver;
    TimeEstimate m_estimate;
    const DWORD m_windowThreadId = ::GetCurrentThreadId();

    // The worker's own.
    int m_barMax = -1; ///< The highest position so far.

    // The window's own.
    CProgressCtrl m_bar;
    CCustomButton m_detailsButton;
    CDlgLayout m_layout;
    SettingRowsView m_rowsView;
    std::vector<int> m_hiddenIds;
    std::optional<MainWindowHold> m_mainWindowHold;
    SoundPlayer m_operationSound;
    SoundPlayer m_endSound;

    WorkerThread m_pWorkerThread; ///< Null until started. Last, so that it ends before anything that it uses.
};

/// Brings the present phase back when the scope ends. Does nothing without a window.
class [[nodiscard]] PushedPhase
{
public:
    explicit PushedPhase(CDlgProgress* dialog);
    ~PushedPhase();
    PushedPhase(const PushedPhase&) = delete;
    PushedPhase& operator=(const PushedPhase&) = delete;

private:
    CDlgProgress* m_dialog;
    Phase m_outer;
};
