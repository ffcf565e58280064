/*
 * Ends the process with a report when a test crashes, aborts, hangs or leaves a message box open.
 * A second thread looks at the clock and the open windows, while crashes and aborts are caught by
 * handlers on the thread where they happen. Each way writes a backtrace if it can and finishes in
 * EndProcess, those found by the second thread by way of Abandon. StartWatchdog has to be called
 * on the thread that runs the tests, because that is the one whose stack is written after a hang.
 */
#include "support/Watchdog.h"

#include "support/Boxes.h"
#include "support/Find.h"
#include "support/Input.h"
#include "support/Screenshot.h"

#include <shlwapi.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace test
{
namespace
{
// The 32-bit build may be running in an emulator.
constexpr DWORD kUsualSeconds = sizeof(void*) == 4 ? 300 : 90;
constexpr DWORD kUnansweredBoxMilliseconds = 15'000;
constexpr DWORD kRoundMilliseconds = 500;

// In milliseconds of GetTickCount64. The test's thread sets it while the watcher reads it, hence
// the atomic.
std::atomic<ULONGLONG> g_deadline;
HANDLE g_testThread;
HANDLE g_watcher;
HANDLE g_stopWatching;
std::function<void()> g_lastWords;

std::string TestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + '.' + test->name() : "outside-tests";
    // Parameterised tests have slashes in their names, which would become folders in the
    // screenshot's path: "Sizes/Box.Fits/0" turns into "Sizes-Box.Fits-0".
    std::ranges::replace(name, '/', '-');
    return name;
}

std::string DescribeWindows()
{
    std::wstring list;
    for (HWND window : TopLevelWindows())
    {
        wchar_t title[256] = {};
        // This reads the title without sending the window a message, so a thread that hangs cannot
        // hold up the report.
        InternalGetWindowText(window, title, ARRAYSIZE(title));
        list +=
            L"\n  " + ClassOf(window) + L" \"" + title + (IsWindowEnabled(window) ? L"\"" : L"\", disabled");
        if (IsBox(window))
            list += L": " + BoxText(window);
    }
    return list.empty() ? "No window is open." : "Open windows:" + ToUtf8(list);
}

/// Steps to the caller's frame. Only 64-bit code has the tables for that.
bool Unwind([[maybe_unused]] CONTEXT& context)
{
#ifdef _WIN64
    DWORD64 base = 0;
    DWORD64 frame = 0;
    void* data = nullptr;
    if (RUNTIME_FUNCTION* function = RtlLookupFunctionEntry(context.Rip, &base, nullptr))
    {
        RtlVirtualUnwind(UNW_FLAG_NHANDLER, base, context.Rip, function, &context, &data, &frame, nullptr);
    }
    else
    {
        // A function without a table entry is a leaf, which has not moved the stack pointer, so
        // the return address lies right at the top of the stack. Taking it off moves Rsp up by 8,
        // as the return would.
        if (IsBadReadPtr(reinterpret_cast<void*>(context.Rsp), sizeof context.Rip))
            return false;
        context.Rip = *reinterpret_cast<DWORD64*>(context.Rsp);
        context.Rsp += sizeof context.Rip;
    }
    return context.Rip != 0;
#else
    return false;
#endif
}

uintptr_t InstructionOf(const CONTEXT& context)
{
#ifdef _WIN64
    return context.Rip;
#else
    return context.Eip;
#endif
}

/// Leaves "module offset" lines where tools/wine-run finds them and turns them into source lines.
void WriteBacktrace(CONTEXT context)
{
    constexpr int kMostFrames = 48;
    FILE* file = std::fopen("C:\\backtrace.txt", "wb");
    for (int depth = 0; file && depth < kMostFrames; ++depth)
    {
        // A return address may already belong to the next line.
        const uintptr_t address = InstructionOf(context) - (depth > 0 ? 1 : 0);
        MEMORY_BASIC_INFORMATION region{};
        char path[MAX_PATH] = "?";
        if (VirtualQuery(reinterpret_cast<void*>(address), &region, sizeof region) && region.AllocationBase)
            GetModuleFileNameA(static_cast<HMODULE>(region.AllocationBase), path, ARRAYSIZE(path));
        // Counted from where the module was loaded: 0x140001235 in a module at 0x140000000 gives
        // 0x1235. An address in no module keeps "?" as its name.
        const auto offset = static_cast<DWORD>(address - reinterpret_cast<uintptr_t>(region.AllocationBase));
        std::fprintf(file, "%s 0x%lx\n", PathFindFileNameA(path), offset);
        // TerminateProcess does not write out buffered output, and unwinding a damaged stack may
        // itself fail, so each line goes out at once.
        std::fflush(file);
        if (!Unwind(context))
            break;
    }
}

[[noreturn]] void EndProcess()
{
    if (g_lastWords)
        g_lastWords();
    std::printf("[  FAILED  ] %s\n", TestName().c_str());
    // A crash in a static destructor comes after the verdict.
    DeleteFileW(L"C:\\exit-code.txt");
    // No destructor runs after this, so a HeldKey would leave its key down.
    ResetInput();
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
    // Only there for [[noreturn]], as the compiler does not know that the call above ends the
    // process.
    std::abort();
}

LONG WINAPI OnCrash(EXCEPTION_POINTERS* exception)
{
    const DWORD code = exception->ExceptionRecord->ExceptionCode;
    std::printf("Crashed with exception 0x%08lX%s\n", code,
                code == EXCEPTION_ILLEGAL_INSTRUCTION ? " (a trap on undefined behaviour)" : "");
    WriteBacktrace(*exception->ContextRecord);
    EndProcess();
}

bool IsSystemCode(void* address)
{
    MEMORY_BASIC_INFORMATION region{};
    wchar_t path[MAX_PATH] = {};
    if (VirtualQuery(address, &region, sizeof region) && region.AllocationBase)
        GetModuleFileNameW(static_cast<HMODULE>(region.AllocationBase), path, ARRAYSIZE(path));
    // An address outside every module leaves the path empty and counts as the program's own, so a
    // jump through a null pointer is reported.
    return StrStrIW(path, L"\\windows\\") != nullptr;
}

/// The system swallows a crash in a window procedure that it has called itself, so that one never comes to
/// be unhandled.
LONG WINAPI OnFirstChance(EXCEPTION_POINTERS* exception)
{
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    // Vectored handlers come before any __except or catch block, so this sees exceptions that
    // would be handled too. C++ exceptions have another code and pass. Faults inside system code
    // pass as well, because the system may handle them itself, as IsBadReadPtr does in Unwind.
    // Those that nobody handles still reach OnCrash as the unhandled filter.
    const bool crash = record.ExceptionCode == EXCEPTION_ACCESS_VIOLATION ||
                       record.ExceptionCode == EXCEPTION_ILLEGAL_INSTRUCTION ||
                       record.ExceptionCode == EXCEPTION_INT_DIVIDE_BY_ZERO;
    return crash && !IsSystemCode(record.ExceptionAddress) ? OnCrash(exception) : EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int)
{
    CONTEXT context{};
    RtlCaptureContext(&context);
    WriteBacktrace(context);
    EndProcess();
}

// Runs on the watcher's thread, so it fetches the registers of the test's thread, whose stack
// shows where the test is stuck.
[[noreturn]] void GiveUp(const std::string& reason)
{
    CONTEXT context{};
    context.ContextFlags = CONTEXT_FULL;
    if (GetThreadContext(g_testThread, &context))
        WriteBacktrace(context);
    Abandon(reason);
}

DWORD WINAPI Watch(void*)
{
    HWND lastBox = nullptr;
    DWORD boxAge = 0;
    // The wait is both the pause between rounds and the signal to stop.
    while (WaitForSingleObject(g_stopWatching, kRoundMilliseconds) == WAIT_TIMEOUT)
    {
        const std::vector<HWND> windows = TopLevelWindows();
        const auto found = std::ranges::find_if(windows, IsBox);
        HWND box = found == windows.end() ? nullptr : *found;
        // Only the same box seen in successive rounds grows older. It starts at 0 and gains 500 a
        // round, so it reaches the limit 30 rounds after it was first seen. Another box starts
        // again from 0.
        boxAge = box && box == lastBox ? boxAge + kRoundMilliseconds : 0;
        lastBox = box;

        if (boxAge >= kUnansweredBoxMilliseconds)
            GiveUp("Nobody answers a message box");
        if (GetTickCount64() > g_deadline)
            GiveUp("The test hangs");
    }
    return 0;
}
} // namespace

void Abandon(const std::string& reason, Where where)
{
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << reason << ". " << DescribeWindows();
    // Naming no window matters here: Screenshot would otherwise wait for that window's thread to
    // paint, which may be the one that hangs.
    std::printf("Screenshot: %s\n", Screenshot(nullptr, "failed-" + TestName()).c_str());
    EndProcess();
}

void StartWatchdog()
{
    // Wine sets its windowing up at the first call, and loads libraries as it does. Were that call the
    // watchdog's while a test loads a library, each would wait for the other's lock.
    DestroyWindow(CreateWindowW(L"Static", L"", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr));

    SetUnhandledExceptionFilter(OnCrash);
    AddVectoredExceptionHandler(FALSE, OnFirstChance);
    std::signal(SIGABRT, OnAbort);
    // The deadline starts out as 0, which the watcher would take for long past, so it is set
    // before the thread starts.
    RestartTimeLimit();
    // GetCurrentThread gives a pseudo handle that means whichever thread uses it. The watcher
    // needs a real one.
    g_testThread = OpenThread(THREAD_ALL_ACCESS, FALSE, GetCurrentThreadId());
    g_stopWatching = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    g_watcher = CreateThread(nullptr, 0, Watch, nullptr, 0, nullptr);
}

void StopWatchdog()
{
    // There is no watcher when the program has only listed its tests.
    if (!g_watcher)
        return;
    SetEvent(g_stopWatching);
    WaitForSingleObject(g_watcher, INFINITE);
    CloseHandle(g_watcher);
    g_watcher = nullptr;
}

void SetTimeLimit(DWORD seconds)
{
    // Counts from now and not from the start of the test: 60 set after 20 seconds lets the test
    // run until second 80. CleanSlate puts the usual limit back for the next test.
    g_deadline = GetTickCount64() + seconds * 1000ULL;
}

void RestartTimeLimit()
{
    SetTimeLimit(kUsualSeconds);
}

void SetLastWords(std::function<void()> lastWords)
{
    // EndProcess calls this before anything else, on whichever thread ends the process.
    g_lastWords = std::move(lastWords);
}
} // namespace test
