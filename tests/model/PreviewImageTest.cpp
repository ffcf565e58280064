/*
 * Checks how preview images are stored, moved and looked up, how the zoom box is chosen, and that
 * an image can be copied while another thread resizes it. PrepareDibImage gives an image its place
 * and size, PutDibLine then fills its rows, and the colour lookups read them back from a point on
 * the document. The images hang on the fixture's configuration, so the flags and area count set
 * there decide which of them a lookup sees.
 */
#include "model/PreviewImage.h"

#include "base/AppState.h"
#include "model/Configuration.h"
#include "model/Geometry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace
{
// With the base resolution of 75 dpi this makes 19200 units an inch.
constexpr int kPixel = 256; // At the base resolution.

RECT Pixels(LONG left, LONG top, LONG right, LONG bottom)
{
    return {left * kPixel, top * kPixel, right * kPixel, bottom * kPixel};
}

/// Makes a grey image of one level.
void Paint(DIB_IMAGE& image, const RECT& rect, uint8_t level)
{
    // This has to come first, as it sets the width and height that the loop reads.
    PrepareDibImage(image, rect, 8, 1);
    for (int n = 0; n < image.m_height; ++n)
        PutDibLine(std::vector(image.m_width, level), image, n);
}

// m_preview refers into the object that m_config owns, so m_config must stay declared before it.
class PreviewImage : public testing::Test
{
protected:
    PreviewImage()
    {
        m_config->m_deviceInfo.m_baseResolution = 75;
        m_config->m_deviceInfo.m_sourceRects[SourceArea::Platen] = Pixels(0, 0, 600, 900);
        m_config->m_stat.m_thumbnailView = FALSE;
    }

    // The point is in whole pixels of the document, not of the image: (13, 23) finds the last
    // pixel of an image placed at (10, 20).
    int ColorAt(int x, int y) const { return GetPreviewColor(*m_config, x, y, kAllAreas, true, true); }

    AppState m_app;
    std::unique_ptr<CConfiguration> m_config = std::make_unique<CConfiguration>();
    DIB_IMAGE& m_preview = m_config->m_previewImage;
};

TEST_F(PreviewImage, LinesAreStoredByTheirDepthAndAlwaysCounted)
{
    PrepareDibImage(m_preview, Pixels(0, 0, 9, 2), 1, 1);
    // The highest bit is the leftmost pixel, so these two bytes set pixels 0 and 8 of the nine.
    PutDibLine(std::vector<uint8_t>{0x80, 0x80}, m_preview, 0);
    // The image has rows 0 and 1. Row 2 is not stored, but it still counts as a line done.
    PutDibLine(std::vector<uint8_t>{0xFF, 0xFF}, m_preview, 2);
    EXPECT_EQ((std::vector{ColorAt(0, 0), ColorAt(1, 0), ColorAt(8, 0), ColorAt(0, 1), ColorAt(9, 0)}),
              (std::vector{0xFFFFFF, 0, 0xFFFFFF, 0, kNoColor}));
    EXPECT_EQ(m_preview.m_linesDone, 2);

    PrepareDibImage(m_preview, Pixels(0, 0, 9, 2), 16, 3);
    // Three bytes make the first pixel; the fourth is not enough for another, which stays black.
    PutDibLine(std::vector<uint8_t>{1, 2, 3, 4}, m_preview, 1); // A line that is too short.
    EXPECT_EQ((std::vector{ColorAt(0, 1), ColorAt(1, 1), ColorAt(0, 0)}), (std::vector{0x010203, 0, 0}));
    EXPECT_EQ(m_preview.m_bits[0], 3) << "bottom-up, blue first";
    // Nine pixels of three bytes are 27, padded to 28, times two rows. Asking for 16 bits does not
    // make the stored pixels larger.
    EXPECT_EQ(m_preview.m_dataSize, 56);
}

TEST_F(PreviewImage, AnImageOfTheSameSizeOnlyMovesAndAnImpossibleOneHasNoPixels)
{
    Paint(m_preview, Pixels(0, 0, 4, 4), 7);
    const DIB_IMAGE copy = m_preview;
    // The new place is also 4 by 4 pixels, so the old pixels stay and just the count of lines
    // starts again.
    PrepareDibImage(m_preview, Pixels(10, 20, 14, 24), 8, 1);
    EXPECT_EQ(ColorAt(13, 23), 0x070707);
    EXPECT_EQ(m_preview.m_linesDone, 0);

    // The first rectangle is inside out, the second would need terabytes. Writing a line to either
    // must do nothing.
    for (const RECT& rect : {Pixels(4, 4, 0, 0), Pixels(0, 0, 1000000, 1000000)})
    {
        PrepareDibImage(m_preview, rect, 8, 1);
        PutDibLine(std::vector<uint8_t>(4), m_preview, 0);
        EXPECT_FALSE(m_preview.HasPixels());
    }
    // The copy owns its pixels, so what happened to the preview since has not touched them.
    EXPECT_EQ(copy.Row(3).back(), 7);
}

TEST_F(PreviewImage, TheLaterAreaWinsAndThumbnailsFallBack)
{
    Paint(m_preview, Pixels(0, 0, 600, 900), 1);
    m_config->m_stat.m_areaCount = 2;
    Paint(m_config->m_areas[0].m_frameImage, Pixels(0, 0, 20, 20), 2);
    Paint(m_config->m_areas[0].m_thumbImage, Pixels(100, 100, 150, 150), 5);
    Paint(m_config->m_areas[1].m_frameImage, Pixels(10, 10, 30, 30), 3);
    Paint(m_config->m_areas[1].m_frameInputImage, Pixels(10, 10, 30, 30), 4);
    // Point 15 lies in the frames of both areas, 40 in neither. The thumbnail is 50 pixels wide
    // and is searched from the corner of the document, not from its own place at 100, so 40 hits
    // it and 60 does not.
    const auto pick = [&](int at, int area, bool output) {
        return GetColorAtPoint(*m_config, {at * kPixel, at * kPixel}, area, output);
    };
    EXPECT_EQ(pick(15, kAllAreas, true), 0x030303);
    EXPECT_EQ(pick(15, kAllAreas, false), 0x040404);
    EXPECT_EQ(pick(15, 0, true), 0x020202);
    EXPECT_EQ(pick(40, 0, true), kNoColor);
    m_config->m_stat.m_thumbnailView = TRUE;
    EXPECT_EQ(pick(40, 0, true), 0x050505);
    EXPECT_EQ(pick(60, 0, true), kNoColor);
    EXPECT_EQ(pick(60, kAllAreas, true), 0x010101);
}

TEST_F(PreviewImage, TheGridIsTurnedLikeItsArea)
{
    PrepareDibImage(m_preview, Pixels(0, 0, 600, 900), 8, 3);
    PutDibLine(std::vector<uint8_t>{0, 0, 1, 0, 0, 2}, m_preview, 0);
    PutDibLine(std::vector<uint8_t>{0, 0, 3, 0, 0, 4}, m_preview, 1);
    // The grid is centred on the first pixel, so its top row and left column fall outside the
    // image and read as 0. Turned right, the left column read upwards becomes the top row.
    EXPECT_EQ(GetColorGrid({3, 3}, *m_config, {0, 0}, 0), (std::vector{0, 0, 0, 0, 1, 2, 0, 3, 4}));
    m_config->GetArea().m_orientation = ORIENTATION_RIGHT;
    EXPECT_EQ(GetColorGrid({3, 3}, *m_config, {0, 0}, 0), (std::vector{0, 0, 0, 3, 1, 0, 4, 2, 0}));
}

TEST_F(PreviewImage, ZoomingWidensClipsAndChoosesAResolution)
{
    // The first frame grows by a tenth of its width on each side, from 1000 to 1200, and its
    // height of 100 goes up to 400 about the same centre. The second would start below zero and is
    // cut there. The last lies beyond the 600 pixels of the platen and gives no zoom.
    const std::tuple<RECT, RECT, int> cases[] = {{{5000, 5000, 6000, 5100}, {4900, 4850, 6100, 5250}, 600},
                                                 {{0, 0, 50000, 50000}, {0, 0, 55000, 55000}, 300},
                                                 {Pixels(0, 0, 600, 900), Pixels(0, 0, 600, 900), 75},
                                                 {Pixels(700, 0, 710, 10), {}, 0}};
    const STAT_BLOCK& stat = m_config->m_stat;
    for (const auto& [frame, box, dpi] : cases)
    {
        m_config->GetArea().m_quad = QuadFromRect(frame);
        ComputeZoomRect(*m_config);
        EXPECT_EQ(QuadFromRect(stat.m_zoomRect), QuadFromRect(box));
        EXPECT_EQ(stat.m_zoomResolution, dpi);
        EXPECT_EQ(stat.m_zoomed != FALSE, dpi != 0);
        // A second call switches the zoom off again, and leaves it off where there was none.
        ComputeZoomRect(*m_config);
        EXPECT_TRUE(!stat.m_zoomed && IsRectEmpty(&stat.m_zoomRect));
    }
}

TEST_F(PreviewImage, APainterNeverSeesASizeWithoutItsPixels)
{
    std::atomic<bool> done = false;
    std::thread worker([&] {
        for (int round = 0; round < 2000; ++round)
            PrepareDibImage(m_preview, Pixels(0, 0, 1 + round % 2 * 599, 100), 8, 3);
        done = true;
    });
    int torn = 0;
    while (!done)
    {
        // The lock covers the whole copy, so that its size and pixels belong together. It is
        // released at the end of each turn.
        const ImageLock lock;
        const DIB_IMAGE copy = m_preview;
        torn += copy.HasPixels() != (copy.m_width > 0) ||
                copy.m_dataSize != DibRowSize(copy.m_width) * copy.m_height;
    }
    worker.join();
    EXPECT_EQ(torn, 0);
}
} // namespace
