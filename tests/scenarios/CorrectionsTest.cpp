// The image-correction panel, the colour-pattern chooser and the open side, from the click to the pixels.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

namespace
{
constexpr UINT_PTR kRefreshTimer = 200;

class Corrections : public MainWindowScenario
{
protected:
    void Choose(int listId, int data)
    {
        test::ChooseData(Control(listId), data);
        WaitUntilIdle();
    }

    void ChooseLowResolution()
    {
        test::ReplaceText(Control(IDC_RESOLUTION), L"75");
        test::Press(VK_TAB);
        WaitUntilIdle();
    }

    /// A previewed strip of negatives, with the exposure set to manual.
    void OpenFilmExposure()
    {
        Connect(sim::Flatbed(), {.filmFrames = 1});
        Open(UiMode::Advanced);
        Choose(IDC_SOURCE, IDS_SOURCE_COLOR_NEGATIVE);
        Preview();
        test::Screenshot(m_window, "corrections-film-folded");
        Reach(IDC_EXPOSURE_FOLD);
        test::Press(VK_SPACE);
        Reach(IDC_EXPOSURE_MANUAL);
        test::Press(VK_SPACE);
        WaitUntilIdle();
    }

    /// By the keyboard, which also scrolls the control into view.
    void Reach(int controlId)
    {
        test::Focus(Control(IDC_AUTOMATIC_TONE));
        for (int step = 0; step < 20 && test::FocusedWindow() != Control(controlId); ++step)
            test::Press(VK_TAB);
        ASSERT_EQ(test::FocusedWindow(), Control(controlId));
    }

    int Renderings() { return Device().Count(HOST_PROCESS_IMAGE); }
    IMAGE_OPTIONS RenderedOptions()
    {
        return Device().Calls(HOST_PROCESS_IMAGE).back().Input<IMAGE_PARAM>().m_options;
    }
};

RECT RectOf(HWND window)
{
    RECT rect{};
    ::GetWindowRect(window, &rect);
    return rect;
}

int Lightness(COLORREF color)
{
    return GetRValue(color) + GetGValue(color) + GetBValue(color);
}

/// The share of the pixels that differ clearly, with the second page as it is or upside down.
double Difference(const sim::Page& a, const sim::Page& b, bool upsideDown)
{
    int different = 0;
    for (int y = 0; y < a.height; ++y)
    {
        for (int x = 0; x < a.width; ++x)
        {
            const COLORREF other =
                upsideDown ? b.PixelAt(b.width - 1 - x, b.height - 1 - y) : b.PixelAt(x, y);
            different += std::abs(Lightness(a.PixelAt(x, y)) - Lightness(other)) > 30;
        }
    }
    return static_cast<double>(different) / (a.width * a.height);
}
} // namespace

TEST_F(Corrections, AChoiceReachesThePreviewAndTheScan)
{
    Connect(sim::Flatbed(), {.platen = sim::OnPlaten::Book});
    Open(UiMode::Advanced);
    ChooseLowResolution();
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_GUTTER_SHADOW))) << "it needs a preview";
    Preview();
    Choose(IDC_AUTOMATIC_TONE, static_cast<int>(DocumentCategory::Magazine));
    const sim::Page plain = Scan().at(0);

    Choose(IDC_SHOW_THROUGH, TRUE);
    EXPECT_EQ(RenderedOptions().m_switchB, 1);
    Reach(IDC_GUTTER_SHADOW);
    Choose(IDC_GUTTER_SHADOW, static_cast<int>(CorrectionLevel::High));
    EXPECT_EQ(CorrectionLevel(RenderedOptions().m_gutterShadowLevel), CorrectionLevel::High);
    test::Screenshot(m_window, "corrections-glass");

    const sim::Page corrected = Scan().at(0);
    EXPECT_EQ(CorrectionLevel(corrected.request.m_image.m_options.m_gutterShadowLevel),
              CorrectionLevel::High);
    EXPECT_GT(Lightness(corrected.AverageColor()), Lightness(plain.AverageColor()));
}

TEST_F(Corrections, TheUserIsToldThatSharpeningWorksAgainstRemovingThePrintPattern)
{
    Open(UiMode::Advanced);
    {
        const test::ExpectedBox box(IDOK);
        Choose(IDC_PRINT_PATTERN, TRUE);
        EXPECT_THAT(box.Text(), testing::ResultOf(test::ToUtf8, testing::HasSubstr("Sharpen")));
    }
    WaitUntilIdle();
    EXPECT_EQ(test::SelectionOf(Control(IDC_SHARPEN)), L"On");
    EXPECT_EQ(test::SelectionOf(Control(IDC_PRINT_PATTERN)), L"On");
    EXPECT_EQ(test::FocusedWindow(), Control(IDC_PRINT_PATTERN));
}

TEST_F(Corrections, TabRunsThroughThePanelAndOutAtBothEnds)
{
    Open(UiMode::Advanced);
    Preview();
    const HWND panel = ::GetParent(Control(IDC_SHARPEN));

    for (const auto& [end, out, in] :
         {std::tuple<int, WORD, WORD>{IDC_GUTTER_SHADOW, 0, VK_SHIFT}, {IDC_AUTOMATIC_TONE, VK_SHIFT, 0}})
    {
        Reach(end);
        test::Press(VK_TAB, out);
        EXPECT_FALSE(::IsChild(panel, test::FocusedWindow()));
        test::Press(VK_TAB, in);
        EXPECT_EQ(test::FocusedWindow(), Control(end));
    }
}

TEST_F(Corrections, ThePanelScrollsInALowWindowAndReturnsInATallOne)
{
    Open(UiMode::Advanced);
    Preview();
    const HWND panel = ::GetParent(Control(IDC_SHARPEN));
    const RECT window = RectOf(m_window);
    const auto resize = [&](int height) {
        ::MoveWindow(m_window, window.left, window.top, window.right - window.left, height, TRUE);
        WaitUntilIdle();
    };
    const auto inView = [&](int id) {
        const RECT rect = RectOf(Control(id));
        return rect.top >= RectOf(panel).top && rect.bottom <= RectOf(panel).bottom;
    };

    resize(560);
    ASSERT_FALSE(inView(IDC_GUTTER_SHADOW));
    Reach(IDC_GUTTER_SHADOW);
    EXPECT_TRUE(inView(IDC_GUTTER_SHADOW));
    EXPECT_FALSE(inView(IDC_AUTOMATIC_TONE));
    test::Screenshot(m_window, "corrections-scrolled");

    // A list with the focus would take the wheel for itself.
    test::Focus(Control(IDC_SHARPEN_LABEL));
    test::Wheel(panel, 20);
    EXPECT_TRUE(inView(IDC_AUTOMATIC_TONE));
    test::Wheel(panel, -20);
    EXPECT_TRUE(inView(IDC_CORRECTIONS_END_LINE));

    resize(window.bottom - window.top);
    EXPECT_TRUE(inView(IDC_AUTOMATIC_TONE) && inView(IDC_GUTTER_SHADOW));
}

TEST_F(Corrections, ARunOfSpinStepsIsRenderedOnceTenTicksAfterTheLast)
{
    OpenFilmExposure();
    Reach(IDC_EXPOSURE);
    // From here on the test makes the ticks.
    ::KillTimer(::GetParent(Control(IDC_MODE_TABS)), kRefreshTimer);
    WaitUntilIdle();
    const int before = Renderings();

    for (int step = 0; step < 3; ++step)
    {
        test::Click(Control(IDC_EXPOSURE_SPIN), POINT{4, 3});
        for (int tick = 0; tick < 9; ++tick)
            Tick();
    }
    EXPECT_EQ(test::TextOf(Control(IDC_EXPOSURE)), L"103%");
    EXPECT_EQ(Renderings(), before);
    Tick();
    EXPECT_EQ(Renderings(), before + 1);
    EXPECT_EQ(RenderedOptions().m_percent, 103);

    Reach(IDC_FINE_FILM_SCAN);
    Choose(IDC_FINE_FILM_SCAN, TRUE);
    EXPECT_EQ(Renderings(), before + 1) << "the preview does not show a fine scan";
    test::Screenshot(m_window, "corrections-film");
    EXPECT_EQ(Scan().at(0).request.m_image.m_options.m_percent, 103);
}

TEST_F(Corrections, AnExposureIsCheckedAndThenHeldForAllFrames)
{
    OpenFilmExposure();
    Reach(IDC_EXPOSURE);
    for (const wchar_t* refused : {L"49", L"201", L"dark"})
    {
        const test::ExpectedBox box(IDOK);
        test::ReplaceText(Control(IDC_EXPOSURE), refused);
        test::Press(VK_TAB);
        EXPECT_FALSE(box.Text().empty());
        WaitUntilIdle();
        EXPECT_EQ(test::TextOf(Control(IDC_EXPOSURE)), L"100%");
        EXPECT_EQ(test::FocusedWindow(), Control(IDC_EXPOSURE));
    }

    test::ReplaceText(Control(IDC_EXPOSURE), L"200");
    test::Press(VK_TAB);
    test::Press(VK_SPACE);
    WaitUntilIdle();
    EXPECT_EQ(Device().Calls(HOST_SET_AREA_OPTION).size(), 1U);
    EXPECT_EQ(RenderedOptions().m_percent, 200);
    EXPECT_EQ(RenderedOptions().m_percentGlobal, 1);
    EXPECT_EQ(test::TextOf(Control(IDC_EXPOSURE_FOR_ALL)), L"Set each frame");
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_EXPOSURE)));
}

TEST_F(Corrections, AColourPatternTintsTheScan)
{
    constexpr int kRedCorner = 16;
    Connect(sim::Flatbed(), {.platen = sim::OnPlaten::OnePhoto});
    Open();
    Preview();
    const COLORREF plain = Scan().at(0).AverageColor();
    const auto inChooser = [&](int button, const std::function<void(HWND)>& steps) {
        const test::Script user([&] {
            const HWND dialog = test::WaitForWindowWith(IDC_PATTERN_CHOSEN);
            steps(dialog);
            test::Click(dialog, button);
        });
        test::Click(Control(IDC_BASIC_COLOR_PATTERN));
        user.Join();
        WaitUntilIdle();
    };
    const auto shownTint = [](HWND dialog) {
        const HWND large = test::FindControl(dialog, IDC_PATTERN_CHOSEN);
        return test::PixelAt(large, test::CentreOf(large));
    };

    COLORREF chosen = 0;
    inChooser(IDOK, [&](HWND dialog) {
        const COLORREF neutral = shownTint(dialog);
        test::Click(dialog, IDC_PATTERN_FIRST + kRedCorner);
        test::WaitFor([&] { return GetGValue(chosen = shownTint(dialog)) < GetGValue(neutral); });
        test::Screenshot(dialog, "colour-pattern");
    });
    inChooser(IDCANCEL, [&](HWND dialog) {
        EXPECT_EQ(shownTint(dialog), chosen) << "it opens on the choice, which is not tinted twice";
        test::Click(dialog, IDC_PATTERN_FIRST);
    });

    const COLORREF tinted = Scan().at(0).AverageColor();
    EXPECT_GT(GetRValue(tinted), GetRValue(plain));
    EXPECT_LT(GetGValue(tinted), GetGValue(plain));
    EXPECT_LT(GetBValue(tinted), GetBValue(plain));
}

TEST_F(Corrections, TheOpenSideTurnsTheBacksOfATwoSidedRun)
{
    Connect(sim::Office(), {.sheets = 1});
    Open(UiMode::Advanced);
    Choose(IDC_SOURCE, IDS_SOURCE_FEEDER_TWO_SIDED);
    ChooseLowResolution();
    test::Screenshot(m_window, "corrections-feeder");
    const std::vector<sim::Page> longEdge = Scan();
    {
        const test::Script user([] {
            const HWND dialog = test::WaitForWindowWith(IDC_BINDING_SHORT_EDGE);
            test::Click(dialog, IDC_BINDING_SHORT_EDGE);
            test::Screenshot(dialog, "open-side");
            test::Click(dialog, IDOK);
        });
        test::Click(Control(IDC_OPEN_SIDE));
    }
    WaitUntilIdle();
    const std::vector<sim::Page> shortEdge = Scan();

    ASSERT_EQ(longEdge.size(), 2U);
    ASSERT_EQ(shortEdge.size(), 2U);
    EXPECT_LT(Difference(longEdge[0], shortEdge[0], false), 0.005);
    EXPECT_LT(Difference(longEdge[1], shortEdge[1], true), 0.005);
    EXPECT_GT(Difference(longEdge[1], shortEdge[1], false), 0.05);
}
