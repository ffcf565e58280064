// The thread of a device operation, as the progress and wait windows own it. The owner abandons it, which
// wakes it from whatever it waits for, and waits until it has ended; but not for longer than a second while
// the worker is inside a call of the data-source module that does not return. Such a worker is let go: it
// ends when the call comes back, without touching its owner again, and holds the library until then.
#pragma once

#include "platform/Sync.h"
#include "platform/WinThread.h"

#include <functional>
#include <utility>

/// How long an owner waits for a worker that it has abandoned while the worker is inside a call of the
/// module.
constexpr DWORD kLongestWorkerStopMs = 1000;

class WorkerThread
{
public:
    WorkerThread() = default;
    ~WorkerThread() { Stop(); }
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

    // The owner's thread. While it waits, it answers the messages that the worker sends.

    bool Start(std::function<UINT()> procedure) { return m_thread.Start(std::move(procedure)); }
    /// Null before Start; signalled when the thread has ended.
    HANDLE GetHandle() const { return m_thread.GetHandle(); }
    bool IsRunning() const { return m_thread.IsRunning(); }
    UINT GetExitCode() const { return m_thread.GetExitCode(); }
    bool Join(DWORD milliseconds = INFINITE) const { return m_thread.Join(milliseconds); }
    /// Abandons a worker that still runs, and returns when it has ended or was let go.
    void Stop();
    /// Lets the worker go if it has been inside one call of the module for kLongestWorkerStopMs, and abandons
    /// it then; otherwise changes nothing.
    bool LetGoIfHung();
    /// Stop or LetGoIfHung let the worker go while it was inside a call of the module.
    bool WasLetGo() const { return m_thread.WasLetGo(); }

    // Either thread.

    bool IsAbandoned() const { return m_abandoned.Wait(0); }
    /// False, at once, when the worker is abandoned.
    bool Sleep(DWORD milliseconds) const { return !m_abandoned.Wait(milliseconds); }
    /// Returns early when the worker is abandoned.
    void WaitFor(HANDLE event, DWORD milliseconds) const;

private:
    CEvent m_abandoned{CEvent::Kind::ManualReset};
    CWinThread m_thread;
};
