#include "platform/WinThread.h"

#include "platform/Module.h"
#include "platform/Scope.h"

#include <process.h>

#include <algorithm>

bool CWinThread::Start(std::function<UINT()> procedure)
{
    if (m_hThread)
        return false;
    m_procedure = std::move(procedure);
    const uintptr_t thread = ::_beginthreadex(nullptr, 0, ThreadProc, this, CREATE_SUSPENDED, nullptr);
    m_hThread.Reset(reinterpret_cast<HANDLE>(thread));
    if (m_hThread)
        ::ResumeThread(m_hThread);
    return m_hThread != nullptr;
}

bool CWinThread::IsRunning() const
{
    return m_hThread && ::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

DWORD CWinThread::GetExitCode() const
{
    DWORD code = 0;
    if (m_hThread)
        ::GetExitCodeThread(m_hThread, &code);
    return code;
}

bool CWinThread::Join(DWORD milliseconds) const
{
    HANDLE thread = m_hThread;
    const DWORD start = ::GetTickCount();
    while (IsRunning())
    {
        const DWORD waited = milliseconds == INFINITE ? 0 : std::min(::GetTickCount() - start, milliseconds);
        if (::MsgWaitForMultipleObjects(1, &thread, FALSE, milliseconds - waited, QS_SENDMESSAGE) ==
            WAIT_TIMEOUT)
            return false;
        // Looking at the queue delivers the sent messages and takes no posted one.
        MSG msg;
        ::PeekMessageW(&msg, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
    }
    return true;
}

unsigned __stdcall CWinThread::ThreadProc(void* self)
{
    return CatchAll(kFailed, [self] {
        const CActivationScope activation;
        return static_cast<CWinThread*>(self)->m_procedure();
    });
}
