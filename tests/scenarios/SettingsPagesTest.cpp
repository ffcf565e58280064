// A user works the basic, the advanced and the guidance page.
#include "scenarios/MainWindowScenario.h"

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
// Adds the steps of a user who picks from lists, types into fields and moves with Tab. The steps
// that change a setting end by waiting until the window is idle, so that a test can look at the
// result at once.
class SettingsPages : public MainWindowScenario
{
protected:
    // Picks the entry by the data stored with it, not by its position or text. That is a string id
    // in most lists here, and the number itself for a resolution such as 75.
    void Choose(int listId, int data)
    {
        test::ChooseData(Control(listId), data);
        WaitUntilIdle();
    }

    /// Where sizes can be typed without a preview.
    void OpenInWholeImageView()
    {
        Open(UiMode::Advanced);
        test::Click(Control(IDC_TOOL_VIEW));
        WaitUntilIdle();
    }

    // Leaving the field with Tab is what ends the entry, so the text is not taken before that.
    void Enter(int fieldId, std::wstring_view text)
    {
        test::ReplaceText(Control(fieldId), text);
        test::Press(VK_TAB);
        WaitUntilIdle();
    }

    /// Gives what the box says, once the focus is back in the field.
    std::wstring EnterRefused(int fieldId, std::wstring_view text)
    {
        // Has to stand ready before Tab is pressed, because that key brings the box up.
        const test::ExpectedBox box(IDOK);
        test::ReplaceText(Control(fieldId), text);
        test::Press(VK_TAB);
        std::wstring said = box.Text();
        // A Tab pressed before the focus is back would not start from this field, so the wait
        // comes first. The second Tab then leaves the field with whatever text the refusal put
        // back.
        test::WaitFor([&] { return FocusedId() == fieldId; }, "the focus to return");
        test::Press(VK_TAB);
        WaitUntilIdle();
        return said;
    }

    std::wstring Text(int id) const { return test::TextOf(Control(id)); }
    bool IsShown(int id) const { return ::IsWindowVisible(test::FindControl(m_window, id)); }

    static int FocusedId()
    {
        const HWND focus = test::FocusedWindow();
        // In a combo box that can be typed into, the focus is on the edit control inside it. The
        // parent's id is given then, so that a test can compare with the id of the list itself.
        return ::GetDlgCtrlID(test::IsComboBox(::GetParent(focus)) ? ::GetParent(focus) : focus);
    }

    /// The controls that Tab, or Shift+Tab, visits until it comes to the given one.
    static std::vector<int> TabUntil(int id, WORD modifier = 0)
    {
        // Ends the walk if the wanted control is not reached. The last stop then differs from the
        // given id, and the caller's expectations fail instead of the test hanging.
        constexpr size_t kMostStops = 60;
        std::vector<int> stops;
        // The control that has the focus at the start is not recorded. If it is the wanted one,
        // Tab has to come round to it again.
        while (stops.size() < kMostStops && (stops.empty() || stops.back() != id))
        {
            test::Press(VK_TAB, modifier);
            stops.push_back(FocusedId());
        }
        return stops;
    }

    // Compares the bottom and right edges in screen coordinates, as these are the sides a small
    // window cuts off. A control that just touches the page's edge passes.
    void ExpectInsideItsPage(int id) const
    {
        RECT control{};
        RECT page{};
        ::GetWindowRect(Control(id), &control);
        ::GetWindowRect(::GetParent(Control(id)), &page);
        EXPECT_LE(control.bottom, page.bottom) << id;
        EXPECT_LE(control.right, page.right) << id;
    }

    /// Goes through the sources in the smallest window, and leaves a picture of each to look at.
    void VisitSources(int listId, int scanId, std::initializer_list<int> sources)
    {
        ::MoveWindow(m_window, 0, 0, 800, 600, TRUE);
        // The last source in the list stays chosen, and the window keeps its small size for what
        // follows.
        for (const int source : sources)
        {
            Choose(listId, source);
            ExpectInsideItsPage(scanId);
            test::Screenshot(m_window, "page-" + std::to_string(listId) + "-" + std::to_string(source));
        }
    }
};
} // namespace

TEST_F(SettingsPages, ScanBothSidesOfEverySheetInTheFeeder)
{
    Connect(sim::Office());
    Open();
    // A sheet gives two pages from a two-sided source, so the six numbers below stand for three
    // sheets, in the order in which they are fed.
    Choose(IDC_BASIC_SOURCE, IDS_SOURCE_TWO_SIDED_GREY);
    EXPECT_FALSE(IsShown(IDC_BASIC_PREVIEW));

    std::vector<int> numbers;
    for (const sim::Page& page : Scan())
    {
        numbers.push_back(page.number);
        EXPECT_EQ(page.channels, 1);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4, 5, 6));
}

TEST_F(SettingsPages, TheFeedersSettingsHoldForBothSides)
{
    Connect(sim::Office(), {.sheets = 1});
    Open(UiMode::Advanced);
    Choose(IDC_SOURCE, IDS_SOURCE_FEEDER_TWO_SIDED);
    // Takes whichever of the two sizes is not set yet, so that the choice is a real change.
    Choose(IDC_PAPER_SIZE,
           test::SelectionOf(Control(IDC_PAPER_SIZE)) == L"A4" ? IDS_SIZE_LETTER : IDS_SIZE_A4);
    Choose(IDC_COLOR_MODE, IDS_MODE_BLACK_AND_WHITE);
    // The upper limit named in the box is 600 here, while the glass in a later test allows 19200.
    // The refused entry must not keep the next choice from taking effect.
    EXPECT_THAT(EnterRefused(IDC_RESOLUTION, L"9000"), HasSubstr(L"to 600."));
    Choose(IDC_RESOLUTION, 75);

    const std::vector<sim::Page> pages = Scan();
    ASSERT_EQ(pages.size(), 2U);
    for (const sim::Page& page : pages)
    {
        EXPECT_EQ(page.bitsPerChannel, 1);
        EXPECT_EQ(page.resolution, 75);
        // A4 is 297 mm high, which is 297 / 25.4 * 75 = 877 pixels, and Letter is 11 inches, which
        // is 825. The margin of 2 allows for rounding.
        EXPECT_NEAR(page.height, Settings().m_paperSizeId == IDS_SIZE_A4 ? 877 : 825, 2);
    }
}

TEST_F(SettingsPages, WhatIsChosenAndTypedIsWhatIsScanned)
{
    OpenInWholeImageView();
    Choose(IDC_UNIT, UNIT_INCH);
    Choose(IDC_COLOR_MODE, IDS_MODE_GREY);
    Enter(IDC_FRAME_WIDTH, L"2");
    Enter(IDC_FRAME_HEIGHT, L"3");
    Enter(IDC_RESOLUTION, L"120");
    Enter(IDC_SCALE, L"49");
    // The point lies in the upper half of the spin control, so the click goes one step up, from 49
    // to 50. The typed 49 has to be taken first for that.
    test::Click(Control(IDC_SCALE_SPIN), POINT{3, 2});
    WaitUntilIdle();
    EXPECT_EQ(Text(IDC_SCALE), L"50%");
    // Half of the 3 inches that were typed as the frame's height.
    EXPECT_EQ(Text(IDC_OUTPUT_HEIGHT), L"1.50");
    EXPECT_FALSE(IsShown(IDC_OPEN_COLOR_BALANCE));

    test::Screenshot(m_window, "page-advanced-typed");

    sim::Page page = Scan().at(0);
    EXPECT_EQ(page.channels, 1);
    EXPECT_EQ(page.resolution, 120);
    // 2 inches at 120 dpi are 240 pixels, and the scale of 50% leaves 120. The height goes the
    // same way, from 3 inches to 360 and then 180. The page still reports 120 dpi, so the scale
    // changes the pixels and not the resolution.
    EXPECT_EQ(page.width, 120);
    EXPECT_EQ(page.height, 180);

    Choose(IDC_OUTPUT_SIZE, IDS_SIZE_640X480);
    // A fixed output size settles the proportions, so the width can no longer be typed.
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_FRAME_WIDTH)));
    page = Scan().at(0);
    // The frame may lie either way round, so 640 x 480 and 480 x 640 both pass.
    EXPECT_THAT((std::vector{page.width, page.height}), testing::UnorderedElementsAre(640, 480));
}

TEST_F(SettingsPages, ARefusedEntryIsExplainedAndChangesNothing)
{
    OpenInWholeImageView();
    Choose(IDC_RESOLUTION, 600);
    const struct
    {
        int field;
        const wchar_t* typed;
        const wchar_t* said;
    } cases[] = {
        {IDC_FRAME_WIDTH, L"99999", L"allowed range"},
        {IDC_OUTPUT_HEIGHT, L"0", L"allowed range"},
        {IDC_SCALE, L"5000", L"from 25 to 3200."},
        {IDC_RESOLUTION, L"30000", L"from 25 to 19200."},
    };
    for (const auto& c : cases)
    {
        // Read afresh for each case, since the field must return to what it showed just before the
        // entry.
        const std::wstring before = Text(c.field);
        EXPECT_THAT(EnterRefused(c.field, c.typed), HasSubstr(c.said));
        EXPECT_EQ(Text(c.field), before);
    }

    // Nor does the scan start behind the box when its shortcut is what ends the entry.
    const test::ExpectedBox box(IDOK);
    // 1 is below the least scale of 25. The shortcut is pressed while the focus is still in the
    // field, so the entry is checked on the way to the scan.
    test::ReplaceText(Control(IDC_SCALE), L"1");
    test::Press('S', VK_MENU);
    EXPECT_THAT(box.Text(), HasSubstr(L"from 25"));
    WaitUntilIdle();
    // A scan that had started would show here as a transfer waiting for the host.
    EXPECT_EQ(Source().Poll() & HOST_NOTIFY_TRANSFER_READY, 0U);
}

TEST_F(SettingsPages, ATypedResolutionSurvivesOpeningTheList)
{
    Open(UiMode::Advanced);
    test::ReplaceText(Control(IDC_RESOLUTION), L"120");
    Tick();
    test::Press(VK_F4);
    // On opening, a Windows combo box looks for an item that begins with its text, so a bare 120
    // could turn into an item such as 1200. The space at the end prevents that match, and it has
    // to be gone again once the field is left.
    EXPECT_EQ(Text(IDC_RESOLUTION), L"120 ");
    test::Press(VK_F4);
    test::Press(VK_TAB);
    WaitUntilIdle();
    EXPECT_EQ(Text(IDC_RESOLUTION), L"120");
}

TEST_F(SettingsPages, EnterHandsOverWhatWasTyped)
{
    OpenInWholeImageView();
    Choose(IDC_UNIT, UNIT_INCH);
    const std::pair<int, const wchar_t*> entries[] = {{IDC_FRAME_WIDTH, L"2"}, {IDC_RESOLUTION, L"60"}};
    for (const auto& [field, text] : entries)
    {
        test::ReplaceText(Control(field), text);
        test::Press(VK_RETURN);
        WaitUntilIdle();
        // Unlike Tab, Enter takes the text and leaves the focus where it is.
        EXPECT_EQ(FocusedId(), field);
    }

    const sim::Page page = Scan().at(0);
    EXPECT_EQ(page.resolution, 60);
    // 2 inches at 60 dpi, so both entries have reached the scan.
    EXPECT_EQ(page.width, 120);
}

TEST_F(SettingsPages, CtrlTabLeadsFromTheCorrectionsThroughEveryPane)
{
    OpenInWholeImageView();
    test::Focus(Control(IDC_SHARPEN));
    const HWND toolBar = ::GetParent(Control(IDC_TOOL_VIEW));
    test::Press(VK_TAB, VK_CONTROL);
    // Any control of the tool bar will do, as the test does not fix which one takes the focus.
    test::WaitFor([&] { return ::IsChild(toolBar, test::FocusedWindow()); }, "the tool bar's turn");
    test::Press(VK_TAB, VK_CONTROL);
    EXPECT_EQ(FocusedId(), IDC_FIRST_PICTURE);
    test::Press(VK_TAB, VK_CONTROL);
    EXPECT_EQ(FocusedId(), IDC_MODE_TABS);
}

TEST_F(SettingsPages, APreviewGoesOnlyWithTheUsersConsent)
{
    Open(UiMode::Advanced);
    // Differs from the default, so that going back to the defaults can be seen in this list
    // further down.
    Choose(IDC_COLOR_MODE, IDS_MODE_GREY);
    Preview();
    // The box is expected before the choice is made, because the choice brings it up. An empty
    // text would mean that no question was asked.
    const auto chooseAndAnswer = [&](int listId, int data, int button) {
        const test::ExpectedBox box(button);
        Choose(listId, data);
        EXPECT_FALSE(box.Text().empty());
    };

    // Both refusals have to leave the preview in the device and put the lists back to their
    // earlier entries.
    chooseAndAnswer(IDC_SOURCE, IDS_SOURCE_COLOR_NEGATIVE, IDCANCEL);
    chooseAndAnswer(IDC_FAVORITE_CHOICE, IDS_FAVORITE_DEFAULTS, IDCANCEL);
    EXPECT_TRUE(Device().HoldsPreview());
    EXPECT_EQ(test::SelectionOf(Control(IDC_SOURCE)), L"Glass");
    EXPECT_EQ(test::SelectionOf(Control(IDC_FAVORITE_CHOICE)), L"Current settings");

    chooseAndAnswer(IDC_FAVORITE_CHOICE, IDS_FAVORITE_DEFAULTS, IDOK);
    EXPECT_FALSE(Device().HoldsPreview());
    EXPECT_EQ(test::SelectionOf(Control(IDC_COLOR_MODE)), L"Colour");

    // The defaults took the first preview away, and without a new one there would be nothing to
    // ask about.
    Preview();
    chooseAndAnswer(IDC_SOURCE, IDS_SOURCE_COLOR_NEGATIVE, IDOK);
    EXPECT_TRUE(Settings().IsFilm());
    EXPECT_FALSE(Device().HoldsPreview());
    // Film has been chosen but there is no preview of it yet, so scanning is not offered.
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_ADVANCED_SCAN)));
}

TEST_F(SettingsPages, TheKeyboardAloneReachesEverythingAndScans)
{
    Connect(sim::Flatbed(), {.platen = sim::OnPlaten::OnePhoto});
    Open(UiMode::Advanced);
    test::Focus(Control(IDC_MODE_TABS));

    // Begins just after the mode tabs and ends on the preferences, from where the way back starts.
    std::vector<int> forward = TabUntil(IDC_PREFERENCES);
    EXPECT_EQ(forward.front(), IDC_FAVORITE_CHOICE);
    EXPECT_THAT(forward,
                testing::IsSupersetOf({IDC_RESOLUTION, IDC_SHARPEN, IDC_OPEN_LEVELS, IDC_ADVANCED_SCAN}));
    EXPECT_THAT(forward, testing::Not(testing::Contains(IDC_CORRECTIONS_FRAME)));
    std::vector<int> backward = TabUntil(IDC_MODE_TABS, VK_SHIFT);
    // Each walk ends on the control where the other began, and neither records its own start.
    // Without these two ends, both lists hold the same stops in opposite order.
    forward.pop_back();
    backward.pop_back();
    EXPECT_EQ(forward, std::vector(backward.rbegin(), backward.rend()));

    // Starts among the corrections, so that the two shortcuts below have to carry the focus out of
    // there by themselves.
    TabUntil(IDC_SHARPEN);
    test::Press('M', VK_MENU);
    // The last colour mode is black and white, which the single bit per channel confirms at the
    // end.
    test::Press(VK_END);
    test::Press('R', VK_MENU);
    test::Type(L"50");
    TabUntil(IDC_ADVANCED_SCAN);
    test::Press(VK_RETURN);
    RunUntil([&] { return Device().PageCount() == 1; });
    EXPECT_EQ(Device().Pages().at(0).bitsPerChannel, 1);
    EXPECT_EQ(Device().Pages().at(0).resolution, 50);
}

TEST_F(SettingsPages, TheBasicPagesStepsLeadToACorrectedImageForTheScreen)
{
    Connect(sim::Flatbed(), {.platen = sim::OnPlaten::OnePhoto});
    Open();
    // The correction can be ticked only once there is a preview, so this is checked before the
    // first one.
    EXPECT_FALSE(::IsWindowEnabled(Control(IDC_BASIC_FADING)));
    Preview();
    Choose(IDC_BASIC_DESTINATION, static_cast<int>(Destination::Display));
    Choose(IDC_BASIC_OUTPUT_SIZE, IDS_SIZE_800X600);
    test::Click(Control(IDC_BASIC_FADING));
    WaitUntilIdle();
    EXPECT_TRUE(test::IsChecked(Control(IDC_BASIC_FADING)));
    test::Screenshot(m_window, "page-basic-previewed");

    const sim::Page page = Scan().at(0);
    EXPECT_THAT((std::vector{page.width, page.height}), testing::UnorderedElementsAre(800, 600));
    // Read from the request that the device received, so the tick has gone all the way to the
    // scan.
    EXPECT_EQ(CorrectionLevel(page.request.m_image.m_options.m_levelA), CorrectionLevel::Medium);
}

TEST_F(SettingsPages, EverySourceFitsTheSmallestWindow)
{
    sim::DeviceModel model = sim::Flatbed();
    const sim::DeviceModel office = sim::Office();
    // Adds the feeder's sources to those of the flatbed, with the feeder's own data after them, so
    // that one window offers film, paper from the feeder and the glass.
    model.sources |= office.sources;
    model.feeder = office.feeder;
    model.feederResolutions = office.feederResolutions;
    Connect(model);

    Open();
    VisitSources(IDC_BASIC_SOURCE, IDC_BASIC_SCAN,
                 {IDS_SOURCE_NEGATIVE, IDS_SOURCE_TWO_SIDED_COLOR, IDS_SOURCE_MAGAZINE});
    test::ChooseTab(Control(IDC_MODE_TABS), static_cast<int>(UiMode::Advanced));
    WaitUntilIdle();
    VisitSources(IDC_SOURCE, IDC_ADVANCED_SCAN,
                 {IDS_SOURCE_MONO_NEGATIVE, IDS_SOURCE_FEEDER_TWO_SIDED, IDS_SOURCE_PLATEN});
}

TEST_F(SettingsPages, TheGuidancePageScansTheTickedFilmFrames)
{
    Connect(sim::Flatbed(), {.filmFrames = 3});
    ENABLE_PARAM request = Request(kSourceFilm, 300);
    request.m_openMainWindow = 1;

    // Without the full window, the library keeps the thread until the user has chosen.
    const test::Script user([this] {
        m_window = test::WaitForWindowWith(IDC_GUIDANCE_SCAN);
        const HWND all = Control(IDC_GUIDANCE_CHECK_ALL);
        Control(IDC_FIRST_PICTURE_CHECK + 2);
        test::Screenshot(m_window, "page-guidance");

        // The question is answered with Cancel, which must leave the page open for the steps that
        // follow.
        test::Click(Control(IDC_GUIDANCE_QUIT));
        EXPECT_THAT(test::AnswerBox(IDCANCEL), HasSubstr(L"without scanning"));
        test::Click(all);
        EXPECT_TRUE(test::IsChecked(Control(IDC_FIRST_PICTURE_CHECK + 2)));
        // Takes one of the three ticked frames out again, which leaves the two pages expected at
        // the end.
        test::Click(Control(IDC_FIRST_PICTURE_CHECK + 1));
        test::WaitFor([&] { return !test::IsChecked(all); }, "the box to follow the thumbnails");
        test::Click(Control(IDC_GUIDANCE_SCAN));
    });
    EXPECT_TRUE(Source().Scan(request));
    EXPECT_EQ(Device().PageCount(), 2);
}

TEST_F(SettingsPages, TheGuidancePageStaysWhenAScanIsRefusedSoThatTheUserCanTryAgain)
{
    Connect(sim::Flatbed(), {.filmFrames = 3});
    ENABLE_PARAM request = sim::ScanRequest(Device().Model(), kSourceFilm, 300, 3, 16);
    request.m_openMainWindow = 1;
    request.m_scanQuestion = 0;

    const test::Script user([this] {
        m_window = test::WaitForWindowWith(IDC_GUIDANCE_SCAN);
        const HWND all = Control(IDC_GUIDANCE_CHECK_ALL);
        Control(IDC_FIRST_PICTURE_CHECK + 2);
        // Ticks all, then none.
        if (!test::IsChecked(all))
            test::Click(all);
        test::Click(all);
        test::WaitFor(
            [&] {
                // Looks at every thumbnail by itself, because the box for all is also clear when
                // just some of them are ticked.
                return !test::IsChecked(Control(IDC_FIRST_PICTURE_CHECK)) &&
                       !test::IsChecked(Control(IDC_FIRST_PICTURE_CHECK + 1)) &&
                       !test::IsChecked(Control(IDC_FIRST_PICTURE_CHECK + 2));
            },
            "no frame ticked");

        test::Click(Control(IDC_GUIDANCE_SCAN));
        EXPECT_THAT(test::AnswerBox(IDOK), HasSubstr(L"Tick at least one thumbnail"));
        // The one frame that is ticked from here on, so a single page is expected.
        test::Click(Control(IDC_FIRST_PICTURE_CHECK + 1));

        // The host's question about 16 bits a channel, declined and then accepted.
        for (const int answer : {IDCANCEL, IDOK})
        {
            // The page has to survive the declined question, or the second round would find no
            // button to click.
            test::Click(Control(IDC_GUIDANCE_SCAN));
            test::Click(test::WaitForWindowWith(IDC_NOTICE_TEXT), answer);
        }
    });
    EXPECT_TRUE(Source().Scan(request));
    // The declined attempt has left no page behind, and the accepted one gave the ticked frame.
    EXPECT_EQ(Device().PageCount(), 1);
}
