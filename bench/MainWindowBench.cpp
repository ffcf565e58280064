// The scanning window, through the real library: opening it, repainting the preview, leaving it alone, and
// how long the host waits for its thread while the preview goes back from a zoomed frame to the whole
// document.
#include "Bench.h"

#include "ids/Controls.h"
#include "ids/Dialogs.h"
#include "model/Configuration.h"
#include "platform/Gdi.h"
#include "platform/Module.h"
#include "platform/Scope.h"
#include "platform/Window.h"
#include "source/DataSource.h"
#include "support/Driver.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace
{
constexpr int kFrames = 12;
constexpr CSize kPreviewPixels(637, 877);

// Without RDW_INVALIDATE this paints only what is already invalid, but does so before returning,
// so that the painting falls within the time being measured.
void PaintNow(HWND window)
{
    ::RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

/// A host with the window open in advanced mode, on a preview with twelve frames.
class PreviewedSession
{
public:
    PreviewedSession()
    {
        m_source.Enable(true, sim::WindowRequest());
        // The main window exists only once Enable has opened the session, so it is asked for
        // afterwards.
        const HWND window = sim::DataSource::MainWindow();
        STAT_BLOCK& stat = m_source.Settings();
        stat.m_dontShowAgain.fill(TRUE);
        stat.m_previewPageOption = FramesOnPreview::Clear;
        test::ChooseTab(test::FindControl(window, IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
        if (stat.m_thumbnailView)
            test::Click(window, IDC_TOOL_VIEW);
        test::Click(window, IDC_ADVANCED_PREVIEW);

        m_picture = test::FindControl(window, IDC_FIRST_PICTURE);
        const CRect client = m_picture.GetClientRect();
        // Three columns and four rows give the twelve frames: n = 7 lands in column 1, row 2.
        // Shrinking each cell by ten pixels a side keeps neighbouring drags from touching.
        const CSize cell(client.Width() / 3, client.Height() / 4);
        for (int n = 0; n < kFrames; ++n)
        {
            const CRect frame = CRect(CPoint(n % 3 * cell.cx, n / 3 * cell.cy), cell).Inflated(-10, -10);
            test::Drag(m_picture, frame.TopLeft(), frame.BottomRight());
        }
        // A lost click or drag would make the figures look better than they are, so a session with
        // fewer frames is refused.
        if (!stat.m_previewDone || stat.m_areaCount != kFrames)
            throw std::runtime_error("The preview with its frames did not come about");
    }

    // The filter captures this object, so the outer one must be back in place before the members
    // go.
    ~PreviewedSession() { test::SetMessageFilter(m_outerFilter); }

    /// All that a colour image has, with the final review's magnifier at work.
    void OpenFloatingWindows()
    {
        m_source.Settings().m_toneBcCollapsed = FALSE;
        for (const int button : {IDC_OPEN_COLOR_BALANCE, IDC_OPEN_BRIGHTNESS_CONTRAST, IDC_OPEN_LEVELS,
                                 IDC_OPEN_TONE_CURVE, IDC_OPEN_FINAL_REVIEW, IDC_TOOL_INFORMATION})
            test::Click(sim::DataSource::MainWindow(), button);
        // Exactly one of the tone dialogs is expected to stay closed; any other count would make
        // the idle figures incomparable.
        if (std::ranges::count(m_source.Settings().m_toneDialogOpen, TRUE) != kToneDialogCount - 1)
            throw std::runtime_error("The tone dialogs did not open");
        const CRect client = m_picture.GetClientRect();
        test::MoveMouse(m_picture, {client.right / 2, client.bottom * 7 / 8});
    }

    CWindow Picture() const { return m_picture; }
    sim::Device& Device() { return m_device; }
    STAT_BLOCK& Settings() const { return m_source.Settings(); }

    /// As a line of a new preview would: one pixel of it, in the library's own configuration.
    void ChangePreview() const
    {
        // Flipping the bits makes each call a real change: the second restores the first byte's
        // old value, which again differs from what was painted last.
        DIB_IMAGE& preview = m_source.Library().getConfiguration()->m_previewImage;
        preview.m_bits[0] ^= 0xFF;
        preview.m_dirty = TRUE;
    }

    void Pass(MSG& message) { m_source.PassMessage(message); }

private:
    sim::Device m_device;
    // Declared after the device that it is built on, and before the filter that calls into it;
    // destruction then runs in the reverse order.
    sim::DataSource m_source{m_device};
    test::MessageFilter m_outerFilter = test::SetMessageFilter([this](MSG& message) {
        Pass(message);
        return true;
    });
    CWindow m_picture;
};

INT_PTR CALLBACK PlainDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    // FALSE leaves every message to the dialog manager's default handling, so no code of the
    // library takes part in the floor.
    return FALSE;
}

/// The same templates with no code behind them, shown or hidden as the library has them at first.
double TimeBareTemplates(const CRect& place)
{
    const CActivationScope activation;
    const HINSTANCE instance = GetModuleInstance();
    const std::array customClasses{L"CustomGammaWindow", L"CustomMagnifier", L"CustomSlider",
                                   L"CustomToneCurve"};
    for (const wchar_t* name : customClasses)
    {
        WNDCLASSW plain{};
        plain.lpfnWndProc = ::DefWindowProcW;
        plain.hInstance = instance;
        plain.lpszClassName = name;
        ::RegisterClassW(&plain);
    }
    // Scope guards run in reverse order, so the frame and its dialogs are destroyed first. A class
    // cannot be unregistered while a window of it still exists.
    const ScopeExit unregister([&] {
        for (const wchar_t* name : customClasses)
            ::UnregisterClassW(name, instance);
    });

    HWND frame = nullptr;
    const ScopeExit destroy([&] { ::DestroyWindow(frame); });
    // Takes the frame by reference, since it is still null here and is created only inside the
    // timed work. The calls to this must come after that.
    const auto create = [&](int templateId) {
        const HWND dialog = ::CreateDialogW(instance, MAKEINTRESOURCEW(templateId), frame, PlainDialogProc);
        if (!dialog)
            throw std::runtime_error("A template makes no window");
        return dialog;
    };
    return bench::MillisecondsOnce([&] {
        frame = ::CreateWindowW(WC_STATICW, L"", WS_OVERLAPPEDWINDOW, place.left, place.top, place.Width(),
                                place.Height(), nullptr, nullptr, instance, nullptr);
        for (const int shown : {IDD_MAIN_TOOL, IDD_MAIN_VIEW, IDD_MAIN_PAGE, IDD_PAGE_BASIC})
            ::ShowWindow(create(shown), SW_SHOW);
        for (const int hidden :
             {IDD_PAGE_ADVANCED, IDD_CORRECTION_PANEL, IDD_INFORMATION, IDD_BRIGHTNESS_CONTRAST,
              IDD_COLOR_BALANCE, IDD_TONE_CURVE, IDD_FINAL_REVIEW, IDD_LEVELS, IDD_THRESHOLD})
            create(hidden);
        ::ShowWindow(frame, SW_SHOW);
        PaintNow(frame);
    });
}

// Works on a copy, so the caller's times keep their order. Of nine times it returns the fifth
// smallest; an empty list makes at() throw.
double Median(std::vector<double> times)
{
    std::ranges::sort(times);
    return times.at(times.size() / 2);
}

// Each run times the library and then the bare templates at the same place and size. Alternating
// them lets a slow spell of the machine fall on both, rather than on one side of the comparison.
const bench::Benchmark kOpen(L"window-open", [] {
    constexpr int kRuns = 9;
    sim::Device device;
    sim::DataSource source(device);
    std::vector<double> times;
    std::vector<double> floors;
    for (int run = 0; run < kRuns; ++run)
    {
        times.push_back(bench::MillisecondsOnce([&] {
            if (!source.Enable(true, sim::WindowRequest()))
                throw std::runtime_error("The library refuses the session");
            PaintNow(sim::DataSource::MainWindow());
        }));
        // Read before Disable, while there is still a window to measure.
        const CRect place = CWindow(sim::DataSource::MainWindow()).GetWindowRect();
        source.Disable();
        // What closing leaves in the queue is handled here, outside both timed sections; otherwise
        // it would be charged to whichever comes next.
        test::PumpMessages();
        floors.push_back(TimeBareTemplates(place));
        test::PumpMessages();
    }
    // The target follows the machine: a floor of 40 ms allows 60 ms.
    bench::Report({.name = "JXVUI_Enable to the first paint (floor: the bare templates)",
                   .value = Median(times),
                   .floor = Median(floors),
                   .target = 1.5 * Median(floors)});
});

// Stretches a bitmap of the preview's size to the picture's client area, with the set-up kept
// outside the timed part. Only the StretchBlt call counts, which makes this the least that a
// halftone repaint can cost.
double TimeBareStretch(CWindow picture)
{
    BITMAPINFO info{};
    info.bmiHeader = {
        sizeof info.bmiHeader, kPreviewPixels.cx, kPreviewPixels.cy, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
    const CBitmap bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, nullptr, nullptr, 0));
    const CClientDC screen(picture);
    const CMemoryDC source(screen, bitmap);
    const CRect client = picture.GetClientRect();
    ::SetStretchBltMode(screen, HALFTONE);
    return bench::Milliseconds([&] {
        ::StretchBlt(screen, 0, 0, client.Width(), client.Height(), source, 0, 0, kPreviewPixels.cx,
                     kPreviewPixels.cy, SRCCOPY);
    });
}

const bench::Benchmark kRepaint(L"window-repaint", [] {
    const PreviewedSession session;
    const CWindow picture = session.Picture();
    // UpdateWindow sends WM_PAINT directly, but only if something is invalid. Without Invalidate,
    // every run after the first would measure nothing.
    const auto repaint = [&] {
        picture.Invalidate();
        picture.UpdateWindow();
    };
    const double time = bench::Milliseconds(repaint);
    // The change is made before every repaint, the warming one included, so a result cached from
    // an earlier paint cannot serve any of the runs.
    const double timeChanged = bench::Milliseconds([&] {
        session.ChangePreview();
        repaint();
    });
    const double floor = TimeBareStretch(picture);
    bench::Report({.name = "Repaint the preview with 12 frames (floor: halftone stretch)",
                   .value = time,
                   .floor = floor,
                   .target = 2 * floor});
    bench::Report({.name = "The same, after a pixel of the preview changed",
                   .value = timeChanged,
                   .floor = floor,
                   .target = 2 * floor});
});

// Kernel and user time of all threads of the process together. A FILETIME counts units of 100 ns,
// so 10,000 of them make a millisecond: 2,000,000 ticks are 200 ms.
double ProcessorMilliseconds()
{
    FILETIME created, ended, kernel, user;
    ::GetProcessTimes(::GetCurrentProcess(), &created, &ended, &kernel, &user);
    const auto ticks = [](FILETIME time) { return uint64_t{time.dwHighDateTime} << 32 | time.dwLowDateTime; };
    return static_cast<double>(ticks(kernel) + ticks(user)) / 10'000;
}

/// The share of one core, in per cent, that a message loop takes over some seconds.
double LoadOfLoop(const std::function<void(MSG&)>& dispatch)
{
    constexpr DWORD kMilliseconds = 4000;
    const double before = ProcessorMilliseconds();
    const double elapsed = bench::MillisecondsOnce([&] {
        const DWORD start = ::GetTickCount();
        // Unsigned subtraction keeps the comparison right when the tick count wraps. GetMessageW
        // blocks, so the end is noticed only after a message has come, and the loop may run over
        // its four seconds.
        for (MSG message{};
             ::GetTickCount() - start < kMilliseconds && ::GetMessageW(&message, nullptr, 0, 0);)
            dispatch(message);
    });
    // Divides by the time really elapsed, not the nominal one: 200 ms of processor time in 4000 ms
    // is 5 per cent.
    return 100 * (ProcessorMilliseconds() - before) / elapsed;
}

double LoadOfBareTimer()
{
    // Without a window the timer posts WM_TIMER to this thread's queue, about twenty times a
    // second. This also keeps GetMessageW from blocking for good, so the loop can end.
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, nullptr);
    const ScopeExit stop([=] { ::KillTimer(nullptr, timer); });
    return LoadOfLoop([](MSG& message) { ::DispatchMessageW(&message); });
}

// At namespace scope because a hook procedure gets no context pointer; the hook and the
// dispatching loop both add to it.
int g_paints = 0;

// Sees the messages that are sent to windows of this thread, such as the WM_PAINT of an
// UpdateWindow. Those taken from the queue do not pass here and are counted by the loop in
// ReportIdle.
LRESULT CALLBACK CountSentPaint(int code, WPARAM wParam, LPARAM lParam)
{
    g_paints += reinterpret_cast<const CWPSTRUCT*>(lParam)->message == WM_PAINT;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs the loop three times: once to settle, once for the load and once for the paints. The floor
// is passed in, so that both states of the window are held against the same timer.
void ReportIdle(const std::string& name, PreviewedSession& session, double floor)
{
    const auto dispatch = [&](MSG& message) {
        g_paints += message.message == WM_PAINT;
        session.Pass(message);
    };
    LoadOfLoop(dispatch); // What the last drag left to do.

    bench::Report({.name = name + " (floor: a timer)",
                   .value = LoadOfLoop(dispatch),
                   .floor = floor,
                   .target = 5,
                   .unit = "% core"});

    // In a pass of its own, since the hook makes every sent message several times as dear.
    // The marching frame is drawn outside WM_PAINT, so every such message is one too many.
    g_paints = 0;
    // Limited to this thread, and removed when the handle goes out of scope, so that a later
    // measurement does not pay for it.
    const CUniqueHandle<HHOOK, ::UnhookWindowsHookEx> hook(
        ::SetWindowsHookExW(WH_CALLWNDPROC, CountSentPaint, nullptr, ::GetCurrentThreadId()));
    LoadOfLoop(dispatch);
    bench::Report({.name = name + ": repaints in 4 seconds",
                   .value = static_cast<double>(g_paints),
                   .floor = 0,
                   .target = 0,
                   .unit = "paints"});
}

// The bare timer is measured before the session exists, since the library's own timers and windows
// would otherwise add to the floor.
const bench::Benchmark kIdle(L"window-idle", [] {
    const double floor = LoadOfBareTimer();
    PreviewedSession session;
    ReportIdle("Idle window in advanced mode", session, floor);
    session.OpenFloatingWindows();
    ReportIdle("Idle with all floating windows", session, floor);
});

/// The device's time at this scale sends a preview of the whole platen at some 32 lines a second.
constexpr double kSlowScanner = 17;
/// Enough to warm the lamp up before the pass that is measured.
constexpr double kQuickScanner = 0.01;
constexpr DWORD kProbeInterval = 20;
constexpr UINT WM_PROBE = WM_APP + 1;

/// A window of the host's that notes how long each posted message waited for the host's thread.
class Probe
{
public:
    Probe()
    {
        WNDCLASSW kind{};
        kind.lpfnWndProc = WindowProc;
        kind.hInstance = ::GetModuleHandleW(nullptr);
        kind.lpszClassName = kClassName;
        ::RegisterClassW(&kind);
        // The window belongs to the constructing thread, so its messages are handled only when
        // that thread looks for them. A message-only window is never shown and takes no part in
        // painting.
        m_window =
            ::CreateWindowW(kClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, kind.hInstance, this);
        ::SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~Probe()
    {
        // The threads use the window, so they must have ended before it is destroyed.
        Stop();
        ::DestroyWindow(m_window);
        ::UnregisterClassW(kClassName, ::GetModuleHandleW(nullptr));
    }
    Probe(const Probe&) = delete;
    Probe& operator=(const Probe&) = delete;

    /// From now on, another thread each sends and posts a message to it, one after another.
    void Start()
    {
        m_sender = std::thread([this] {
            while (!m_stop)
            {
                // A message sent from another thread is answered only when the window's thread
                // next retrieves or waits for messages, so the duration of this call is the wait
                // itself.
                const ULONGLONG sent = ::GetTickCount64();
                DWORD_PTR result = 0;
                ::SendMessageTimeoutW(m_window, WM_NULL, 0, 0, SMTO_NORMAL, INFINITE, &result);
                Longest(m_longestSent, ::GetTickCount64() - sent);
                ::Sleep(kProbeInterval);
            }
        });
        m_poster = std::thread([this] {
            while (!m_stop)
            {
                // Cleared before posting, as the window may take the message at once; clearing it
                // afterwards could erase the answer and leave this thread waiting. Only one probe
                // is under way at a time, so a busy host does not find a heap of them.
                m_taken = false;
                ::PostMessageW(m_window, WM_PROBE, 0, static_cast<LPARAM>(::GetTickCount64()));
                // The stop flag is needed here too: while the window's thread is joining this one,
                // it takes no more probes.
                while (!m_taken && !m_stop)
                    ::Sleep(1);
                ::Sleep(kProbeInterval);
            }
        });
    }

    // Runs both when the measurement ends and in the destructor; joinable() makes the second call
    // harmless. The flag is not reset, so a probe serves for one measurement.
    void Stop()
    {
        m_stop = true;
        if (m_sender.joinable())
            m_sender.join();
        if (m_poster.joinable())
            m_poster.join();
    }

    double LongestSent() const { return static_cast<double>(m_longestSent); }
    double LongestPosted() const { return static_cast<double>(m_longestPosted); }

private:
    static constexpr wchar_t kClassName[] = L"ZoomOutProbe";

    // Comparing and storing are two steps, which is enough because each maximum has a single
    // writer: the sending thread for one, the window's thread for the other.
    static void Longest(std::atomic<ULONGLONG>& longest, ULONGLONG value)
    {
        if (value > longest)
            longest = value;
    }

    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_PROBE)
        {
            auto* probe = reinterpret_cast<Probe*>(::GetWindowLongPtrW(window, GWLP_USERDATA));
            // The message carries the time of its posting, so the difference is how long it lay in
            // the queue.
            Longest(probe->m_longestPosted, ::GetTickCount64() - static_cast<ULONGLONG>(lParam));
            probe->m_taken = true;
            return 0;
        }
        return ::DefWindowProcW(window, message, wParam, lParam);
    }

    HWND m_window = nullptr;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_taken = false;
    std::atomic<ULONGLONG> m_longestSent = 0;
    std::atomic<ULONGLONG> m_longestPosted = 0;
    std::thread m_sender;
    std::thread m_poster;
};

const bench::Benchmark kZoomOut(L"window-zoom-out", [] {
    PreviewedSession session;
    const HWND window = sim::DataSource::MainWindow();
    STAT_BLOCK& stat = session.Settings();
    // Zooming in is only preparation, so the device is fast for it; the slow scale is set just
    // before the zoom out that is measured.
    session.Device().SetTimeScale(kQuickScanner);
    test::Click(window, IDC_ADVANCED_ZOOM);
    if (!stat.m_zoomed || !stat.m_previewDone)
        throw std::runtime_error("The preview did not zoom in");

    session.Device().SetTimeScale(kSlowScanner);
    Probe probe;
    probe.Start();
    const double took = bench::MillisecondsOnce([&] { test::Click(window, IDC_ADVANCED_ZOOM); });
    // Both threads are joined before the results are read, so the maxima no longer change.
    probe.Stop();
    if (stat.m_zoomed || !stat.m_previewDone)
        throw std::runtime_error("The preview did not zoom out");

    // Has neither floor nor target, so the table shows dashes and no verdict: the time is set by
    // the simulated device's pace.
    bench::Report({.name = "Zooming out at 32 lines a second", .value = took / 1000, .unit = "s"});
    bench::Report({.name = "Meanwhile, the longest wait of a sent message",
                   .value = probe.LongestSent(),
                   .target = 100});
    bench::Report({.name = "Meanwhile, the longest wait of a posted message",
                   .value = probe.LongestPosted(),
                   .target = 100});
});
} // namespace
