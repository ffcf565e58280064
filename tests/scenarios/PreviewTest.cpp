// The user previews, draws and edits crop frames, works with thumbnails, zooms and turns.
#include "scenarios/MainWindowScenario.h"

#include "source/Installer.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <ranges>

namespace
{
// The primary language 0x01 with the sublanguage 0x01 shifted left by ten bits gives 0x0401.
constexpr LANGID kArabic = 0x0401;

// Compares channel by channel and not as a total. The channels are printed as ints, because a BYTE
// would come out as a character.
MATCHER_P(LooksLike, color, "")
{
    // Applies to each channel: against 200, a value of 224 still matches and 225 doesn't.
    constexpr int kTolerance = 24;
    const auto close = [](int a, int b) { return std::abs(a - b) <= kTolerance; };
    *result_listener << int{GetRValue(arg)} << ',' << int{GetGValue(arg)} << ',' << int{GetBValue(arg)};
    return close(GetRValue(arg), GetRValue(color)) && close(GetGValue(arg), GetGValue(color)) &&
           close(GetBValue(arg), GetBValue(color));
}

/// The middle of a patch of the chart, which has four by four.
Spot Patch(int column, int row)
{
    // Spots are fractions of the width and height: Patch(3, 1) is (0.875, 0.375).
    return {(column + 0.5) / 4, (row + 0.5) / 4};
}

SIZE SizeOf(HWND window)
{
    RECT client{};
    // A client rectangle starts at 0, 0, so its right and bottom are the size.
    GetClientRect(window, &client);
    return {client.right, client.bottom};
}

bool HasScrollBar(HWND window, LONG style)
{
    // With several styles this is true as soon as one of them is set. Both bars are therefore
    // asked for in two calls, while one call is enough to rule both out.
    return GetWindowLongW(window, GWL_STYLE) & style;
}

// PreviewChart() and PreviewFilm() each connect a device, open the window and preview; a test
// starts with one of them. Frames are then drawn in spots from 0 to 1, and the pages of a scan are
// compared with the known chart or with each other.
class PreviewScenario : public MainWindowScenario
{
protected:
    void ChooseView(bool thumbnails)
    {
        // The button toggles the view, so it is clicked only when the other one is on. The setting
        // is a BOOL and is turned into a bool before it is compared.
        if ((Settings().m_thumbnailView != FALSE) != thumbnails)
            Use(IDC_TOOL_VIEW);
    }

    void Use(int controlId)
    {
        test::Click(Control(controlId));
        WaitUntilIdle();
    }

    /// In whole-image view, without a frame, and with the colours left as they are.
    void PreviewChart()
    {
        Connect(sim::Flatbed(), {.platen = sim::OnPlaten::Chart});
        Open(UiMode::Advanced);
        // Has to be set before the preview, which would otherwise be free to put frames of its own
        // on the picture.
        Settings().m_previewPageOption = FramesOnPreview::Clear;
        ChooseView(false);
        Preview();
        // The chart's colours can be compared with ChartColor() only if no automatic correction
        // alters them.
        test::Choose(Control(IDC_AUTOMATIC_TONE), 0);
        WaitUntilIdle();
    }

    void PreviewFilm(int frames, const sim::DeviceModel& model = sim::Flatbed())
    {
        Connect(model, {.filmFrames = frames});
        Open(UiMode::Advanced);
        // The source is chosen before the view and the preview, so that both are those of the
        // film.
        test::ChooseData(Control(IDC_SOURCE), IDS_SOURCE_COLOR_NEGATIVE);
        WaitUntilIdle();
        ChooseView(true);
        Preview();
    }

    COLORREF ShownAt(Spot spot, int picture = 0) const
    {
        return test::PixelAt(Picture(picture), PointAt(spot, picture));
    }

    // The thumbnails are children of the pane, which is found as the parent of the first picture.
    HWND Pane() const { return GetParent(test::FindControl(m_window, IDC_FIRST_PICTURE)); }
    HWND CheckBox(int index) const { return Control(IDC_FIRST_PICTURE_CHECK + index); }

    /// On a thumbnail's card, beside its picture, in the pane's coordinates.
    POINT OnCard(int index) const
    {
        // Three pixels left of the picture's edge and five below its top, so a press there meets
        // the card and not the picture. The mapping then takes the point from the picture to the
        // pane.
        POINT point{-3, 5};
        MapWindowPoints(Picture(index), Pane(), &point, 1);
        return point;
    }

    std::vector<int> ShownThumbnails() const
    {
        std::vector<int> shown;
        for (int index = 0; index < kMaxAreas; ++index)
        {
            // Picture ids follow one another. An index without a window gives a null handle, which
            // counts as not visible.
            if (IsWindowVisible(GetDlgItem(Pane(), IDC_FIRST_PICTURE + index)))
                shown.push_back(index);
        }
        return shown;
    }

    /// The page measures these parts of the glass's width and height, give or take the mouse's pixels.
    void ExpectPartOfGlass(const sim::Page& page, double width, double height, bool turned = false)
    {
        const SIZE glass = Device().Model().platen;
        // Converts the glass's units into pixels at the resolution the page was scanned with.
        const double pixelsPerUnit = static_cast<double>(page.resolution) / kUnitsPerInch;
        // A sixteenth of an inch: at 300 pixels per inch, a side may be off by 18.75 pixels.
        const double tolerance = page.resolution / 16.0;
        EXPECT_NEAR(turned ? page.height : page.width, width * glass.cx * pixelsPerUnit, tolerance);
        EXPECT_NEAR(turned ? page.width : page.height, height * glass.cy * pixelsPerUnit, tolerance);
    }
};

// Looks only at two opposite corners. For a frame inside one patch that is enough to notice one
// that has slipped over a border.
void ExpectFilledWith(const sim::Page& page, COLORREF color)
{
    EXPECT_THAT(page.PixelAt(0, 0), LooksLike(color));
    EXPECT_THAT(page.PixelAt(page.width - 1, page.height - 1), LooksLike(color));
}

TEST_F(PreviewScenario, TwoFramesGiveTwoImagesOfTheirSizeAndContent)
{
    PreviewChart();
    EXPECT_THAT(ShownAt(Patch(3, 1)), LooksLike(sim::ChartColor(3, 1)));
    // Lies inside column 0, which ends at 0.25, and inside row 1, from 0.25 to 0.50.
    DrawFrame({0.03, 0.28}, {0.23, 0.38});
    // Drawn from the lower right to the upper left, which must give a proper frame as well: 0.10
    // wide and 0.19 high, in patch (2, 2).
    DrawFrame({0.70, 0.72}, {0.60, 0.53});
    EXPECT_EQ(Settings().m_areaCount, 2);
    test::Screenshot(m_window, "preview-two-frames");

    const auto pages = Scan();
    ASSERT_EQ(pages.size(), 2U);
    ExpectPartOfGlass(pages[0], 0.20, 0.10);
    ExpectFilledWith(pages[0], sim::ChartColor(0, 1));
    ExpectPartOfGlass(pages[1], 0.10, 0.19);
    ExpectFilledWith(pages[1], sim::ChartColor(2, 2));
}

TEST_F(PreviewScenario, FramesAreResizedMovedNudgedAndDeleted)
{
    PreviewChart();
    DrawFrame({0.05, 0.05}, {0.15, 0.15});
    DrawFrame({0.80, 0.05}, {0.90, 0.15});
    DrawFrame({0.80, 0.80}, {0.90, 0.90});
    // Deletes the frame drawn last, which is the current one.
    test::Press(VK_DELETE);
    WaitUntilIdle();
    EXPECT_EQ(Settings().m_areaCount, 2);
    {
        // The menu is worked from a script, and the block ends that before the idle wait. "#32768"
        // is the window class of menus, and D picks the item.
        const test::Script user([&] {
            test::RightClick(Picture(), PointAt({0.85, 0.10}));
            test::WaitFor([] { return IsWindowVisible(FindWindowW(L"#32768", nullptr)); }, "the menu");
            test::Press('D');
        });
    }
    WaitUntilIdle();
    EXPECT_EQ(Settings().m_areaCount, 1);

    // The frame now reaches from 0.05 to 0.20 across and keeps its height of 0.10.
    DrawFrame({0.15, 0.10}, {0.20, 0.10}); // By its right edge.
    // Moves it by 0.25 both ways, to 0.30 to 0.45 across and 0.30 to 0.40 down, which is inside
    // patch (1, 1).
    DrawFrame({0.10, 0.10}, {0.35, 0.35}); // By its inside.
    const auto before = Scan();
    ASSERT_EQ(before.size(), 1U);
    ExpectPartOfGlass(before[0], 0.15, 0.10);
    ExpectFilledWith(before[0], sim::ChartColor(1, 1));

    // Makes the frame the target of the arrow key, which moves it by one seventy-fifth of an inch.
    test::Click(Picture(), PointAt({0.35, 0.35}));
    test::Press(VK_RIGHT);
    WaitUntilIdle();
    const auto after = Scan();
    ASSERT_EQ(after.size(), 1U);
    EXPECT_EQ(after[0].request.m_image.m_quad.m_topLeft.x - before[0].request.m_image.m_quad.m_topLeft.x,
              kUnitsPerInch / 75);
}

TEST_F(PreviewScenario, TheGlassTakesTwelveFrames)
{
    PreviewChart();
    // One more than fits. Each frame starts in the middle of a patch and is 0.08 wide, so from
    // 0.125 it ends at 0.205 and touches no other; the thirteenth must be refused.
    for (int n = 0; n < 13; ++n)
    {
        const Spot patch = Patch(n % 4, n / 4);
        DrawFrame(patch, {patch.x + 0.08, patch.y + 0.08});
    }
    EXPECT_EQ(Settings().m_areaCount, 12);
}

TEST_F(PreviewScenario, OnlyTheCheckedFilmFramesAreScanned)
{
    PreviewFilm(6);
    EXPECT_THAT(ShownThumbnails(), testing::ElementsAre(0, 1, 2, 3, 4, 5));
    Use(IDC_TOOL_CHECK_ALL);
    const auto all = Scan();
    ASSERT_EQ(all.size(), 6U);

    // Starts from all six checked. The click clears 0, Down goes to 2 because the thumbnails stand
    // in two columns, and End goes to 5. That leaves 1, 3 and 4.
    test::Click(CheckBox(0));
    test::Press(VK_DOWN);
    test::Press(VK_SPACE);
    test::Press(VK_END);
    test::Press(VK_SPACE);
    test::Screenshot(m_window, "preview-film-thumbnails");
    const auto some = Scan();
    ASSERT_EQ(some.size(), 3U);
    EXPECT_TRUE(some[0].pixels == all[1].pixels);
    EXPECT_TRUE(some[1].pixels == all[3].pixels);
    EXPECT_TRUE(some[2].pixels == all[4].pixels);
    // Without this, frames that all look alike would pass the comparisons above.
    EXPECT_FALSE(all[3].pixels == all[4].pixels);
}

TEST_F(PreviewScenario, ARubberBandSelectsTheThumbnailsToTurn)
{
    PreviewFilm(6);
    const auto isWide = [&](int index) { return SizeOf(Picture(index)).cx > SizeOf(Picture(index)).cy; };
    const bool wide = isWide(0);

    // Starts a band on card 3 and gives it up with Escape before the button is released. The card
    // where it began stays current.
    test::MoveMouse(Pane(), OnCard(3));
    test::MouseDown();
    test::MoveMouse(Pane(), OnCard(0));
    test::Screenshot(m_window, "preview-rubber-band");
    test::Press(VK_ESCAPE);
    test::MouseUp();
    EXPECT_EQ(Settings().m_currentArea, 3);

    // The band runs down the left column, so it takes 2 and 4 but not 3, which lies between them
    // in number only.
    test::Drag(Pane(), OnCard(2), OnCard(4));
    Use(IDC_TOOL_ROTATE_LEFT);
    // A quarter turn swaps width and height, so exactly the selected thumbnails must have changed
    // shape.
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(isWide(index) != wide, index == 2 || index == 4) << index;
}

namespace
{
void PaintAfresh(HWND pane)
{
    test::OnThreadOf(pane, [pane] {
        // RDW_UPDATENOW has the painting done before the call returns, so the next screen capture
        // already shows it.
        RedrawWindow(pane, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    });
}

/// Each pane shows what it paints afresh: nothing stale was left on the screen by a move.
void ExpectShownAsPainted(const std::vector<HWND>& panes, const std::string& what)
{
    for (size_t index = 0; index < panes.size(); ++index)
    {
        const HWND pane = panes[index];
        // Must be captured before the repaint, which would wipe out the very remains that are
        // looked for.
        const test::Picture shown = test::ScreenPixels(pane);
        PaintAfresh(pane);
        const test::Picture painted = test::ScreenPixels(pane);
        // The comparison indexes both pictures alike, so it may go on only when they are equally
        // large.
        ASSERT_EQ(shown.pixels.size(), painted.pixels.size());
        const auto differing =
            std::ranges::count_if(std::views::iota(size_t{0}, shown.pixels.size()),
                                  [&](size_t at) { return shown.pixels[at] != painted.pixels[at]; });
        EXPECT_EQ(differing, 0) << what << ", pane " << index << " of " << shown.width << " x "
                                << shown.height;
    }
}
} // namespace

TEST_F(PreviewScenario, InRightToLeftThePanesRepaintWhenTheLeftBorderMoves)
{
    // The language is chosen before PreviewFilm() opens the window.
    sim::ChooseLanguage(sim::Flatbed(), kArabic);
    PreviewFilm(4);
    // Climbs from the tabs to the ancestor that is a direct child of the main window, which is the
    // whole panel.
    HWND panel = Control(IDC_MODE_TABS);
    while (GetParent(panel) != m_window)
        panel = GetParent(panel);
    const std::vector<HWND> panes{GetParent(test::FindControl(m_window, IDC_TOOL_HELP)), Pane(), panel};

    test::DoubleClick(Picture(0), PointAt({0.5, 0.5}, 0));
    WaitUntilIdle();
    ExpectShownAsPainted({Pane()}, "an enlarged thumbnail");
    // Starts from clean panes, so that anything stale found below comes from the move.
    for (const HWND pane : panes)
        PaintAfresh(pane);

    // First 80 pixels wider, then 120 narrower. The left border moves by that much and the right
    // one stays where it is.
    for (const int widening : {80, -120})
    {
        RECT place{};
        GetWindowRect(m_window, &place);
        SetWindowPos(m_window, nullptr, place.left - widening, place.top, place.right - place.left + widening,
                     place.bottom - place.top, SWP_NOZORDER | SWP_NOACTIVATE);
        WaitUntilIdle();
        ExpectShownAsPainted(panes, "the left border moved by " + std::to_string(widening));
    }
    test::Screenshot(m_window, "right-to-left-resized");
}

TEST_F(PreviewScenario, AThumbnailIsEnlargedAndItsNeighboursAreAClickAway)
{
    PreviewFilm(4);
    const LONG small = SizeOf(Picture(0)).cx;
    test::DoubleClick(Picture(0), PointAt({0.5, 0.5}, 0));
    WaitUntilIdle();
    EXPECT_THAT(ShownThumbnails(), testing::ElementsAre(0));
    EXPECT_GT(SizeOf(Picture(0)).cx, small * 3 / 2);

    DrawFrame({0.2, 0.2}, {0.7, 0.8});
    test::Screenshot(m_window, "preview-enlarged");
    // Going back from the first thumbnail wraps round to the last, and the next click wraps
    // forward again to the first.
    Use(IDC_PREVIOUS_THUMBNAIL);
    EXPECT_THAT(ShownThumbnails(), testing::ElementsAre(3));
    Use(IDC_NEXT_THUMBNAIL);
    Use(IDC_ADVANCED_ZOOM);
    EXPECT_THAT(ShownThumbnails(), testing::ElementsAre(0, 1, 2, 3));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(Pane(), IDC_NEXT_THUMBNAIL)));

    // A click beside the frame gives the whole film frame back.
    const sim::Page cropped = Scan().at(0);
    // The spot lies outside the frame, which starts at 0.2. The frame was 0.5 of the width, so the
    // whole film frame must come out twice as wide as the cropped page, within four percent.
    test::Click(Picture(0), PointAt({0.05, 0.05}, 0));
    WaitUntilIdle();
    EXPECT_NEAR(Scan().at(0).width * 0.5, cropped.width, cropped.width * 0.04);
}

TEST_F(PreviewScenario, ThirtyOfManyFilmFramesAreShownAndScroll)
{
    // Works on a copy of the model, whose strip holder gets more cells than can be shown.
    sim::DeviceModel model = sim::Flatbed();
    std::vector<RECT>& strip = model.holders[sim::kStripHolder];
    strip.clear();
    // Three columns of eleven cells make 33. They are filled column by column: n = 12 lands in
    // column 1, row 1.
    const SIZE cell{model.film.cx / 3, model.film.cy / 11};
    for (int n = 0; n < 33; ++n)
    {
        const POINT at{n / 11 * cell.cx, n % 11 * cell.cy};
        // Each cell is drawn in by 1024 units on every side, which keeps neighbouring frames
        // apart.
        strip.push_back({at.x + 1024, at.y + 1024, at.x + cell.cx - 1024, at.y + cell.cy - 1024});
    }
    PreviewFilm(33, model);
    EXPECT_EQ(ShownThumbnails().size(), 30U);
    EXPECT_TRUE(HasScrollBar(Pane(), WS_VSCROLL));

    test::Click(CheckBox(0));
    // The last thumbnail shown is number 29. It starts out of reach below, and the key has to
    // scroll its card into the pane.
    test::Press(VK_END);
    EXPECT_GT(OnCard(29).y, 0);
    EXPECT_LT(OnCard(29).y, SizeOf(Pane()).cy);
    test::Screenshot(m_window, "preview-scrolled");
    Use(IDC_TOOL_CHECK_ALL);
    EXPECT_EQ(GetScrollPos(Pane(), SB_VERT), 0);
}

TEST_F(PreviewScenario, TheZoomButtonShowsOneFrameAndThenTheGlassAgain)
{
    PreviewChart();
    // Lies wholly inside patch (1, 1). When only the frame is shown, both corners have that
    // colour; on the whole glass they would be patches (0, 0) and (3, 3).
    DrawFrame({0.32, 0.32}, {0.43, 0.43});
    Use(IDC_ADVANCED_ZOOM);
    ASSERT_TRUE(Settings().m_zoomed);
    EXPECT_THAT(ShownAt({0.03, 0.03}), LooksLike(sim::ChartColor(1, 1)));
    EXPECT_THAT(ShownAt({0.97, 0.97}), LooksLike(sim::ChartColor(1, 1)));

    Use(IDC_ADVANCED_ZOOM);
    EXPECT_THAT(ShownAt(Patch(3, 3)), LooksLike(sim::ChartColor(3, 3)));
    ExpectPartOfGlass(Scan().at(0), 0.11, 0.11);
}

TEST_F(PreviewScenario, TheZoomToolMagnifiesUnderTheCursorAndTheHandPans)
{
    PreviewChart();
    Use(IDC_TOOL_ZOOM);
    // One click more than there are levels, so the last has to stay at the maximum. The same goes
    // for the way back further down.
    for (int click = 0; click <= kMaxZoomLevel; ++click)
        test::Click(Picture(), PointAt(Patch(2, 2)));
    WaitUntilIdle();
    EXPECT_EQ(Settings().m_zoomLevel, kMaxZoomLevel);
    EXPECT_TRUE(HasScrollBar(Picture(), WS_HSCROLL) && HasScrollBar(Picture(), WS_VSCROLL));
    EXPECT_THAT(ShownAt(Patch(2, 2)), LooksLike(sim::ChartColor(2, 2)));

    Use(IDC_TOOL_HAND);
    // With the hand this drags the picture instead of drawing a frame. Pulling it down and to the
    // right brings patch (1, 1) to where (2, 2) was.
    DrawFrame({0.05, 0.05}, {0.95, 0.95});
    EXPECT_THAT(ShownAt(Patch(2, 2)), LooksLike(sim::ChartColor(1, 1)));
    const int position = GetScrollPos(Picture(), SB_VERT);
    test::Wheel(Picture(), -1);
    EXPECT_GT(GetScrollPos(Picture(), SB_VERT), position);

    Use(IDC_TOOL_CROP);
    // Drawn while magnified and scanned after zooming out, so it must be kept as a place on the
    // glass and not on the screen.
    DrawFrame({0.5, 0.5}, {0.7, 0.7});
    test::Screenshot(m_window, "preview-magnified");
    Use(IDC_TOOL_ZOOM);
    for (int click = 0; click <= kMaxZoomLevel; ++click)
        test::RightClick(Picture(), PointAt({0.5, 0.5}));
    WaitUntilIdle();
    EXPECT_EQ(Settings().m_zoomLevel, 0);
    EXPECT_FALSE(HasScrollBar(Picture(), WS_HSCROLL | WS_VSCROLL));
    ExpectFilledWith(Scan().at(0), sim::ChartColor(1, 1));
}

TEST_F(PreviewScenario, ATurnedPreviewIsScannedAsItIsShown)
{
    PreviewChart();
    Use(IDC_TOOL_ROTATE_LEFT);
    EXPECT_GT(SizeOf(Picture()).cx, SizeOf(Picture()).cy);
    // After the left turn, the patch shown in column c and row r is the chart's (3 - r, c), so (1,
    // 0) shows (3, 1).
    EXPECT_THAT(ShownAt(Patch(1, 0)), LooksLike(sim::ChartColor(3, 1)));

    // Crosses the border at 0.5 on purpose: its left half shows (3, 1) and its right half (3, 2),
    // which tells the page's direction. Its width of 0.20 is measured along the glass's height.
    DrawFrame({0.40, 0.10}, {0.60, 0.20});
    const sim::Page page = Scan().at(0);
    ExpectPartOfGlass(page, 0.10, 0.20, true);
    EXPECT_THAT(page.PixelAt(0, 0), LooksLike(sim::ChartColor(3, 1)));
    EXPECT_THAT(page.PixelAt(page.width - 1, 0), LooksLike(sim::ChartColor(3, 2)));

    Use(IDC_TOOL_ROTATE_RIGHT);
    EXPECT_THAT(ShownAt(Patch(1, 3)), LooksLike(sim::ChartColor(1, 3)));
}

TEST_F(PreviewScenario, MirroredFilmIsScannedAsItIsShown)
{
    constexpr int kLighthouse = 4;
    constexpr Spot kSea{0.1, 0.9};
    constexpr Spot kLand{0.9, 0.9};
    PreviewFilm(kLighthouse + 1);
    // After these two clicks the first page of the scan has to be kLighthouse, which the last
    // checks read.
    test::Click(CheckBox(0));
    test::Click(CheckBox(kLighthouse));
    const COLORREF sea = ShownAt(kSea, kLighthouse);
    const COLORREF land = ShownAt(kLand, kLighthouse);
    // If both sides looked alike, a mirror that did nothing would pass.
    ASSERT_THAT(sea, testing::Not(LooksLike(land)));

    Use(IDC_TOOL_MIRROR);
    EXPECT_THAT(ShownAt(kSea, kLighthouse), LooksLike(land));
    EXPECT_THAT(ShownAt(kLand, kLighthouse), LooksLike(sea));
    const sim::Page page = Scan().at(0);
    EXPECT_THAT(page.PixelAt(page.width / 10, page.height * 9 / 10), LooksLike(land));
    EXPECT_THAT(page.PixelAt(page.width * 9 / 10, page.height * 9 / 10), LooksLike(sea));
}

TEST_F(PreviewScenario, ThePreviewAndItsFramesAreThereAgainNextTime)
{
    PreviewChart();
    DrawFrame({0.03, 0.28}, {0.23, 0.38});
    DrawFrame({0.53, 0.53}, {0.70, 0.60});
    test::Click(Control(IDC_CLOSE_WINDOW));
    ASSERT_TRUE(Source().RunUntilClosed());
    Source().Disable();
    Device().ClearCalls();

    // Opens the window on the same device and source, without Connect() or Preview(). The old
    // handle went with the closed window and must be replaced.
    m_window = OpenWindow();
    WaitUntilIdle();
    EXPECT_TRUE(Settings().IsAdvancedMode());
    EXPECT_THAT(ShownAt(Patch(3, 1)), LooksLike(sim::ChartColor(3, 1)));
    EXPECT_THAT(ShownAt({0.6, 0.56}), LooksLike(sim::ChartColor(2, 2)));
    const auto pages = Scan();
    // The picture must be the kept one: not a single preview may have been started since the calls
    // were cleared.
    EXPECT_EQ(Device().Count(HOST_START_PREVIEW), 0);
    ASSERT_EQ(pages.size(), 2U);
    ExpectPartOfGlass(pages[1], 0.17, 0.07);
    ExpectFilledWith(pages[1], sim::ChartColor(2, 2));
}

TEST_F(PreviewScenario, RightToLeftMirrorsTheWindowButNotThePicture)
{
    sim::ChooseLanguage(sim::Flatbed(), MAKELANGID(LANG_ARABIC, SUBLANG_DEFAULT));
    PreviewChart();
    RECT panel{};
    RECT picture{};
    GetWindowRect(Control(IDC_MODE_TABS), &panel);
    GetWindowRect(Picture(), &picture);
    // Both rectangles are in screen coordinates, where left is left whatever the window's layout.
    EXPECT_LE(panel.right, picture.left);

    // Or the spots below would count from the right as well, and a mirrored picture would pass.
    ASSERT_FALSE(GetWindowLongW(Picture(), GWL_EXSTYLE) & WS_EX_LAYOUTRTL);
    // An off-centre patch: a mirrored picture would show (3, 1) here.
    EXPECT_THAT(ShownAt(Patch(0, 1)), LooksLike(sim::ChartColor(0, 1)));
    DrawFrame({0.03, 0.28}, {0.23, 0.38});
    test::Screenshot(m_window, "preview-right-to-left");

    const auto pages = Scan();
    ASSERT_EQ(pages.size(), 1U);
    ExpectPartOfGlass(pages[0], 0.20, 0.10);
    ExpectFilledWith(pages[0], sim::ChartColor(0, 1));
}
} // namespace
