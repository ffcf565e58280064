/*
 * Checks the hexagon of colour tints, first as a table of neighbours and then through its dialog.
 * The dialog tests drive the buttons from a script while DoModal runs, and afterwards compare the
 * area settings it stored. Entry 0 is the green corner, two steps from the neutral centre.
 */
#include "dialogs/DlgColorPattern.h"

#include "ids/Controls.h"
#include "support/library/AppTest.h"

namespace
{
using ColorPatternTest = AppTest;
constexpr int kGreenCorner = 0;

// These are screen coordinates, so left means left as seen even in a mirrored dialog.
RECT PlaceOf(HWND dialog, int id)
{
    return CWindow(dialog).GetDlgItem(id).GetWindowRect();
}
} // namespace

TEST(ColorPatterns, EveryTintKeepsTheBrightnessAndEveryStepCanBeTakenBack)
{
    using enum PatternStep;
    int steps = 0;
    for (int entry = 0; entry < kColorPatternCount; ++entry)
    {
        const ColorPattern tint = GetColorPattern(entry);
        EXPECT_EQ(tint.red + tint.green + tint.blue, 0) << entry;
        for (const auto& [forth, back] : {std::pair{Green, Magenta}, {Yellow, Blue}, {Red, Cyan}})
        {
            // An entry at the rim has no neighbour in some directions. Looking at one direction of
            // each opposite pair counts every edge once: rows of 3, 4, 5, 4 and 3 have 14 edges
            // along one axis, and three axes make 42.
            if (const std::optional<int> neighbour = FindNeighbour(entry, forth))
            {
                EXPECT_EQ(FindNeighbour(*neighbour, back), entry);
                ++steps;
            }
        }
    }
    EXPECT_EQ(steps, 42) << "the edges of a hexagon of 19";
}

TEST_F(ColorPatternTest, WorksWithoutAnImageAndChangesOnlyTheSelectedAreas)
{
    m_stat.m_areaCount = 2;
    m_config.m_areas[0].m_selected = TRUE;
    m_config.m_areas[1].m_selected = FALSE;
    m_config.m_areas[0].m_colorPattern = m_config.m_areas[0].m_colorPatternStart = kNeutralColorPattern;
    const AREA_RECORD other = m_config.m_areas[1];

    const test::Script user([&] {
        const CWindow dialog = test::WaitForWindowWith(IDC_TOWARDS_GREEN);
        EXPECT_FALSE(m_floatingEnabled);
        test::Click(dialog, IDC_TOWARDS_GREEN);
        test::Click(dialog, IDC_TOWARDS_GREEN);
        // Blue reaches -10 only with the second step, so both clicks have been handled and the
        // other values can be read at once.
        test::WaitFor([&] { return ShownText(dialog, IDC_PATTERN_BLUE_VALUE) == L"-10"; });
        EXPECT_EQ(ShownText(dialog, IDC_PATTERN_RED_VALUE), L"-10");
        EXPECT_EQ(ShownText(dialog, IDC_PATTERN_GREEN_VALUE), L"20");
        // From the green corner these three steps would leave the hexagon. The button just clicked
        // is among them, so the focus has to move on to one that still works.
        for (const int id : {IDC_TOWARDS_GREEN, IDC_TOWARDS_YELLOW, IDC_TOWARDS_CYAN})
            EXPECT_FALSE(dialog.GetDlgItem(id).IsWindowEnabled()) << id;
        EXPECT_EQ(test::FocusedWindow(), dialog.GetDlgItem(IDC_TOWARDS_RED).m_hWnd);
        test::Click(dialog, IDOK);
    });
    EXPECT_EQ(CDlgColorPattern(nullptr).DoModal(), IDOK);

    // The tint is added to the neutral 128: -10, 20 and -10 give 118, 148 and 118, while the first
    // value stays.
    EXPECT_EQ(m_config.m_areas[0].m_tone.m_colorBalance, (ChannelValues{128, 118, 148, 118}));
    EXPECT_EQ(m_config.m_areas[0].m_colorPatternStart, kGreenCorner);
    EXPECT_EQ(m_config.m_areas[1].m_tone, other.m_tone);
    EXPECT_EQ(m_config.m_areas[1].m_colorPattern, other.m_colorPattern);
    EXPECT_TRUE(m_floatingEnabled);
}

TEST_F(ColorPatternTest, KeepsGreenOnTheLeftInARightToLeftLanguage)
{
    theApp.m_rtl = true;
    const test::Script user([] {
        const HWND dialog = test::WaitForWindowWith(IDC_TOWARDS_GREEN);
        EXPECT_LT(PlaceOf(dialog, IDC_PATTERN_FIRST + kGreenCorner).left,
                  PlaceOf(dialog, IDC_PATTERN_FIRST + kNeutralColorPattern).left);
        EXPECT_LT(PlaceOf(dialog, IDC_TOWARDS_GREEN).left, PlaceOf(dialog, IDC_TOWARDS_RED).left);
        test::Screenshot(dialog, "colour-pattern-mirrored");
        test::Press(VK_ESCAPE);
    });
    EXPECT_EQ(CDlgColorPattern(nullptr).DoModal(), IDCANCEL);
    // theApp outlives the test, so the flag would mirror the dialogs of later ones.
    theApp.m_rtl = false;
}
