#include "model/ConfigurationFixture.h"

namespace
{
class Frames : public ConfigurationFixture
{
protected:
    Frames() { Draw(19200, 19200, 57600, 38400); }

    void Draw(LONG left, LONG top, LONG right, LONG bottom)
    {
        config.SetAreaQuad(Frame(left, top, right, bottom));
        first.m_hasFrame = TRUE;
    }
};

TEST_F(Frames, FeederFrameIsCentred)
{
    stat.m_sourceFlags = kSourceFeederOneSided;
    device.m_sourceRects[SourceArea::Feeder].right = 19200;
    Draw(1000, 0, 10600, 5000);
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{4800, 0, 14400, 5000}));
}

TEST_F(Frames, TypedSizeKeepsTheCornerThatIsShownTopLeft)
{
    const struct
    {
        Orientation orientation;
        Edges edges;
    } cases[] = {
        {ORIENTATION_UPRIGHT, {19200, 19200, 25200, 23200}},
        {ORIENTATION_HALF_TURN, {51600, 34400, 57600, 38400}},
        {ORIENTATION_LEFT, {53600, 19200, 57600, 25200}},
        {ORIENTATION_RIGHT, {19200, 32400, 23200, 38400}},
    };
    for (const auto& c : cases)
    {
        Draw(19200, 19200, 57600, 38400);
        first.m_orientation = c.orientation;
        EXPECT_TRUE(config.SetAreaInputSize(false, 6000, 4000));
        EXPECT_EQ(EdgesOf(first.m_quad), c.edges) << int{c.orientation};
    }
}

TEST_F(Frames, TypedSizeKeepsALockedAspectAndTheBounds)
{
    config.ToggleKeepAspect();
    EXPECT_TRUE(config.SetAreaInputSize(false, 140000, 1));
    const Edges resized{19200, 19200, 159200, 89200};
    EXPECT_EQ(EdgesOf(first.m_quad), resized);

    EXPECT_FALSE(config.SetAreaInputSize(true, 1, 80000));
    EXPECT_FALSE(config.SetAreaInputSize(false, 6000, 1));
    first.m_sizeWidth = 0;
    EXPECT_FALSE(config.SetAreaInputSize(false, 20000, 20000));
    EXPECT_EQ(EdgesOf(first.m_quad), resized);
}

TEST_F(Frames, TypedOutputLengthSetsTheScale)
{
    first.m_unit = UNIT_INCH;
    EXPECT_TRUE(config.SetOutputLength(L"5", false));
    EXPECT_EQ(first.m_scale, 2.5);
    first.m_orientation = ORIENTATION_LEFT;
    first.m_unit = UNIT_PIXEL;
    EXPECT_TRUE(config.SetOutputLength(L"900", false));
    EXPECT_EQ(first.m_scale, 3);

    EXPECT_FALSE(config.SetOutputLength(L"", false));
    Draw(100, 100, 100, 100);
    EXPECT_FALSE(config.SetOutputLength(L"900", false));
}

TEST_F(Frames, FixedSizeTakesTheLargestFrameOfItsShape)
{
    EXPECT_TRUE(config.SetOutputSize(IDS_SIZE_640X480));
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{19200, 19200, 44800, 38400}));
    EXPECT_EQ(first.m_unit, UNIT_PIXEL);
    EXPECT_DOUBLE_EQ(first.m_scale, 1.6);
    config.SetResolution(600);
    EXPECT_DOUBLE_EQ(first.m_scale, 0.8);

    // Turned to suit the frame, raised to the least side, and pulled back onto the platen.
    Draw(160128, 0, 163200, 50000);
    config.m_paperOutputSizes.push_back({kFirstPaperUserSizeId, 80000, 2000, UNIT_MM});
    EXPECT_TRUE(config.SetOutputSize(kFirstPaperUserSizeId));
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{160128, 0, 163200, 122880}));

    config.m_paperOutputSizes[0].m_width = 200000;
    EXPECT_FALSE(config.SetOutputSize(kOwnSize));
    EXPECT_FALSE(config.SetOutputSize(kFirstPaperUserSizeId + 5));
    EXPECT_EQ(first.m_outputSizeId, kFirstPaperUserSizeId);

    EXPECT_TRUE(config.SetOutputSize(IDS_SIZE_FREE));
    EXPECT_FALSE(first.m_keepAspect);
    EXPECT_EQ(first.m_scale, 1);
}

TEST_F(Frames, FixedSizeIsCentredInAThumbnail)
{
    stat.m_thumbnailView = stat.m_previewDone = TRUE;
    config.m_detectedQuad = Frame(2560, 2560, 53760, 21760);
    config.SetOutputSize(IDS_SIZE_128X128);
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{16000, 0, 35200, 19200}));
}

TEST_F(Frames, SwappingTheAspectTurnsFrameAndOutput)
{
    EXPECT_FALSE(config.CanSwapAspect());
    config.SetOutputSize(IDS_SIZE_640X480);
    ASSERT_TRUE(config.CanSwapAspect());
    config.SwapAspect();
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{19200, 19200, 38400, 44800}));
    EXPECT_EQ(CSize(config.GetOutputPixels()), CSize(480, 640));
    config.SetResolution(600);
    EXPECT_DOUBLE_EQ(first.m_scale, 0.8);
}

TEST_F(Frames, FrameIsDrawnInToItsContentOrDeleted)
{
    MakeAreas(2);
    content = Frame(5000, 0, 30000, 50000);
    config.FitAreaToContent();
    EXPECT_EQ(searched, Frame(0, 0, 44448, 25248));
    EXPECT_EQ(EdgesOf(first.m_quad), (Edges{5000, 378, 30000, 18822}));

    content = Frame(5000, 0, 6000, 50000);
    config.FitAreaToContent();
    EXPECT_EQ(stat.m_areaCount, 1);
}
} // namespace
