// What is left in the host's process after many sessions, and after many loadings of the library.
#include "scenarios/Census.h"
#include "scenarios/MainWindowScenario.h"
#include "scenarios/QuickScans.h"
#include "support/Watchdog.h"

#include <gmock/gmock.h>

#include <shlwapi.h>

#include <cstdio>

using testing::HasSubstr;

namespace
{
constexpr size_t kMiB = 1024 * 1024;
/// The 32-bit build may be running in an emulator.
constexpr bool kShortRun = sizeof(void*) == 4;

/// Some of Wine's own libraries leave registry keys, a mutex or a bitmap behind each time that they go.
void KeepSystemLibrariesLoaded()
{
    // The calls that list modules read the process from outside, which finds none in an emulator.
    MEMORY_BASIC_INFORMATION region{};
    for (const char* at = nullptr; VirtualQuery(at, &region, sizeof region); at += region.RegionSize)
    {
        auto module = static_cast<HMODULE>(region.AllocationBase);
        wchar_t path[MAX_PATH] = {};
        if (region.Type == MEM_IMAGE && GetModuleFileNameW(module, path, MAX_PATH) &&
            StrStrIW(path, LR"(\windows\)"))
            GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_PIN, path, &module);
    }
}

class Leaks : public MainWindowScenario
{
protected:
    Leaks()
    {
        Connect(SmallFlatbed(), {.platen = sim::OnPlaten::Chart});
        Device().SetReceiver(&m_wastebasket);
    }

    void PreviewAndScan(int round)
    {
        m_library = GetModuleHandleW(L"JXVUI.dll");
        // Two rounds in each mode, since switching takes time.
        Open(round / 2 % 2 == 0 ? UiMode::Basic : UiMode::Advanced);
        Preview();
        EXPECT_EQ(Scan().size(), 1U);
        Source().Disable();
        ExpectHostLeftAlone();
        Device().ClearCalls();
    }

    /// The first rounds fill the system's caches.
    void ExpectNoGrowth(int firstRounds, int allRounds, size_t heapSlack,
                        const std::function<void(int)>& playRound)
    {
        // Each std::mutex of the scanner or the tests takes an event when a thread first has to wait for it.
        // One more GDI object turns up now and then; a leak in every round, or in every other, gives more.
        const Census slack{{"events", 2}, {"GDI objects", 1}, {"heap bytes", heapSlack}};
        Census before;
        for (int round = 1; round <= allRounds; ++round)
        {
            test::RestartTimeLimit();
            playRound(round);
            if (round == firstRounds)
                before = TakeCensus(m_library);
        }

        // A thread that has been joined may still be on its way out.
        Census after;
        const auto settled = [&] {
            return GrowthSince(before, after = TakeCensus(m_library), slack).empty();
        };
        EXPECT_TRUE(test::Eventually(settled, 5'000)) << GrowthSince(before, after, slack);
        for (const auto& [kind, count] : after)
            std::printf("%20s %9zu %9zu\n", kind.c_str(), before[kind], count);
    }

    HINSTANCE m_library = nullptr;
    Wastebasket m_wastebasket;
};
} // namespace

TEST_F(Leaks, FiftySessionsLeaveNothingBehind)
{
    ExpectNoGrowth(5, kShortRun ? 9 : 50, kMiB, [&](int round) { PreviewAndScan(round); });
}

TEST_F(Leaks, LoadingAndUnloadingLeavesNothingBehind)
{
    // So that fifty would stay within a MiB.
    constexpr size_t kSlackForEachLoading = kMiB / 50;
    constexpr int kFirstRounds = 3;
    constexpr int kCountedRounds = kShortRun ? 4 : 8;
    ExpectNoGrowth(kFirstRounds, kFirstRounds + kCountedRounds, kCountedRounds * kSlackForEachLoading,
                   [&](int round) {
                       PreviewAndScan(round);
                       KeepSystemLibrariesLoaded();
                       UnloadLibrary();
                   });
    EXPECT_EQ(TakeCensus(m_library)["window classes"], 0U);
}

TEST(Census, FindsEachKindOfPlantedLeak)
{
    const HINSTANCE module = GetModuleHandleW(nullptr);
    const WNDCLASSW windowClass{
        .lpfnWndProc = DefWindowProcW, .hInstance = module, .lpszClassName = L"Planted"};
    const BYTE bits[128] = {};
    ACCEL key{FVIRTKEY, 'A', 1};
    std::vector<std::vector<char>> blocks;

    const std::pair<const char*, std::function<void()>> leaks[] = {
        {"window classes", [&] { RegisterClassW(&windowClass); }},
        {"windows",
         [&] { CreateWindowW(L"Planted", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, module, nullptr); }},
        {"menus", CreatePopupMenu},
        {"icons and cursors", [&] { CreateCursor(module, 0, 0, 32, 32, bits, bits); }},
        {"accelerator tables", [&] { CreateAcceleratorTableW(&key, 1); }},
        {"GDI objects", [] { CreateSolidBrush(RGB(1, 2, 3)); }},
        {"GDI objects", [] { CreateCompatibleDC(nullptr); }},
        {"events", [] { CreateEventW(nullptr, FALSE, FALSE, nullptr); }},
        {"other kernel handles", [] { OpenThread(SYNCHRONIZE, FALSE, GetCurrentThreadId()); }},
        {"threads", [] { std::thread(Sleep, INFINITE).detach(); }},
        {"thread-local slots", TlsAlloc},
        {"heap bytes", [&] { blocks.assign(1100, std::vector<char>(1024)); }},
        {"heap bytes", [&] { blocks.emplace_back(8 * kMiB); }},
    };
    Census before = TakeCensus(module);
    for (const auto& [kind, plant] : leaks)
    {
        plant();
        const Census after = TakeCensus(module);
        EXPECT_THAT(GrowthSince(before, after, {{"heap bytes", kMiB}}), HasSubstr(std::string(kind) + ':'));
        before = after;
    }
}
