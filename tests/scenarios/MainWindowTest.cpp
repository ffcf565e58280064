// The frame and its tool bar, as the user sees and works them.
#include "scenarios/MainWindowScenario.h"

#include "source/Installer.h"
#include "support/Boxes.h"
#include "support/Screenshot.h"
#include "support/Watchdog.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace
{
/// A button's pixels as they stand on the screen, row by row from the left whatever the layout.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colors;

    // A mirrored read counts from the right end of the row: with a width of 10, x = 0 gives column
    // 9. Neither coordinate is checked, so the caller has to keep x below the width and y below
    // the height.
    COLORREF At(int x, int y, bool mirrored = false) const
    {
        return colors[static_cast<size_t>(y * width + (mirrored ? width - 1 - x : x))];
    }
};

// Copies from the screen and not from the window's own device context, whose coordinates run from
// the right in a mirrored layout. Whatever covers the window at that moment is copied too.
Pixels OnScreen(HWND window)
{
    test::PixelAt(window, {0, 0}); // lets it paint
    // Wine copies what was painted to the screen when a thread waits for messages.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 1, QS_ALLINPUT);
    RECT rect{};
    GetWindowRect(window, &rect);
    Pixels pixels{rect.right - rect.left, rect.bottom - rect.top, {}};
    BITMAPINFO info{};
    // The negative height asks for rows from the top down, so index 0 is the top left pixel. At 32
    // bits a pixel the rows need no padding and fit the RGBQUAD array exactly.
    info.bmiHeader = {sizeof info.bmiHeader, pixels.width, -pixels.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<RGBQUAD> rows(static_cast<size_t>(pixels.width * pixels.height));
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, pixels.width, pixels.height);
    HGDIOBJ before = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, pixels.width, pixels.height, screen, rect.left, rect.top, SRCCOPY);
    // GetDIBits requires that the bitmap is not selected into a device context, so the earlier one
    // goes back first. That also lets the bitmap and the context be deleted below.
    SelectObject(memory, before);
    GetDIBits(memory, bitmap, 0, pixels.height, rows.data(), &info, DIB_RGB_COLORS);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    // RGBQUAD keeps blue first and has a spare byte. Building a COLORREF from the three colours
    // drops that byte, so two pixels compare equal exactly when their colours do.
    for (const RGBQUAD& pixel : rows)
        pixels.colors.push_back(RGB(pixel.rgbRed, pixel.rgbGreen, pixel.rgbBlue));
    return pixels;
}

/// How many pixels differ clearly, with the second picture read as it is or in its mirror image. A layout
/// may place the image a pixel apart, so the best of three neighbouring places counts.
int CountDifferences(const Pixels& a, const Pixels& b, bool mirrored)
{
    // A channel that differs by 60 still counts as alike, one that differs by 61 does not. This
    // lets the smoothing of edges vary a little between two drawings.
    constexpr int kClearly = 60;
    const auto apart = [](int x, int y) { return std::abs(x - y) > kClearly; };
    // No shift can count more than every pixel, so the first one always replaces this start value
    // or equals it.
    int fewest = a.width * a.height;
    for (int shift = -1; shift <= 1; ++shift)
    {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
        {
            // The outer columns are left out so that x + shift stays inside the row: with a width
            // of 24, x runs from 1 to 22 and the shifted column from 0 to 23. The second picture
            // is read with the size of the first, so both must have one size.
            for (int x = 1; x + 1 < a.width; ++x)
            {
                const COLORREF p = a.At(x, y);
                const COLORREF q = b.At(x + shift, y, mirrored);
                // The conditions join into one bool, so a pixel adds 1 at most, even when all
                // three channels differ.
                count += apart(GetRValue(p), GetRValue(q)) || apart(GetGValue(p), GetGValue(q)) ||
                         apart(GetBValue(p), GetBValue(q));
            }
        }
        fewest = std::min(fewest, count);
    }
    return fewest;
}

/// How many pixels of two pictures of one size differ at all, leaving out those within a few pixels of the
/// rectangle's sides: the marching frame is drawn there, and no two moments show it alike.
int CountDifferencesBesideOutline(const Pixels& a, const Pixels& b, const RECT& outline)
{
    // A side at x = 100 hides the columns 96 to 104.
    constexpr int kMargin = 4;
    const auto nextTo = [](int value, int line) { return std::abs(value - line) <= kMargin; };
    const auto within = [](int value, int from, int to) {
        return value >= from - kMargin && value <= to + kMargin;
    };
    int count = 0;
    for (int y = 0; y < a.height; ++y)
    {
        for (int x = 0; x < a.width; ++x)
        {
            // A pixel is left out only when it is near a side and also within that side's length.
            // Without the second condition, whole columns and rows of the picture would escape the
            // comparison.
            const bool onOutline = ((nextTo(x, outline.left) || nextTo(x, outline.right)) &&
                                    within(y, outline.top, outline.bottom)) ||
                                   ((nextTo(y, outline.top) || nextTo(y, outline.bottom)) &&
                                    within(x, outline.left, outline.right));
            count += !onOutline && a.At(x, y) != b.At(x, y);
        }
    }
    return count;
}

// Has to be the same number as in MainWindowScenario.cpp, whose constant is local to that file;
// otherwise the ticks sent there and the timer probed here would be different ones.
constexpr UINT_PTR kRefreshTimer = 200;

/// Asks the panel's own thread, which alone can see its timers.
bool IsRefreshTimerRunning(HWND panel)
{
    bool running = false;
    EXPECT_TRUE(test::TryOnThreadOf(panel, [&] {
        // KillTimer succeeds only if the timer exists, which makes it a probe, but one that stops
        // what it finds. A timer that ran is therefore started again, with a period of 50 ms
        // counted from now; one that did not run stays off.
        running = KillTimer(panel, kRefreshTimer);
        if (running)
            SetTimer(panel, kRefreshTimer, 50, nullptr);
    }));
    return running;
}

// A screen of 144 dpi. Wine reads the density once, as a process starts, so a child process does the test.

constexpr wchar_t kDesktopKey[] = LR"(Control Panel\Desktop)";
// Marks the child process. RunInChildProcess sets it and IsHighDensityChild reads it, so that one
// test body can tell which of its two parts to run.
constexpr wchar_t kHighDensityChild[] = L"JXVUI_HIGH_DENSITY_CHILD";
constexpr int kHighDensity = 144;

// Changes the density in the current user's registry for as long as the object lives. It has to
// outlive RunInChildProcess, since the child reads the value when it starts, and the destructor
// puts back what was there.
class [[nodiscard]] ScreenDensity
{
public:
    explicit ScreenDensity(DWORD dpi)
    {
        DWORD size = sizeof m_before;
        // Remembers whether there was a value at all. Without m_had, the destructor could not tell
        // a missing value from a stored one and would leave an entry behind where there was none.
        m_had = RegGetValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", RRF_RT_REG_DWORD, nullptr,
                             &m_before, &size) == ERROR_SUCCESS;
        Set(dpi);
    }
    ~ScreenDensity()
    {
        if (m_had)
            Set(m_before);
        else
            RegDeleteKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels");
    }
    ScreenDensity(const ScreenDensity&) = delete;
    ScreenDensity& operator=(const ScreenDensity&) = delete;

private:
    static void Set(DWORD dpi)
    {
        EXPECT_EQ(RegSetKeyValueW(HKEY_CURRENT_USER, kDesktopKey, L"LogPixels", REG_DWORD, &dpi, sizeof dpi),
                  ERROR_SUCCESS);
    }

    DWORD m_before = 0;
    bool m_had = false;
};

/// Runs the test of this name in a process of its own, and gives its exit code.
DWORD RunInChildProcess(const std::wstring& test)
{
    std::wstring program(MAX_PATH, L'\0');
    // The returned length cuts off the unused zeros, which would otherwise stand in the middle of
    // the command line and end it early.
    program.resize(GetModuleFileNameW(nullptr, program.data(), MAX_PATH));
    // The quotes keep a path with spaces in one piece. The string is not const because
    // CreateProcessW may write into its command line.
    std::wstring command = L"\"" + program + L"\" --gtest_filter=" + test;
    // The child inherits the variable, as it is given no environment of its own. It is removed
    // again right after the start, so that later tests in this process do not take themselves for
    // the child.
    SetEnvironmentVariableW(kHighDensityChild, L"1");
    STARTUPINFOW startup{sizeof startup};
    PROCESS_INFORMATION process{};
    const bool started = CreateProcessW(program.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process);
    SetEnvironmentVariableW(kHighDensityChild, nullptr);
    if (!started)
        return GetLastError();
    DWORD exitCode = 0;
    // A child that has not ended after two minutes fails here, and its exit code then reads
    // STILL_ACTIVE, which is not 0, so a caller that expects 0 fails as well.
    EXPECT_EQ(WaitForSingleObject(process.hProcess, 120000), WAIT_OBJECT_0);
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return exitCode;
}

bool IsHighDensityChild()
{
    // Called without a buffer, this gives the size that the value needs, with its terminator: 2
    // for "1", and 0 when the variable does not exist.
    return GetEnvironmentVariableW(kHighDensityChild, nullptr, 0) != 0;
}

/// The work area for the windows of this process.
class [[nodiscard]] WorkArea
{
public:
    explicit WorkArea(RECT area)
    {
        // The old area has to be read before the new one is set, since the destructor restores
        // m_before.
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &m_before, 0);
        Set(area);
    }
    ~WorkArea() { SystemParametersInfoW(SPI_SETWORKAREA, 0, &m_before, 0); }
    WorkArea(const WorkArea&) = delete;
    WorkArea& operator=(const WorkArea&) = delete;

    // Static, so that a test can change the area again while the object it already holds still
    // restores the first one. With 0 as the last argument, Windows neither stores the change in
    // the user's profile nor announces it to the windows.
    static void Set(RECT area) { EXPECT_TRUE(SystemParametersInfoW(SPI_SETWORKAREA, 0, &area, 0)); }

private:
    RECT m_before{};
};

/// The frontmost visible window that passes the test, or null.
HWND FindWindowThat(const std::function<bool(HWND)>& matches)
{
    for (const HWND window : test::TopLevelWindows())
    {
        if (matches(window))
            return window;
    }
    return nullptr;
}

/// The frontmost visible window with that control.
HWND FindWindowWith(int controlId)
{
    // GetDlgItem looks at direct children only, so the control has to lie on the top-level window
    // itself and not on a page inside it.
    return FindWindowThat([=](HWND window) { return GetDlgItem(window, controlId) != nullptr; });
}

HWND FindWaitWindow()
{
    // A window without that control gives null, for which IsWindowVisible is false, so it needs no
    // check of its own.
    return FindWindowThat(
        [](HWND window) { return IsWindowVisible(test::FindControl(window, IDC_WAIT_TEXT)); });
}

HWND FindBox()
{
    // A disabled box cannot be answered, so it is passed over and the search goes on behind it.
    return FindWindowThat([](HWND window) { return test::IsBox(window) && IsWindowEnabled(window); });
}

RECT WindowRect(HWND window)
{
    RECT rect{};
    GetWindowRect(window, &rect);
    return rect;
}

class MainWindowTest : public MainWindowScenario
{
protected:
    // The window that owns the refresh timer. Control waits for the tabs to be visible, so this
    // suits only the windows that show them.
    HWND Panel() const { return GetParent(Control(IDC_MODE_TABS)); }

    static constexpr Spot kFrameFrom{0.32, 0.32};
    static constexpr Spot kFrameTo{0.43, 0.43};

    /// A preview of the whole document with one frame drawn on it.
    void PreviewWithAFrame()
    {
        Connect(sim::Flatbed(), {.platen = sim::OnPlaten::Chart});
        Open(UiMode::Advanced);
        Settings().m_previewPageOption = FramesOnPreview::Clear;
        // The frame is drawn on picture 0, which has to be the whole preview and not a thumbnail,
        // so the thumbnail view is switched off before the preview is made.
        if (Settings().m_thumbnailView)
            test::Click(Control(IDC_TOOL_VIEW));
        WaitUntilIdle();
        Preview();
        DrawFrame(kFrameFrom, kFrameTo);
    }

    /// A preview zoomed on a frame, from a scanner that then has these faults, by default busy until the test
    /// says otherwise.
    void ZoomOnAFrameThen(const sim::Faults& faults = {.busy = true})
    {
        // The faults come last, so the preview and the zoom pass themselves run undisturbed. The
        // count is taken after them, as the base for the checks that follow. A failed ASSERT
        // leaves only this helper, and the test goes on.
        PreviewWithAFrame();
        test::Click(Control(IDC_ADVANCED_ZOOM));
        WaitUntilIdle();
        ASSERT_TRUE(Settings().m_zoomed);
        m_previews = Device().Count(HOST_START_PREVIEW);
        Device().SetFaults(faults);
    }

    /// Still zoomed, with the zoomed preview, and nothing more asked of the scanner.
    void ExpectStillZoomed()
    {
        // Needs ZoomOnAFrameThen before it, which sets the count compared here. An attempt that
        // was given up must not have started another preview, so the count has to be equal and not
        // merely close.
        WaitUntilIdle();
        EXPECT_TRUE(Settings().m_zoomed);
        EXPECT_TRUE(Settings().m_previewDone);
        EXPECT_EQ(Device().Count(HOST_START_PREVIEW), m_previews);
    }

    // The previews started by the time the zoom on the frame had finished.
    int m_previews = 0;

    enum class Zoom
    {
        In,
        Out,
    };

    /// A preview with a frame to zoom on, or zoomed on it already, from a scanner that then has these faults.
    void ReadyToZoom(Zoom zoom, const sim::Faults& faults)
    {
        // Zooming in and out use the same button, so the two cases differ only in the state they
        // start from. Both set the faults when the preparation is over.
        if (zoom == Zoom::Out)
        {
            ZoomOnAFrameThen(faults);
            return;
        }
        PreviewWithAFrame();
        ASSERT_FALSE(Settings().m_zoomed);
        Device().SetFaults(faults);
    }

    /// For a script: the progress window of a zoom pass whose lines are coming, or that the scanner holds
    /// back. Null, with the scanner let go, when there is none.
    HWND WaitForZoomPass()
    {
        HWND progress = nullptr;
        // The window comes first, then the sign that the pass is under way: either the preview
        // counts as done or the device is held. The second wait is skipped when the first one
        // fails.
        if (!test::Eventually([&] { return (progress = FindWindowWith(IDC_PROGRESS_BAR)) != nullptr; }) ||
            !test::Eventually([this] { return Settings().m_previewDone || Device().IsHeld(); }))
        {
            // This runs beside the click that started the pass. Clearing the faults and the time
            // scale lets the pass end, so that the test fails here and does not hang. ASSERT could
            // not be used, as the function returns a value.
            ADD_FAILURE() << "no zoom pass under a progress window";
            Device().SetFaults({});
            Device().SetTimeScale(0);
            return nullptr;
        }
        return progress;
    }

    /// Zooms out, and gives the text of the box that comes after the 30 seconds that the scanner has.
    std::wstring ZoomOutUntilGivenUp()
    {
        // The script may wait 60 seconds for the box, so the test needs a limit above that.
        test::SetTimeLimit(90);
        std::wstring said;
        // Started before the click, because the box has to be answered while the window is still
        // busy with it.
        const test::Script user([&] {
            if (!test::Eventually([] { return FindBox() != nullptr; }, 60000))
            {
                Device().SetFaults({});
                return;
            }
            // Written by the script and read only after Join, so the two never touch the string at
            // once. It stays empty if no box came.
            said = test::AnswerBox(IDOK);
        });
        const ULONGLONG start = GetTickCount64();
        test::Click(Control(IDC_ADVANCED_ZOOM));
        user.Join();
        // One second less than the 30, which leaves room for the coarse steps of the tick count.
        EXPECT_GE(GetTickCount64() - start, 29000U);
        return said;
    }

    /// The two rotate buttons of the tool bar, in that language.
    std::vector<Pixels> RotateButtons(LANGID language)
    {
        // The session that ends stores its own language.
        Disconnect();
        sim::ChooseLanguage(sim::Flatbed(), language);
        Connect(sim::Flatbed());
        Open(UiMode::Advanced);
        test::Screenshot(m_window, "tool-bar-" + std::to_string(language));
        // The order matters: the test compares the buttons of two languages by their index, 0 for
        // left and 1 for right.
        return {OnScreen(Control(IDC_TOOL_ROTATE_LEFT)), OnScreen(Control(IDC_TOOL_ROTATE_RIGHT))};
    }
};

TEST_F(MainWindowTest, EachRotateArrowTurnsTheWayOfItsButtonInBothDirectionsOfLayout)
{
    const auto leftToRight = RotateButtons(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US));
    const auto rightToLeft = RotateButtons(MAKELANGID(LANG_ARABIC, SUBLANG_DEFAULT));
    for (size_t button = 0; button < leftToRight.size(); ++button)
    {
        SCOPED_TRACE(button);
        // An ASSERT, because CountDifferences reads the second picture with the size of the first
        // and would leave its array if the second were narrower.
        ASSERT_EQ(rightToLeft[button].width, leftToRight[button].width);
        const int asShown = CountDifferences(rightToLeft[button], leftToRight[button], false);
        const int mirrored = CountDifferences(rightToLeft[button], leftToRight[button], true);
        // The factor asks for a clear result: 20 differing pixels as shown need more than 80 in
        // the mirror image. Two blank pictures give 0 and 0, which fails, so an empty copy cannot
        // pass.
        EXPECT_LT(asShown * 4, mirrored) << "the arrow is drawn the other way round";
    }
}

TEST_F(MainWindowTest, TheToolBarsQuestionsOnClearingThePreviewStopTheRefreshTimer)
{
    Connect(sim::Flatbed(), {.platen = sim::OnPlaten::Chart});
    Open(UiMode::Advanced);
    Preview();
    struct Case
    {
        int button;
        std::int32_t paperSize; ///< The view asks only when the paper size is not the default.
    };
    for (const Case& next :
         {Case{IDC_TOOL_CLEAR_PREVIEW, IDS_SIZE_FULL_AREA}, Case{IDC_TOOL_VIEW, IDS_SIZE_A4}})
    {
        SCOPED_TRACE(next.button);
        Settings().m_paperSizeId = next.paperSize;
        // Starts as true, so the check below fails if the script never gets to look at the timer.
        bool ticking = true;
        {
            const test::Script user([&] {
                // The timer is probed between the box's appearance and its answer, as it has to
                // run again once the box has gone. Cancel keeps the preview, which the second case
                // needs for its own question.
                test::WaitForBox();
                ticking = IsRefreshTimerRunning(Panel());
                test::AnswerBox(IDCANCEL);
            });
            test::Click(Control(next.button));
        }
        EXPECT_FALSE(ticking) << "the timer ran under the question";
        EXPECT_TRUE(IsRefreshTimerRunning(Panel()));
        EXPECT_TRUE(Settings().m_previewDone);
    }
}

TEST_F(MainWindowTest, TheQuestionsOnQuittingWithoutTheWindowStopTheRefreshTimer)
{
    Connect(sim::Flatbed(), {.filmFrames = 3});
    ENABLE_PARAM request = Request(kSourceFilm, 300);
    request.m_openMainWindow = TRUE;
    const test::Script user([&] {
        // Open is not used in this test, so the script sets m_window itself. Control reads it, and
        // nothing may call Control before this line.
        m_window = test::WaitForWindowWith(IDC_GUIDANCE_SCAN);
        test::WaitFor([&] { return IsWindowEnabled(m_window); }, "the thumbnails");
        // The button lies one level deeper than the tabs that Panel() looks for, so the panel is
        // its grandparent.
        const HWND panel = GetParent(GetParent(Control(IDC_GUIDANCE_SCAN)));
        // Posted and not sent: SendMessage would return only after the question was answered, and
        // it is this script that answers it.
        const std::function<void()> closeFrame = [&] { PostMessageW(m_window, WM_CLOSE, 0, 0); };
        const std::function<void()> clickQuit = [&] { test::Click(Control(IDC_GUIDANCE_QUIT)); };
        for (const auto& [road, ask] : {std::pair{"close box", closeFrame}, std::pair{"Close", clickQuit}})
        {
            SCOPED_TRACE(road);
            ask();
            test::WaitForBox();
            EXPECT_FALSE(IsRefreshTimerRunning(panel)) << "the timer ran under the question";
            test::AnswerBox(IDCANCEL);
            // The answer and the restart of the timer happen on the window's thread, so the script
            // may look too early and has to try again for a while.
            EXPECT_TRUE(test::Eventually([&] { return IsRefreshTimerRunning(panel); }));
        }
        // The loop refused to quit both times. This close is accepted, and the session then
        // reports it to the host through Poll.
        closeFrame();
        test::AnswerBox(IDOK);
    });
    ASSERT_TRUE(Source().Enable(false, request));
    EXPECT_EQ(Source().Poll(), HOST_NOTIFY_CLOSE);
    Source().Disable();
}

TEST_F(MainWindowTest, ThePagesNoticesStopTheRefreshTimer)
{
    const struct
    {
        const char* notice;
        sim::OnPlaten platen;
        // A function and not a window handle, since each case connects and opens anew, and its
        // controls exist only after that.
        std::function<void()> cause;
    } cases[] = {
        {"sharpening brings the print pattern back", sim::OnPlaten::Page,
         [this] { test::ChooseData(Control(IDC_PRINT_PATTERN), TRUE); }},
        {"nothing to scan", sim::OnPlaten::OnePhoto,
         [this] {
             if (!Settings().m_thumbnailView)
                 test::Click(Control(IDC_TOOL_VIEW));
             // The check box belongs to a thumbnail, so the change of view has to be over before
             // it is clicked.
             WaitUntilIdle();
             test::Click(Control(IDC_FIRST_PICTURE_CHECK));
             // Brings the window up to date with the changed check box before the scan button is
             // pressed.
             Tick();
             test::Click(Control(IDC_ADVANCED_SCAN));
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.notice);
        Connect(sim::Flatbed(), {.platen = c.platen});
        Open(UiMode::Advanced);
        Preview();
        bool ticking = true;
        {
            const test::Script user([&] {
                test::WaitForBox();
                ticking = IsRefreshTimerRunning(Panel());
                test::AnswerBox(IDOK);
            });
            c.cause();
        }
        EXPECT_FALSE(ticking) << "the timer ran under the notice";
        EXPECT_TRUE(IsRefreshTimerRunning(Panel()));
    }
}

TEST_F(MainWindowTest, TheRefusalOfAnEntryStopsTheRefreshTimer)
{
    Open(UiMode::Advanced);
    Preview();
    test::Click(Control(IDC_OPEN_BRIGHTNESS_CONTRAST));
    // The tone dialog is a window of its own, so its field is looked up there and not through
    // Control, which searches m_window.
    const HWND toneDialog = test::WaitForWindowWith(IDC_BRIGHTNESS_EDIT);
    const struct
    {
        // Both fields are found once, before the loop, which works because both windows stay open
        // through all the cases.
        HWND field;
        const wchar_t* typed;
    } cases[] = {
        {Control(IDC_RESOLUTION), L"30000"},
        {test::FindControl(toneDialog, IDC_BRIGHTNESS_EDIT), L"128"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        bool ticking = true;
        {
            const test::Script user([&] {
                test::WaitForBox();
                ticking = IsRefreshTimerRunning(Panel());
                test::AnswerBox(IDOK);
            });
            test::ReplaceText(c.field, c.typed);
            // Tab takes the focus out of the field and so completes the entry. The box may come up
            // during this call, which is why the script that answers it is already waiting.
            test::Press(VK_TAB);
        }
        EXPECT_FALSE(ticking) << "the timer ran under the box";
        EXPECT_TRUE(IsRefreshTimerRunning(Panel()));
    }
}

TEST_F(MainWindowTest, PageByPageModeShowsTheAdvancedPageInThePanelAloneAndScansFromIt)
{
    Connect(sim::Flatbed());
    Open();
    // Written into the settings, because Open would click a tab for the mode. The window is then
    // closed and opened again, so that it comes up in this mode.
    Settings().m_uiMode = UiMode::Compact;
    Source().Disable();
    m_window = OpenWindow();
    test::Screenshot(m_window, "page-by-page-mode");
    // Uses test::FindControl, as Control would wait for a visible control and fail on one that is
    // meant to be hidden.
    EXPECT_FALSE(IsWindowVisible(GetParent(test::FindControl(m_window, IDC_TOOL_HELP))));
    const RECT frame = WindowRect(m_window);
    const RECT scan = WindowRect(Control(IDC_ADVANCED_SCAN));
    EXPECT_TRUE(scan.left >= frame.left && scan.right <= frame.right && scan.bottom <= frame.bottom);
    // There is no preview pane to show a preview in.
    EXPECT_FALSE(IsWindowVisible(test::FindControl(m_window, IDC_ADVANCED_PREVIEW)));

    test::Click(Control(IDC_ADVANCED_SCAN));
    RunUntil([&] { return Device().PageCount() > 0 && IsWindowEnabled(m_window); });
    // Only a page-by-page run asks the device where the original lies.
    EXPECT_EQ(Device().Count(HOST_GET_SOURCE), 1);
    EXPECT_EQ(Settings().m_uiMode, UiMode::Compact);
}

TEST_F(MainWindowTest, ZoomingOutWaitsForABusyScannerUnderAWindowWithCancel)
{
    ZoomOnAFrameThen();
    test::Click(Control(IDC_OPEN_BRIGHTNESS_CONTRAST));
    const HWND toneDialog = test::WaitForWindowWith(IDC_BRIGHTNESS_EDIT);
    const test::Script user([&] {
        const bool shown = test::Eventually([] { return FindWaitWindow() != nullptr; });
        // Meanwhile the host's own window answers.
        EXPECT_TRUE(test::TryOnThreadOf(
            HostWindow(), [] {}, 5000));
        if (!shown)
        {
            // Freeing the scanner ends the wait, so the click on the test's side returns and the
            // failure is reported.
            ADD_FAILURE() << "no wait window";
            Device().SetFaults({});
            return;
        }
        // The dialog is a separate window and would stay usable if only the frame were disabled.
        EXPECT_FALSE(IsWindowEnabled(toneDialog)) << "the tone dialog can be used during the wait";
        test::Screenshot(FindWaitWindow(), "wait-for-busy-scanner");
        test::Click(FindWaitWindow(), IDCANCEL);
    });
    test::Click(Control(IDC_ADVANCED_ZOOM));
    user.Join();
    ExpectStillZoomed();
    EXPECT_TRUE(IsWindowEnabled(toneDialog));

    // The same click with a free scanner now has to zoom out with exactly one new preview, which
    // shows that the cancelled attempt left nothing pending.
    Device().SetFaults({});
    test::Click(Control(IDC_ADVANCED_ZOOM));
    WaitUntilIdle();
    EXPECT_FALSE(Settings().m_zoomed);
    EXPECT_EQ(Device().Count(HOST_START_PREVIEW), m_previews + 1);
}

TEST_F(MainWindowTest, DisablingTheSessionDuringTheWaitForABusyScannerEndsIt)
{
    ZoomOnAFrameThen();
    // Empty until Disable has returned, so it serves both as the signal for RunUntil and as the
    // number of calls made up to then.
    std::optional<size_t> callsAtDisable;
    const test::Script host([&] {
        if (!test::Eventually([] { return FindWaitWindow() != nullptr; }))
        {
            ADD_FAILURE() << "no wait window";
            Device().SetFaults({});
            return;
        }
        PostToHost([&] {
            Source().Disable();
            callsAtDisable = Device().Calls().size();
        });
    });
    const ULONGLONG start = GetTickCount64();
    test::Click(Control(IDC_ADVANCED_ZOOM));
    RunUntil([&] { return callsAtDisable.has_value(); });
    host.Join();
    // The scanner gets 30 seconds before the wait gives up by itself, so an end within 20 can only
    // come from Disable.
    EXPECT_LT(GetTickCount64() - start, 20000U) << "the wait went on after the session";
    // Gives a request that is still under way time to show up in the list of calls before the two
    // numbers are compared.
    Sleep(300);
    EXPECT_EQ(callsAtDisable, Device().Calls().size()) << "the scanner was asked after the session";
    ExpectHostLeftAlone();
    Device().SetFaults({});
}

TEST_F(MainWindowTest, ZoomingOutGivesUpOnAScannerThatStaysBusy)
{
    ZoomOnAFrameThen();
    // The scanner is not freed here, so the box comes from the time limit alone.
    const std::wstring said = ZoomOutUntilGivenUp();
    EXPECT_TRUE(said.starts_with(L"The scanner is busy.\nWait until it has finished, then try again."))
        << said;
    ExpectStillZoomed();
}

TEST_F(MainWindowTest, ZoomingRunsUnderTheProgressWindowWhoseCancelLeavesTheWholeDocumentWithoutAPreview)
{
    test::SetTimeLimit(300);
    const struct
    {
        Zoom zoom;
        const char* scanner;
        sim::Faults faults;
        double timeScale; ///< 8 sends some 65 lines a second, after a warm-up of 6 seconds.
    } cases[] = {
        {Zoom::In, "slow", {}, 8},
        {Zoom::In, "stalled", {.heldProgress = 500}, 0},
        {Zoom::Out, "slow", {}, 8},
        {Zoom::Out, "stalled", {.heldProgress = 500}, 0},
    };
    for (const auto& c : cases)
    {
        const std::string name = std::string(c.zoom == Zoom::In ? "zoom-in-" : "zoom-out-") + c.scanner;
        SCOPED_TRACE(name);
        ReadyToZoom(c.zoom, c.faults);
        Device().SetTimeScale(c.timeScale);
        // Failures add up over the cases, so each one compares with the number it started from.
        const int unfinishedPasses = Device().FailureCount();
        // Whether the host's thread took each message while the pass went on; -1 until it took it.
        std::atomic<int> sentDuringPass = -1;
        std::atomic<int> postedDuringPass = -1;
        const test::Script user([&] {
            const HWND progress = WaitForZoomPass();
            if (!progress)
                return;
            test::TryOnThreadOf(HostWindow(), [&] { sentDuringPass = IsWindowVisible(progress) ? 1 : 0; });
            // The host may take it after this script, when the progress window has gone.
            PostToHost(
                [&postedDuringPass, progress] { postedDuringPass = IsWindowVisible(progress) ? 1 : 0; });
            // Has to come before the click on Cancel; otherwise the host could take the message
            // after the pass and store 0. The wait itself accepts 0 as well as 1, and the check
            // after the script tells them apart.
            EXPECT_TRUE(test::Eventually([&] { return postedDuringPass >= 0; }));
            test::Screenshot(progress, name + "-progress");
            test::Screenshot(m_window, name + "-pass");
            test::Click(progress, IDCANCEL);
        });
        test::Click(Control(IDC_ADVANCED_ZOOM));
        user.Join();
        WaitUntilIdle();
        test::Screenshot(m_window, name + "-cancelled");
        // A sent message shows that the thread answers other threads, a posted one that it really
        // empties its queue. A loop that does only the first would leave postedDuringPass at -1.
        EXPECT_EQ(sentDuringPass, 1) << "the host's thread did not answer a sent message during the pass";
        EXPECT_EQ(postedDuringPass, 1) << "the host's thread did not take a posted message during the pass";
        EXPECT_GT(Device().FailureCount(), unfinishedPasses) << "the pass ran to its end";
        // The scanner holds part of a preview now, and the one before it has gone.
        EXPECT_FALSE(Settings().m_zoomed);
        EXPECT_FALSE(Settings().m_previewDone);
        EXPECT_FALSE(FindWindowWith(IDC_PROGRESS_BAR));

        // The scanner has to be free and quick again both for this preview and for the next case.
        Device().SetFaults({});
        Device().SetTimeScale(0);
        Preview();
        EXPECT_TRUE(Settings().m_previewDone) << "the scanner is usable again";
    }
}

TEST_F(MainWindowTest, EndingTheSessionDuringOrAfterAZoomPassThatBrokeOffKeepsNoPartOfIt)
{
    test::SetTimeLimit(200);
    enum class End
    {
        DuringThePass,
        AfterCancel,
    };
    const struct
    {
        const char* name;
        Zoom zoom;
        sim::Faults faults;
        double timeScale;
        End end;
    } cases[] = {
        {"during the zoom-out pass", Zoom::Out, {.heldProgress = 500}, 0, End::DuringThePass},
        {"during the zoom-in pass", Zoom::In, {}, 8, End::DuringThePass},
        {"after a cancelled zoom-in", Zoom::In, {}, 8, End::AfterCancel},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ReadyToZoom(c.zoom, c.faults);
        Device().SetTimeScale(c.timeScale);
        // With Keep set, the count of 0 saved previews below says something about the broken pass,
        // and not merely about a setting that keeps nothing.
        Settings().m_previewPageRadio = PreviewAtStart::Keep;
        bool disabled = false;
        const test::Script script([&] {
            const HWND progress = WaitForZoomPass();
            if (!progress)
                return;
            // In this case the script only cancels. The session is ended further down, once the
            // window is idle.
            if (c.end == End::AfterCancel)
            {
                test::Click(progress, IDCANCEL);
                return;
            }
            PostToHost([&] {
                Source().Disable();
                disabled = true;
            });
        });
        test::Click(Control(IDC_ADVANCED_ZOOM));
        if (c.end == End::AfterCancel)
        {
            // Cancel has to have taken effect before Disable, or this case would be the same as
            // ending the session during the pass.
            script.Join();
            WaitUntilIdle();
            Source().Disable();
        }
        else
        {
            // The script only posts the Disable and does not wait for it, so its end says nothing
            // about the session. That is why the flag is awaited first.
            RunUntil([&] { return disabled; });
            script.Join();
        }
        EXPECT_EQ(Device().Count(HOST_SAVE_PREVIEW), 0) << "part of a preview is kept for the next session";
        EXPECT_FALSE(Settings().m_previewDone);
        ExpectHostLeftAlone();
        Device().SetFaults({});
        Device().SetTimeScale(0);
    }
}

TEST_F(MainWindowTest, ZoomingInAndOutBringsBackThePictureOfTheWholeDocument)
{
    // Whatever became of the preview before the zoom, the new one has all of its lines.
    for (const bool brokeOff : {false, true})
    {
        SCOPED_TRACE(brokeOff ? "after a preview that broke off" : "after a whole preview");
        PreviewWithAFrame();
        // Taken before the zoom, while the picture shows the whole document. The outline then
        // tells the comparison which pixels belong to the moving frame.
        const POINT from = PointAt(kFrameFrom);
        const POINT to = PointAt(kFrameTo);
        const RECT outline{from.x, from.y, to.x, to.y};
        const Pixels whole = OnScreen(Picture());
        if (brokeOff)
        {
            // The second round replaces the good preview with one that breaks off, after the
            // picture to compare with has been copied.
            Device().SetFaults({.brokenPass = 1, .deviceError = sim::kErrorCoverOpen});
            {
                const test::ExpectedBox box(IDOK);
                Preview();
            }
            // A preview that broke off still counts as done; only m_imageError tells it from a
            // whole one. Both are checked, so that the zoom really starts from that state.
            ASSERT_TRUE(Settings().m_previewDone);
            ASSERT_TRUE(Settings().m_imageError);
            Device().SetFaults({});
            // Drawn at the same two spots, so the outline computed above still holds for the last
            // comparison.
            DrawFrame(kFrameFrom, kFrameTo);
        }

        test::Click(Control(IDC_ADVANCED_ZOOM));
        WaitUntilIdle();
        ASSERT_TRUE(Settings().m_zoomed);

        test::Click(Control(IDC_ADVANCED_ZOOM));
        WaitUntilIdle();
        ASSERT_FALSE(Settings().m_zoomed);
        ASSERT_TRUE(Settings().m_previewDone);
        // The error flag of the broken preview must not survive the new, whole one.
        EXPECT_FALSE(Settings().m_imageError) << "the new preview counts as broken off";
        const Pixels again = OnScreen(Picture());
        test::Screenshot(m_window, brokeOff ? "zoomed-out-after-broken-preview" : "zoomed-out");
        // The comparison reads both pictures with the size of the first, so it may run only when
        // the sizes agree.
        ASSERT_EQ(again.width, whole.width);
        ASSERT_EQ(again.height, whole.height);
        EXPECT_EQ(CountDifferencesBesideOutline(whole, again, outline), 0) << "the new preview is cut off";
    }
}

TEST_F(MainWindowTest, AtHighDensityTheWholeFrameStaysOnASmallScreen)
{
    // The outer run sets the density and starts the same test again by name; the rest of the body
    // runs in the child. The name has to follow that of the test: by default Google Test exits
    // with 0 when a filter matches nothing, and this would then pass.
    if (!IsHighDensityChild())
    {
        const ScreenDensity density(kHighDensity);
        EXPECT_EQ(RunInChildProcess(L"MainWindowTest.AtHighDensityTheWholeFrameStaysOnASmallScreen"), 0U);
        return;
    }
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // Shows that the child really took over the density. At any other value the checks below would
    // prove nothing.
    ASSERT_EQ(dpi, kHighDensity);
    constexpr RECT kSmall{0, 0, 1280, 720};
    const auto expectOnScreen = [&](const char* when) {
        for (const HWND window : {m_window, Control(IDC_ADVANCED_SCAN), Control(IDC_CLOSE_WINDOW)})
        {
            const RECT rect = WindowRect(window);
            EXPECT_LE(rect.right, kSmall.right) << when << ", control " << GetDlgCtrlID(window);
            EXPECT_LE(rect.bottom, kSmall.bottom) << when << ", control " << GetDlgCtrlID(window);
            const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
            // The middle of the frame is covered by its own children, so only the buttons are
            // checked for being the topmost window at their centre.
            if (window != m_window)
            {
                EXPECT_EQ(WindowFromPoint(centre), window) << when << ", control " << GetDlgCtrlID(window);
            }
        }
    };
    const WorkArea area(kSmall);
    Connect(sim::Flatbed());
    Open(UiMode::Advanced);
    test::Screenshot(m_window, "frame-144-dpi");
    expectOnScreen("at opening");
    Disconnect();

    // A frame that fits a larger screen, which then becomes smaller.
    WorkArea::Set({0, 0, 1280, 1024});
    Connect(sim::Flatbed());
    Open(UiMode::Advanced);
    // The frame has to be taller than the 720 pixels to come, or the smaller screen would ask
    // nothing of it.
    EXPECT_GE(WindowRect(m_window).bottom - WindowRect(m_window).top, 900);
    WorkArea::Set(kSmall);
    // Setting the work area announces nothing, so the message is sent by hand. It carries 32 bits
    // a pixel and the new size of 1280 by 720.
    SendMessageW(m_window, WM_DISPLAYCHANGE, 32, MAKELPARAM(1280, 720));
    expectOnScreen("after the display changed");
}

/// The client area on the screen, from left to right whatever the layout.
RECT ClientRectOnScreen(HWND window)
{
    RECT shown{};
    GetClientRect(window, &shown);
    MapWindowPoints(window, nullptr, reinterpret_cast<POINT*>(&shown), 2);
    // A mirrored window counts x from its right edge, so the mapped corners can come out the wrong
    // way round: left 500 and right 100 become 100 and 500.
    if (shown.left > shown.right)
        std::swap(shown.left, shown.right);
    return shown;
}

/// Inside the visible part of the page, and the first window under its centre.
bool IsReachable(HWND page, HWND control)
{
    const RECT shown = ClientRectOnScreen(page);
    const RECT rect = WindowRect(control);
    const POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    // Only top and bottom are compared with the page, which scrolls up and down. WindowFromPoint
    // passes over hidden and disabled windows, so the control has to be usable as well as in view.
    return rect.top >= shown.top && rect.bottom <= shown.bottom && WindowFromPoint(centre) == control;
}

bool HasScrollBar(HWND window)
{
    // Windows sets this style bit when it shows the bar and clears it when it hides it, so it
    // tells the present state.
    return GetWindowLongW(window, GWL_STYLE) & WS_VSCROLL;
}

TEST_F(MainWindowTest, AtHighDensityTheBasicPageScrollsToItsScanButton)
{
    if (!IsHighDensityChild())
    {
        // Where the page fits, it shows as it always has.
        Connect(sim::Flatbed());
        Open(UiMode::Basic);
        const HWND scan = Control(IDC_BASIC_SCAN);
        EXPECT_FALSE(HasScrollBar(GetParent(scan)));
        EXPECT_TRUE(IsReachable(GetParent(scan), scan));
        Disconnect();

        const ScreenDensity density(kHighDensity);
        EXPECT_EQ(RunInChildProcess(L"MainWindowTest.AtHighDensityTheBasicPageScrollsToItsScanButton"), 0U);
        return;
    }
    // Low enough that the page cannot show all its controls at 144 dpi; the two ASSERTs below make
    // sure of it.
    const WorkArea area({0, 0, 1280, 720});
    for (const LANGID language :
         {MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), MAKELANGID(LANG_ARABIC, SUBLANG_DEFAULT)})
    {
        const bool rightToLeft = PRIMARYLANGID(language) == LANG_ARABIC;
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        sim::ChooseLanguage(sim::Flatbed(), language);
        Connect(sim::Flatbed());
        Open(UiMode::Basic);
        const HWND scan = Control(IDC_BASIC_SCAN);
        const HWND page = GetParent(scan);
        const std::string name = rightToLeft ? "basic-page-144-dpi-right-to-left" : "basic-page-144-dpi";
        test::Screenshot(m_window, name);
        ASSERT_FALSE(IsReachable(page, scan)) << "the page fits, and this shows nothing";
        ASSERT_TRUE(HasScrollBar(page));
        const RECT outside = WindowRect(page);
        const RECT inside = ClientRectOnScreen(page);
        // The bar takes its width from the client area on one side. With borders of 2 and a bar of
        // 17 on the left, the gaps are 19 and 2 and the comparison is true, as it must be only
        // from right to left.
        EXPECT_EQ(inside.left - outside.left > outside.right - inside.right, rightToLeft)
            << "the bar is on the side where lines begin";

        // More notches than the page needs, so it stops at its end whatever its length. The 20
        // notches back bring it to the top, from which the next way of scrolling starts.
        test::Wheel(page, -20);
        test::Screenshot(m_window, name + "-scrolled");
        EXPECT_TRUE(IsReachable(page, scan)) << "the wheel";
        test::Wheel(page, 20);
        EXPECT_TRUE(IsReachable(page, Control(IDC_BASIC_SOURCE)));
        EXPECT_FALSE(IsReachable(page, scan));

        // On the bar, below its thumb: a page down each time.
        RECT client{};
        GetClientRect(page, &client);
        const int barWidth = GetSystemMetrics(SM_CXVSCROLL);
        // The point lies outside the client area, half a bar's width past its edge. For a client
        // area of 300 by 500 and a bar of 17 it is {308, 466}, which is above the lower arrow. In
        // the mirrored layout the same x falls on the bar at the left.
        for (int click = 0; click < 3; ++click)
            test::Click(page, {client.right + barWidth / 2, client.bottom - 2 * barWidth});
        EXPECT_TRUE(IsReachable(page, scan)) << "the scroll bar";
        // Back to the top, so that the scan button is out of view and only the focus can bring it
        // back.
        test::Wheel(page, 20);

        // Back from Preferences, the focus comes to the page's last control.
        test::Focus(Control(IDC_PREFERENCES));
        test::Press(VK_TAB, VK_SHIFT);
        EXPECT_EQ(test::FocusedWindow(), scan);
        EXPECT_TRUE(IsReachable(page, scan)) << "the focus";
        // The button that had to be scrolled to also works: one click gives one page.
        EXPECT_EQ(Scan().size(), 1U);
        Disconnect();
    }
}
} // namespace
