#include "platform/WinThread.h"

#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/Sync.h"

#include <process.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
/// What a thread of CWinThread owns. It is the thread's alone, so an owner that lets the thread go leaves
/// nothing behind that the thread still uses.
struct ThreadRecord
{
    std::function<UINT()> procedure;
    DWORD threadId = 0;
    int foreignCalls = 0;
    ULONGLONG callStart = 0;        ///< Of the outermost foreign call.
    std::vector<CUndoScope*> undos; ///< On the thread's stack, the innermost last.
    bool letGo = false;
};

CLock g_recordsLock;
std::vector<std::unique_ptr<ThreadRecord>> g_records;

/// Under the lock.
auto FindEntry(DWORD threadId)
{
    return std::ranges::find(g_records, threadId, &ThreadRecord::threadId);
}

/// Under the lock.
ThreadRecord* FindRecord(DWORD threadId)
{
    const auto found = FindEntry(threadId);
    return found == g_records.end() ? nullptr : found->get();
}

bool IsThisModuleTheProgram()
{
    return GetModuleInstance() == ::GetModuleHandleW(nullptr);
}

/// The reference that a thread holds on this module. A program's own module needs none.
bool AddModuleReference()
{
    HMODULE module = nullptr;
    return IsThisModuleTheProgram() ||
           ::GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS,
                                reinterpret_cast<LPCWSTR>(&AddModuleReference), &module);
}

/// Forgets the calling thread's record, then releases its module reference and ends it, in one call that
/// runs outside this module, which may be unloaded by it.
[[noreturn]] void EndThisThread(UINT exitCode)
{
    std::unique_ptr<ThreadRecord> ended;
    {
        const CAutoLock lock(g_recordsLock);
        const auto found = FindEntry(::GetCurrentThreadId());
        if (found != g_records.end())
        {
            ended = std::move(*found);
            g_records.erase(found);
        }
    }
    // What the procedure holds goes outside the lock, which its destructors may need, as a call out of the
    // module does.
    ended.reset();
    if (IsThisModuleTheProgram())
        ::ExitThread(exitCode);
    ::FreeLibraryAndExitThread(GetModuleInstance(), exitCode);
}

void RunUndo(const std::function<void()>& undo)
{
    CatchAll(false, [&] {
        if (undo)
            undo();
        return true;
    });
}

/// Counts a foreign call of the calling thread in or out, and ends the thread if its owner has let it go.
void CountForeignCall(int step)
{
    bool letGo = false;
    {
        const CAutoLock lock(g_recordsLock);
        ThreadRecord* const record = FindRecord(::GetCurrentThreadId());
        if (!record)
            return;
        letGo = record->letGo;
        if (record->foreignCalls == 0)
            record->callStart = ::GetTickCount64();
        record->foreignCalls += step;
    }
    if (letGo)
        EndThisThread(CWinThread::kFailed);
}
} // namespace

bool CWinThread::Start(std::function<UINT()> procedure)
{
    if (m_hThread || !AddModuleReference())
        return false;
    auto record = std::make_unique<ThreadRecord>();
    record->procedure = std::move(procedure);
    unsigned threadId = 0;
    const uintptr_t thread =
        ::_beginthreadex(nullptr, 0, ThreadProc, record.get(), CREATE_SUSPENDED, &threadId);
    if (!thread)
    {
        if (!IsThisModuleTheProgram())
            ::FreeLibrary(GetModuleInstance());
        return false;
    }
    m_hThread.Reset(reinterpret_cast<HANDLE>(thread));
    m_letGo = false;
    record->threadId = threadId;
    {
        const CAutoLock lock(g_recordsLock);
        g_records.push_back(std::move(record));
    }
    ::ResumeThread(m_hThread);
    return true;
}

bool CWinThread::IsRunning() const
{
    return m_hThread && ::WaitForSingleObject(m_hThread, 0) == WAIT_TIMEOUT;
}

DWORD CWinThread::GetExitCode() const
{
    if (m_letGo)
        return kFailed;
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

bool CWinThread::LetGo(DWORD inCallMs)
{
    if (!IsRunning())
        return false;
    {
        const CAutoLock lock(g_recordsLock);
        ThreadRecord* const record = FindRecord(::GetThreadId(m_hThread));
        if (!record || record->foreignCalls == 0 || ::GetTickCount64() - record->callStart < inCallMs)
            return false;
        record->letGo = true;
        // Under the lock, which a returning call must take before the thread and its stack go.
        for (auto undo = record->undos.rbegin(); undo != record->undos.rend(); ++undo)
            RunUndo(std::exchange((*undo)->m_undo, nullptr));
        record->undos.clear();
    }
    m_hThread.Reset();
    m_letGo = true;
    return true;
}

bool CWinThread::IsAnyLetGo()
{
    const CAutoLock lock(g_recordsLock);
    return std::ranges::any_of(g_records, &ThreadRecord::letGo);
}

unsigned __stdcall CWinThread::ThreadProc(void* record)
{
    const UINT exitCode = CatchAll(kFailed, [record] {
        const CActivationScope activation;
        return static_cast<ThreadRecord*>(record)->procedure();
    });
    EndThisThread(exitCode);
}

CForeignCall::CForeignCall()
{
    CountForeignCall(+1);
}

CForeignCall::~CForeignCall()
{
    CountForeignCall(-1);
}

CUndoScope::CUndoScope(std::function<void()> undo) : m_undo(std::move(undo))
{
    const CAutoLock lock(g_recordsLock);
    if (ThreadRecord* const record = FindRecord(::GetCurrentThreadId()))
        record->undos.push_back(this);
}

CUndoScope::~CUndoScope()
{
    std::function<void()> undo;
    {
        const CAutoLock lock(g_recordsLock);
        if (ThreadRecord* const record = FindRecord(::GetCurrentThreadId()))
            std::erase(record->undos, this);
        undo = std::exchange(m_undo, nullptr);
    }
    RunUndo(undo);
}
