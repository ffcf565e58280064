#include "session/WorkerThread.h"

#include "base/Host.h"

#include <array>
#include <utility>

namespace
{
constexpr DWORD kNudgeInterval = 50;

WorkerThread* g_latestWorker = nullptr;

BOOL CALLBACK CloseIfShown(HWND window, LPARAM)
{
    if (::IsWindowVisible(window))
        ::PostMessageW(window, WM_CLOSE, 0, 0);
    return TRUE;
}
} // namespace

WorkerThread::~WorkerThread()
{
    Stop();
    if (g_latestWorker == this)
        g_latestWorker = nullptr;
}

bool WorkerThread::Start(std::function<UINT()> procedure)
{
    if (!m_thread.Start(std::move(procedure)))
        return false;
    g_latestWorker = this;
    return true;
}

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

void StopRunningWorker()
{
    if (g_latestWorker)
        g_latestWorker->Stop();
}
