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
    // Again and again, since the worker may be just about to open a prompt, or to begin an operation, which
    // withdraws the cancel request.
    do
    {
        host::SetCancelFlag();
        if (const DWORD threadId = ::GetThreadId(GetHandle()))
            ::EnumThreadWindows(threadId, CloseIfShown, 0);
    } while (!Join(kNudgeInterval));
}

void WorkerThread::WaitFor(HANDLE event, DWORD milliseconds) const
{
    const std::array<HANDLE, 2> events{event, m_abandoned};
    ::WaitForMultipleObjects(events.size(), events.data(), FALSE, milliseconds);
}
