#include "model/ConfigurationFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace
{
using AreaList = ConfigurationFixture;

TEST_F(AreaList, IndexNeverLeavesTheArray)
{
    EXPECT_EQ(&config.GetArea(99), &config.m_areas.back());
    stat.m_currentArea = -1;
    EXPECT_EQ(&config.GetArea(), &first);

    MakeAreas(2);
    config.SelectArea(99);
    config.DeleteArea(99);
    config.ReleaseAreaImages(99);
    EXPECT_EQ(stat.m_currentArea, 1);
    EXPECT_EQ(stat.m_areaCount, 2);
}

TEST_F(AreaList, AreaWithoutQuadFollowsTheDocumentSize)
{
    first.m_quad = {};
    EXPECT_EQ(EdgesOf(config.GetAreaQuad()), EdgesOf(kPlaten));
    stat.m_sourceFlags = kSourceFilm;
    EXPECT_EQ(EdgesOf(config.GetAreaQuad()), EdgesOf(kFilmArea));
}

TEST_F(AreaList, SelectingKeepsOneAreaSelectedAndOnTop)
{
    MakeAreas(3);
    config.SelectArea(2);
    config.SelectArea(2, true);
    EXPECT_THAT(Each(&AREA_RECORD::m_selected), ElementsAre(0, 0, 1));
    EXPECT_THAT(Each(&AREA_RECORD::m_frameSerial), ElementsAre(1, 2, 0));

    config.SelectArea(0, true);
    config.SelectArea(2, true);
    EXPECT_EQ(stat.m_currentArea, 0);
    EXPECT_THAT(Each(&AREA_RECORD::m_frameSerial), ElementsAre(0, 2, 1));

    config.SetAreaSelection(0b001, true);
    EXPECT_THAT(Each(&AREA_RECORD::m_selected), ElementsAre(0, 1, 0));
    EXPECT_EQ(stat.m_currentArea, 1);

    config.SelectAllAreas();
    config.SetAreaSelection(0b111, true);
    EXPECT_THAT(Each(&AREA_RECORD::m_selected), ElementsAre(0, 1, 0));
}

TEST_F(AreaList, DeletingMovesTheOthersDownWithTheirImages)
{
    MakeAreas(4);
    stat.m_previewDone = TRUE;
    config.m_areas[3].m_frameImage.Allocate(3, 3);
    config.SetAreaSelection(0b0101, false);
    config.DeleteSelectedAreas();

    EXPECT_THAT(indices, ElementsAre(2, 0));
    EXPECT_THAT(Each(&AREA_RECORD::m_frameSerial), ElementsAre(0, 1));
    EXPECT_EQ(config.m_areas[1].m_quad.m_topLeft.y, 3 * 19200);
    EXPECT_TRUE(config.m_areas[1].m_frameImage.HasPixels());

    config.SelectAllAreas();
    config.DeleteSelectedAreas();
    EXPECT_THAT(Each(&AREA_RECORD::m_hasFrame), ElementsAre(0));
    EXPECT_EQ(EdgesOf(first.m_quad), EdgesOf(kPlaten));
}

TEST_F(AreaList, CountsTheImagesOfAScan)
{
    MakeAreas(3);
    EXPECT_EQ(config.CountAreasToScan(), 3);
    stat.m_thumbnailView = TRUE;
    EXPECT_EQ(config.CountAreasToScan(), 1);
    stat.m_previewDone = TRUE;
    EXPECT_EQ(config.CountAreasToScan(), 0);

    stat.m_continuousRun2 = TRUE;
    EXPECT_EQ(config.CountAreasToScan(), kUnlimitedImages);
    EXPECT_EQ(config.GetAreaIndexForImage(5), 0);
    app.m_manualSession = true;
    EXPECT_EQ(config.GetAreaIndexForImage(5), 5);

    stat.m_sourceFlags = kSourceFeederTwoSided;
    stat.m_maxAreas = 8;
    EXPECT_EQ(config.CountAreasToScan(), 8);
    EXPECT_EQ(config.GetAreaIndexForImage(5), 1);
}

class Detection : public ConfigurationFixture
{
protected:
    Detection()
    {
        stat.m_previewDone = TRUE;
        config.m_detectedQuad = Frame(2560, 2560, 76800, 102400);
        config.m_detectedQuads = {Frame(2560, 2560, 28160, 28160), Frame(25600, 51200, 76800, 102400)};
    }
};

TEST_F(Detection, WholeImageViewFollowsThePreference)
{
    MakeAreas(3);
    stat.m_previewPageOption = FramesOnPreview::Keep;
    config.RebuildPlatenAreas(false);
    EXPECT_THAT(Each(&AREA_RECORD::m_changed), ElementsAre(1, 1, 1));

    stat.m_previewPageOption = FramesOnPreview::Detect;
    config.RebuildPlatenAreas(false);
    EXPECT_EQ(first.m_quad, config.m_detectedQuad);
    EXPECT_THAT(Each(&AREA_RECORD::m_hasFrame), ElementsAre(1));
    EXPECT_THAT(indices, ElementsAre(1, 2));

    config.m_detectedQuad = Frame(0, 0, 2000, 9000);
    config.RebuildPlatenAreas(false);
    EXPECT_EQ(EdgesOf(first.m_quad), EdgesOf(kPlaten));
    EXPECT_FALSE(first.m_hasFrame);
}

TEST_F(Detection, MultiCropGivesEachDocumentAFrameEveryTime)
{
    stat.m_applyToAllAreas = TRUE;
    for (int run = 0; run < 2; ++run)
    {
        config.RebuildPlatenAreas(false);
        EXPECT_THAT(Each(&AREA_RECORD::m_selected), ElementsAre(1, 0));
        EXPECT_EQ(config.m_areas[1].m_quad, config.m_detectedQuads[1]);
        EXPECT_EQ(stat.m_scanKind, ScanKind::MultiDocument);
    }
    config.m_detectedQuads.clear();
    config.RebuildPlatenAreas(false);
    EXPECT_EQ(stat.m_areaCount, 1);
}

TEST_F(Detection, ThumbnailsAreRelativeToTheirFramesAndFollowTheMargin)
{
    stat.m_thumbnailView = TRUE;
    config.RebuildPlatenAreas(false);
    EXPECT_THAT(Each(&AREA_RECORD::m_checked), ElementsAre(1, 1));
    EXPECT_EQ(EdgesOf(config.GetAreaQuad(1)), (Edges{0, 0, 51200, 51200}));

    EXPECT_TRUE(config.SetFrameMargin(FrameMargin::Shrink));
    EXPECT_EQ(EdgesOf(config.GetAreaQuad(1)), (Edges{0, 0, 48640, 48640}));
    EXPECT_TRUE(stat.m_refreshThumbImages);

    stat.m_thumbnailView = FALSE;
    stat.m_previewPageOption = FramesOnPreview::Keep;
    config.RebuildPlatenAreas(false);
    EXPECT_EQ(first.m_quad, config.m_detectedQuad);
    EXPECT_EQ(stat.m_areaCount, 1);
}

TEST_F(Detection, FilmAreasComeFromTheHolderOrTheDetectedFrames)
{
    stat.m_sourceFlags = kSourceFilm;
    stat.m_documentSizeId = IDS_HOLDER_35MM_STRIP;
    first.m_mediaType = MediaType::AutoFilm;
    EXPECT_EQ(config.SetDetectedKind(0x1003), 0x1000);
    EXPECT_EQ(config.m_detectedSizeId, IDS_HOLDER_6X6);

    EXPECT_TRUE(config.RebuildFilmAreas(true));
    EXPECT_THAT(Each(&AREA_RECORD::m_mediaType), ElementsAre(3, 3));
    config.SetSizeSelection(IDS_HOLDER_35MM_STRIP);
    EXPECT_EQ(stat.m_areaCount, 1);

    stat.m_thumbnailView = TRUE;
    EXPECT_FALSE(config.RebuildFilmAreas(false));
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{0, 0, 18176, 27136}));

    for (int n = 0; n < 2; ++n)
        config.AddDetectedFrame(DetectedFrameKind::Film,
                                DEVICE_FRAME{{64, 0}, {6464, 0}, {64, 9600}, {6464, 9600}});
    EXPECT_TRUE(config.RebuildFilmAreas(false));
    EXPECT_THAT(Each(&AREA_RECORD::m_checked), ElementsAre(1, 0));
    EXPECT_EQ(first.m_quad, Frame(0, 0, 6400, 9600));
}

TEST_F(Detection, FramesBeyondTheCapacityAreLeftOut)
{
    config.m_detectedQuads.assign(64, Frame(0, 0, 5120, 5120));
    config.m_detectedFilmQuads = config.m_detectedQuads;
    device.m_holderFrames[0].assign(255, RECT{0, 0, 5120, 5120});
    stat.m_documentSizeId = IDS_HOLDER_35MM_STRIP;
    stat.m_applyToAllAreas = TRUE;
    for (const std::uint16_t source : {kSourcePlaten, kSourceFilm})
        for (const BOOL thumbnails : {FALSE, TRUE})
        {
            stat.m_sourceFlags = source;
            stat.m_thumbnailView = thumbnails;
            config.RebuildAreas(true, false);
            EXPECT_EQ(stat.m_areaCount, kMaxAreas);
        }
    config.BuildAreasFromDetection();
    EXPECT_EQ(stat.m_areaCount, kMaxAreas);
}

TEST_F(Detection, ScanWithoutPreviewBuildsAndDropsItsAreas)
{
    stat.m_thumbnailView = TRUE;
    stat.m_scanKind = ScanKind::DetectMulti;
    config.BuildAreasFromDetection();
    EXPECT_EQ(config.CountAreasToScan(), 2);
    config.DropDetectionForScanKind();
    EXPECT_EQ(stat.m_areaCount, 1);
    EXPECT_TRUE(config.m_detectedQuads.empty());
}

TEST_F(Detection, InterruptedPreviewHasNoDocument)
{
    config.m_previewImage.Allocate(4, 10);
    config.m_previewImage.m_linesDone = 9;
    config.ResetDetection();
    EXPECT_EQ(QuadHeight(config.m_detectedQuad), 0);
    config.m_previewImage.m_linesDone = 10;
    config.ResetDetection();
    EXPECT_EQ(EdgesOf(config.m_detectedQuad), EdgesOf(kPlaten));
}
} // namespace
