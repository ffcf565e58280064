#include "session/WorkerThread.h"

#include "base/Host.h"

#include <array>

namespace
{
constexpr DWORD kNudgeInterval = 50;

BOOL CALLBACK CloseIfShown(HWND window, LPARAM)
{
    if (::IsWindowVisible(window))
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}
} // namespace

void WorkerThread::Stop()
{
    if (!IsRunning())
        return;
    m_abandoned.SetEvent();
    const ULONGLONG start = ::GetTickCount64();
    // Again and again, since the worker may be just about to open a prompt, or to begin an operation, which
    // withdraws the cancel request. Outside the module's calls every wait of a worker ends when it is
    // abandoned, so only a worker inside one is let go.
    do
    {
        host::SetCancelFlag();
        if (const DWORD threadId = ::GetThreadId(GetHandle()))
            ::EnumThreadWindows(threadId, CloseIfShown, 0);
        if (::GetTickCount64() - start >= kLongestWorkerStopMs && m_thread.LetGo())
            return;
    } while (!Join(kNudgeInterval));
}

bool WorkerThread::LetGoIfHung()
{
    if (!m_thread.LetGo(kLongestWorkerStopMs))
        return false;
    m_abandoned.SetEvent();
    return true;
}

void WorkerThread::WaitFor(HANDLE event, DWORD milliseconds) const
{
    const std::array<HANDLE, 2> events{event, m_abandoned};
    ::WaitForMultipleObjects(events.size(), events.data(), FALSE, milliseconds);
}
