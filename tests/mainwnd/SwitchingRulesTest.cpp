#include "mainwnd/SwitchingRules.h"

#include <gtest/gtest.h>

TEST(SwitchingRules, AModeChangeCostsThePreviewOnlyWhenItNoLongerFits)
{
    using enum UiMode;
    using enum ModeChangeCost;
    const struct
    {
        UiMode from, to;
        bool defaultPaper, preview;
        ModeChangeCost cost;
    } cases[] = {
        {Basic, Basic, false, true, Nothing},       {Compact, Advanced, false, true, Nothing},
        {Basic, Advanced, true, true, Settings},    {Advanced, Basic, false, false, Settings},
        {Advanced, Basic, false, true, Preview},    {Basic, Compact, true, true, Preview},
        {Advanced, Compact, true, false, Settings},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetModeChangeCost(c.from, c.to, c.defaultPaper, c.preview), c.cost) << &c - cases;
}

TEST(SwitchingRules, HighThumbnailResolutionsRoundUpToAStep)
{
    const std::pair<int, int> cases[] = {{75, 75},     {1200, 1200},   {1201, 2400},      {2400, 2400},
                                         {4801, 9600}, {19201, 38400}, {INT32_MAX, 38400}};
    for (const auto& [dpi, rounded] : cases)
        EXPECT_EQ(ThumbnailResolution(dpi), rounded) << dpi;
}
