#include "mainwnd/preview/PictureMapping.h"

#include "mainwnd/preview/FrameEditing.h"
#include "model/Geometry.h"
#include "model/PreviewImage.h"
#include "session/PreviewComposition.h"
#include "support/library/AppTest.h"
#include "support/library/Printers.h"
#include "ui/Drawing.h"

#include <array>

namespace
{
constexpr int kDpi = 75;
constexpr int kPixel = kUnitsPerInch / kDpi;

PictureMapping Unscrolled(const CRect& image, int orientation, CSize client)
{
    return {image, kDpi, orientation, client, {{client.cx, client.cx, 0}, {client.cy, client.cy, 0}}};
}

TEST(PictureMapping, FollowsEachOrientationThereAndBack)
{
    // A tenth of the way across and a quarter of the way down the picture.
    const CPoint point(20, 50);
    const CRect image(CPoint(1000, 2000), CSize(400 * kPixel, 200 * kPixel));
    const std::array<CPoint, kOrientationCount> pixels{
        {{40, 50}, {360, 50}, {40, 150}, {360, 150}, {300, 20}, {300, 180}, {100, 180}, {100, 20}}};
    for (int orientation = 0; orientation < kOrientationCount; ++orientation)
    {
        SCOPED_TRACE(orientation);
        const PictureMapping mapping = Unscrolled(image, orientation, {200, 200});
        const CPoint expected =
            image.TopLeft() + CSize(pixels[orientation].x * kPixel, pixels[orientation].y * kPixel);
        EXPECT_EQ(mapping.ToImage(point), expected);
        EXPECT_EQ(mapping.ToClient(expected), point);
        EXPECT_EQ(mapping.ToClient(image), CRect(0, 0, 200, 200));
    }
}

TEST(PictureMapping, HoldsProductsBeyond32Bits)
{
    const CRect image(0, 0, 1000 * kPixel, 2000 * kPixel);
    const PictureMapping mapping{image, kDpi, 0, {1000, 2000}, {{4000, 1000, 3000}, {8000, 2000, 6000}}};
    EXPECT_EQ(mapping.ToImage({1000, 2000}), image.BottomRight());
    EXPECT_EQ(mapping.ToClient(image.BottomRight()), CPoint(1000, 2000));
    EXPECT_EQ(mapping.VisiblePart({1000, 2000}), CRect(750, 1500, 1000, 2000));
}

TEST(PictureMapping, NothingIsMappedOrHitWithoutExtent)
{
    const CRect image(0, 0, kUnitsPerInch, kUnitsPerInch);
    const std::array frames{ShownFrame{0, 0, image}};
    for (const PictureMapping& mapping : {Unscrolled({}, 0, {100, 100}), Unscrolled(image, 0, {0, 100})})
    {
        EXPECT_TRUE(mapping.IsEmpty());
        EXPECT_EQ(mapping.ToImage({5, 5}), CPoint());
        EXPECT_EQ(mapping.ToClient(image), CRect());
        EXPECT_FALSE(HitTestFrames(frames, mapping, {}));
    }
}

TEST(PictureScrolling, StepsByWholePreviewPixelsAndNeverSticks)
{
    struct Case
    {
        int pixels;
        int from;
        unsigned request;
        int to;
    };
    const std::vector<Case> cases{
        {250, 100, SB_LINEDOWN, 104},  {250, 100, SB_LINEUP, 96},      {250, 100, SB_PAGEDOWN, 120},
        {250, 100, SB_PAGEUP, 80},     {250, 100, SB_THUMBTRACK, 332}, {250, 100, SB_TOP, 0},
        {250, 100, SB_BOTTOM, 601},    {250, 0, SB_LINEUP, 0},         {250, 600, SB_PAGEDOWN, 601},
        {250, 100, SB_ENDSCROLL, 100}, {3000, 100, SB_LINEUP, 99},     {10, 100, SB_PAGEDOWN, 200},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScrollPicture({1000, 400, c.from}, c.pixels, c.request, 335), c.to)
            << "request " << c.request << " from " << c.from << " over " << c.pixels;
}

TEST(PictureScrolling, ZoomingKeepsThePointUnderTheCursor)
{
    EXPECT_EQ(ZoomScrollState({400, 400, 0}, 800, 400, 100).position, 100);
    EXPECT_EQ(ZoomScrollState({800, 400, 100}, 1600, 400, 100).position, 300);
    EXPECT_EQ(ZoomScrollState({1600, 400, 1200}, 800, 400, 0).position, 401);
    EXPECT_EQ(ZoomScrollState({1600, 400, 0}, 800, 400, 300).position, 0);
    EXPECT_EQ(ZoomScrollState({}, 800, 400, 300).position, 0);
}

using PictureAgreement = AppTest;

TEST_F(PictureAgreement, ScreenHitTestAndColourPickerMeanTheSameSpot)
{
    constexpr int kRed = 0xFF0000;
    const CRect frame(20 * kPixel, 60 * kPixel, 120 * kPixel, 100 * kPixel);
    const CRect document = m_config.GetSizeRect();
    m_stat.m_thumbnailView = FALSE;
    CAreaSetting& area = m_config.GetArea(0);
    area.m_frameSerial = 0;
    PrepareDibImage(m_config.m_previewImage, document, 8, 3);
    m_config.m_previewImage.m_linesDone = m_config.m_previewImage.m_height;
    PrepareDibImage(area.m_frameImage, frame, 8, 3);
    std::vector<std::uint8_t> line(static_cast<size_t>(area.m_frameImage.m_width) * 3);
    for (size_t red = 0; red < line.size(); red += 3)
        line[red] = 0xFF;
    for (int y = 0; y < area.m_frameImage.m_height; ++y)
        PutDibLine(line, area.m_frameImage, y);

    for (int orientation = 0; orientation < kOrientationCount; ++orientation)
    {
        SCOPED_TRACE(orientation);
        area.m_orientation = static_cast<std::uint8_t>(orientation);
        const CBitmap bitmap = ComposePreviewBitmap(m_config, 0);
        const CMemoryDC screen(nullptr, bitmap);
        const PictureMapping mapping = Unscrolled(document, orientation, GetBitmapSize(bitmap));
        const CRect shown = mapping.ToClient(frame);

        // The outline lies exactly on the outermost pixels of the area's image.
        EXPECT_EQ(::GetPixel(screen, shown.left, shown.top), RGB(255, 0, 0));
        EXPECT_EQ(::GetPixel(screen, shown.right - 1, shown.bottom - 1), RGB(255, 0, 0));
        EXPECT_EQ(::GetPixel(screen, shown.left - 1, shown.top), RGB(0, 0, 0));
        EXPECT_EQ(::GetPixel(screen, shown.right - 1, shown.bottom), RGB(0, 0, 0));

        const std::array frames{ShownFrame{0, 0, frame}};
        for (const int inset : {4, -4})
        {
            const CRect probes = shown.Inflated(-inset, -inset);
            for (const CPoint point : {probes.TopLeft(), probes.BottomRight()})
            {
                EXPECT_EQ(HitTestFrames(frames, mapping, point).has_value(), inset > 0);
                EXPECT_EQ(GetColorAtPoint(m_config, mapping.ToImage(point), 0, true),
                          inset > 0 ? kRed : kNoColor);
            }
        }
        // Whichever corner is the lower right on the screen is the one by which a new frame is drawn out.
        EXPECT_EQ(HitTestFrames(frames, mapping, shown.BottomRight()).value().zone,
                  NewFrameZone(orientation));
    }
}
} // namespace
