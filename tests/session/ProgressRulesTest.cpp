/*
 * Checks how raw scan progress becomes what the user reads: bar position, remaining time, phase,
 * page counter and the rows that describe an image. Those rules are tested on the session state of
 * the fixture, while the time estimate is a separate object fed with tick counts. It is used in a
 * fixed order: Start, StartImage, Expect for the images to come, then Remaining. Remaining also
 * takes in the progress it is given, so later results in a test depend on the earlier calls.
 */
#include "session/ProgressRules.h"

#include "ids/Controls.h"
#include "ids/Strings.h"
#include "session/TimeEstimate.h"
#include "support/library/AppTest.h"

#include <algorithm>

using ProgressRules = AppTest;

TEST_F(ProgressRules, TheBarEndsOnlyPastTheLastStepAndSurvivesLongImages)
{
    EXPECT_EQ(GetBarPosition(5, 1), std::nullopt);
    EXPECT_EQ(GetBarPosition(0, 100), 0);
    EXPECT_EQ(GetBarPosition(99, 100), kBarEnd - 1);
    EXPECT_EQ(GetBarPosition(100, 100), kBarEnd);
    // Just under half, so rounding down gives one step less than the middle. Counts this large
    // would overflow 32 bits when multiplied by the bar's length.
    EXPECT_EQ(GetBarPosition(2'000'000'000, 4'000'000'001), kBarEnd / 2 - 1);
}

TEST_F(ProgressRules, RemainingTimeIsRoundedUpToMinutes)
{
    // The limits are tested on both sides: 60,000 ms is one minute and 60,001 already two;
    // 3,600,000 is 60 minutes, and one more is over an hour.
    const std::pair<std::optional<double>, std::wstring> cases[] = {
        {std::nullopt, L""},      {59'999, L"Less than a minute"}, {60'000, L"About 1 min"},
        {60'001, L"About 2 min"}, {3'600'000, L"About 60 min"},    {3'600'001, L"More than an hour"},
    };
    for (const auto& [milliseconds, text] : cases)
        EXPECT_EQ(FormatRemainingTime(milliseconds), text);
}

TEST_F(ProgressRules, PhaseAndCounterFollowTheSource)
{
    // Thumbnails make a batch on the platen but not on film. A continuous run and the feeder count
    // pages without a total.
    const struct
    {
        std::uint16_t source;
        bool thumbnails;
        bool continuous;
        Phase phase;
        std::wstring counter;
    } cases[] = {
        {kSourcePlaten, false, false, Phase::Scanning, L"Image 2 of 3"},
        {kSourcePlaten, true, false, Phase::ScanningBatch, L"Image 2 of 3"},
        {kSourcePlaten, false, true, Phase::Scanning, L"Page 2"},
        {kSourceFilm, true, false, Phase::Scanning, L"Film frame 2 of 3"},
        {kSourceFilm, false, true, Phase::Scanning, L"Page 2"},
        {kSourceFeederTwoSided, false, false, Phase::ScanningBatch, L"Page 2"},
    };
    m_stat.m_areaCount = 3;
    m_config.SetAllAreasChecked(true);
    for (const auto& entry : cases)
    {
        m_stat.m_sourceFlags = entry.source;
        m_stat.m_thumbnailView = entry.thumbnails;
        m_stat.m_continuousRun = entry.continuous;
        EXPECT_EQ(ResolveScanPhase(m_config, false), entry.phase) << &entry - cases;
        EXPECT_EQ(FormatPageCount(m_config, 2), entry.counter) << &entry - cases;
    }

    m_stat.m_useSizeFrame = TRUE;
    m_stat.m_scanKind = ScanKind::DetectSingle;
    EXPECT_EQ(ResolveScanPhase(m_config, true), Phase::Previewing);
}

TEST_F(ProgressRules, ALateFeederPageShowsTheOutputSizeOfItsSide)
{
    m_stat.m_sourceFlags = kSourceFeederTwoSided;
    m_stat.m_areaCount = 2;
    m_config.m_areas[1].m_outputSizeId = IDS_SIZE_A5;
    // Image 99 is far beyond the two areas; being odd, it is a back side and takes its size from
    // area 1.
    const SettingRows rows = DescribeImage(m_config, 99);
    const auto row = std::ranges::find(rows, IDC_ROW_RESOLUTION, &SettingRow::valueId);
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(row->value, L"A5");
    EXPECT_EQ(row->labelTextId, IDS_ROW_OUTPUT_SIZE);
}

TEST_F(ProgressRules, AnImageCostsItsDeviceLinesAtTheMeasuredRate)
{
    m_device.m_resolutions = {300, 600, 1200};
    m_device.m_resolutions2 = {300, 900};
    m_stat.m_scanRates = {1000, 2000, 4000};
    m_config.GetArea().m_loadFactor = kUnitLoadFactor * 5 / 2;
    m_config.GetArea().m_levelB = CorrectionLevel::Low;
    SCAN_PARAM param{};
    param.m_scanResolution = param.m_outputResolution = 400;
    param.m_pixelHeight = 1000;

    // 400 dpi is not in the device's list, so 600 is used: 1000 lines become 1500, at 2 each. The
    // load of 2.5 counts as 2 in scan, giving 6000, and in full in exactScan, giving 7500. The
    // second list leads to 900 dpi and 2250 lines.
    const ImageCost cost = ComputeImageCost(m_config, 0, param);
    EXPECT_EQ(cost.scan, 2 * 1500 * 2);
    EXPECT_EQ(cost.exactScan, 2.5 * 1500 * 2);
    EXPECT_EQ(cost.dust, 6 * 2250 * 2);

    m_device.m_resolutions.clear();
    param.m_scanResolution = 0;
    EXPECT_EQ(ComputeImageCost(m_config, 0, param).scan, 0);
}

TEST(TimeEstimate, ThePaceOfOneImageCorrectsThoseStillToCome)
{
    constexpr DWORD kStart = 0xFFFF'F000; // The tick count wraps during the scan.
    TimeEstimate estimate;
    estimate.Start(3, 18'000, kStart);
    EXPECT_EQ(estimate.Remaining({}, kStart), std::nullopt);

    estimate.StartImage(kStart);
    estimate.Expect(0, {.scan = 10'000});
    estimate.Expect(2, {.scan = 20'000});
    EXPECT_EQ(estimate.Remaining({0, 0, 1000, kStart}, kStart), 30'000)
        << "no long corrections, no extra time";
    // The first progress was seen late, a quarter into the image; the pace counts from there.
    EXPECT_EQ(estimate.Remaining({0, 250, 1000, kStart + 2500}, kStart + 2500), 30'000 - 2500);
    // The tick count wrapped 4096 ms after the start. This quarter took 2600 ms instead of 2500,
    // too little to change the pace.
    EXPECT_EQ(estimate.Remaining({0, 500, 1000, kStart + 5100}, kStart + 5200), 30'000 - 5200)
        << "within the tolerance";
    // From 2500 to 12,500 half an image took 10,000 ms instead of 5000, so the 30,000 in all
    // become 60,000.
    EXPECT_EQ(estimate.Remaining({0, 750, 1000, kStart + 12'500}, kStart + 12'600), 60'000 - 12'600);
    EXPECT_EQ(estimate.Remaining({0, 990, 1000, kStart + 90'000}, kStart + 90'000), 0);
}

// Each image: its infrared pass 2 s, its visible pass 6 s, then its long corrections 18 s.
TEST(TimeEstimate, TheLongCorrectionsOfAnImageCountOnce)
{
    constexpr ImageCost kCost{.scan = 6000, .dust = 2000, .hasDustPass = true, .exactScan = 6000};
    TimeEstimate estimate;
    estimate.Start(2, 18'000, 0);
    estimate.StartImage(0);
    estimate.Expect(0, kCost);
    estimate.Expect(1, kCost);
    EXPECT_EQ(estimate.Remaining({0, 0, 1000}, 0), 2 * 26'000);
    EXPECT_EQ(estimate.Remaining({0, 100, 1000}, 1000), 2 * 26'000 - 1000) << "in the infrared pass";
    EXPECT_EQ(estimate.Remaining({0, 201, 1000}, 2000), 2 * 26'000 - 2000);
    EXPECT_EQ(estimate.Remaining({0, 550, 1000}, 5000), 2 * 26'000 - 5000) << "in the visible pass";
    // The first image and its corrections drop out; 26,000 ms remain for the second.
    estimate.StartImage(26'000);
    EXPECT_EQ(estimate.Remaining({1, 100, 1000}, 27'000), 26'000 - 1000) << "in the next infrared pass";
}

TEST(TimeEstimate, TheInfraredPassIsTimedApart)
{
    TimeEstimate estimate;
    estimate.Start(kUnlimitedImages, 0, 0);
    estimate.StartImage(0);
    estimate.Expect(0, {.scan = 6000, .dust = 2000, .hasDustPass = true, .exactScan = 8000});
    // Half the infrared pass took 4000 ms, so the pass is now put at 8000 instead of 2000; the
    // visible pass stays at 8000.
    EXPECT_EQ(estimate.Remaining({0, 100, 1000}, 4000), 8000 + 8000 - 4000);
    EXPECT_EQ(estimate.Remaining({0, 201, 1000}, 8000), 16'000 - 8000);
    // The visible pass is timed from 8000 on and now put at 24,000.
    EXPECT_EQ(estimate.Remaining({0, 550, 1000}, 20'000), 8000 + 24'000 - 20'000);
}
