// The simulated driver and the real library together.
#include "source/DataSource.h"
#include "source/Pipeline.h"

#include <gtest/gtest.h>

namespace
{

using namespace sim;

TEST(DataSource, ScansThePlaten)
{
    Device device(Flatbed(), {.platen = OnPlaten::Chart});
    DataSource source(device);
    ASSERT_TRUE(source.Scan(ScanRequest(device.Model(), kSourcePlaten, 50)));

    // If no page came, at() throws and the test fails instead of reading past the end. At 50 dpi,
    // 425 x 585 pixels are 8.5 x 11.7 inches.
    const Page page = device.Pages().at(0);
    EXPECT_EQ(page.width, 425);
    EXPECT_EQ(page.height, 585);
    EXPECT_EQ(page.PixelAt(260, 220), ChartColor(2, 1));
}

TEST(DataSource, FeedsBothSidesInOrderAndUpright)
{
    Device device(Office(), {.sheets = 2});
    DataSource source(device);
    ASSERT_TRUE(source.Scan(ScanRequest(device.Model(), kSourceFeederTwoSided, 50)));

    std::vector<int> numbers;
    for (const Page& page : device.Pages())
    {
        numbers.push_back(page.number);
        // Looks 33 mm down a page of 297 mm, near the top, which tells an upright page from an
        // inverted one. Multiplying first keeps the integer division from giving 0: a height of
        // 585 gives row 65.
        const COLORREF ruleUnderHeading = page.PixelAt(page.width / 2, page.height * 33 / 297);
        EXPECT_GT(GetBValue(ruleUnderHeading), GetRValue(ruleUnderHeading) + 20) << page.number;
    }
    EXPECT_EQ(numbers, (std::vector{1, 2, 3, 4}));
}

TEST(DataSource, GivesWhatItDetectsInEachScanKind)
{
    struct Case
    {
        std::uint16_t source;
        ScanKind kind;
        std::size_t pages;
        SIZE millimetres; // of the first
    };
    // The first two cases scan the same platen: one kind splits it into three pages, the other
    // gives a single one.
    const Case cases[] = {
        {kSourcePlaten, ScanKind::DetectMulti, 3, {134, 89}},
        {kSourcePlaten, ScanKind::DetectUpright, 1, {178, 275}},
        {kSourceFilm, ScanKind::Plain, 2, {36, 24}},
        {kSourceFeederOneSided, ScanKind::FeederDetect, 2, {210, 297}},
    };
    for (const Case& test : cases)
    {
        // The loop variable refers into the array, so the subtraction gives the index of the case.
        // With a copy it would mean nothing.
        SCOPED_TRACE(&test - cases);
        Device device(test.source == kSourceFeederOneSided ? Office() : Flatbed(),
                      {.filmFrames = 2, .sheets = 2});
        DataSource source(device);
        ENABLE_PARAM request = ScanRequest(device.Model(), test.source, 50);
        request.m_scanKind = test.kind;
        EXPECT_TRUE(source.Scan(request));

        const std::vector<Page> pages = device.Pages();
        // Must stop the test on a mismatch, because the first page is read next.
        ASSERT_EQ(pages.size(), test.pages);
        // A pixel at 50 dpi is 0.508 mm, so the tolerance of 2 mm is about four pixels.
        EXPECT_NEAR(pages[0].width * 25.4 / 50, test.millimetres.cx, 2);
        EXPECT_NEAR(pages[0].height * 25.4 / 50, test.millimetres.cy, 2);
    }
}

} // namespace
