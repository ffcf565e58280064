/*
 * Checks the window placement arithmetic: the default and minimum size of the main window, whether
 * a stored placement can be used, the collapsed width, and the place of the information window.
 * All rules get the work area as an argument, so no real screen is involved.
 */
#include "mainwnd/FramePlacement.h"

#include <jxvui/Settings.h>

#include <gtest/gtest.h>

namespace
{
constexpr CSize k96Dpi{96, 96};
constexpr CSize k144Dpi{144, 144};
} // namespace

TEST(FramePlacement, TheFirstWindowIsCentredAndNeverUnderTheMinimum)
{
    // 819 is four fifths of 1024 and 660 is eleven twelfths of 720. The position centres that size
    // in the work area: (740 - 660) / 2 = 40.
    EXPECT_EQ(DefaultFrameRect({0, 0, 1024, 740}, {1024, 720}, k96Dpi),
              CRect(CPoint(102, 40), CSize(819, 660)));
    EXPECT_EQ(DefaultFrameRect({0, 40, 900, 680}, {900, 620}, k96Dpi),
              CRect(CPoint(50, 60), CSize(800, 600)));
    // The minimum of 800 x 600 is higher than this area, so the window takes all of it, including
    // the full width.
    EXPECT_EQ(DefaultFrameRect({0, 0, 1024, 570}, {1024, 550}, k96Dpi), CRect(0, 0, 1024, 570));
}

TEST(FramePlacement, TheMinimumGrowsWithTheDensityButNeverPastTheWorkArea)
{
    EXPECT_EQ(MinimumFrameSize({0, 0, 1920, 1040}, k144Dpi), CSize(1200, 900));
    EXPECT_EQ(MinimumFrameSize({0, 0, 1280, 720}, k144Dpi), CSize(1280, 720));
    // A work area just as wide as the scaled minimum of 1200 already counts as filled, so its
    // whole height of 1000 is returned too.
    EXPECT_EQ(MinimumFrameSize({0, 0, 1200, 1000}, k144Dpi), CSize(1200, 1000));
    EXPECT_EQ(MinimumFrameSize({0, 0, 1280, 1024}, {120, 120}), CSize(1000, 750));
    EXPECT_EQ(DefaultFrameRect({0, 0, 1280, 720}, {1280, 700}, k144Dpi), CRect(0, 0, 1280, 720));
    EXPECT_EQ(DefaultFrameRect({0, 0, 1280, 720}, {1280, 1042}, k144Dpi), CRect(0, 0, 1280, 720));
    EXPECT_EQ(DefaultFrameRect({0, 0, 1920, 1040}, {1920, 1020}, k144Dpi),
              CRect(CPoint(192, 52), CSize(1536, 935)));
}

TEST(FramePlacement, AStoredPlacementHoldsOnlyWhenItFitsTheScreen)
{
    const auto fits = [](UINT length, RECT normal) {
        return PlacementFits({length, 0, SW_SHOW, {}, {}, normal}, {0, 0, 1024, 740});
    };
    constexpr UINT kStored = sizeof(WINDOWPLACEMENT);
    // Only the size is compared: this window is exactly 1024 x 740 and fits although it reaches
    // beyond the area.
    EXPECT_TRUE(fits(kStored, {500, 300, 1524, 1040}));
    EXPECT_FALSE(fits(0, {0, 0, 800, 600}));
    EXPECT_FALSE(fits(kStored, {0, 0, 1025, 600}));
    EXPECT_FALSE(fits(kStored, {0, 0, 800, 741}));
    EXPECT_FALSE(fits(kStored, {800, 600, 0, 0}));
    // This width does not fit into 32 bits, and a plain subtraction could wrap round to a small
    // number.
    EXPECT_FALSE(fits(kStored, {INT32_MIN, 0, INT32_MAX, 600}));
}

TEST(FramePlacement, CollapsingKeepsTheEdgeOnThePanelsSide)
{
    EXPECT_EQ(WithFrameWidth({100, 10, 900, 610}, 340, false), CRect(560, 10, 900, 610));
    EXPECT_EQ(WithFrameWidth({100, 10, 900, 610}, 340, true), CRect(100, 10, 440, 610));
}

TEST(FramePlacement, TheInformationWindowIsBroughtOntoTheScreen)
{
    const auto place = [](CRect stored) {
        return InformationWindowRect(stored, 300, {50, 60}, {0, 0, 1024, 740});
    };
    // An unplaced window takes its left edge from the given point and the full height of the area,
    // so its top is 0 and not 60.
    EXPECT_EQ(place({kNeverPlaced, kNeverPlaced, kNeverPlaced, kNeverPlaced}), CRect(50, 0, 350, 740));
    EXPECT_EQ(place({10, 20, 100, 420}), CRect(10, 20, 310, 420));
    // The stored height of 400 is kept and the window is moved back: 1024 - 300 = 724 and 740 -
    // 400 = 340.
    EXPECT_EQ(place({900, 600, 1200, 1000}), CRect(724, 340, 1024, 740));
    EXPECT_EQ(place({INT32_MAX, INT32_MIN, 0, INT32_MAX}), CRect(724, 0, 1024, 740));
}
