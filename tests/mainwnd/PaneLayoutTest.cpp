#include "mainwnd/preview/PaneLayout.h"

#include "support/library/Printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
constexpr CSize kPane(600, 700);
constexpr CSize kLetter(163200, 211200);
constexpr int kCheckRow = 20;

TEST(PaneLayout, WholeImageFitsAndThenGrowsIntoTheMargins)
{
    struct Case
    {
        CSize pane;
        CSize image;
        int percent;
        CRect picture;
        CSize zoomed;
    };
    for (const Case& c : std::vector<Case>{
             {kPane, kLetter, 100, {45, 20, 555, 680}, {510, 660}},
             {kPane, {211200, 163200}, 100, {20, 134, 580, 566}, {560, 432}},
             {kPane, {76800, 211200}, 200, {60, 20, 540, 680}, {480, 1320}},
             {kPane, {153600, 153600}, 300, {20, 20, 580, 680}, {1680, 1680}},
             {{30040, 30040}, kLetter, 100, {3429, 20, 26610, 30020}, {23181, 30000}},
             {{40, 700}, kLetter, 100, {}, {}},
             {{10, 10}, kLetter, 200, {}, {}},
             {kPane, {0, 211200}, 200, {}, {}},
         })
    {
        const ZoomedImageSize size = LayoutWholeImage(c.pane, c.image, 75, c.percent);
        EXPECT_EQ(size.picture, c.picture);
        EXPECT_EQ(size.zoomed, c.zoomed);
    }
}

TEST(PaneLayout, GridDependsOnTheCount)
{
    struct Case
    {
        int count;
        CRect first;
        CPoint last;
    };
    for (const Case& c : std::vector<Case>{
             {1, {51, 39, 548, 661}, {51, 39}},
             {2, {11, 172, 296, 528}, {303, 172}},
             {4, {50, 39, 296, 347}, {303, 352}},
             {6, {120, 13, 296, 234}, {303, 465}},
             {7, {47, 37, 211, 242}, {47, 457}},
             {12, {96, 14, 227, 178}, {372, 521}},
             {13, {96, 13, 227, 177}, {96, 689}},
         })
    {
        const ThumbnailGrid grid(c.count, kPane, kCheckRow, false);
        EXPECT_EQ(grid.Cell(0), c.first) << c.count;
        EXPECT_EQ(grid.Cell(c.count - 1), CRect(c.last, c.first.Size())) << c.count;
    }
    EXPECT_EQ(ThumbnailGrid(13, kPane, kCheckRow, false).ScrollRange(), 689 + 164 + 26);
    EXPECT_EQ(ThumbnailGrid(12, kPane, kCheckRow, true).Cell(0).TopLeft(), CPoint(372, 14));
}

TEST(PaneLayout, CellHoldsThePictureAboveItsCheckBox)
{
    const ThumbnailGrid grid(4, kPane, kCheckRow, false);
    EXPECT_EQ(grid.Picture(0, {30000, 20000}), CRect(62, 115, 284, 263));
    EXPECT_EQ(grid.Picture(0, {20000, 30000}), CRect(81, 51, 265, 327));
    EXPECT_EQ(grid.Picture(0, {}), CRect());
    EXPECT_EQ(grid.CheckBox(0, {30, 13}, 12), CRect(167, 328, 197, 341));

    const ThumbnailGrid cramped(7, {90, 700}, kCheckRow, false);
    EXPECT_EQ(cramped.Cell(4), CRect());
    EXPECT_EQ(cramped.Picture(4, kLetter), CRect());
    EXPECT_EQ(cramped.CheckBox(4, {30, 13}, 12), CRect());
}

TEST(PaneLayout, GridScrollsByLinesAndPages)
{
    const ScrollState state{1000, 700, 250};
    EXPECT_EQ(ScrollGrid(state, SB_LINEDOWN, 0), 270);
    EXPECT_EQ(ScrollGrid(state, SB_PAGEUP, 0), 150);
    EXPECT_EQ(ScrollGrid(state, SB_PAGEDOWN, 0), 301);
    EXPECT_EQ(ScrollGrid(state, SB_THUMBTRACK, 33), 33);
}

TEST(PaneLayout, KeysWalkTheCheckBoxes)
{
    struct Case
    {
        int from;
        int count;
        unsigned key;
        std::optional<int> to;
    };
    for (const Case& c : std::vector<Case>{
             {6, 7, VK_TAB, 0},
             {0, 7, VK_LEFT, 6},
             {2, 7, VK_RIGHT, 3},
             {3, 7, VK_DOWN, 6},
             {4, 7, VK_DOWN, 4},
             {3, 6, VK_DOWN, 5},
             {2, 7, VK_UP, 2},
             {2, 6, VK_UP, 0},
             {3, 7, VK_HOME, 0},
             {3, 7, VK_END, 6},
             {0, 1, VK_DOWN, 0},
             {3, 7, VK_SPACE, std::nullopt},
             {0, 0, VK_TAB, std::nullopt},
         })
        EXPECT_EQ(StepInGrid(c.from, c.count, c.key), c.to)
            << c.from << " of " << c.count << ", key " << c.key;
    EXPECT_EQ(StepInRing(0, 3, VK_UP), 2);
    EXPECT_EQ(StepInRing(2, 3, VK_DOWN), 0);
}

TEST(PaneLayout, NavigationButtonsStandOnBothSidesOfTheCentre)
{
    const NavigationButtons even = LayoutNavigationButtons(kPane, {36, 24}, {36, 24});
    EXPECT_EQ(even.previous, CRect(262, 667, 298, 691));
    EXPECT_EQ(even.next, CRect(302, 667, 338, 691));
    const NavigationButtons odd = LayoutNavigationButtons({601, 700}, {36, 24}, {36, 24});
    EXPECT_EQ(odd.next.left - odd.previous.right, 3);
}
} // namespace
