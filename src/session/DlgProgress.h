// The progress window. It starts the worker of a device operation, shows what the worker reports, plays the
// sounds and offers Cancel. The two threads meet only in the atomic members and in the tick event, which the
// window sets whenever it has brought itself up to date.
#pragma once

#include "session/ProgressPhase.h"

class CDlgScanResult;

/// Sent by a worker when an area's images are ready; wParam is the area.
constexpr UINT WM_PROGRESS_IMAGE_DONE = WM_USER + 2;
/// wParam 1 pauses the operation sound, 0 lets it go on.
constexpr UINT WM_PROGRESS_PAUSE_SOUND = WM_USER + 7;

class CDlgProgress : public CAppDialog
{
public:
    /// Runs on the worker thread and returns its exit code: 0 for success.
    using WorkerProc = UINT (*)(CDlgProgress* dialog);

    explicit CDlgProgress(HWND parent = nullptr);
    /// Cancels a worker that still runs and waits until it has ended, answering the messages it sends.
    ~CDlgProgress() override;

    // Set by the creator, before DoModal or Create.
    WorkerProc m_pfnWorker = nullptr;
    CDlgScanResult* m_pResultDlg = nullptr; ///< Not owned; it must outlive the worker.
    bool m_soundEnabled = false;
    bool m_visible = true;
    int m_action = 0; ///< For the maintenance worker.

    // The window's thread.

    /// Starts m_pfnWorker unless it is null or was started. OnInitDialog calls this.
    void StartWorker();
    /// Null until the worker was started; signalled when it has ended.
    HANDLE WorkerHandle() const;
    bool IsWorkerRunning() const;
    /// The worker's exit code, once the window is destroyed.
    UINT m_exitCode = 0;
    /// Hides the window at the next tick, to make way for a device message.
    void HideForMessage();

    // Either thread.

    /// m_aborted := true, StopSound. A change of phase lifts this again; it never lifts the user's Cancel.
    void Abort();
    /// The operation was cancelled or has failed, or the window is closing.
    bool IsAborted() const;
    /// The window waits for the worker to end: every loop must give up, even one that ignores Cancel.
    bool IsClosing() const;
    /// Neither cancelled, finished nor hidden for a message (m_uiState 0).
    bool IsRunning() const;
    Phase CurrentPhase() const;
    void StopSound();
    /// The operation is over: plays the end sound and lets the next tick close the window. It is also called
    /// for a worker that returns without it.
    void Finish();

    // The worker's thread.

    /// Waits until the window has shown the present state, 10 s at most.
    void WaitForTick();
    /// Sleeps between two device queries. False, at once, when the window is closing.
    bool Pause(DWORD milliseconds = 100);
    /// Changes the phase text and nothing else: the plain form.
    void ShowPhase(Phase phase, Tick tick = Tick::Wait);
    /// As ShowPhase, but resolves Phase::Scan; and with Tick::Wait, entering a phase that moves the bar clears
    /// the counters and the bar and shows or hides the window by m_visible.
    void SetPhase(Phase phase, Tick tick);
    void PushPhase();
    void PopPhase(Tick tick);
    void ResetBar();
    void SetProgress(std::int64_t done, std::int64_t total);
    void Show(bool shown);
    /// Posts WM_PROGRESS_PAUSE_SOUND.
    void PauseSound(bool paused);
    /// Sends WM_PROGRESS_IMAGE_DONE.
    void ReportImageDone(int area);
    void StartTiming(int imageCount);
    void PrepareEstimates(int firstImage);

    std::atomic<bool> m_transferStarted = false;
    std::atomic<int> m_imageIndex = 0;
    std::atomic<int> m_pageCount = 0;
    std::atomic<std::uint32_t> m_progressDone = 0;
    std::atomic<std::uint32_t> m_progressTotal = 0;
    std::atomic<DWORD> m_imageEndTick = 0;
    std::atomic<bool> m_timingStarted = false;
};

/// Pushes the phase and brings it back when the scope ends. Does nothing without a window.
class PushedPhase
{
public:
    explicit PushedPhase(CDlgProgress* dialog, Tick onPop = Tick::Wait);
    ~PushedPhase();
    /// The scope ends without going back to the outer phase.
    void KeepCurrent();
};
