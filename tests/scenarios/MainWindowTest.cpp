// The frame and its tool bar, as the user sees and works them.
#include "scenarios/MainWindowScenario.h"

#include "source/Installer.h"
#include "support/Screenshot.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace
{
/// A button's pixels as they stand on the screen, row by row from the left whatever the layout.
struct Pixels
{
    int width = 0;
    int height = 0;
    std::vector<COLORREF> colors;

    COLORREF At(int x, int y, bool mirrored = false) const
    {
        return colors[static_cast<size_t>(y * width + (mirrored ? width - 1 - x : x))];
    }
};

Pixels OnScreen(HWND window)
{
    test::PixelAt(window, {0, 0}); // lets it paint
    RECT rect{};
    GetWindowRect(window, &rect);
    Pixels pixels{rect.right - rect.left, rect.bottom - rect.top, {}};
    HDC screen = GetDC(nullptr);
    for (int y = rect.top; y < rect.bottom; ++y)
    {
        for (int x = rect.left; x < rect.right; ++x)
            pixels.colors.push_back(GetPixel(screen, x, y));
    }
    ReleaseDC(nullptr, screen);
    return pixels;
}

/// How many pixels differ clearly, with the second picture read as it is or in its mirror image. A layout
/// may place the image a pixel apart, so the best of three neighbouring places counts.
int CountDifferences(const Pixels& a, const Pixels& b, bool mirrored)
{
    constexpr int kClearly = 60;
    const auto apart = [](int x, int y) { return std::abs(x - y) > kClearly; };
    int fewest = a.width * a.height;
    for (int shift = -1; shift <= 1; ++shift)
    {
        int count = 0;
        for (int y = 0; y < a.height; ++y)
        {
            for (int x = 1; x + 1 < a.width; ++x)
            {
                const COLORREF p = a.At(x, y);
                const COLORREF q = b.At(x + shift, y, mirrored);
                count += apart(GetRValue(p), GetRValue(q)) || apart(GetGValue(p), GetGValue(q)) ||
                         apart(GetBValue(p), GetBValue(q));
            }
        }
        fewest = std::min(fewest, count);
    }
    return fewest;
}

constexpr UINT_PTR kRefreshTimer = 200;

/// Asks the panel's own thread, which alone can see its timers.
bool IsRefreshTimerRunning(HWND panel)
{
    bool running = false;
    EXPECT_TRUE(test::TryOnThreadOf(panel, [&] {
        running = KillTimer(panel, kRefreshTimer);
        if (running)
            SetTimer(panel, kRefreshTimer, 50, nullptr);
    }));
    return running;
}

class MainWindowTest : public MainWindowScenario
{
protected:
    HWND Panel() const { return GetParent(Control(IDC_MODE_TABS)); }

    /// The two rotate buttons of the tool bar, in that language.
    std::vector<Pixels> RotateButtons(LANGID language)
    {
        // The session that ends stores its own language.
        Disconnect();
        sim::ChooseLanguage(sim::Flatbed(), language);
        Connect(sim::Flatbed());
        Open(UiMode::Advanced);
        test::Screenshot(m_window, "tool-bar-" + std::to_string(language));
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
        ASSERT_EQ(rightToLeft[button].width, leftToRight[button].width);
        const int asShown = CountDifferences(rightToLeft[button], leftToRight[button], false);
        const int mirrored = CountDifferences(rightToLeft[button], leftToRight[button], true);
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
        bool ticking = true;
        {
            const test::Script user([&] {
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
} // namespace
