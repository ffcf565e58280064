// A worker thread that its owner starts and watches. The owner waits for it to end, except where the thread
// is inside a call to code outside this module that does not come back: then the owner may let it go.
#pragma once

#include "platform/Handles.h"

#include <functional>
#include <utility>

class CWinThread
{
public:
    /// The exit code of a thread whose procedure threw, or that was let go.
    static constexpr UINT kFailed = 1;

    CWinThread() = default;
    ~CWinThread() { Join(); }
    CWinThread(const CWinThread&) = delete;
    CWinThread& operator=(const CWinThread&) = delete;

    /// Runs the procedure, whose result is the exit code, on a new thread in the module's activation
    /// context. The thread holds a reference on this module until it has ended, so that the host cannot
    /// unload the code under it. False when there is a thread already or none could be made.
    bool Start(std::function<UINT()> procedure);

    /// Null before Start and once the thread was let go; signalled when the thread has ended.
    HANDLE GetHandle() const { return m_hThread; }
    bool IsRunning() const;
    /// STILL_ACTIVE while the thread runs; 0 when there is none; kFailed once it was let go.
    DWORD GetExitCode() const;

    /// Waits for the end of the thread, answering the messages that it sends to this thread's windows.
    /// False when the time ran out.
    bool Join(DWORD milliseconds = INFINITE) const;

    /// Stops waiting for a thread that has been inside a foreign call (CForeignCall) for `inCallMs` or
    /// longer. It goes on alone with what it owns, and ends as soon as the call returns, without running any
    /// more of its procedure. False, with nothing changed, when the thread is not inside such a call.
    bool LetGo(DWORD inCallMs = 0);
    bool WasLetGo() const { return m_letGo; }

    /// A thread that was let go is still inside its call.
    static bool IsAnyLetGo();

private:
    static unsigned __stdcall ThreadProc(void* record);

    CHandle m_hThread;
    bool m_letGo = false;
};

/// Marks the time that the calling thread spends in a call to code outside this module, which may never come
/// back. A thread of CWinThread that was let go ends at once when it leaves the call; any other thread is
/// not affected.
class [[nodiscard]] CForeignCall
{
public:
    CForeignCall();
    ~CForeignCall();
    CForeignCall(const CForeignCall&) = delete;
    CForeignCall& operator=(const CForeignCall&) = delete;
};

/// Puts back, at the end of the scope, what the calling thread changed for its length. When the thread is a
/// CWinThread that its owner lets go inside the scope, the scope would never end: the owner puts it back
/// then, while the thread is held in its call. The undo may take no lock that a foreign call could hold.
class [[nodiscard]] CUndoScope
{
public:
    explicit CUndoScope(std::function<void()> undo);
    ~CUndoScope();
    CUndoScope(const CUndoScope&) = delete;
    CUndoScope& operator=(const CUndoScope&) = delete;

private:
    friend class CWinThread;

    std::function<void()> m_undo;
};

/// Sets the variable for the length of the scope, as ScopedValue does, also on a thread that may be let go.
template <class T>
CUndoScope KeepValue(T& variable, T value)
{
    return CUndoScope([&variable, old = std::exchange(variable, std::move(value))] { variable = old; });
}
