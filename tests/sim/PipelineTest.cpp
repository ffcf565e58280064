/*
 * Renders simulated originals through Pipeline and checks the pixels that come out. Render is the
 * one way in: it lays out the platen, takes the lines in order through Read, Adjust and Pack, and
 * gathers the bytes in a Page. RenderChart narrows this to a four by four image, so that a pixel's
 * position is also its patch's column and row. The tests start from Plain and change a few fields
 * of it, so a wrong pixel points to those fields.
 */
#include "source/Pipeline.h"

#include <gtest/gtest.h>

namespace
{

using namespace sim;

const SIZE kPlaten = Flatbed().platen;

IMAGE_PARAM Plain()
{
    return Uncorrected({.m_channels = 3, .m_bitsPerChannel = 8});
}

Page Render(OnPlaten originals, const DEVICE_FRAME& frame, SIZE size, const IMAGE_PARAM& param)
{
    Pipeline pipeline(LayOutPlaten(Flatbed(), originals), frame, size, 50, param);
    // The page's sides come from the pipeline's format and not from size, because some
    // orientations swap them.
    Page page{pipeline.Format()};
    for (int line = 0; line < page.height; ++line)
    {
        // Read brings in the line that Adjust and Pack then work on, so the order matters. Pack's
        // bytes are copied out before the next round begins.
        pipeline.Read(line);
        pipeline.Adjust();
        std::ranges::copy(pipeline.Pack(), std::back_inserter(page.pixels));
    }
    return page;
}

// A pixel for each patch.
Page RenderChart(const IMAGE_PARAM& param)
{
    return Render(OnPlaten::Chart, FrameOf({0, 0, kPlaten.cx, kPlaten.cy}), {4, 4}, param);
}

TEST(Pipeline, CropsAndOrients)
{
    // Three patches by two, from the second of the second row. Each case names the patches at the image's top
    // left and top right.
    const DEVICE_FRAME crop = FrameOf({kPlaten.cx / 4, kPlaten.cy / 4, kPlaten.cx, kPlaten.cy * 3 / 4});
    // In order: unchanged, mirrored left to right, flipped top to bottom, turned by 180 degrees,
    // turned a quarter anticlockwise, flipped about the rising diagonal, turned a quarter
    // clockwise, flipped about the falling diagonal. In the fifth, the crop's top right patch (3,
    // 1) comes to the top left and its bottom right patch (3, 2) to the top right.
    const std::array<std::array<int, 4>, 8> corners{{{1, 1, 3, 1},
                                                     {3, 1, 1, 1},
                                                     {1, 2, 3, 2},
                                                     {3, 2, 1, 2},
                                                     {3, 1, 3, 2},
                                                     {3, 2, 3, 1},
                                                     {1, 2, 1, 1},
                                                     {1, 1, 1, 2}}};
    IMAGE_PARAM param = Plain();
    for (const auto& [leftColumn, leftRow, rightColumn, rightRow] : corners)
    {
        SCOPED_TRACE(int{param.m_orientation});
        // The crop is 3 by 2 patches, so at 30 by 20 a patch covers 10 by 10 pixels. The samples
        // two pixels in from the corners therefore lie inside the corner patches, whichever way
        // the image is turned.
        const Page page = Render(OnPlaten::Chart, crop, {30, 20}, param);
        EXPECT_EQ(page.width, param.m_orientation < 4 ? 30 : 20);
        EXPECT_EQ(page.PixelAt(2, 2), ChartColor(leftColumn, leftRow));
        EXPECT_EQ(page.PixelAt(page.width - 3, 2), ChartColor(rightColumn, rightRow));
        ++param.m_orientation;
    }
}

TEST(Pipeline, PacksEachColorMode)
{
    IMAGE_PARAM param = Plain();
    param.m_bitsPerChannel = 16;
    // Three channels of two bytes make 6 bytes a pixel, and the lines have no padding: 96 bytes in
    // all.
    EXPECT_EQ(RenderChart(param).pixels.size(), 4U * 4 * 6);
    EXPECT_EQ(RenderChart(param).PixelAt(2, 1), ChartColor(2, 1));

    param.m_channels = 1;
    param.m_bitsPerChannel = 8;
    EXPECT_EQ(RenderChart(param).PixelAt(0, 1), RGB(88, 88, 88));

    param.m_bitsPerChannel = 1;
    // The first byte holds the top row's four pixels, the leftmost in the highest bit, and the
    // unused low bits stay 0. A bit is set when the grey reaches the threshold: the dark grey of
    // 85 passes at 85 (0111) but not at 86 (0011), and 200 leaves just the last patch (0001).
    for (const auto& [threshold, greys] : {std::pair{85, 0x70}, {86, 0x30}, {200, 0x10}})
    {
        param.m_options.m_threshold = static_cast<std::uint8_t>(threshold);
        EXPECT_EQ(RenderChart(param).pixels.front(), greys);
    }
}

TEST(Pipeline, AppliesEachToneAdjustmentAsItsCurveShowsIt)
{
    struct Case
    {
        void (*adjust)(TONE_PARAM&);
        // What the chart's dark grey, RGB(85, 85, 85), turns into.
        COLORREF darkGreyBecomes;
    };
    // Index 0 of a setting acts on all three colours, and 1, 2 and 3 on red, green and blue. The
    // grey point's channels average 100, so red moves by 100 - 85 to 100, green by 100 - 115 to
    // 70, and blue stays. The gamma case gives 28, about 255 times the square of 85 / 255.
    const Case cases[] = {
        {[](TONE_PARAM&) {}, RGB(85, 85, 85)},
        {[](TONE_PARAM& tone) { tone.m_brightness[0] = 148; }, RGB(105, 105, 105)},
        {[](TONE_PARAM& tone) { tone.m_contrast[1] = 192; }, RGB(42, 85, 85)},
        {[](TONE_PARAM& tone) { tone.m_shadow[2] = 85; }, RGB(85, 0, 85)},
        {[](TONE_PARAM& tone) { tone.m_midtone[0] = 85; }, RGB(128, 128, 128)},
        {[](TONE_PARAM& tone) { tone.m_colorBalance[3] = 192; }, RGB(85, 85, 128)},
        {[](TONE_PARAM& tone) { std::ranges::fill(tone.m_gamma, 1100); }, RGB(28, 28, 28)},
        {[](TONE_PARAM& tone) {
             tone.m_greyPoint[1] = 85, tone.m_greyPoint[2] = 115, tone.m_greyPoint[3] = 100;
         },
         RGB(100, 70, 85)},
        {[](TONE_PARAM& tone) {
             tone.m_curvePointCount[0] = 3;
             tone.m_curvePoints[0][1] = {85, 140};
             tone.m_curvePoints[0][2] = {255, 255};
         },
         RGB(140, 140, 140)},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(&test - cases);
        IMAGE_PARAM param = Plain();
        test.adjust(param.m_tone);
        const auto curves = ToneCurves(param.m_tone);
        // The rendered pixel and the curves' entries for 85 must both give the expected colour, so
        // the two cannot drift apart.
        EXPECT_EQ(RenderChart(param).PixelAt(1, 0), test.darkGreyBecomes);
        EXPECT_EQ(RGB(curves[1][85], curves[2][85], curves[3][85]), test.darkGreyBecomes);
    }
}

TEST(Pipeline, EveryCorrectionShows)
{
    using enum CorrectionLevel;
    constexpr DocumentCategory kText = DocumentCategory::Document;
    const std::pair<OnPlaten, IMAGE_OPTIONS> cases[] = {
        {OnPlaten::OnePhoto, {.m_percent = 150}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_documentCategory = DocumentCategory::Photo}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_switchC = 1}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_switchD = 1}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_levelA = Low}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_levelBReflective = Low}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_levelC = Low}},
        {OnPlaten::OnePhoto, {.m_percent = 100, .m_levelD = Low}},
        {OnPlaten::Book, {.m_percent = 100, .m_documentCategory = kText, .m_switchB = 1}},
        {OnPlaten::Book, {.m_percent = 100, .m_documentCategory = kText, .m_modeE = EnhanceMode::Document}},
        {OnPlaten::Book, {.m_percent = 100, .m_documentCategory = kText, .m_gutterShadowLevel = Low}},
    };
    for (const auto& test : cases)
    {
        const auto& [originals, options] = test;
        const DEVICE_FRAME frame = LayOutPlaten(Flatbed(), originals).frames.front();
        IMAGE_PARAM param = Plain();
        // The baseline already has the category that the book cases name, so a change there has to
        // come from the case's other option.
        param.m_options.m_documentCategory = originals == OnPlaten::Book ? kText : DocumentCategory::None;
        const Page before = Render(originals, frame, {150, 100}, param);
        // This replaces all the options at once, so a case also has to name the ones it wants
        // kept, such as the 100 percent.
        param.m_options = options;
        EXPECT_FALSE(Render(originals, frame, {150, 100}, param).pixels == before.pixels) << &test - cases;
    }
}

} // namespace
