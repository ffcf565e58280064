// What a host pays for a transfer, beside what the simulated device takes by itself.
#include "Bench.h"
#include "source/DataSource.h"
#include "support/Driver.h"

#include <jxvui/JXVDB.h>

#include <windows.h>

#include <psapi.h>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr double kBytesPerMiB = 1024.0 * 1024.0;

/// An application that keeps nothing of its pages.
class Shredder : public sim::PageReceiver
{
public:
    bool BeginPage(const sim::PageFormat& /*format*/) override { return true; }
    bool WriteLine(std::span<const std::uint8_t> /*line*/) override { return true; }
    bool EndPage(bool /*complete*/) override { return true; }
};

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("The scan fails");
}

// Covers only the calling thread, so it has to run on the thread that is being measured. The ticks
// of 100 ns become milliseconds: 1,500,000 of them are 150 ms.
double ThreadCpuMilliseconds()
{
    FILETIME unused{};
    FILETIME kernel{};
    FILETIME user{};
    GetThreadTimes(GetCurrentThread(), &unused, &unused, &kernel, &user);
    const auto ticks = [](FILETIME time) {
        return (std::uint64_t{time.dwHighDateTime} << 32) + time.dwLowDateTime;
    };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10'000;
}

// Committed memory, unlike the working set, does not shrink when the system trims pages, so growth
// stays visible.
double CommittedMiB()
{
    PROCESS_MEMORY_COUNTERS memory{};
    K32GetProcessMemoryInfo(GetCurrentProcess(), &memory, sizeof memory);
    return static_cast<double>(memory.PagefileUsage) / kBytesPerMiB;
}

const bench::Benchmark kOnePage(L"scan page", [] {
    constexpr int kRuns = 3;
    sim::Device device;
    sim::DataSource source(device);
    device.SetTimeScale(1);
    const auto scan = [&] { Require(source.Scan(sim::ScanRequest(device.Model(), kSourcePlaten, 150))); };
    const double session = bench::Milliseconds(scan, kRuns);

    // Replays the parameters of the last scan that the library started, so the floor covers the
    // same pass without a session around it.
    const auto pass = device.Calls(HOST_START_SCAN).back().Input<SCAN_PARAM>();
    const auto passAlone = [&] {
        // The order matters: the operation is begun before the scan starts, and the wait then
        // lasts until the device's thread is done. A failure at any step skips the rest.
        Require(sim::Device::Callback(HOST_BEGIN_OPERATION, nullptr, nullptr) &&
                sim::Device::Callback(HOST_START_SCAN, &pass, nullptr) &&
                g_ImageDB.WaitThreadFlag(test::kPatience) == 0);
    };
    const double alone = bench::Milliseconds(passAlone, kRuns);
    // The allowance is fixed, not a multiple: if the device alone takes 2000 ms, the whole session
    // may take 2700 ms.
    bench::Report({.name = "Scan one page, from enabling to disabling (floor: the device alone)",
                   .value = session,
                   .floor = alone,
                   .target = alone + 700});
});

const bench::Benchmark kWaiting(L"scan waiting", [] {
    constexpr DWORD kHoldMs = 3000;
    sim::Device device;
    sim::DataSource source(device);
    device.SetFaults({.heldProgress = 500});
    Require(source.Enable(false, sim::ScanRequest(device.Model(), kSourcePlaten, 75)));

    // Prepared before Transfer, which occupies this thread while the script plays the user.
    const test::Script user([&] {
        const HWND progress = test::WaitForWindowWith(IDCANCEL);
        test::WaitFor([&] { return device.IsHeld(); });
        // The times are read on the progress window's thread, since the script's own would say
        // nothing about the host.
        const double before = test::OnThreadOf(progress, ThreadCpuMilliseconds);
        const double held = bench::MillisecondsOnce([] { Sleep(kHoldMs); });
        const double used = test::OnThreadOf(progress, ThreadCpuMilliseconds) - before;
        bench::Report({.name = "The host's thread while it waits for a scan",
                       .value = 100 * used / held,
                       .target = 5,
                       .unit = "% of a core"});
        // The device stays held, so it takes this cancel to end the transfer.
        PostMessageW(progress, WM_COMMAND, IDCANCEL, 0);
    });
    source.Transfer();
});

const bench::Benchmark kCancel(L"scan cancel", [] {
    constexpr int kCancels = 10;
    // The worker asks the device every 100 ms; the cancels fall at moments spread over that time.
    constexpr DWORD kSpreadMs = 11;
    sim::Device device;
    sim::DataSource source(device);
    double worst = 0;
    for (int run = 0; run < kCancels; ++run)
    {
        device.SetFaults({.heldProgress = 500});
        Require(source.Enable(false, sim::ScanRequest(device.Model(), kSourcePlaten, 75)));
        const test::Script user([&] {
            const HWND progress = test::WaitForWindowWith(IDCANCEL);
            test::WaitFor([&] { return device.IsHeld(); });
            // Ten runs wait 0, 11, 22 and so on up to 99 ms, so the cancels meet the worker at
            // different points of its interval.
            Sleep(run * kSpreadMs);
            // Measures from posting the command until the cancel flag is seen, looking about once
            // a millisecond, and keeps the longest of the runs.
            worst = std::max(worst, bench::MillisecondsOnce([&] {
                                 PostMessageW(progress, WM_COMMAND, IDCANCEL, 0);
                                 while (!g_ImageDB.GetCancelFlag())
                                     Sleep(1);
                             }));
        });
        source.Transfer();
        source.Poll();
        source.Disable();
    }
    bench::Report({.name = "Cancel reaches the device (the worst of ten)", .value = worst, .target = 60});
});

const bench::Benchmark kFeederMemory(L"scan feeder", [] {
    constexpr int kEarlyPage = 10;
    constexpr int kLatePage = 100;
    // One sheet more than the late page, because the counter starts at zero: it reads 100 when the
    // 101st pass starts.
    sim::Device device(sim::Office(), {.sheets = kLatePage + 1});
    sim::DataSource source(device);
    Shredder shredder;
    device.SetReceiver(&shredder);

    // The simulated scanner keeps the last pages that it drew; this fills that store before anything is
    // counted.
    const ENABLE_PARAM request = sim::ScanRequest(device.Model(), kSourceFeederOneSided, 75);
    Require(source.Scan(request));

    int pages = 0;
    double growth = 0;
    // Set only after the first scan, so that its pages are not counted.
    device.SetObserver([&](const sim::Call& call) {
        if (call.code != HOST_START_SCAN)
            return;
        // The early reading is subtracted and the late one added, which leaves the difference: 50
        // MiB and then 50.5 MiB give 0.5.
        if (pages == kEarlyPage)
            growth -= CommittedMiB();
        if (pages++ == kLatePage)
            growth += CommittedMiB();
    });
    // Unless more than 100 passes were started, the late reading is missing and the growth would
    // be meaningless.
    Require(source.Scan(request) && pages > kLatePage);
    bench::Report(
        {.name = "Memory gained from feeder page 10 to 100", .value = growth, .target = 1, .unit = "MiB"});
});
} // namespace
