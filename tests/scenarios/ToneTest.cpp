// The tone dialogs and the information window, from the user's hand to the preview and the scanned pixels.
#include "scenarios/MainWindowScenario.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace
{
/// One of the chart's 4 x 4 patches.
struct Patch
{
    int column;
    int row;

    // Given as a fraction of the picture, so it fits the preview and a scan of any size. Column 1
    // in row 0 gives (0.375, 0.125).
    Spot Centre() const { return {(column + 0.5) / 4, (row + 0.5) / 4}; }
    COLORREF Color() const { return sim::ChartColor(column, row); }
};

constexpr Patch kDarkGrey{1, 0};
constexpr Patch kLightGrey{2, 0};
constexpr Patch kOrange{2, 2};
constexpr Patch kSkin{0, 3};
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Compares channel by channel, as rendering may round a little differently. An expected 135
// accepts 132 to 138.
bool IsNear(COLORREF a, COLORREF b)
{
    constexpr int kTolerance = 3;
    return std::abs(GetRValue(a) - GetRValue(b)) <= kTolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) <= kTolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) <= kTolerance;
}

std::wstring TextIn(HWND dialog, int id)
{
    return test::TextOf(test::FindControl(dialog, id));
}

// Gives text such as "240,140,30". Empty read-outs leave the two commas alone.
std::wstring ReadOut(HWND dialog, int redId, int greenId, int blueId)
{
    return TextIn(dialog, redId) + L"," + TextIn(dialog, greenId) + L"," + TextIn(dialog, blueId);
}

void Enter(HWND dialog, int editId, const wchar_t* text)
{
    test::ReplaceText(test::FindControl(dialog, editId), text);
    test::Press(VK_TAB);
}

void Move(HWND window, int left, int top)
{
    ::SetWindowPos(window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Starts from an untouched preview of a known original, so that a colour expected after an
// adjustment can be worked out from the patch's own colour.
class Tone : public MainWindowScenario
{
protected:
    /// The whole glass as one picture, with nothing between the original and the tone adjustments.
    void PreviewOriginal(sim::OnPlaten original = sim::OnPlaten::Chart)
    {
        Connect(sim::Flatbed(), {.platen = original});
        Move(Open(UiMode::Advanced), 0, 0);
        Settings().m_previewPageOption = FramesOnPreview::Clear;
        // The button switches between the two views, so it is clicked only if the thumbnails are
        // showing.
        if (Settings().m_thumbnailView)
            test::Click(Control(IDC_TOOL_VIEW));
        Preview();
        // An automatic tone would shift the colours before the adjustment under test is applied.
        test::Choose(Control(IDC_AUTOMATIC_TONE), L"None");
        test::Choose(Control(IDC_RESOLUTION), 0);
        WaitUntilIdle();
    }

    /// Opens a floating window, and moves it clear of the controls that the tests use.
    HWND OpenBeside(int buttonId, int controlId, int top = 0) const
    {
        test::Click(Control(buttonId));
        const HWND dialog = test::WaitForWindowWith(controlId);
        RECT place{};
        ::GetWindowRect(dialog, &place);
        // Sets the right edge against that of the screen, so a dialog 400 wide on a screen of 1920
        // starts at 1520. The caller gives another top for a second dialog, so that the two do not
        // start at the same height.
        Move(dialog, ::GetSystemMetrics(SM_CXSCREEN) - (place.right - place.left), top);
        return dialog;
    }

    void WaitForPreview(Spot spot, COLORREF color, test::Where where = test::Where::current()) const
    {
        // Samples again and again, because the preview is rendered some time after the setting has
        // changed.
        test::WaitFor([&] { return IsNear(test::PixelAt(Picture(), PointAt(spot)), color); },
                      "the preview to change", where);
    }

    void ExpectPreviewAndScan(Patch patch, COLORREF color, test::Where where = test::Where::current())
    {
        const Spot spot = patch.Centre();
        // Waits for the preview before scanning, so a failure shows which of the two went wrong.
        WaitForPreview(spot, color, where);
        const sim::Page page = Scan().at(0);
        // The same fraction is used on the page, so on one that is 400 pixels wide a spot at 0.375
        // is read at column 150.
        EXPECT_PRED2(IsNear, page.PixelAt(spot.x * page.width, spot.y * page.height), color)
            << "line " << where.line();
    }
};
} // namespace

TEST_F(Tone, BrightnessLightensAndABadEntryIsRefused)
{
    PreviewOriginal();
    const HWND dialog = OpenBeside(IDC_OPEN_BRIGHTNESS_CONTRAST, IDC_BRIGHTNESS_EDIT);
    Enter(dialog, IDC_BRIGHTNESS_EDIT, L"50");

    // Expected before the bad entry, and after the good one that must not bring up a box.
    const test::ExpectedBox box(IDOK);
    Enter(dialog, IDC_BRIGHTNESS_EDIT, L"128");
    EXPECT_NE(box.Text().find(L"allowed range"), std::wstring::npos);
    EXPECT_EQ(TextIn(dialog, IDC_BRIGHTNESS_EDIT), L"50");
    EXPECT_EQ(test::FocusedWindow(), test::FindControl(dialog, IDC_BRIGHTNESS_EDIT));
    // The patch is 85 in each channel, and the accepted 50 is added to it. The refused 128 must
    // have had no effect.
    ExpectPreviewAndScan(kDarkGrey, RGB(135, 135, 135));

    test::Click(dialog, IDC_BC_RESET);
    ExpectPreviewAndScan(kDarkGrey, kDarkGrey.Color());
}

TEST_F(Tone, TheCurveInverts)
{
    PreviewOriginal();
    const HWND dialog = OpenBeside(IDC_OPEN_TONE_CURVE, IDC_CURVE_PRESET);
    test::ChooseData(test::FindControl(dialog, IDC_CURVE_PRESET), IDS_CURVE_INVERTED);
    // The exclusive or with white turns each channel v into 255 - v.
    ExpectPreviewAndScan(kOrange, kOrange.Color() ^ kWhite);
}

TEST_F(Tone, AWholeDragTintsWithOneRendering)
{
    PreviewOriginal();
    const HWND dialog = OpenBeside(IDC_OPEN_COLOR_BALANCE, IDC_CYAN_RED_SLIDER);
    const HWND slider = test::FindControl(dialog, IDC_CYAN_RED_SLIDER);
    const POINT centre = test::CentreOf(slider);
    // Ticks by hand: on a slow machine the mouse would seem to rest between its moves.
    StopTicks();
    // Forgets the calls that the preview made, so that the counts below belong to the drag alone.
    Device().ClearCalls();

    test::MoveMouse(slider, centre);
    test::MouseDown();
    for (int step = 1; step <= 20; ++step)
    {
        // Goes from the centre to twice that distance in 20 equal steps, which is the right end of
        // the slider. Step 10 is halfway there.
        test::MoveMouse(slider, {centre.x + centre.x * step / 20, centre.y});
        Tick();
    }
    // While the button is down, no image may be rendered, although the window has ticked after
    // every move.
    EXPECT_EQ(Device().Count(HOST_PROCESS_IMAGE), 0);
    test::MouseUp();
    // Leaves time for a second rendering to show itself, if there were one.
    for (int tick = 0; tick < 20; ++tick)
        Tick();

    EXPECT_EQ(Device().Count(HOST_GET_LOAD_FACTOR), 1); // Asked once for each area that is rendered.
    EXPECT_EQ(TextIn(dialog, IDC_CYAN_RED_EDIT), L"127");
    ExpectPreviewAndScan(kDarkGrey, RGB(169, 85, 85));
}

TEST_F(Tone, TheDialogsFollowTheColourModeAndTheThresholdParts)
{
    PreviewOriginal();
    const HWND balance = OpenBeside(IDC_OPEN_COLOR_BALANCE, IDC_SATURATION_EDIT);
    const HWND levels = OpenBeside(IDC_OPEN_LEVELS, IDC_LEVELS_CHANNEL, 100);

    test::ChooseData(Control(IDC_COLOR_MODE), IDS_MODE_GREY);
    // The colour balance has no use without colour and goes, while the levels stay with a single
    // channel.
    test::WaitUntilGone(balance);
    EXPECT_EQ(test::ItemsOf(test::FindControl(levels, IDC_LEVELS_CHANNEL)),
              std::vector<std::wstring>{L"Grey"});
    EXPECT_FALSE(::IsWindowEnabled(test::FindControl(levels, IDC_LEVELS_PICK_GREY_POINT)));

    test::ChooseData(Control(IDC_COLOR_MODE), IDS_MODE_BLACK_AND_WHITE);
    test::WaitUntilGone(levels);
    const HWND threshold = OpenBeside(IDC_OPEN_THRESHOLD, IDC_THRESHOLD_EDIT);
    ExpectPreviewAndScan(kLightGrey, kWhite);
    Enter(threshold, IDC_THRESHOLD_EDIT, L"200");
    // The light grey lies between the threshold at the start and 200, so raising it turns the
    // patch from white to black.
    ExpectPreviewAndScan(kLightGrey, kBlack);

    test::ChooseData(Control(IDC_COLOR_MODE), IDS_MODE_COLOR);
    test::WaitUntilGone(threshold);
    // These are the handles from the start, so the dialogs were hidden while the mode did not suit
    // them, and not destroyed.
    EXPECT_TRUE(::IsWindowVisible(balance));
    EXPECT_TRUE(::IsWindowVisible(levels));
}

TEST_F(Tone, TheDialogsFollowTheCurrentArea)
{
    PreviewOriginal();
    DrawFrame({0.05, 0.05}, {0.45, 0.45});
    const HWND dialog = OpenBeside(IDC_OPEN_LEVELS, IDC_LEVELS_HIGHLIGHT);
    // The dark grey is 85, so a highlight at 85 makes it white within the first frame.
    Enter(dialog, IDC_LEVELS_HIGHLIGHT, L"85");
    WaitForPreview(kDarkGrey.Centre(), kWhite);

    DrawFrame({0.55, 0.05}, {0.95, 0.45});
    EXPECT_EQ(TextIn(dialog, IDC_LEVELS_HIGHLIGHT), L"85"); // A new frame starts as the last one was.
    // Resets the second frame alone. The first must still have its 85 when it becomes current
    // again.
    test::Click(dialog, IDC_LEVELS_RESET);
    WaitForPreview(kLightGrey.Centre(), kLightGrey.Color());
    EXPECT_EQ(TextIn(dialog, IDC_LEVELS_HIGHLIGHT), L"255");

    // A point inside the first frame and outside the second, so the click makes the first one
    // current.
    test::Click(Picture(), PointAt({0.25, 0.3}));
    Tick();
    EXPECT_EQ(TextIn(dialog, IDC_LEVELS_HIGHLIGHT), L"85");
    WaitForPreview(kDarkGrey.Centre(), kWhite);
}

TEST_F(Tone, AnEyedropperPicksWhatIsUnderItInATurnedPicture)
{
    PreviewOriginal();
    test::Click(Control(IDC_TOOL_ROTATE_RIGHT));
    // The bottom left patch is now at the top left.
    constexpr Spot kSpot{0.125, 0.125};
    WaitForPreview(kSpot, kSkin.Color());
    const HWND dialog = OpenBeside(IDC_OPEN_LEVELS, IDC_LEVELS_PICK_HIGHLIGHT);
    const auto readOut = [&] {
        Tick();
        return ReadOut(dialog, IDC_LEVELS_RED, IDC_LEVELS_GREEN, IDC_LEVELS_BLUE);
    };

    test::Click(dialog, IDC_LEVELS_PICK_SHADOW);
    test::MoveMouse(Picture(), PointAt(kSpot));
    // Merely resting on the patch shows its colour, with no button pressed.
    EXPECT_EQ(readOut(), L"220,170,140");
    // Gives the pick up, so the shadow must still be 0 at the end of the test.
    test::Press(VK_ESCAPE);
    EXPECT_EQ(::GetCapture(), nullptr);

    OpenBeside(IDC_OPEN_LEVELS, IDC_LEVELS_PICK_HIGHLIGHT);
    test::Click(dialog, IDC_LEVELS_PICK_HIGHLIGHT);
    test::MoveMouse(Picture(), PointAt(kSpot));
    test::MouseDown();
    test::MouseUp();
    EXPECT_EQ(::GetCapture(), nullptr);
    // A finished pick also ends the read-out, so the three texts are empty.
    EXPECT_EQ(readOut(), L",,");
    WaitForPreview(kSpot, kWhite);
    const sim::Page page = Scan().at(0);
    EXPECT_PRED2(IsNear, page.PixelAt(page.width / 8, page.height / 8), kWhite);

    test::Choose(test::FindControl(dialog, IDC_LEVELS_CHANNEL), L"Green");
    Tick();
    // The pick has set each channel's highlight from the patch, and green is the 170 of
    // 220,170,140.
    EXPECT_EQ(TextIn(dialog, IDC_LEVELS_HIGHLIGHT), L"170");
    EXPECT_EQ(TextIn(dialog, IDC_LEVELS_SHADOW), L"0");
}

TEST_F(Tone, TheFinalReviewMagnifiesThePixelUnderTheCursor)
{
    PreviewOriginal();
    const HWND curve = OpenBeside(IDC_OPEN_TONE_CURVE, IDC_CURVE_PRESET);
    // Makes the output differ clearly from the input, so that a mix-up of the two would be
    // noticed.
    test::ChooseData(test::FindControl(curve, IDC_CURVE_PRESET), IDS_CURVE_INVERTED);
    test::Click(curve, IDC_CURVE_CLOSE);
    const HWND review = OpenBeside(IDC_OPEN_FINAL_REVIEW, IDC_REVIEW_MAGNIFIER);
    const HWND magnifier = test::FindControl(review, IDC_REVIEW_MAGNIFIER);
    const auto magnified = [&](int dx) {
        const POINT centre = test::CentreOf(magnifier);
        // Samples a little above the centre, to the left of it for a negative dx and to the right
        // for a positive one.
        return test::PixelAt(magnifier, {centre.x + dx, centre.y - 15});
    };

    test::MoveMouse(Picture(), PointAt(kOrange.Centre()));
    WaitUntilIdle();
    EXPECT_EQ(ReadOut(review, IDC_REVIEW_INPUT_RED, IDC_REVIEW_INPUT_GREEN, IDC_REVIEW_INPUT_BLUE),
              L"240,140,30");
    // The inverted input, as 255 less 240, 140 and 30 gives 15, 115 and 225.
    EXPECT_EQ(ReadOut(review, IDC_REVIEW_OUTPUT_RED, IDC_REVIEW_OUTPUT_GREEN, IDC_REVIEW_OUTPUT_BLUE),
              L"15,115,225");

    // On the border between two patches, each fills its half.
    test::MoveMouse(Picture(), PointAt({0.5, 0.125}));
    WaitUntilIdle();
    EXPECT_PRED2(IsNear, magnified(-24), kDarkGrey.Color() ^ kWhite);
    EXPECT_PRED2(IsNear, magnified(24), kLightGrey.Color() ^ kWhite);

    // Takes the cursor off the picture, after which neither a value nor a magnified pixel may
    // remain.
    test::MoveMouse(review, {2, 2});
    test::WaitFor([&] { return TextIn(review, IDC_REVIEW_INPUT_RED).empty(); }, "the read-outs to clear");
    EXPECT_EQ(magnified(24), ::GetSysColor(COLOR_BTNFACE));
}

TEST_F(Tone, TheInformationWindowOpensFromTheToolBarAndFollowsAChange)
{
    PreviewOriginal();
    const HWND information = OpenBeside(IDC_TOOL_INFORMATION, IDC_ROW_FIRMWARE);
    EXPECT_EQ(TextIn(information, IDC_ROW_COLOR_MODE), L"Colour");

    test::ChooseData(Control(IDC_COLOR_MODE), IDS_MODE_GREY);
    Tick();
    EXPECT_EQ(TextIn(information, IDC_ROW_COLOR_MODE), L"Greyscale");

    // The same button closes the window again.
    test::Click(Control(IDC_TOOL_INFORMATION));
    EXPECT_FALSE(::IsWindowVisible(information));
}

TEST_F(Tone, OpenDialogsComeBackInTheirPlacesInTheNextSession)
{
    PreviewOriginal(sim::OnPlaten::OnePhoto);
    RECT before{};
    ::GetWindowRect(OpenBeside(IDC_OPEN_LEVELS, IDC_LEVELS_GRAPH, 40), &before);
    Source().Disable();

    // The button for the levels is not clicked in this session, so the dialog has to come back by
    // itself.
    Open(UiMode::Advanced);
    RECT after{};
    ::GetWindowRect(test::WaitForWindowWith(IDC_LEVELS_GRAPH), &after);
    EXPECT_TRUE(::EqualRect(&after, &before));
}
