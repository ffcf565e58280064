/*
 * Checks how the preview picks a tool, finds the frame under the pointer, chooses cursors, and
 * drags or nudges frames. Zones link the parts: a hit test yields one, a cursor is chosen from it,
 * and a drag takes it and returns the zone the pointer holds afterwards. Frames are kept in image
 * units, while hit tests take client pixels and need a mapping between the two.
 */
#include "mainwnd/preview/FrameEditing.h"

#include "base/Orientation.h"
#include "support/library/Printers.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace
{
// A zone joins a row in the high digit and a column in the low one, with 1 for top or left, 2 for
// the middle and 4 for bottom or right. The top right corner is therefore 0x14.
constexpr HitZone kTopLeft = 0x11, kTop = 0x12, kTopRight = 0x14;
constexpr HitZone kLeft = 0x21, kInside = 0x22, kRight = 0x24;
constexpr HitZone kBottomLeft = 0x41, kBottom = 0x42, kBottomRight = 0x44;

// One client pixel is 256 units.
constexpr PictureMapping kMapping{{0, 0, 25600, 25600}, 75, 0, {100, 100}, {{100, 100, 0}, {100, 100, 0}}};

ShownFrame Frame(int area, int serial, const CRect& pixels)
{
    // The tests give frames in client pixels, and the factor 256 is the scale of kMapping. If one
    // of them changes, the other has to follow.
    return {area, serial, {pixels.left * 256, pixels.top * 256, pixels.right * 256, pixels.bottom * 256}};
}

TEST(FrameEditing, ToolFollowsTheModeAndWhatThereIsToWorkOn)
{
    struct Case
    {
        ToolMode mode;
        std::uint16_t source;
        bool preview;
        int zoomLevel;
        PictureTool tool;
    };
    // Film needs a preview before it can be cropped, the platen does not. The hand needs a zoomed
    // picture, and a mode outside the known ones falls back to the arrow.
    for (const Case& c : std::vector<Case>{
             {ToolMode::Crop, kSourcePlaten, false, 0, PictureTool::Crop},
             {ToolMode::Crop, kSourceFilm, false, 0, PictureTool::Arrow},
             {ToolMode::Crop, kSourceFilm, true, 0, PictureTool::Crop},
             {ToolMode::Hand, kSourcePlaten, true, 0, PictureTool::Arrow},
             {ToolMode::Hand, kSourcePlaten, true, 1, PictureTool::Hand},
             {ToolMode::Zoom, kSourcePlaten, true, 0, PictureTool::Zoom},
             {ToolMode{9}, kSourcePlaten, true, 0, PictureTool::Arrow},
         })
    {
        STAT_BLOCK stat{};
        stat.m_toolMode = c.mode;
        stat.m_sourceFlags = c.source;
        stat.m_previewDone = c.preview;
        stat.m_zoomLevel = c.zoomLevel;
        EXPECT_EQ(ChooseTool(stat), c.tool);
    }
}

TEST(FrameEditing, EdgesAreHitWithinTwoPixels)
{
    // The left edge at 20 is hit from 18 to 22, so 17 misses and 23 is already inside. The same
    // two pixels hold on all sides, and a corner needs both of its edges in reach.
    const std::array frames{Frame(0, 0, {20, 30, 60, 80})};
    for (const auto& [point, zone] : std::vector<std::pair<CPoint, HitZone>>{
             {{18, 28}, kTopLeft},
             {{40, 32}, kTop},
             {{62, 30}, kTopRight},
             {{22, 50}, kLeft},
             {{23, 33}, kInside},
             {{57, 77}, kInside},
             {{58, 50}, kRight},
             {{20, 82}, kBottomLeft},
             {{40, 78}, kBottom},
             {{60, 80}, kBottomRight},
             {{17, 50}, kZoneNone},
             {{63, 50}, kZoneNone},
             {{20, 27}, kZoneNone},
             {{40, 83}, kZoneNone},
         })
    {
        const auto hit = HitTestFrames(frames, kMapping, point);
        EXPECT_EQ(hit ? hit->zone : kZoneNone, zone) << point.x << ',' << point.y;
    }
}

TEST(FrameEditing, AnyEdgeComesBeforeAnInsideAndThenTheTopmostFrame)
{
    // The frames overlap from x = 30 to 50. At (40, 30) both are hit inside and area 1 wins. At
    // (50, 30) the right edge of area 0 beats the inside of area 1. At (40, 10) both top edges are
    // hit, and area 1 wins again.
    const std::array frames{Frame(0, 1, {10, 10, 50, 50}), Frame(1, 0, {30, 10, 90, 90})};
    EXPECT_EQ(HitTestFrames(frames, kMapping, {40, 30}).value().area, 1);
    EXPECT_EQ(HitTestFrames(frames, kMapping, {50, 30}).value().area, 0);
    EXPECT_EQ(HitTestFrames(frames, kMapping, {40, 10}).value().area, 1);
}

TEST(FrameEditing, CursorsAndNewFramesTurnWithThePicture)
{
    // The corner that is bottom right on the screen, given as a zone of the unturned image for
    // each orientation. A new frame is pulled open by it.
    const std::array<HitZone, kOrientationCount> newZone{0x44, 0x41, 0x14, 0x11, 0x41, 0x11, 0x14, 0x44};
    for (int orientation = 0; orientation < kOrientationCount; ++orientation)
    {
        SCOPED_TRACE(orientation);
        // In the other four orientations the diagonals change places, so the two diagonal cursors
        // swap. From orientation 4 on, width and height swap as well, which exchanges the straight
        // cursors.
        const bool sameDiagonal =
            orientation == 0 || orientation == 3 || orientation == 5 || orientation == 7;
        const auto expect = [=](HitZone zone, HitZone opposite, const void* cursor) {
            // The IDC_ cursors are resource numbers in pointer form. Comparing them as bare
            // pointers keeps a failure message from reading them as text.
            EXPECT_EQ(static_cast<const void*>(CursorOfZone(zone, orientation)), cursor);
            EXPECT_EQ(static_cast<const void*>(CursorOfZone(opposite, orientation)), cursor);
        };
        expect(kTopLeft, kBottomRight, sameDiagonal ? IDC_SIZENWSE : IDC_SIZENESW);
        expect(kTopRight, kBottomLeft, sameDiagonal ? IDC_SIZENESW : IDC_SIZENWSE);
        expect(kTop, kBottom, orientation < 4 ? IDC_SIZENS : IDC_SIZEWE);
        expect(kLeft, kRight, orientation < 4 ? IDC_SIZEWE : IDC_SIZENS);
        EXPECT_EQ(NewFrameZone(orientation), newZone[orientation]);
    }
}

constexpr CRect kBounds(0, 0, 160000, 220000);
constexpr CRect kFrame(40000, 50000, 80000, 80000);

struct DragCase
{
    const char* what;
    HitZone zone;
    CPoint to;
    CRect rect;
    // Most drags keep their zone, so a case names this only when the frame is pulled through
    // itself.
    HitZone zoneAfter = zone;
};

void ExpectDrags(std::optional<CSize> shape, const std::vector<DragCase>& cases)
{
    for (const DragCase& c : cases)
    {
        // The pointer starts at (60000, 60000) in every case. An edge follows the target itself,
        // while a move uses the distance from this start: (65000, 58000) shifts the frame by 5000
        // and -2000.
        const FrameDrag drag = DragFrameTo({kFrame, c.zone, {60000, 60000}}, c.to, kBounds, shape);
        EXPECT_EQ(drag.rect, c.rect) << c.what;
        EXPECT_EQ(drag.zone, c.zoneAfter) << c.what;
    }
}

TEST(FrameEditing, DragsAFreeFrame)
{
    // No side gets shorter than 3072 units: a left edge pulled to 79000 stops at 80000 - 3072 =
    // 76928. One unit beyond the right edge the frame flips, starts at 80000 and is held by its
    // right edge. A move past the border stops there and keeps the size.
    ExpectDrags(std::nullopt,
                {
                    {"a corner", kBottomRight, {90000, 95000}, {40000, 50000, 90000, 95000}},
                    {"an edge", kTop, {1000, 20000}, {40000, 20000, 80000, 80000}},
                    {"out of the image", kTopRight, {999999, -500}, {40000, 0, 160000, 80000}},
                    {"up to the other edge", kLeft, {79000, 0}, {76928, 50000, 80000, 80000}},
                    {"just through itself", kLeft, {80001, 0}, {80000, 50000, 83072, 80000}, kRight},
                    {"through itself both ways",
                     kBottomRight,
                     {10000, 20000},
                     {10000, 20000, 40000, 50000},
                     kTopLeft},
                    {"moved", kInside, {65000, 58000}, {45000, 48000, 85000, 78000}},
                    {"moved to the border", kInside, {0, 220000}, {0, 190000, 40000, 220000}},
                });
}

TEST(FrameEditing, DragsAFrameOfFixedShape)
{
    // 8 x 6 inches: its products with these lengths need more than 32 bits.
    ExpectDrags(CSize(153600, 115200),
                {
                    {"a corner, wide", kBottomRight, {120000, 60000}, {40000, 50000, 120000, 110000}},
                    {"a corner, high", kBottomRight, {50000, 110000}, {40000, 50000, 120000, 110000}},
                    {"a corner, cut across", kBottomRight, {50000, 220000}, {40000, 50000, 160000, 140000}},
                    {"a corner, cut down", kTopRight, {160000, 70000}, {40000, 0, 146666, 80000}},
                    {"the top takes the right along", kTop, {0, 20000}, {40000, 20000, 120000, 80000}},
                    {"the left takes the bottom along", kLeft, {60000, 0}, {60000, 50000, 80000, 65000}},
                    {"the bottom takes the right along", kBottom, {0, 65000}, {40000, 50000, 60000, 65000}},
                    {"the smallest", kRight, {40001, 0}, {40000, 50000, 44096, 53072}},
                    {"moved", kInside, {61000, 60000}, {41000, 50000, 81000, 80000}},
                });
}

TEST(FrameEditing, NothingIsDraggedWithoutExtent)
{
    // A shape without width gives no ratio to divide by, so the frame and its zone come back
    // unchanged. Empty bounds have the same effect below, for drags and for arrow keys.
    ExpectDrags(CSize(0, 100), {{"no width", kBottomRight, {90000, 95000}, kFrame}});
    EXPECT_EQ(DragFrameTo({kFrame, kRight, {}}, {1, 1}, {}, std::nullopt).rect, kFrame);
    EXPECT_EQ(NudgeFrame(kFrame, VK_LEFT, 0, {}), kFrame);
}

TEST(FrameEditing, ANewFrameAtTheBorderStaysInsideAndKeepsItsLeastSize)
{
    const CPoint start(159000, 219000);
    // The least size would reach 159000 + 3072 = 162072, past the right border. The frame is
    // pushed back instead, to 160000 - 3072 = 156928, and likewise to 216928 down.
    EXPECT_EQ(DragFrameTo({CRect(start, CSize()), kBottomRight, start}, {159500, 219500}, kBounds, {}).rect,
              CRect(156928, 216928, 160000, 220000));
}

TEST(FrameEditing, ArrowKeysPointTheWayOnTheScreenAndStopAtTheBorder)
{
    EXPECT_EQ(NudgeFrame(kFrame, VK_RIGHT, ORIENTATION_UPRIGHT, kBounds), kFrame.Offset(256, 0));
    EXPECT_EQ(NudgeFrame(kFrame, VK_UP, ORIENTATION_UPRIGHT, kBounds), kFrame.Offset(0, -256));
    // The key means a direction on the screen, so in a mirrored picture the right arrow lowers x,
    // and in a turned one it changes y.
    EXPECT_EQ(NudgeFrame(kFrame, VK_RIGHT, ORIENTATION_MIRRORED, kBounds), kFrame.Offset(-256, 0));
    EXPECT_EQ(NudgeFrame(kFrame, VK_RIGHT, ORIENTATION_LEFT, kBounds), kFrame.Offset(0, 256));
    EXPECT_EQ(NudgeFrame(kFrame, 'A', ORIENTATION_UPRIGHT, kBounds), kFrame);
    // Only 100 units are left, so the step of 256 is cut to 100 and the frame keeps its size.
    EXPECT_EQ(NudgeFrame({100, 0, 5100, 5000}, VK_LEFT, ORIENTATION_UPRIGHT, kBounds),
              CRect(0, 0, 5000, 5000));
}
} // namespace
