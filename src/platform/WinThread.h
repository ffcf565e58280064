// A worker thread that its owner starts, watches and always waits for.
#pragma once

#include "platform/Handles.h"

#include <functional>

class CWinThread
{
public:
    /// The exit code of a thread whose procedure threw.
    static constexpr UINT kFailed = 1;

    CWinThread() = default;
    ~CWinThread() { Join(); }
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    /// Runs the procedure, whose result is the exit code, on a new thread in the module's activation
    /// context. The thread runs only once this object knows it. False when there is a thread already or
    /// none could be made.
    bool Start(std::function<UINT()> procedure);

    /// Null before Start; signalled when the thread has ended.
    HANDLE GetHandle() const { return m_hThread; }
    bool IsRunning() const;
    /// STILL_ACTIVE while the thread runs; 0 when there is none.
    DWORD GetExitCode() const;

    /// Waits for the end of the thread, answering the messages that it sends to this thread's windows.
    /// False when the time ran out.
    bool Join(DWORD milliseconds = INFINITE) const;

private:
    static unsigned __stdcall ThreadProc(void* self);

    std::function<UINT()> m_procedure;
    CHandle m_hThread;
};
