// The parameter blocks, the preview workers, and the pictures that are composed from what they fetch.
#include "ids/Controls.h"
#include "model/Geometry.h"
#include "session/ParamBlocks.h"
#include "session/PreviewComposition.h"
#include "session/SessionTest.h"
#include "session/workers/PreviewWorkers.h"
#include "session/workers/Worker.h"

#include <algorithm>
#include <functional>

namespace
{
using Blocks = SessionTest;

// Takes edges, not sizes: Inches(1, 2, 5, 4) is 4 inches wide and 2 high.
QUAD Inches(int left, int top, int right, int bottom)
{
    return QuadFromRect(
        {left * kUnitsPerInch, top * kUnitsPerInch, right * kUnitsPerInch, bottom * kUnitsPerInch});
}

CRect RectOf(const DEVICE_RECT& rect)
{
    return {CPoint(rect.m_x, rect.m_y), CSize(rect.m_width, rect.m_height)};
}

/// A bitmap whose pixels can be looked at.
struct Picture
{
    CSize Size() const
    {
        BITMAP info{};
        GetObjectW(bitmap, sizeof info, &info);
        return {info.bmWidth, info.bmHeight};
    }

    /// In the middle of one of 4 x 4 patches.
    COLORREF Patch(int column, int row) const
    {
        // The centre of column c is at (2c + 1) / 8 of the width: column 1 of 800 pixels gives
        // 300, halfway between 200 and 400. The centre stays clear of the patch edges.
        const CSize size = Size();
        return GetPixel(CMemoryDC(nullptr, bitmap), size.cx * (2 * column + 1) / 8,
                        size.cy * (2 * row + 1) / 8);
    }

    CBitmap bitmap;
};

class Preview : public SessionTest
{
protected:
    // Leaves a finished preview of the 4 x 4 chart in m_config. A failed ASSERT ends just this
    // helper, not the test that called it.
    void PreviewChart()
    {
        Start(sim::Flatbed(), {.platen = sim::OnPlaten::Chart});
        m_stat.m_uiMode = UiMode::Advanced;
        m_config.SetDocumentCategory(DocumentCategory::None);
        ASSERT_TRUE(RunPreviewScan(nullptr, PreviewKind::Plain));
    }

    Picture Compose(int area = kCurrentArea) { return {ComposePreviewBitmap(m_config, area)}; }
};
} // namespace

TEST_F(Blocks, AScanCarriesItsAreasSizeAndResolution)
{
    Start();
    m_config.SetAreaQuad(Inches(1, 2, 5, 4));
    m_config.SetResolution(300);
    m_config.SetScale(2.0);
    // Scaling by 2 doubles the scan resolution to 600 while the output stays at 300. The 4 x 2
    // inch area becomes 2400 x 1200 pixels, which at three bytes a pixel is 8.24 MiB, kept as 8.
    const SCAN_PARAM param = BuildScanParam(m_config, 0);
    EXPECT_EQ(param.m_scanResolution, 600);
    EXPECT_EQ(param.m_outputResolution, 300);
    EXPECT_EQ(CSize(param.m_pixelWidth, param.m_pixelHeight), CSize(2400, 1200));
    EXPECT_EQ(param.m_dataMiB, 8);
    EXPECT_EQ(RectOf(param.m_docRect), CRect(QuadBoundingRect(Inches(1, 2, 5, 4))));
    EXPECT_EQ(CPoint(param.m_image.m_quad.m_bottomLeft), CPoint(kUnitsPerInch, 4 * kUnitsPerInch));
}

TEST_F(Blocks, TheKindOfScanDecidesWhatTheDevicePassesOver)
{
    Start(sim::Office());
    m_stat.m_areaCount = 2;
    m_config.SetAreaQuad(Inches(1, 1, 3, 2), 0);
    m_config.SetAreaQuad(Inches(4, 5, 6, 8), 1);
    // 0.08 inch, added on each side of a multi-document pass.
    const int margin = 6 * kUnitsPerInch / 75;
    const CRect second = QuadBoundingRect(Inches(4, 5, 6, 8));
    const CRect both = QuadBoundingRect(Inches(1, 1, 6, 8));
    const CRect bed(CPoint(), CRect(m_config.GetSizeRect(IDS_SIZE_DETECTION_AREA)).Size());
    const int letter = CRect(m_config.GetSizeRect(IDS_SIZE_LETTER)).Width();
    // Half of what the feeder area is wider than a letter page, so the page lies centred in it.
    const int strip = (CRect(m_config.GetSizeRect(IDS_SIZE_FEEDER_AREA)).Width() - letter) / 2;

    // Area 1 is asked for in each case. A multi-document pass covers both areas, but its area
    // transfer only the one; by area, the pass covers that area plus the margin. Detection takes
    // the whole bed. A detected feeder page takes its sides from the letter width and its top and
    // bottom from the area. Film frames give an empty rectangle.
    const std::tuple<ScanKind, ScanStep, CRect> cases[] = {
        {ScanKind::AutoCrop, ScanStep::DevicePass, second},
        {ScanKind::MultiDocument, ScanStep::DevicePass, both.Inflated(margin, margin)},
        {ScanKind::MultiDocumentByArea, ScanStep::DevicePass, second.Inflated(margin, margin)},
        {ScanKind::MultiDocument, ScanStep::AreaTransfer, second},
        {ScanKind::DetectMulti, ScanStep::DevicePass, bed},
        {ScanKind::FeederDetected, ScanStep::DevicePass, {strip, second.top, strip + letter, second.bottom}},
        {ScanKind::FilmFrames, ScanStep::DevicePass, {}},
    };
    for (const auto& [kind, step, expected] : cases)
    {
        m_stat.m_scanKind = kind;
        EXPECT_EQ(RectOf(BuildScanParam(m_config, 1, step).m_docRect), expected) << static_cast<int>(kind);
    }
}

TEST_F(Blocks, CorrectionsAreDroppedWhereTheyDoNotApplyButNotForAHostsScan)
{
    Start();
    CAreaSetting& area = m_config.GetArea();
    area.m_levelA = CorrectionLevel::High; // Needs a preview.
    area.m_switchD = 1;
    area.m_tone.m_threshold = 77;
    const auto options = [&](ImageUse use) { return BuildImageParam(m_config, 0, use).m_options; };

    // There is no preview yet, so the scan drops m_levelA and keeps the other two.
    EXPECT_EQ(options(ImageUse::Scan).m_levelA, CorrectionLevel::None);
    EXPECT_EQ(options(ImageUse::Scan).m_switchD, 1);
    EXPECT_EQ(options(ImageUse::Scan).m_threshold, 77);
    // A preview drops even those; its threshold falls back to 128.
    EXPECT_EQ(options(ImageUse::Preview).m_switchD, 0);
    EXPECT_EQ(options(ImageUse::Preview).m_threshold, 128);
    // With m_noUI set, the correction is passed on as it is, preview or not.
    theApp.m_noUI = true;
    EXPECT_EQ(options(ImageUse::Scan).m_levelA, CorrectionLevel::High);
}

TEST_F(Blocks, ColourProfilesGetANeutralTone)
{
    Start();
    m_config.SetBrightnessContrast(ToneControl::Brightness, kMasterChannel, 200);
    EXPECT_EQ(BuildImageParam(m_config, 0, ImageUse::Scan).m_tone.m_brightness[kMasterChannel], 200);
    // Once profiles are in use, the block carries the neutral 128 instead of the 200 set above.
    m_config.SetColorMatchMode(ColorMatchMode::Profiles);
    EXPECT_EQ(BuildImageParam(m_config, 0, ImageUse::Scan).m_tone.m_brightness[kMasterChannel], 128);
}

TEST_F(Blocks, OnlyTheBackOfASheetIsTurned)
{
    Start(sim::Office());
    m_stat.m_sourceFlags = kSourceFeederTwoSided;
    // Area 0 is the front, and this adds area 1 for the back.
    m_config.MakeBackSideArea();
    const auto orientation = [&](int area) {
        return BuildImageParam(m_config, area, ImageUse::Scan).m_orientation;
    };
    EXPECT_EQ(orientation(0), ORIENTATION_UPRIGHT);
    EXPECT_EQ(orientation(1), ORIENTATION_HALF_TURN);
    m_config.GetArea(1).m_backSideTurn = kBackSideTurned;
    EXPECT_EQ(orientation(1), ORIENTATION_UPRIGHT);
}

TEST(ToneParam, CurvePointsAreOrderedAndUnusableOnesLeftOut)
{
    TONE_SETTING tone = NeutralTone();
    // The count of 6 shuts out {7, 7}. Of the two points at 40 the first wins, and 300 and 256 lie
    // beyond 255, so three remain. Sorted by x they are 0, 40 and 255, with y 5, 1 and 250.
    tone.m_curvePoints[kRedChannel] = {{{255, 250}, {40, 1}, {0, 5}, {40, 2}, {300, 0}, {90, 256}, {7, 7}}};
    tone.m_curvePointCount[kRedChannel] = 6;
    const TONE_PARAM param = BuildToneParam(tone);
    ASSERT_EQ(param.m_curvePointCount[kRedChannel], 3);
    const auto& points = param.m_curvePoints[kRedChannel];
    EXPECT_EQ((std::vector<int>{points[0].y, points[1].y, points[2].y}), (std::vector{5, 1, 250}));
}

TEST(RepaintRect, ThePictureFillsFromWhereTheDeviceStarts)
{
    const CRect client(0, 0, 100, 200);
    // Five of ten lines fill half the client, measured along the direction the picture grows in:
    // down, up, to the right or to the left. The strip in `before` is already painted and is left
    // out, so the mirrored case runs from 20 to 100.
    const std::tuple<int, CRect, CRect> cases[] = {
        {ORIENTATION_MIRRORED, {0, 0, 100, 20}, {0, 20, 100, 100}},
        {ORIENTATION_HALF_TURN, {0, 180, 100, 200}, {0, 100, 100, 180}},
        {ORIENTATION_LEFT, {0, 0, 10, 200}, {10, 0, 50, 200}},
        {ORIENTATION_RIGHT, {90, 0, 100, 200}, {50, 0, 90, 200}},
    };
    for (const auto& [orientation, before, after] : cases)
        EXPECT_EQ(GetRepaintRect(client, 10, before, 5, orientation), after) << orientation;
}

TEST_F(Preview, IsShownInEveryOrientation)
{
    PreviewChart();
    const CSize size(m_config.m_previewImage.m_width, m_config.m_previewImage.m_height);
    for (int orientation = 0; orientation < kOrientationCount; ++orientation)
    {
        m_config.GetArea().m_orientation = static_cast<std::uint8_t>(orientation);
        const Picture picture = Compose();
        // Patch (0, 1) lies on no axis of symmetry of the grid, so two different orientations
        // never put it in the same place.
        const POINT patch = OrientPixel(orientation, {0, 1}, {4, 4});
        EXPECT_EQ(picture.Size(), CSize(OrientSize(orientation, size)));
        EXPECT_EQ(picture.Patch(patch.x, patch.y), sim::ChartColor(0, 1)) << orientation;
    }
}

TEST_F(Preview, ItsDigestChangesWithEverythingThatIsShownAndNothingElse)
{
    PreviewChart();
    m_config.SetAreaQuad(Inches(2, 0, 4, 3));
    ASSERT_TRUE(RunThumbnailScan(nullptr));
    const auto digest = [&] { return DigestPreviewBitmap(m_config, kCurrentArea); };
    const PreviewDigest first = digest();
    EXPECT_EQ(first.size, Compose().Size());
    // Neither the resolution nor the selection is part of the picture.
    m_config.SetResolution(600);
    m_config.GetArea().m_selected = !m_config.GetArea().m_selected;
    EXPECT_EQ(digest(), first);

    DIB_IMAGE& preview = m_config.m_previewImage;
    DIB_IMAGE& frame = m_config.GetArea().m_frameImage;
    // Each change stays in place and is compared with the digest just before it. Flipping the
    // lowest bit of one byte is the smallest change a picture can have. The view comes last
    // because the check after the loop depends on it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"a pixel of the preview", [&] { preview.m_bits[preview.m_dataSize / 2] ^= 1; }},
        {"the last pixel of a frame's image", [&] { frame.m_bits[frame.m_dataSize - 1] ^= 1; }},
        {"where a frame's image lies", [&] { ++frame.m_left; }},
        {"the lines received", [&] { --preview.m_linesDone; }},
        {"the orientation", [&] { m_config.GetArea().m_orientation = ORIENTATION_MIRRORED; }},
        {"the view", [&] { m_stat.m_thumbnailView = TRUE; }},
    };
    for (const auto& [change, make] : changes)
    {
        const PreviewDigest before = digest();
        make();
        EXPECT_NE(digest(), before) << change;
    }
    // The thumbnail view is still on, and without a thumbnail there is nothing to compose, so the
    // digest is empty.
    FreeDibImage(m_config.GetArea().m_thumbImage);
    EXPECT_EQ(digest(), PreviewDigest{});
}

TEST_F(Preview, OnlyChangedAreasAreFetchedAndLaidOverIt)
{
    PreviewChart();
    m_config.SetAreaQuad(Inches(2, 0, 4, 3));
    m_config.SetBrightnessContrast(ToneControl::Brightness, kMasterChannel, 220);
    ASSERT_TRUE(RunThumbnailScan(nullptr));

    const CAreaSetting& area = m_config.GetArea();
    // Column 1 lies under the brightened area and column 2 beside it, so just the first may differ
    // from the chart.
    EXPECT_GT(GetGValue(Compose().Patch(1, 0)), GetGValue(sim::ChartColor(1, 0)) + 20);
    EXPECT_EQ(Compose().Patch(2, 0), sim::ChartColor(2, 0));
    EXPECT_TRUE(area.m_frameInputImage.HasPixels());
    EXPECT_NE(area.m_histogramA, area.m_histogramB);

    // Nothing has changed since the last run, so the second one makes just the two calls around
    // the operation and fetches no image.
    m_scanner->ClearCalls();
    ASSERT_TRUE(RunThumbnailScan(nullptr));
    EXPECT_EQ(m_scanner->Codes(), (std::vector{HOST_BEGIN_OPERATION, HOST_SET_OPERATION_STATE}));
}

TEST_F(Preview, CancelledHalfWayLeavesTheRestBlackEvenInsideAnArea)
{
    Start(sim::Flatbed(), {.platen = sim::OnPlaten::Chart});
    // Holds the preview part of the way, so the cancel finds it unfinished but with more than a
    // third of its lines in.
    m_scanner->SetFaults({.heldProgress = 500});
    const test::Script user([&] {
        test::WaitFor(
            [&] { return m_config.m_previewImage.m_linesDone > m_config.m_previewImage.m_height / 3; });
        test::Click(test::WaitForControl(IDCANCEL));
    });
    RunWorker(PreviewThreadProc);
    EXPECT_TRUE(m_stat.m_imageError);

    m_scanner->SetFaults({});
    // The area covers the whole document, including the part that was never received, so its image
    // has to keep the same black part as the preview.
    m_config.SetAreaQuad(m_config.GetDocumentQuad());
    ASSERT_TRUE(RunThumbnailScan(nullptr));
    const DIB_IMAGE& image = m_config.GetArea().m_frameImage;
    EXPECT_EQ(std::ranges::max(image.Row(image.m_height * 3 / 4)), 0);
    EXPECT_NE(Compose().Patch(3, 0), RGB(0, 0, 0));
    EXPECT_EQ(Compose().Patch(0, 3), RGB(0, 0, 0));
}

TEST_F(Preview, EachDetectedFrameGetsAThumbnail)
{
    for (const std::uint16_t source : {kSourcePlaten, kSourceFilm})
    {
        Start(sim::Flatbed(), {.filmFrames = 3});
        m_stat.m_sourceFlags = source;
        m_stat.m_thumbnailView = TRUE;
        ASSERT_EQ(RunWorker(PreviewDetectThreadProc), kWorkerSucceeded);
        // Detection only finds the frames. The areas are made from them here, and the thumbnail
        // worker then needs both the areas and the refresh flag.
        m_config.RebuildAreas(false, false);
        m_stat.m_refreshThumbImages = TRUE;
        ASSERT_EQ(RunWorker(ThumbnailThreadProc), kWorkerSucceeded);

        ASSERT_EQ(m_config.AreaCount(), 3);
        EXPECT_EQ(m_config.CountChangedAreas(), 0);
        const DIB_IMAGE& thumbnail = m_config.GetArea(2).m_thumbImage;
        EXPECT_EQ(Compose(2).Size(), CSize(thumbnail.m_width, thumbnail.m_height));
        EXPECT_NE(Compose(2).Patch(1, 1), Compose(0).Patch(1, 1));
    }
}

TEST_F(Preview, TheDisplayImageLeavesOutTheColourBalanceAtEveryDepth)
{
    for (const auto& [channels, bits] : {std::pair(3, 8), std::pair(1, 8), std::pair(1, 1)})
    {
        PreviewChart();
        m_config.SetColorMode(channels, bits);
        m_config.SetAreaQuad(m_config.GetDocumentQuad());
        m_config.SetColorBalance(1, 220);
        ASSERT_TRUE(RunThumbnailScan(nullptr));

        const Picture picture{BuildAreaDisplayImage(m_config)};
        EXPECT_EQ(picture.Size(), Compose().Size());
        // One bit leaves just black or white, and this patch comes out white.
        EXPECT_EQ(picture.Patch(2, 0), bits == 1 ? RGB(255, 255, 255) : sim::ChartColor(2, 0)) << channels;
    }
}
