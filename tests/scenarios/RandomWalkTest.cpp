// A random user at the scanning window, while the scanner has its mishaps and the host its whims. Nothing may
// crash, throw or hang. A longer walk, or another:
//
//     JXVUI_WALK_SEED=7 JXVUI_WALK_SECONDS=600 ./dev exec win64 scenarios_tests.exe
//     --gtest_filter=RandomWalk.*
//
// JXVUI_WALK_STEPS gives the length in steps. A seed fixes the choices but not the timing, so two walks with
// the same one can part ways.
#include "scenarios/QuickScans.h"
#include "scenarios/RandomUser.h"
#include "scenarios/Scenario.h"
#include "support/Watchdog.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace
{
unsigned FromEnvironment(const char* name, unsigned otherwise)
{
    const char* text = std::getenv(name);
    return text ? std::strtoul(text, nullptr, 10) : otherwise;
}

/// Has the library call the replacement wherever it calls that function of the system.
template <class Function>
void ReplaceImport(const wchar_t* systemLibrary, const char* name, Function* replacement)
{
    const FARPROC original = GetProcAddress(GetModuleHandleW(systemLibrary), name);
    auto* const base = reinterpret_cast<BYTE*>(GetModuleHandleW(L"JXVUI.dll"));
    const auto& headers =
        *reinterpret_cast<IMAGE_NT_HEADERS*>(base + reinterpret_cast<IMAGE_DOS_HEADER*>(base)->e_lfanew);
    const IMAGE_DATA_DIRECTORY& table = headers.OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IAT];
    const std::span imports(reinterpret_cast<FARPROC*>(base + table.VirtualAddress),
                            table.Size / sizeof original);

    const auto slot = std::ranges::find(imports, original);
    if (!original || slot == imports.end())
        test::Abandon(std::string("The library does not import ") + name);
    WriteProcessMemory(GetCurrentProcess(), &*slot, &replacement, sizeof replacement, nullptr);
}

HINSTANCE WINAPI OpenNothing(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, int)
{
    return GetModuleHandleW(nullptr);
}

void* WINAPI ChooseNothing(void*)
{
    return nullptr;
}

/// No browser and no other program; nor the system's file dialogs, in which random keys could delete files.
void KeepTheWalkIndoors()
{
    ReplaceImport(L"shell32.dll", "ShellExecuteW", OpenNothing);
    ReplaceImport(L"shell32.dll", "SHBrowseForFolderW", ChooseNothing);
    ReplaceImport(L"comdlg32.dll", "GetOpenFileNameW", ChooseNothing);
}

/// The library keeps its exceptions in, where they would go unnoticed. Only 64-bit code raises them this way.
LONG WINAPI AbortOnThrow(EXCEPTION_POINTERS* exception)
{
    constexpr DWORD kGccThrow = 0x20474343;
    if (exception->ExceptionRecord->ExceptionCode == kGccThrow)
    {
        std::puts("An exception is thrown");
        std::abort();
    }
    return EXCEPTION_CONTINUE_SEARCH;
}

class RandomWalk : public Scenario
{
protected:
    RandomWalk()
    {
        test::SetLastWords([this] { PrintJournal(); });
        // A click that comes just after the window has gone must not close the host.
        SetWindowLongW(HostWindow(), GWL_STYLE, GetWindowLongW(HostWindow(), GWL_STYLE) & ~WS_SYSMENU);
    }

    ~RandomWalk() override
    {
        Disconnect();
        if (HasFailure())
            PrintJournal();
        test::SetLastWords(nullptr);
        RemoveVectoredExceptionHandler(m_throwWatch);
    }

    void Walk(const sim::DeviceModel& model)
    {
        Connect(model, {.filmFrames = 4, .sheets = 2});
        Device().SetReceiver(&m_wastebasket);
        KeepTheWalkIndoors();

        bool finished = false;
        const test::Script user([&] {
            TakeSteps();
            PostToHost([&] {
                finished = true;
                Source().Disable();
            });
        });
        while (!finished)
        {
            if (!Source().Enable(true, NextRequest()))
                test::Abandon("The library refuses the session");
            Source().RunUntilClosed(INFINITE);
            m_user.Note("The session ends");
            Source().Disable();
            ExpectHostLeftAlone();
            ++m_sessions;
        }
        std::printf("Seed %u: %d sessions, %d pages, %s\n", m_seed, m_sessions.load(), Device().PageCount(),
                    m_user.Summary().c_str());
    }

private:
    void TakeSteps()
    {
        constexpr unsigned kUsualSteps = sizeof(void*) == 4 ? 30 : 80;
        const unsigned steps = FromEnvironment("JXVUI_WALK_STEPS", kUsualSteps);
        const ULONGLONG end = GetTickCount64() + FromEnvironment("JXVUI_WALK_SECONDS", 0) * 1000ULL;
        for (unsigned step = 0; (step < steps || GetTickCount64() < end) && !HasFailure(); ++step)
        {
            test::RestartTimeLimit();
            Device().ClearCalls();
            m_user.Step();
            if (m_user.OneIn(60))
                ChangeSomethingAtTheScanner();
            if (m_user.OneIn(150))
                DisableWhereverItIs();
        }
    }

    void ChangeSomethingAtTheScanner()
    {
        using enum sim::OnPlaten;
        const int choice = m_user.Pick(6);
        m_user.Note("Mishap " + std::to_string(choice));
        if (choice == 0)
            Device().SetFaults({.failedCall = 1 + m_user.Pick(20)});
        else if (choice == 1)
            Device().SetFaults(
                {.brokenPass = 1, .deviceError = m_user.OneOf({sim::kErrorHardware, sim::kErrorCoverOpen})});
        else if (choice == 2)
            Device().SetFaults({.troubledSheet = 1 + m_user.Pick(2),
                                .paperTrouble = m_user.OneOf({PaperStatus::Jammed, PaperStatus::Empty})});
        else
            Device().Load({.platen = m_user.OneOf({Photos, Photos, OnePhoto, Book, Nothing}),
                           .filmFrames = m_user.OneOf({0, 1, 4, 12}),
                           .sheets = m_user.Pick(3)});
    }

    void DisableWhereverItIs()
    {
        m_user.Note("The host disables");
        const int before = m_sessions;
        PostToHost([this] { Source().Disable(); });
        test::WaitFor([&] { return m_sessions > before; }, "the host to get its loop back");
    }

    /// Every third session has a host with wishes of its own.
    ENABLE_PARAM NextRequest() const
    {
        ENABLE_PARAM request = sim::WindowRequest();
        if (m_sessions % 6 == 2)
            request.m_maxAreas = 1;
        if (m_sessions % 6 == 5)
        {
            request.m_continuousRun2 = 1;
            request.m_maxWidth = request.m_maxHeight = 3000;
        }
        return request;
    }

    void PrintJournal() const
    {
        std::printf("The last steps of the walk with JXVUI_WALK_SEED=%u:\n%s", m_seed,
                    m_user.Journal().c_str());
    }

    const unsigned m_seed = FromEnvironment("JXVUI_WALK_SEED", 1);
    RandomUser m_user{m_seed, HostWindow()};
    Wastebasket m_wastebasket;
    std::atomic<int> m_sessions = 0;
    void* m_throwWatch = AddVectoredExceptionHandler(FALSE, AbortOnThrow);
};
} // namespace

TEST_F(RandomWalk, OnTheFlatbed)
{
    Walk(sim::Flatbed());
}

TEST_F(RandomWalk, OnTheOfficeScanner)
{
    Walk(sim::Office());
}
